#pragma once
#include <string>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"

class TMainMenu;

// The panel that rises over the main menu when the player presses play with a quest in
// progress: continue it, start it again (after a question), or go back to the menu.
class TContinueQuest : public TEkran {
  public:
    engine::ImagePtr panel;
    engine::FontPtr font1, font2;
    std::string txtTitle, txtInfo;
    // Slide progress: 0 hidden below the screen, 1 shown; and its target.
    float showPer = 0.0f;
    float dShowPer = 0.0f;

    void setup() override;
    void draw() override;
    void update() override;

    void _drawInfo();
    void _updateShow();
    // How far the panel still is below its resting place.
    float CountY() const;
    void prepare();
    // Runs the panel over the menu; returns QUEST_START_NEW, QUEST_CONTINUE, or SCREEN_NONE
    // to stay in the menu.
    int mainloop(TMainMenu& menu);

  private:
    TMainMenu* menu = nullptr;
    float panelHeight() const;
    void handleClicks();
};
