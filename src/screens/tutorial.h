#pragma once
#include "core/sliding_panel.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/list.h"
#include "screens/tip.h"

class TMainGame;

// The tutorial: a panel that slides up over the screen that opened it and shows one tip, its
// title, text blocks and pictures. OK slides it away; from the options' help it also offers
// PREV and NEXT to browse every tip, wrapping around at both ends. Over the game screen the
// level's ready caption plays as the panel leaves.
class TTutorial : public TSlidingPanel {
  public:
    engine::List<TTip> tips;
    TipPtr actTip;
    engine::FontPtr fontTitle, font, font2;
    // 1 shows the browsing buttons.
    int showAll = 0;

    void setup() override;
    void draw() override;

    void prepare(TEkran& screen, int tip, int browse);
    // Shows tip number tip over screen until the player closes it (with the browsing buttons when
    // browse is 1); returns 0. Nothing opens with the no-tutorial flag or for a tip that does not
    // exist.
    int mainloop(TEkran& screen, int tip, int browse);
    // The tip with that id, or null.
    TipPtr getTipById(int tipId) const;
    void goOk();
    void goPrev();
    void goNext();
    void _drawPanel();
    void _drawTip();

  protected:
    void updateScreen() override;

  private:
    // The game screen when it is the screen behind the panel, else null.
    TMainGame* gameBehind() const;
    void drawTitle(float y) const;
};
