/*
 * Helps tests play the pairs picture puzzle through its global miniPuzzle. Both players take their
 * target from nextPairsCell: first a loose tile, then that tile's home cell. PairsPlayer clicks
 * the cell. PairsKeysPlayer walks the cursor there with the arrow keys and then presses Enter.
 * Each registers a per-frame callback with the harness and paces itself with a frame counter.
 */
#include "support/pairs_hands.h"

#include "core/globals.h"
#include "engine/image.h"
#include "engine/input.h"
#include "gui/gui_context.h"
#include "puzzles/mini_puzzle.h"
#include "puzzles/mini_win.h"
#include "puzzles/puzzle_picker.h"
#include "screens/tutorial.h"

namespace sqtest {

bool pairsPuzzlePlays() {
    return miniPuzzle->wholeImage && miniPuzzle->fade == 0 && miniPuzzle->dFade == 0 && !miniPuzzle->pair &&
           miniWin->ekran == nullptr && tutorial->showPer == 0;
}

std::pair<double, double> thumbnailCentre(int id) {
    // The sentinel stays when no pick has the id. When several picks share it, the last one
    // visited wins.
    std::pair<double, double> centre{-1, -1};
    puzzlePicker->picks.forEach([&](const std::shared_ptr<TPuzzlePick>& pick) {
        if (pick->id == id)
            centre = {pick->x + engine::imageWidth(pick->img) / 2.0,
                      pick->y + engine::imageHeight(pick->img) / 2.0};
    });
    return centre;
}

PairsPlayer::PairsPlayer(Harness& harness) : h_(harness) {
    h_.onFrame([this](long) { act(); });
}

std::pair<int, int> nextPairsCell() {
    if (const MiniPuzelPtr& picked = miniPuzzle->picked) return {picked->corectR, picked->corectC};
    // Cells are scanned row by row, and the first with state 0 counts as loose.
    for (const auto& row : miniPuzzle->puzzles)
        for (const MiniPuzelPtr& tile : row)
            if (tile->state == 0) return {tile->r, tile->c};
    return {-1, -1};
}

void PairsPlayer::act() {
    if (!pairsPuzzlePlays() || h_.frame() < nextMove_) return;
    // The wait is set before the target is known, so even with no loose tile the next look comes 3
    // frames later.
    nextMove_ = h_.frame() + 3;
    const auto [r, c] = nextPairsCell();
    if (r < 0) return;
    // A click while a tile is picked is the swap, so it is counted here.
    if (miniPuzzle->picked) ++swaps_;
    click(r, c);
}

void PairsPlayer::click(int r, int c) const {
    // Cell (2, 1) is clicked at gridLeft + tileSize + 47, gridTop + 2 * tileSize + 47, that is 47
    // pixels in from its top-left corner.
    h_.at(h_.frame() + 1)
        .click(TMiniPuzzle::gridLeft + TMiniPuzzle::tileSize * c + 47,
               TMiniPuzzle::gridTop + TMiniPuzzle::tileSize * r + 47);
}

PairsKeysPlayer::PairsKeysPlayer(Harness& harness) : h_(harness) {
    h_.onFrame([this](long) { act(); });
}

void PairsKeysPlayer::act() {
    if (!pairsPuzzlePlays() || h_.frame() < nextKey_) return;
    const auto [r, c] = nextPairsCell();
    if (r < 0) return;
    // Until keys are in use, Down is pressed. After that the cursor settles its row before its
    // column, one key per call.
    if (!guiContext().keysInUse) return press(engine::KEY_DOWN);
    if (miniPuzzle->cursorR != r) return press(miniPuzzle->cursorR < r ? engine::KEY_DOWN : engine::KEY_UP);
    if (miniPuzzle->cursorC != c)
        return press(miniPuzzle->cursorC < c ? engine::KEY_RIGHT : engine::KEY_LEFT);
    if (miniPuzzle->picked) ++swaps_;
    press(engine::KEY_ENTER);
}

void PairsKeysPlayer::press(int key) {
    // Keys go two frames apart, and each is counted in keys_.
    nextKey_ = h_.frame() + 2;
    ++keys_;
    h_.at(h_.frame() + 1).key(key);
}

} // namespace sqtest
