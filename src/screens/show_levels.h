#pragma once

#include "core/sliding_panel.h"
#include "engine/font.h"
#include "engine/image.h"
#include "screens/level_mini.h"

class TMapScreen;

// The level browser: a panel that rises over the map with a level's title and the miniature of
// its board; the player plays that level or goes back to the map.
class TShowLevels : public TSlidingPanel {
  public:
    LevelMiniPtr mini;
    engine::FontPtr font;
    // The level shown; the result (0 back to the map).
    int numerLevelu = 0;

    void setup() override;
    void draw() override;

    void _drawPanel();
    void prepare(int level);
    // Runs the browser over map for that level; returns the level to play, or 0.
    int mainloop(TMapScreen& map, int level);
    void goBack();
    void goPlay();

  private:
    TMapScreen* map = nullptr;
};
