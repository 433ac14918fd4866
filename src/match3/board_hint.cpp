// Looking for a possible swap: the hint shown after a pause and the check for a board without
// moves, which is then replaced by new chips.
#include "effects/caption.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "match3/board.h"
#include "match3/board_effects.h"

HintPtr Board::FindHint() {
    if (!level) return nullptr;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            if (auto found = FindHint_Move(r, c, r - 1, c)) return found;
            if (auto found = FindHint_Move(r, c, r + 1, c)) return found;
            if (auto found = FindHint_Move(r, c, r, c - 1)) return found;
            if (auto found = FindHint_Move(r, c, r, c + 1)) return found;
        }
    return nullptr;
}

// Only swaps the player can make count, so a hint never points at a chip that cannot move and
// a board whose lines all need a chained or chest chip is shuffled. Swapping a bomb or lightning
// chip fires it, whatever its neighbour.
HintPtr Board::FindHint_Move(int r1, int c1, int r2, int c2) {
    if (!level->inside(r1, c1) || !level->inside(r2, c2)) return nullptr;
    TTile* cell1 = level->tileAt(r1, c1);
    TTile* cell2 = level->tileAt(r2, c2);
    if (!cell1->holdsMovableChip() || !cell2->holdsMovableChip()) return nullptr;
    const bool firesPowerUp = cell1->chip->isPowerUp() || cell2->chip->isPowerUp();
    if (!firesPowerUp && !swapMakesLine(*cell1, *cell2)) return nullptr;
    return hintBetween(cell1, cell2);
}

bool Board::swapMakesLine(TTile& cell1, TTile& cell2) {
    // Only the cells' chip fields are exchanged for the test; the chips keep their own links.
    std::swap(cell1.chip, cell2.chip);
    const bool lineFound = CheckMatch(&cell1).size() > 2 || CheckMatch(&cell2).size() > 2;
    std::swap(cell1.chip, cell2.chip);
    return lineFound;
}

HintPtr Board::hintBetween(TTile* cell1, TTile* cell2) {
    // Every hint found puts the next shown one six seconds off.
    ResetHint();
    auto found = std::make_shared<THint>();
    found->arrow = arrow;
    found->tile1 = cell1;
    found->tile2 = cell2;
    found->CountPositions();
    return found;
}

// A bomb or lightning chip the player can pick is a move even when no neighbour can be swapped
// with it: picking it and pressing again fires it.
HintPtr Board::powerUpChipToFire() {
    if (!level) return nullptr;
    for (auto& cell : level->tiles)
        if (cell->holdsMovableChip() && cell->chip->isPowerUp()) return hintBetween(cell.get(), cell.get());
    return nullptr;
}

void Board::ResetHint() {
    hintTime = engine::millisecs() + 6000;
}

void Board::_updateHint() {
    if (engine::millisecs() < hintTime || hint) return;
    hint = FindHint();
    if (hint) playBoardSound("hint");
}

void Board::CHECK_MOVES() {
    if (!tempHint) tempHint = FindHint();
    if (!tempHint) tempHint = powerUpChipToFire();
    if (!tempHint) Shuffle();
}

void Board::Shuffle() {
    playBoardSound("shuffle");
    CreateCaption(3, 512, 384, 3, 0);
    if (!level) return;
    for (auto& cell : level->tiles)
        if (cell->chip) cell->chip->FlyOut();
}

void Board::_drawHint() {
    engine::setPlainDrawing();
    if (!hint) return;
    hint->draw();
    // A hint that has faded out is dropped, and the next one waits six seconds.
    if (hint->faded()) {
        ResetHint();
        hint = nullptr;
    }
}
