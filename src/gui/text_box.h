#pragma once
#include <string>

#include "engine/font.h"

// Word-wrapped text in a column of the given width. align is "LEFT" (also for an empty
// word), "RIGHT", "CENTER" or "JUSTIFY"; reserved is ignored; an empty font keeps the current
// one; spacing adds whole pixels between lines. Returns the height of the lines drawn, so a
// text drawn far off screen is measured.
int drawTextBox(const std::string& text, int x, int y, float width, const std::string& align, float reserved,
                const engine::FontPtr& font, int spacing);
// The same, each line drawn in the current text style (shadow, outline, colour).
int drawStyledTextBox(const std::string& text, int x, int y, float width, const std::string& align,
                      float reserved, const engine::FontPtr& font, int spacing);
