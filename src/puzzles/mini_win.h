#pragma once
#include <string>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"

// The closing popup of a solved picture puzzle: over the puzzle, the whole picture shrinks into
// the popup's frame while the win music plays. OK fades to black and the puzzle ends.
class TMiniWin : public TEkran {
  public:
    // The screen behind the popup (the solved puzzle).
    TEkran* ekran = nullptr;
    // Handle at its centre.
    engine::ImagePtr panel;
    engine::FontPtr font;
    // Set by the puzzle screen's setup.
    std::string txtGreat;
    // The picture that shrinks into the popup.
    engine::ImagePtr picture;

    // Loads the popup, its font and layout; the popup does it on its first opening.
    void setup() override;
    void prepare();
    void draw() override;
    // Shows the popup over puzzle with its picture until OK has faded it to black; returns 0.
    int mainloop(TEkran& puzzle, const engine::ImagePtr& wholePicture);
    void goOk();

  protected:
    void updateScreen() override;

  private:
    bool setUp = false;

    void drawShrinkingPicture() const;
};
