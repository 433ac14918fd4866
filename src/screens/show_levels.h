#pragma once

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"
#include "screens/level_mini.h"

class TMapScreen;

// The level browser: a panel that rises over the map with a level's title and the miniature of
// its board; the player plays that level or goes back to the map.
class TShowLevels : public TEkran {
  public:
    engine::ImagePtr panel;
    // Slide progress: 0 hidden below the screen, 1 shown; and its target.
    float showPer = 0.0f;
    float dShowPer = 0.0f;
    LevelMiniPtr mini;
    engine::FontPtr font;
    // The level shown; the result (0 back to the map).
    int numerLevelu = 0;

    void setup() override;
    void draw() override;
    void update() override;

    void _drawBack();
    void _drawPanel();
    void _updateShow();
    // How far the panel still is below its resting place.
    float CountY() const;
    void prepare(int level);
    // Runs the browser over map for that level; returns the level to play, or 0.
    int mainloop(TMapScreen& map, int level);
    void goBack();
    void goPlay();

  private:
    TMapScreen* map = nullptr;
    float panelHeight() const;
};
