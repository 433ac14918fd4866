#pragma once
#include <memory>
#include <string>

class TGui;

// Small pieces the screens' layouts share.

// Shows and enables an element of the layout (state 1), or hides and disables it (state 0);
// nothing when the layout or the element is missing.
void setButtonState(const std::shared_ptr<TGui>& gui, const std::string& id, int state);
