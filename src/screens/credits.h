#pragma once
#include <string>
#include <vector>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"

// The credits: the lines of the credits file centred over the menu's picture, until a click.
class TCredits : public TEkran {
  public:
    std::vector<std::string> texts;
    engine::ImagePtr back;
    engine::FontPtr font;

    void setup() override;
    void draw() override;
    // Runs the credits until a click has faded them out; returns the main menu.
    int mainloop();

    void _drawMyText(const std::string& text, int x, int y, int r, int g, int b) const;
    void _drawBack();
    void _drawInfo();
};
