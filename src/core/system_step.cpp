#include "core/system_step.h"

#include "core/globals.h"
#include "core/shell_hooks.h"
#include "core/virtual_screen.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/log.h"
#include "gui/gui_context.h"

namespace {

void runHook(const std::function<void()>& hook) {
    if (hook) hook();
}

bool altDown() {
    return engine::keyDown(engine::KEY_LALT) || engine::keyDown(engine::KEY_RALT);
}

[[noreturn]] void endAtOnce() {
    engine::showPointer();
    engine::endProgram();
}

void drawPauseText() {
    engine::setPlainDrawing();
    engine::setFont(pauseFont);
    const int x = 512 - engine::textWidth(pauseText) / 2;
    const int y = 384 - engine::textHeight() / 2;
    engine::drawText(pauseText, x, y);
}

// While the window has lost the focus only the pause text is shown; the timer keeps running
// so that animations do not jump when the game resumes.
void pauseWhileSuspended() {
    while (engine::appSuspended()) {
        engine::cls();
        frameTimingStep();
        drawPauseText();
        engine::flip();
        if (engine::appTerminate()) endAtOnce();
    }
}

} // namespace

void shareFrameWithLayouts() {
    GuiContext& context = guiContext();
    context.frameDelta = frameDelta;
    context.mouseX = mouse.x;
    context.mouseY = mouse.y;
    context.mouseLeftHolded = mouse.leftHolded;
    context.mouseLeftPressed = mouse.leftPressed;
}

void frameTimingStep() {
    frameTimer->Update();
    frameDelta = frameTimer->CurrDelta();
    engine::pollEvents();
}

void updateSystem() {
    frameTimingStep();
    mouse.update();
    shareFrameWithLayouts();
    runHook(shellHooks().updateSound);
    if (altDown() && engine::keyHit(engine::KEY_ENTER)) runHook(shellHooks().switchDisplay);
    pauseWhileSuspended();
    if (engine::appTerminate() || (engine::keyDown(engine::KEY_LALT) && engine::keyHit(engine::KEY_F4)))
        endAtOnce();
}

void flipScreen(int showCursor) {
    if (showCursor == 0)
        engine::hidePointer();
    else
        mouse.draw();
    engine::flip();
    clearVirtualBorders();
}

void saveAll() {
    runHook(shellHooks().saveAll);
}
