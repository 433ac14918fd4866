#include "core/ekran.h"

#include "core/easing.h"
#include "core/system_step.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "gui/gui.h"

void TEkran::setupWaitingPictures() {
    const engine::PictureGroup::Collecting collecting(pictures);
    setup();
}

void TEkran::_drawFade() {
    engine::setColor(0, 0, 0);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setAlpha(fade);
    engine::setScale(1, 1);
    engine::setRotation(0);
    // A clear overlay covers nothing; skipping it saves a full-screen blend on every idle frame.
    if (fade > 0) engine::drawRect(0, 0, 1024, 768);
    engine::setColor(255, 255, 255);
}

void TEkran::_drawGui() {
    if (gui) gui->draw();
}

void TEkran::_updateAlpha() {
    easeToward(alpha, dAlpha, aSpeed);
}

void TEkran::_updateFade() {
    easeToward(fade, dFade, fSpeed);
}

void TEkran::_updateGui() {
    if (!gui) return;
    // The screen may have cleared the mouse since the frame began.
    shareFrameWithLayouts();
    gui->setGuiAlpha(alpha);
    gui->update();
}

namespace {

// The screen that drew the last frame.
const TEkran* lastFramed = nullptr;

} // namespace

void TEkran::update() {
    updateSystem();
    _updateFade();
    _updateAlpha();
    updateScreen();
}

void TEkran::frameStep(int showCursor) {
    // A screen starting, a panel opening or the screen behind a closed panel taking over begins
    // with no key or click left over from the screen before it.
    if (lastFramed != this) forgetPendingInput();
    lastFramed = this;
    engine::cls();
    update();
    draw();
    flipScreen(showCursor);
}

void TEkran::_prepareDelta() {
    for (int i = 0; i < 101; ++i)
        frameTimingStep();
}
