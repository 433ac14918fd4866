#pragma once
#include <string>

#include "core/sliding_panel.h"
#include "effects/caption.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/list.h"
#include "screens/info_text.h"

class TMainGame;

// The level summary: a panel that rises over the board of a won level while the victory
// caption plays on. It pays the level's score and time bonus into the player's cash once, as
// it opens, and shows the time bonus, the gold tiles, the score and the total in lines that
// glitter in one after another. OK closes it; the game screen then moves the quest on.
class TLevelSummary : public TSlidingPanel {
  public:
    // The caption handed over by the game screen, updated and drawn on top.
    CaptionPtr actCaption;
    engine::List<TInfoText> infoTexts;
    engine::FontPtr font1, font2;
    std::string txtTimeBonus, txtTiles, txtScore, txtTotal;

    void setup() override;
    void draw() override;

    void _prepareSelf();
    // Pays the level's earnings and makes the result lines.
    void _prepareInfo();
    void prepare(TMainGame& game);
    // Runs the summary over the won level of game until the player closes it; returns 0.
    int mainloop(TMainGame& game);

  protected:
    // The victory caption plays on over the panel, and the result lines glitter in.
    void updateScreen() override;

  private:
    // The game screen behind the panel while it runs.
    TMainGame* game = nullptr;
};
