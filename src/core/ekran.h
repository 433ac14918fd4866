#pragma once
#include <memory>

#include "engine/picture_group.h"

class TGui;

// The base of every screen: a GUI layout, a whole-screen transparency and a black fade overlay
// that ease toward their targets, and the result code the screen's run loop returns. Each
// screen runs its own loop: prepare, then one frameStep after another, reacting to clicks
// between them, until it has faded out to black.
class TEkran {
  public:
    int id = 0;
    std::shared_ptr<TGui> gui;
    float alpha = 1.0f;
    float dAlpha = 1.0f;
    float aSpeed = 0.05f;
    float fade = 0.0f;
    float dFade = 0.0f;
    float fSpeed = 0.05f;
    int wynik = 0;
    int _exit = 0;
    int showMe = 0;

    // The pictures the screen draws: decoded when the screen is shown, the large ones released
    // when it is left.
    engine::PictureGroup pictures;

    virtual ~TEkran() = default;

    // Loads the screen's resources once, from the loading screen.
    virtual void setup() {}
    // Runs setup so that the pictures it loads join the screen's pictures and wait to be
    // decoded until the screen is first shown.
    void setupWaitingPictures();
    // Decodes the screen's pictures now, before its loop starts and its fade-in with it, and
    // keeps them while the returned object lives; the screen's loop holds it.
    [[nodiscard]] engine::PictureGroup::Shown showPictures() { return engine::PictureGroup::Shown(pictures); }
    virtual void _drawFade();
    virtual void _drawGui();
    virtual void draw() {}
    virtual void _updateAlpha();
    virtual void _updateFade();
    virtual void _updateGui();
    virtual void _updateControl() {}
    // One frame of the screen's state, the same steps for every screen: the shared system step,
    // the black fade, the transparency, then the screen's own state (updateScreen).
    virtual void update();
    // Runs the frame-timing step many times so that time spent loading before the screen
    // starts does not become one huge first animation step.
    virtual void _prepareDelta();

    // One frame of the screen's run loop: clear, update, draw, present (with the pointer when
    // showCursor is 1). The loop reacts to the frame's clicks after it.
    void frameStep(int showCursor = 1);

    // True once the black overlay has fully covered the screen on its way out.
    bool fadedOut() const { return fade == 1.0f && dFade == 1.0f; }

  protected:
    // The screen's own part of the frame, after the shared steps of update; it updates its
    // layout (_updateGui) where its own state needs it to be, before or after the layout sees
    // the frame's clicks.
    virtual void updateScreen() {}
};
