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

#include "core/globals.h"
#include "effects/fantom.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "match3/bomb.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "scratch_folder.h"

namespace {

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Six plain kinds and the two power-up chips, without pictures.
void writeChipKinds() {
    std::string text = "chips {\n\ti = 8\n";
    const int ids[] = {1, 2, 3, 4, 5, 6, 101, 102};
    for (int k = 1; k <= 8; ++k)
        text += "\tchip" + std::to_string(k) + " {\n\t\tid = " + std::to_string(ids[k - 1]) + "\n\t}\n";
    std::filesystem::create_directories("game/data");
    writeText("game/data/chips.txt", text + "}\n");
}

void playOneSecond(TMainGame& game) {
    for (int frame = 0; frame < 60; ++frame) {
        engine::advanceClock(1000.0 / 60.0);
        mouse.x = 300.0f + static_cast<float>(frame);
        mouse.y = 300.0f;
        mouse.leftPressed = frame == 5 ? 1 : 0;
        mouse.leftHolded = frame >= 5 && frame < 12 ? 1 : 0;
        game._updateState();
        UpdateFantoms();
        UpdateDrawBombs();
    }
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
    game->level->Save("saved.txt");
    game->SetData(LoadLevel("saved.txt"), nullptr);
    game->state = TMainGame::STATE_NORMAL;
    playOneSecond(*game);
    game->SetData(nullptr, nullptr);
    fantoms().clear();
    mainGame = nullptr;
    return 0;
}
