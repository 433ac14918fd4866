#include <algorithm>

#include "engine/input.h"
#include "gui/focus_glow.h"
#include "gui/gui_context.h"
#include "puzzles/mini_puzzle.h"

// Playing the pairs puzzle from the keyboard. The arrow keys move a cursor over the cells, from
// edge to edge; Enter or Space acts on the tile under it exactly as a click would: select it,
// drop the selection, or swap it with the selected tile. The cursor shows from the first key
// and goes again when the mouse moves; the first key only shows it.

void TMiniPuzzle::_updateKeys() {
    const int across = engine::keyHit(engine::KEY_RIGHT) - engine::keyHit(engine::KEY_LEFT);
    const int down = engine::keyHit(engine::KEY_DOWN) - engine::keyHit(engine::KEY_UP);
    // A press during a swap's flight is dropped, as a click then is: it never fires later.
    const bool press = (engine::keyHit(engine::KEY_ENTER) + engine::keyHit(engine::KEY_SPACE)) > 0;
    keyPress = false;
    if (across == 0 && down == 0 && !press) return;
    int& keysInUse = guiContext().keysInUse;
    if (!keysInUse) {
        keysInUse = 1;
        return;
    }
    cursorR = std::clamp(cursorR + down, 0, rows - 1);
    cursorC = std::clamp(cursorC + across, 0, columns - 1);
    keyPress = press;
}

void TMiniPuzzle::takeOverFromCursor() {
    if (!guiContext().keysInUse) return;
    const MiniPuzelPtr& tile = puzzles[static_cast<size_t>(cursorR)][static_cast<size_t>(cursorC)];
    // A locked tile takes no pointer either.
    over = tile && tile->state != 1 ? tile : nullptr;
}

void TMiniPuzzle::_drawCursor() const {
    if (!guiContext().keysInUse || !image) return;
    drawFocusGlow(static_cast<float>(gridLeft + tileSize * cursorC),
                  static_cast<float>(gridTop + tileSize * cursorR), tileSize, tileSize, alpha);
}
