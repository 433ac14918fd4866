/*
 * Samples the engine's mouse once per frame into plain fields in design coordinates, with each
 * axis's change since the previous sample. It also draws either the system pointer or the cursor
 * image, as the player's settings say.
 */
#include "core/mouse.h"

#include "core/globals.h"
#include "core/player_settings.h"
#include "core/virtual_screen.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "gui/records.h"

void TMouse::clear() {
    leftPressed = rightPressed = midPressed = 0;
    leftHolded = rightHolded = midHolded = 0;
}

void TMouse::update() {
    // The changes compare two calls of update. The first call compares against the initial 0, 0,
    // 0.
    const float oldX = x, oldY = y, oldZ = z;
    x = virtualMouseX();
    y = virtualMouseY();
    leftPressed = engine::mouseHit(1);
    rightPressed = engine::mouseHit(2);
    midPressed = engine::mouseHit(3);
    leftHolded = engine::mouseDown(1) ? 1 : 0;
    rightHolded = engine::mouseDown(2) ? 1 : 0;
    midHolded = engine::mouseDown(3) ? 1 : 0;
    z = static_cast<float>(engine::mouseZ());
    vx = x - oldX;
    vy = y - oldY;
    vz = z - oldZ;
}

void TMouse::draw() {
    if (playerSettings().customCursor == 0) {
        engine::showPointer();
        return;
    }
    engine::hidePointer();
    engine::setPlainDrawing();
    if (cursorImage) engine::drawImage(cursorImage, x, y);
}

int TMouse::inDim(const TDim& d) const {
    return inRect(d.x, d.y, d.w, d.h);
}

int TMouse::inRect(float rx, float ry, float rw, float rh) const {
    // Both edges count, so a rectangle of width 0 still catches a pointer lying exactly on it.
    return rx <= x && x <= rx + rw && ry <= y && y <= ry + rh ? 1 : 0;
}
