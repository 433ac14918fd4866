/*
 * Reads one frame's steering keys and decides when the first such key only reveals the ring or
 * cursor.
 */
#include "gui/steering_keys.h"

#include "engine/input.h"
#include "gui/gui_context.h"

SteeringKeys readSteeringKeys() {
    SteeringKeys keys;
    // Each queued Tab hit counts one step, signed by whether Shift is held now.
    for (int hit = engine::keyHit(engine::KEY_TAB); hit > 0; --hit)
        keys.tabs += engine::keyDown(engine::KEY_SHIFT) ? -1 : 1;
    keys.dx = engine::keyHit(engine::KEY_RIGHT) - engine::keyHit(engine::KEY_LEFT);
    keys.dy = engine::keyHit(engine::KEY_DOWN) - engine::keyHit(engine::KEY_UP);
    keys.press = (engine::keyHit(engine::KEY_ENTER) + engine::keyHit(engine::KEY_SPACE)) > 0;
    return keys;
}

bool firstKeyOnlyShows(const SteeringKeys& keys) {
    int& keysInUse = guiContext().keysInUse;
    if (keysInUse || !keys.any()) return false;
    keysInUse = 1;
    return true;
}
