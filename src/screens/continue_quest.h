#pragma once
#include <string>

#include "core/sliding_panel.h"
#include "engine/font.h"
#include "engine/image.h"

class TMainMenu;

// The panel that rises over the main menu when the player presses play with a quest in
// progress: continue it, start it again (after a question), or go back to the menu.
class TContinueQuest : public TSlidingPanel {
  public:
    engine::FontPtr font1, font2;
    std::string txtTitle, txtInfo;

    void setup() override;
    void draw() override;

    void _drawInfo();
    void prepare();
    // Runs the panel over the menu; returns QUEST_START_NEW, QUEST_CONTINUE, or SCREEN_NONE
    // to stay in the menu.
    int mainloop(TMainMenu& menu);

  private:
    TMainMenu* menu = nullptr;
    void handleClicks();
};
