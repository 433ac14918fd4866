#pragma once
#include <memory>
#include <string>

class TGui;

// Small pieces the panels that slide up over a screen share.

// How far a panel of that height still is below its resting place at slide progress showPer
// (0 hidden below the screen, 1 shown): the full height when hidden, 0 when shown.
float slideOffset(float panelHeight, float showPer);

// Shows and enables an element of the layout (state 1), or hides and disables it (state 0);
// nothing when the layout or the element is missing.
void setButtonState(const std::shared_ptr<TGui>& gui, const std::string& id, int state);

// Darkens the screen behind a modal panel, deeper as the panel rises (showPer 0 to 1), so the
// panel stands out and nothing behind it reads as part of it.
void dimBehind(float showPer);
