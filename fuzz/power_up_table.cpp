// Feeds arbitrary bytes to the game screen as its power-up table: the power-ups are set up as
// the loading screen sets them up, shown for a player far into the quest, each one bought and
// used, and the board played for a second. Nothing may crash, hang or read out of bounds, and
// no price in the table may take the player's cash below zero.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "board_play.h"
#include "core/game_file.h"
#include "engine/random.h"
#include "game_state.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/power_up.h"
#include "screens/profile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGame("power_up_table");
    writeChipKinds();
    LoadChips();
    writeFile("level.txt", smallLevelText());
    for (int n = 0; n < 4; ++n)
        writeSmallPicture(gameFile(gameFiles::powerUpButton(n)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFile(gameFile(gameFiles::powerUpData), bytesOf(data, size));
    engine::seedRandom(7);
    frameDelta = 1.0f;
    auto player = std::make_shared<TProfile>();
    player->questLevelId = 30;
    player->cash = 5000;
    mainGame->_setupPowerUps();
    mainGame->SetData(LoadLevel("level.txt"), player);
    mainGame->state = TMainGame::STATE_NORMAL;
    mainGame->_preparePowerUps();
    // Each shown button pressed twice: the first press unlocks it, the second uses it.
    for (const auto& button : mainGame->powerUp)
        for (int press = 0; button && press < 2; ++press) {
            mouse.x = static_cast<float>(button->x + 1);
            mouse.y = static_cast<float>(button->y + 1);
            mouse.leftPressed = 1;
            mainGame->_updatePowerUp();
        }
    mouse.leftPressed = 0;
    playOneSecond(*mainGame);
    if (player->cash < 0) abort();
    clearBoard(*mainGame);
    return 0;
}
