#include <algorithm>

#include "gui/focus_glow.h"
#include "gui/gui_context.h"
#include "gui/steering_keys.h"
#include "puzzles/mini_puzzle.h"

// Playing the pairs puzzle from the keyboard. The arrow keys move a cursor over the cells, from
// edge to edge; Enter or Space acts on the tile under it exactly as a click would: select it,
// drop the selection, or swap it with the selected tile. The cursor shows from the first key
// and goes again when the mouse moves; the first key only shows it.

void TMiniPuzzle::_updateKeys() {
    // Read every frame: a press during a swap's flight is dropped, as a click then is, and never
    // fires after the landing.
    const SteeringKeys keys = readSteeringKeys();
    keyPress = false;
    if (!keys.any() || firstKeyOnlyShows(keys)) return;
    cursorR = std::clamp(cursorR + keys.dy, 0, rows - 1);
    cursorC = std::clamp(cursorC + keys.dx, 0, columns - 1);
    keyPress = keys.press;
}

void TMiniPuzzle::takeOverFromCursor() {
    if (!guiContext().keysInUse) return;
    const MiniPuzelPtr& tile = puzzles[static_cast<size_t>(cursorR)][static_cast<size_t>(cursorC)];
    // A locked tile takes no pointer either.
    over = tile && tile->state != 1 ? tile : nullptr;
}

void TMiniPuzzle::_drawCursor() const {
    if (!guiContext().keysInUse || !wholeImage) return;
    drawFocusGlow(static_cast<float>(gridLeft + tileSize * cursorC),
                  static_cast<float>(gridTop + tileSize * cursorR), tileSize, tileSize, alpha);
}
