// A chip's own steps and what they mean for the board: a chip come to rest, a chip cleared and
// the hit it leaves on its cell (a chain breaks, chests around open, gold turns plain, the chip
// flies to its counter), a fired power-up chip going.
#include "match3/board.h"
#include "match3/board_effects.h"

// The chip may leave its cell during its own step; the copy of the pointer keeps it alive until
// the step returns.
void Board::updateChip(ChipPtr chip) {
    chip->updatePulse();
    if (chip->clearIsDue()) {
        if (chip->tile && clearChip(*chip->tile, *chip))
            chip->keepAfterHit();
        else
            chip->beginClearing();
    }
    switch (chip->updateState()) {
    case TChip::STEP_ARRIVED:
        chipArrived(*chip);
        break;
    case TChip::STEP_CLEARED:
        removeClearedChip(*chip);
        break;
    default:
        break;
    }
}

void Board::chipArrived(TChip& chip) {
    TTile* cell = chip.tile;
    if (!cell) return;
    if (!cell->level || cell->level->CheckFall(*cell) == 0) {
        if (!plays(*cell) || !matchLinesAt(*cell)) chip.Land();
    } else {
        chip.Land();
    }
}

void Board::removeClearedChip(TChip& chip) {
    TTile* cell = chip.tile;
    if (!cell) return;
    if (plays(*cell) && chip.id == 101)
        Bomb(cell);
    else if (plays(*cell) && chip.id == 102)
        Lightning(cell);
    if (cell->chip.get() == &chip) cell->chip = nullptr;
}

bool Board::clearChip(TTile& cell, TChip& cleared) {
    if (MatchTile(cell) != 0) return true;
    if (cell.level) cell.level->collectChip(cleared);
    return false;
}

int Board::MatchTile(TTile& cell) {
    DestroyChest(cell);
    if (cell.chain != 0) return cell.DestroyChain();
    if (cell.bombingSpec == 0) {
        if (cell.id == TTile::KIND_GOLD) {
            cell.id = TTile::KIND_PLAIN;
            playBoardSound("match");
            cell.TileDestroying = 1;
        }
    } else {
        cell.bombingSpec = 0;
    }
    return 0;
}

void Board::DestroyChest(TTile& cell) {
    DestroyChest_Neighbor(cell, -1, 0);
    DestroyChest_Neighbor(cell, 1, 0);
    DestroyChest_Neighbor(cell, 0, 1);
    DestroyChest_Neighbor(cell, 0, -1);
    DestroyMyChest(cell);
}

void Board::DestroyChest_Neighbor(const TTile& cell, int dr, int dc) {
    const TLevel* cells = cell.level;
    if (!cells || !cells->inside(cell.r + dr, cell.c + dc)) return;
    TTile* neighbour = cells->tileAt(cell.r + dr, cell.c + dc);
    if (neighbour->id != TTile::KIND_NONE) DestroyMyChest(*neighbour);
}

void Board::DestroyMyChest(TTile& cell) {
    if (cell.chest == 0) return;
    if (plays(cell)) CheckMatchSpec(&cell);
    cell.chest = 0;
    if (boardEffects().chestFlight) boardEffects().chestFlight(cell);
    playBoardSound("skull");
}

bool Board::plays(const TTile& cell) const {
    return cell.level && cell.level == level.get();
}

int Board::matchLinesAt(TTile& cell) {
    auto& line = CheckMatch(&cell);
    if (line.size() <= 2) return 0;
    MatchChips(line);
    return 1;
}
