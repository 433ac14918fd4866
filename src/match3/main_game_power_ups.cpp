// The four power-up buttons under the board: reading their prices, offering them by level,
// unlocking and paying, arming the row and chip-kind power-ups until a cell is chosen, and
// launching the bombs.
#include <algorithm>

#include "audio/global_snd.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "datafile/rcm_file.h"
#include "datafile/txt_file.h"
#include "datafile/whole_number.h"
#include "effects/caption.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/log.h"
#include "engine/text.h"
#include "match3/board_effects.h"
#include "match3/bomb.h"
#include "match3/main_game.h"
#include "match3/power_up.h"

namespace {

constexpr int popUpDelay = 500;
constexpr int chipBombCount = 10;

enum PowerUpNumber { POWER_UP_LINE = 0, POWER_UP_CHIP_TYPE = 1, POWER_UP_RANDOM = 2, POWER_UP_ALL = 3 };

std::string withValue(const std::string& text, int value) {
    return engine::replaceAll(text, "#VALUE#", std::to_string(value));
}

} // namespace

int TMainGame::playerCash() const {
    return player ? player->cash : 0;
}

void TMainGame::payCash(int amount) {
    if (player) player->cash -= amount;
}

void TMainGame::_setupPowerUps() {
    const auto data = loadDataFile(gameFile(gameFiles::powerUpData));
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::powerUpTexts));
    for (int n = 0; n < 4; ++n) {
        const std::string key = "powerUps::powerUp_" + std::to_string(n + 1) + "_";
        const auto i = static_cast<size_t>(n);
        PowerUpOn[i] = readWholeNumber(*data, key + "ShowUpAtLevel");
        // A negative price in a damaged file would pay the player for using the power-up.
        powerUpUnlockCost[i] = std::max(0, readWholeNumber(*data, key + "UnlockingCost"));
        powerUpUseCost[i] = std::max(0, readWholeNumber(*data, key + "UseCost"));
        powerUp[i] = CreatePowerUp(n, withValue(getTextLine(texts, 2 * n + 1), powerUpUnlockCost[i]),
                                   withValue(getTextLine(texts, 2 * n + 2), powerUpUseCost[i]));
    }
    powerUpCoverImage = engine::loadImage(gameFile(gameFiles::powerUpCover));
}

void TMainGame::_preparePowerUps() {
    const int levelId = player ? player->questLevelId : 0;
    for (size_t n = 0; n < powerUp.size(); ++n)
        if (powerUp[n]) {
            powerUp[n]->visible = 0;
            powerUp[n]->n = static_cast<int>(n);
        }
    engine::debugLog("Profile.questLevelId = " + std::to_string(levelId) +
                     "  PowerUpOn[0]  = " + std::to_string(PowerUpOn[0]));
    if (levelId < PowerUpOn[0]) return;
    for (size_t n = 0; n < powerUp.size(); ++n) {
        if (!powerUp[n]) continue;
        powerUp[n]->visible = levelId >= PowerUpOn[n] ? 1 : 0;
        engine::debugLog("Power up[" + std::to_string(n) + "] = " + std::to_string(powerUp[n]->visible));
    }
}

void TMainGame::_updatePowerUp() {
    TPowerUp* hovered = nullptr;
    for (auto& button : powerUp) {
        if (!button) continue;
        button->update();
        button->showPopUp = 0;
        if (!button->isOver) continue;
        hovered = button.get();
        if (mouse.leftPressed != 0) clickPowerUp(*button);
    }
    const int now = engine::millisecs();
    if (!hovered)
        popupTime = now + popUpDelay;
    else if (now > popupTime)
        hovered->showPopUp = 1;
}

void TMainGame::clickPowerUp(TPowerUp& button) {
    if (sound) sound->click();
    const auto n = static_cast<size_t>(button.n);
    if (button.isLocked(player.get())) {
        if (!player || playerCash() < powerUpUnlockCost[n]) return refuseForCash(button);
        button.unlockMe(*player);
        playBoardSound("unlockPowerUp");
        payCash(powerUpUnlockCost[n]);
        return;
    }
    if (playerCash() < powerUpUseCost[n]) return refuseForCash(button);
    usePowerUp(button.n);
    if (button.n == POWER_UP_RANDOM || button.n == POWER_UP_ALL) payCash(powerUpUseCost[n]);
}

void TMainGame::refuseForCash(const TPowerUp& button) {
    ShowInfo_NotEnoughCash(static_cast<float>(button.x) + static_cast<float>(button.width()) / 2);
    playBoardSound("no");
}

void TMainGame::ShowInfo_NotEnoughCash(float x) {
    CreateCaption(2, static_cast<float>(static_cast<int>(x)), 660, TCaption::INFO, 0);
}

void TMainGame::usePowerUp(int n) {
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

void TMainGame::usePowerUp_Line() {
    gameMode = 1;
}

void TMainGame::usePowerUp_DeleteChipType() {
    gameMode = 2;
}

void TMainGame::usePowerUp_DeleteRandom() {
    for (int i = 1; level && i <= chipBombCount; ++i)
        CreateChipBomb(*level, i * 150);
    gameMode = 3;
    playBoardSound("powerUpUse");
}

void TMainGame::usePowerUp_DeleteAll() {
    playBoardSound("powerUpUse");
    if (level && level->rows > 0 && level->cols > 0)
        CreateTileBomb(level->tileAt(level->rows / 2, level->cols / 2));
}

// The row or chip-kind power-up is paid when its target is chosen. A price that can no longer
// be paid then (another power-up was bought while it was armed) disarms it instead of taking
// the cash below zero.
bool TMainGame::payArmedPowerUp(int n) {
    gameMode = 0;
    const auto i = static_cast<size_t>(n);
    if (playerCash() < powerUpUseCost[i]) {
        if (powerUp[i]) refuseForCash(*powerUp[i]);
        return false;
    }
    payCash(powerUpUseCost[i]);
    playBoardSound("powerUpUse");
    return true;
}

void TMainGame::_updateTiles_PowerUpLine() {
    if (!over) return;
    for (int c = 0; c < level->cols; ++c)
        level->tileAt(over->r, c)->GeneratePowerUp_Line();
    if (mouse.leftPressed == 0) return;
    if (payArmedPowerUp(POWER_UP_LINE)) BombLine(over);
}

void TMainGame::_updateTiles_PowerUpDeleteChipType() {
    if (!over || !over->chip || over->chip->isPowerUp()) return;
    const int kind = over->chip->id;
    for (auto& cell : level->tiles)
        if (cell->chip && cell->chip->id == kind) cell->GeneratePowerUp_DeleteChipType();
    if (mouse.leftPressed == 0) return;
    // The chosen chip itself is removed too: hold it while the board lets go of it.
    const ChipPtr chosen = over->chip;
    if (payArmedPowerUp(POWER_UP_CHIP_TYPE)) DeleteAllChipsByType(*chosen);
}

void TMainGame::_updateTiles_PowerUpDeleteRandom() {
    if (bombList.empty()) gameMode = 0;
}

void TMainGame::DeleteAllChipsByType(const TChip& chip) {
    const int kind = chip.id;
    for (auto& cell : level->tiles) {
        if (!cell->chip || cell->chip->id != kind) continue;
        const ChipPtr removed = cell->chip;
        if (removed->CheckIfToCollect() == 1)
            cell->chip = nullptr;
        else
            removed->FlyOut();
    }
}

void TMainGame::_drawPowerUps() {
    for (auto& button : powerUp)
        if (button) button->draw(player.get(), gameMode - 1);
    for (auto& button : powerUp)
        if (button) button->drawPopUp(player.get(), miniPopUp, font4);
    engine::setPlainDrawing();
}
