#include "core/globals.h"
#include "engine/input.h"
#include "gui/gui_context.h"
#include "match3/main_game.h"

// Playing the board from the keyboard. The arrow keys move the cursor cell; Enter or Space
// acts on that cell as a click would (pick a chip, swap it with a picked neighbour, fire a
// picked bomb, aim an armed power-up) and drops the pick when pressed on the picked chip
// again; an arrow key while a chip is picked swaps it that way.
// The number keys 1 to 4 press the power-up buttons. The board itself knows only the pointer:
// while the keys steer, it sees the pointer on the cursor's cell.

namespace {

struct Direction {
    int dr = 0, dc = 0;
    bool any() const { return dr != 0 || dc != 0; }
};

Direction arrowsHit() {
    Direction d;
    d.dc = engine::keyHit(engine::KEY_RIGHT) - engine::keyHit(engine::KEY_LEFT);
    d.dr = engine::keyHit(engine::KEY_DOWN) - engine::keyHit(engine::KEY_UP);
    return d;
}

} // namespace

void TMainGame::_updateKeys() {
    _updatePowerUpKeys();
    const Direction arrow = arrowsHit();
    const bool press = (engine::keyHit(engine::KEY_ENTER) + engine::keyHit(engine::KEY_SPACE)) > 0;
    int& keysInUse = guiContext().keysInUse;
    keyPress = false;
    if (!cursor.cell(*board.level)) cursor.reset(*board.level);
    if (!arrow.any() && !press) return;
    if (!keysInUse) {
        // The first key only shows the cursor.
        keysInUse = 1;
        return;
    }
    if (arrow.any() && !swapPickedWithKeys(arrow.dr, arrow.dc)) cursor.move(*board.level, arrow.dr, arrow.dc);
    if (press && board.hint) board.hint->da = 0;
    keyPress = press && !dropPickedWithKeys();
}

bool TMainGame::dropPickedWithKeys() {
    TTile* picked = board.picked;
    // A picked bomb or lightning chip is fired by the next press, as with the mouse.
    if (board.gameMode != 0 || !picked || picked != cursor.cell(*board.level) ||
        (picked->chip && picked->chip->isPowerUp()))
        return false;
    board.picked = nullptr;
    return true;
}

bool TMainGame::swapPickedWithKeys(int dr, int dc) {
    if (board.gameMode != 0 || !board.picked) return false;
    TTile* target = board.GetTileByVector(board.picked, dr, dc);
    if (!target || !target->holdsMovableChip()) return false;
    board.SwapTiles(board.picked, target);
    cursor.r = target->r;
    cursor.c = target->c;
    return true;
}

void TMainGame::_updatePowerUpKeys() {
    for (size_t n = 0; n < powerUp.size(); ++n) {
        if (engine::keyHit('1' + static_cast<int>(n)) == 0) continue;
        if (!powerUp[n] || !powerUp[n]->visible) continue;
        guiContext().keysInUse = 1;
        clickPowerUp(*powerUp[n]);
    }
}

void TMainGame::updateBoardWithKeys() {
    TTile* cell = guiContext().keysInUse ? cursor.cell(*board.level) : nullptr;
    if (!cell) return board.update();
    const float x = mouse.x, y = mouse.y;
    const int pressed = mouse.leftPressed, holded = mouse.leftHolded;
    mouse.x = static_cast<float>(cell->drawX);
    mouse.y = static_cast<float>(cell->drawY);
    mouse.leftPressed = keyPress ? 1 : 0;
    mouse.leftHolded = 0;
    board.update();
    mouse.x = x;
    mouse.y = y;
    mouse.leftPressed = pressed;
    mouse.leftHolded = holded;
}

void TMainGame::_drawBoardCursor() {
    if (!guiContext().keysInUse || !board.level || state != STATE_NORMAL) return;
    cursor.draw(*board.level, alpha);
}
