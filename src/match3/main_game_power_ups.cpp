// The four power-up buttons under the board: reading their prices, offering them by level,
// unlocking them and paying for their use; what they do on the board is the board's.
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

// How long, in milliseconds, the pointer must rest on a button before its tip shows.
// _updatePowerUp pushes popupTime this far ahead on every frame with no button hovered, so a hover
// shows the tip only after it has lasted more than half a second.
constexpr int popUpDelay = 500;

// Puts the value into each "#VALUE#" of a tip text. With a use price of 30, "costs #VALUE#"
// becomes "costs 30".
std::string withValue(const std::string& text, int value) {
    return engine::replaceAll(text, "#VALUE#", std::to_string(value));
}

} // namespace

int TMainGame::playerCash() const {
    return player ? player->cash : 0;
}

// Without a player nothing is taken. Callers compare playerCash with the price first, so a sum is
// taken only when it is covered.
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

// First hides every button and renumbers it by its slot. A board without a player counts as level
// 0, so a level-0 offer shows there while all others stay hidden.
void TMainGame::_preparePowerUps() {
    const int levelId = player ? player->questLevelId : 0;
    for (size_t n = 0; n < powerUp.size(); ++n)
        if (powerUp[n]) {
            powerUp[n]->visible = 0;
            powerUp[n]->n = static_cast<int>(n);
        }
    engine::debugLog("Profile.questLevelId = " + std::to_string(levelId) +
                     "  PowerUpOn[0]  = " + std::to_string(PowerUpOn[0]));
    // Until the first button's level is reached, all buttons stay hidden, whatever levels the
    // others name.
    if (levelId < PowerUpOn[0]) return;
    for (size_t n = 0; n < powerUp.size(); ++n) {
        if (!powerUp[n]) continue;
        powerUp[n]->visible = levelId >= PowerUpOn[n] ? 1 : 0;
        engine::debugLog("Power up[" + std::to_string(n) + "] = " + std::to_string(powerUp[n]->visible));
    }
}

// Each frame clears every tip; only the hovered button can get its tip back, and only after the
// delay.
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

// A locked button is unlocked for its unlock price; without a player it is always refused. An
// unlocked one is handed to the board if the use price is covered.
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
    board.usePowerUp(button.n);
    // Only these two are paid at the click. The others are paid through payArmedPowerUp once their
    // target is chosen.
    if (button.n == POWER_UP_RANDOM || button.n == POWER_UP_ALL) payCash(powerUpUseCost[n]);
}

void TMainGame::refuseForCash(const TPowerUp& button) {
    ShowInfo_NotEnoughCash(static_cast<float>(button.x) + static_cast<float>(button.width()) / 2);
    playBoardSound("no");
}

void TMainGame::ShowInfo_NotEnoughCash(float x) {
    // The notice is centred on the button and kept at a whole-pixel x, just above the buttons.
    CreateCaption(2, static_cast<float>(static_cast<int>(x)), 660, TCaption::INFO, 0);
}

// The row or chip-kind power-up is paid when its target is chosen. A price that can no longer
// be paid then (another power-up was bought while it was armed) disarms it instead of taking
// the cash below zero.
bool TMainGame::payArmedPowerUp(int n) {
    const auto i = static_cast<size_t>(n);
    if (playerCash() < powerUpUseCost[i]) {
        if (powerUp[i]) refuseForCash(*powerUp[i]);
        return false;
    }
    payCash(powerUpUseCost[i]);
    playBoardSound("powerUpUse");
    return true;
}

// All buttons are drawn before any tip, so a tip lies over its neighbours. board.gameMode - 1
// names the armed button; mode 0 gives -1, which matches none.
void TMainGame::_drawPowerUps() {
    for (auto& button : powerUp)
        if (button) button->draw(player.get(), board.gameMode - 1);
    for (auto& button : powerUp)
        if (button) button->drawPopUp(player.get(), miniPopUp, font4);
    engine::setPlainDrawing();
}
