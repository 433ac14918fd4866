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

// Closing the window or Alt+F4 keeps what the player has earned: the shell writes everything a
// quit from the menu writes before the program ends.
[[noreturn]] void closeProgram() {
    runHook(shellHooks().saveOnClose);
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
// so that animations do not jump when the game resumes. The text is drawn once, and again only
// when the desktop needs the picture anew; in between the game sleeps.
void pauseWhileSuspended() {
    bool drawNow = true;
    while (engine::appSuspended()) {
        frameTimingStep();
        // Asked every frame, so a request from before the pause is spent on its first picture.
        drawNow = engine::windowExposed() || drawNow;
        if (drawNow) {
            engine::cls();
            drawPauseText();
            engine::flip();
            drawNow = false;
        } else {
            engine::idleFrame();
        }
        if (engine::appTerminate()) closeProgram();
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
    // Moving the mouse hands the game back to it: the focus ring and the board's cursor go.
    if (mouse.vx != 0 || mouse.vy != 0) context.keysInUse = 0;
}

void forgetPendingInput() {
    engine::pollEvents();
    engine::flushKeys();
    engine::flushMouse();
    mouse.clear();
    shareFrameWithLayouts();
}

void frameTimingStep() {
    // Made on first use, so a screen run without the shell's start-up (a tool, a test) is timed too.
    if (!frameTimer) frameTimer = TDeltaTime::Create(60.0f);
    frameTimer->Update();
    frameDelta = frameTimer->CurrDelta();
    engine::pollEvents();
}

void updateSystem() {
    frameTimingStep();
    mouse.update();
    shareFrameWithLayouts();
    runHook(shellHooks().updateSound);
    // Alt+Enter and Alt+F4 count the presses made while Alt was held: an Enter pressed on its own
    // earlier, or an Alt+Enter tapped between two frames, never switches the display later.
    if (engine::keyHitWithAlt(engine::KEY_ENTER) > 0) runHook(shellHooks().switchDisplay);
    pauseWhileSuspended();
    const bool altF4 = engine::keyHitWithAlt(engine::KEY_F4) > 0;
    if (engine::appTerminate() || altF4) closeProgram();
}

void flipScreen(int showCursor, FramePace pace) {
    if (showCursor == 0)
        engine::hidePointer();
    else
        mouse.draw();
    if (pace == FramePace::atOnce)
        engine::flipNow();
    else
        engine::flip();
    clearVirtualBorders();
}

void saveAll() {
    runHook(shellHooks().saveAll);
}
