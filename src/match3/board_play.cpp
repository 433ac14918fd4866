// A frame of play on the board: hover, pick and swap, the power-ups waiting for a cell, the
// chips' own steps, falls and refill, the swaps, the shine and the level clock; then the drawing.
// It sets the board's parts to work (board_clearing.cpp, board_swaps.cpp, board_hint.cpp,
// board_power_ups.cpp), which use the rules of lines and blasts in board.cpp.
#include <algorithm>
#include <cmath>

#include "core/easing.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "effects/fantom.h"
#include "effects/flying_chip.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "match3/board.h"
#include "match3/board_effects.h"
#include "match3/board_player.h"
#include "match3/bomb.h"

namespace {

// Codes polled by debugKeys, and only while cheatsEnabled is set.
constexpr int keyH = 72;
constexpr int keyF1 = 112;
constexpr int keyF2 = 113;

} // namespace

// The frame's flags are reset first, and each step may then clear nothingHappens or set tilesFree
// and gemsFree, so they are complete only after the whole pass. Falls run before creation, so a
// creator cell emptied by a fall this frame is refilled in the same frame.
void Board::update() {
    tilesFree = 0;
    gemsFree = 0;
    nothingHappens = 1;
    _updateHint();
    _updateTilesOver();
    _updateCollectors();
    _updateChipsFall();
    _updateChipsCreation();
    _updatePicked();
    _updatePairs();
    _updateBlask();
    _updateTime();
}

void Board::watchForMoves() {
    // Any activity this frame drops the remembered hint; only a board at rest is searched for
    // possible moves.
    if (nothingHappens == 0)
        tempHint = nullptr;
    else
        CHECK_MOVES();
}

void Board::_updateTilesOver() {
    // The hovered cell is found again every frame; if several cells report 1 from update, the last
    // one in level->tiles wins.
    over = nullptr;
    tilesCount = 0;
    for (auto& cell : level->tiles) {
        if (cell->update() == 1) over = cell.get();
        // A board still refilling is not at rest either: right after a shuffle every cell is
        // empty, and the check for moves waits for the new chips.
        if (cell->isHappening() || level->awaitsChip(*cell)) nothingHappens = 0;
        // Only cells of a kind above plain are counted, and a count of zero marks the board's
        // tiles as free.
        if (cell->id > TTile::KIND_PLAIN) tilesCount += 1;
    }
    if (cheatsEnabled) debugKeys();
    if (tilesCount == 0) tilesFree = 1;
    // gameMode decides what the mouse does this frame: 1 and 2 preview and wait for a cell for the
    // armed row or chip-kind power-up, 3 waits for the random bombs to finish, and anything else
    // is normal picking and swapping.
    switch (gameMode) {
    case 1:
        _updateTiles_PowerUpLine();
        break;
    case 2:
        _updateTiles_PowerUpDeleteChipType();
        break;
    case 3:
        _updateTiles_PowerUpDeleteRandom();
        break;
    default:
        _updateTilesSwap();
    }
}

void Board::debugKeys() {
    const bool destroy = engine::keyHit(keyH) != 0;
    const bool lightning = engine::keyHit(keyF1) != 0;
    const bool bomb = engine::keyHit(keyF2) != 0;
    if (!over) return;
    if (destroy && over->chip) over->chip->Destroy(0, TChip::DESTROY_MATCH);
    if (lightning) PutPowerUp(over, 4);
    if (bomb) PutPowerUp(over, 5);
}

void Board::_updateTilesSwap() {
    // Clicking while the picked cell holds a power-up chip (id above 100) fires it: 101 sets off a
    // bomb and 102 a lightning. The mouse is cleared so the same press is not taken again by the
    // picking below.
    if (picked && mouse.leftPressed != 0 && picked->chip && picked->chip->id > 100) {
        if (picked->chip->id == 101)
            Bomb(picked);
        else if (picked->chip->id == 102)
            Lightning(picked);
        mouse.clear();
        picked = nullptr;
        holded = 0;
    }
    // With no drag held, a press on the hovered cell picks it, and the press point is kept so
    // later mouse movement can be measured as a drag.
    if (!picked || holded == 0) {
        if (over && mouse.leftPressed != 0) {
            PickTile(over);
            hx = static_cast<int>(mouse.x);
            hy = static_cast<int>(mouse.y);
            holded = 1;
        }
        return;
    }
    static constexpr int vectors[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const int direction = CheckDistance(hx, hy, mouse.x, mouse.y);
    // CheckDistance returns an index into vectors for a drag far enough in one direction; 4 or
    // above means no swap yet.
    if (direction < 4) {
        const auto& [dr, dc] = vectors[direction];
        SwapTiles(picked, GetTileByVector(picked, dr, dc));
    }
    // Releasing the button ends the drag but keeps the selection, so a later click on a neighbour
    // can still swap.
    if (mouse.leftHolded == 0) holded = 0;
}

void Board::PickTile(TTile* cell) {
    // Cells under a chain or chest cannot be picked, and clicking the picked cell again changes
    // nothing.
    if (!cell || !cell->chip || cell == picked || cell->chain != 0 || cell->chest != 0) return;
    // A click on a cell that is not a neighbour moves the selection; a click on a neighbour swaps
    // the two chips.
    if (!picked || !TilesAreNeighbors(picked, cell))
        picked = cell;
    else
        SwapTiles(picked, cell);
}

void Board::SwapTiles(TTile* a, TTile* b) {
    if (!a || !b || !a->chip || !b->chip) return;
    if (!a->chip->isFree() || !b->chip->isFree() || !a->chip->CanMove() || !b->chip->CanMove()) return;
    auto swap = std::make_shared<TM3Pair>();
    swap->chip1 = a->chip;
    swap->chip2 = b->chip;
    playBoardSound("moveUp");
    swap->CountVectors();
    // Both chips point at the swap, while pairsList holds the shared ownership that keeps it
    // alive.
    a->chip->pair = swap.get();
    b->chip->pair = swap.get();
    picked = nullptr;
    ResetHint();
    pairsList.append(swap);
}

void Board::_updatePicked() {
    if (!picked) return;
    // pickPer eases toward dPickPer, and the target flips sign on arrival, so it swings 0 → 1 → -1
    // → 1 for as long as a cell stays picked.
    if (dPickPer == 0) dPickPer = 1;
    easeToward(pickPer, dPickPer, 0.05f);
    if (pickPer == dPickPer) dPickPer = -dPickPer;
}

void Board::_updateChipsFall() {
    // Rows are scanned from the bottom up, so a chip moved into row r+1 has already been passed
    // and falls at most one row per frame.
    for (int r = level->rows - 1; r >= 0; --r)
        for (int c = 0; c < level->cols; ++c) {
            TTile* cell = level->tileAt(r, c);
            if (cell->chip) updateChip(cell->chip);
            if (level->CheckFall(*cell) == 1) FallChip(cell);
        }
}

void Board::FallChip(TTile* cell) {
    ChipPtr chip = cell->chip;
    // The local chip reference keeps the chip alive between placing it in the cell below and
    // emptying this cell.
    level->tileAt(cell->r + 1, cell->c)->PutChip(chip);
    chip->Fall();
    cell->chip = nullptr;
}

void Board::_updateChipsCreation() {
    for (auto& cell : level->creators) {
        if (cell->chip) continue;
        auto chip = level->GetRandomChip();
        // With no chip to give, the creator stays empty and is tried again next frame.
        if (!chip) continue;
        cell->PutChip(chip);
        chip->CreateMe();
    }
}

void Board::_updateBlask() {
    const int now = engine::millisecs();
    if (now <= level->blaskTime) return;
    // Every 4 seconds a shine sweeps the board diagonally: each cell starts (r + c) * 100 ms
    // later, so cell (2, 3) starts 500 ms after cell (0, 0).
    level->blaskTime = now + 4000;
    for (auto& cell : level->tiles)
        cell->blaskTime = now + (cell->r + cell->c) * 100;
}

void Board::_updateTime() {
    const int now = engine::millisecs();
    if (now <= level->secondTime) return;
    // The next tick is set from now, so a long stall adds one second, not several.
    level->secondTime = now + 1000;
    if (++level->s < 60) return;
    level->s = 0;
    if (++level->m < 60) return;
    level->m = 0;
    level->g += 1;
}

void Board::_updateCollectors() {
    // gemsFree stays 1 only when no available chip kind still has chips left to collect.
    gemsFree = 1;
    for (const auto& entry : level->availableChips)
        if (entry->Collect > 0) gemsFree = 0;
}

void Board::draw() {
    // Order matters for layering: tiles, then chips, then chains and chests over the chips, then
    // the hint on top.
    _drawTiles();
    _drawChips();
    _drawChain();
    _drawHint();
}

void Board::_drawTiles() {
    for (auto& cell : level->tiles)
        cell->draw(cell.get() == over);
}

void Board::_drawChips() {
    for (auto& cell : level->tiles)
        cell->_drawChip(cell.get() == picked, pickPer);
}

void Board::_drawChain() {
    for (auto& cell : level->tiles) {
        cell->_drawChains();
        cell->_drawChests();
    }
}
