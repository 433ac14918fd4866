#pragma once
#include <string>

#include "core/sliding_panel.h"
#include "engine/font.h"

class TArtPuzzle;

// The closing panel of the final jigsaw: it rises over the assembled Sunstone while the golden
// rain falls on, tells the player what they have done, and OK lowers it again.
class TPuzzleWin : public TSlidingPanel {
  public:
    std::string txtYouFound;
    engine::FontPtr font;

    void setup() override;
    void prepare();
    // Runs the panel over the jigsaw until OK has lowered it; returns 0.
    int mainloop(TArtPuzzle& puzzle);
    void draw() override;
    void _drawPanel();

  private:
    TArtPuzzle* puzzle = nullptr;
};
