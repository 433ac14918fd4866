// Feeds arbitrary bytes to the game as its chip table: the chip kinds are loaded as the loading
// screen loads them, then a small level is laid out with them and played for a second. Nothing
// may crash, hang or read out of bounds, whatever kinds the table names.
#include <cstdint>

#include "board_play.h"
#include "core/game_file.h"
#include "engine/random.h"
#include "game_state.h"
#include "match3/chip.h"
#include "match3/level.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGame("chip_table");
    writeFile("level.txt", smallLevelText());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFile(gameFile(gameFiles::chipKinds), bytesOf(data, size));
    LoadChips();
    engine::seedRandom(7);
    frameDelta = 1.0f;
    mainGame->SetData(LoadLevel("level.txt"), nullptr);
    mainGame->state = TMainGame::STATE_NORMAL;
    playOneSecond(*mainGame);
    clearBoard(*mainGame);
    return 0;
}
