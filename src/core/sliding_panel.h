#pragma once
#include "core/ekran.h"
#include "engine/image.h"

// Darkens the screen behind a modal panel, deeper as the panel rises (showPer 0 to 1), so the
// panel stands out and nothing behind it reads as part of it.
void dimBehind(float showPer);

// The base of every panel that slides up over the screen that opened it: the slide and its
// easing, the offset of everything drawn on the panel, the layout moving with it, and the
// screen behind drawn as the backdrop. A panel calls slideIn when it opens and slideOut when
// it closes; its loop runs until slidAway (or until it has faded out, for panels that leave
// the screen behind).
class TSlidingPanel : public TEkran {
  public:
    // The screen behind the panel, drawn first each frame.
    TEkran* ekran = nullptr;
    engine::ImagePtr panel;
    // Slide progress: 0 hidden below its resting place, 1 shown; and its target.
    float showPer = 0.0f;
    float dShowPer = 0.0f;

    // Eases the slide toward its target and moves the layout with it.
    void _updateShow();
    // How far the panel still is below its resting place: its full height when hidden, 0 when shown.
    float CountY() const;
    // Draws the screen behind, dimmed as the panel rises, then leaves the drawing state plain.
    void _drawBack();
    // Down and not moving: the panel is not in the player's way.
    bool slidAway() const { return showPer == 0 && dShowPer == 0; }

  protected:
    // The layout first, so that it answers clicks where the panel stood at the last frame, then the slide.
    void updateScreen() override;
    // Starts the slide up from below the screen.
    void slideIn();
    // Starts the slide back down.
    void slideOut();
    bool fullyUp() const { return showPer == 1; }
    float panelHeight() const;
    // sin(90 degrees x showPer): how far the panel has come up.
    float shown() const;
    // The panel's picture at x, restY when shown, lowered by CountY.
    void drawPanelPicture(float x, float restY) const;
};
