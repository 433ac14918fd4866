// The power-ups once they act on the board: arming the row and chip-kind power-ups until a cell
// is chosen, the sparks previewing them over the hovered cell, and launching the bombs.
#include "match3/board.h"

#include "core/globals.h"
#include "engine/draw.h"
#include "match3/board_effects.h"
#include "match3/bomb.h"
#include "match3/power_up.h"

namespace {

constexpr int chipBombCount = 10;

} // namespace

void Board::usePowerUp(int n) {
    switch (n) {
    case POWER_UP_LINE:
        usePowerUp_Line();
        break;
    case POWER_UP_CHIP_TYPE:
        usePowerUp_DeleteChipType();
        break;
    case POWER_UP_RANDOM:
        usePowerUp_DeleteRandom();
        break;
    case POWER_UP_ALL:
        usePowerUp_DeleteAll();
        break;
    default:
        return;
    }
    ResetHint();
}

void Board::usePowerUp_Line() {
    gameMode = 1;
}

void Board::usePowerUp_DeleteChipType() {
    gameMode = 2;
}

void Board::usePowerUp_DeleteRandom() {
    for (int i = 1; level && i <= chipBombCount; ++i)
        CreateChipBomb(*level, i * 150);
    gameMode = 3;
    playBoardSound("powerUpUse");
}

void Board::usePowerUp_DeleteAll() {
    playBoardSound("powerUpUse");
    if (level && level->rows > 0 && level->cols > 0)
        CreateTileBomb(level->tileAt(level->rows / 2, level->cols / 2));
}

void Board::_updateTiles_PowerUpLine() {
    if (!over) return;
    for (int c = 0; c < level->cols; ++c)
        level->tileAt(over->r, c)->GeneratePowerUp_Line();
    if (mouse.leftPressed == 0) return;
    if (armedPowerUpPaid(POWER_UP_LINE)) BombLine(over);
}

void Board::_updateTiles_PowerUpDeleteChipType() {
    if (!over || !over->chip || over->chip->isPowerUp()) return;
    const int kind = over->chip->id;
    for (auto& cell : level->tiles)
        if (cell->chip && cell->chip->id == kind) cell->GeneratePowerUp_DeleteChipType();
    if (mouse.leftPressed == 0) return;
    // The chosen chip itself is removed too: hold it while the board lets go of it.
    const ChipPtr chosen = over->chip;
    if (armedPowerUpPaid(POWER_UP_CHIP_TYPE)) DeleteAllChipsByType(*chosen);
}

void Board::_updateTiles_PowerUpDeleteRandom() {
    if (bombList.empty()) gameMode = 0;
}

void Board::DeleteAllChipsByType(const TChip& chip) {
    const int kind = chip.id;
    for (auto& cell : level->tiles) {
        if (!cell->chip || cell->chip->id != kind) continue;
        const ChipPtr removed = cell->chip;
        if (level->collectChip(*removed) == 1)
            cell->chip = nullptr;
        else
            removed->FlyOut();
    }
}

bool Board::armedPowerUpPaid(int n) {
    gameMode = 0;
    return !payForArmedPowerUp || payForArmedPowerUp(n);
}
