// Feeds arbitrary bytes to the level loader as the text of a level file, then plays the board
// for a second of frames with a press and a drag, saves the level in progress and loads it
// back. Nothing may crash, hang, overflow or read out of bounds, whatever the file says.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "board_play.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "scratch_folder.h"

namespace {

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::filesystem::current_path(scratchFolder("level").path());
    if (!std::freopen("/dev/null", "w", stdout)) return 0;
    engine::useVirtualClock(true);
    writeChipKinds();
    LoadChips();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeText("level.txt", std::string(reinterpret_cast<const char*>(data), size));
    engine::seedRandom(7);
    frameDelta = 1.0f;
    auto game = std::make_shared<TMainGame>();
    mainGame = game;
    game->SetData(LoadLevel("level.txt"), nullptr);
    game->state = TMainGame::STATE_NORMAL;
    playOneSecond(*game);
    game->board.level->Save("saved.txt");
    game->SetData(LoadLevel("saved.txt"), nullptr);
    game->state = TMainGame::STATE_NORMAL;
    playOneSecond(*game);
    clearBoard(*game);
    mainGame = nullptr;
    return 0;
}
