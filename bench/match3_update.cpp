// The cost of one normal frame of the match-3 board on a full 9 x 9 level: at rest, and in a
// heavy cascade where the whole board is cleared every 40 frames and refills from the top; the
// move search on a full board that has no move (its worst case, every swap tried); and one whole
// frame of the game screen at rest, update and drawing, on the software renderer at 1024 x 768.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "screens/profile.h"
#include "shell/delta_time.h"
#include "shell/globals.h"

namespace {

void makeChipKinds() {
    chipPrototypes.clear();
    for (int id : {1, 2, 3, 4, 5, 6, 101, 102}) {
        auto chip = std::make_shared<TChip>();
        chip->id = id;
        chipPrototypes.push_back(chip);
    }
}

LevelPtr fullBoard(const std::string& kinds) {
    std::string text = "level { data { size = 9, 9\n availableChips = \"" + kinds + "\"\n }\n tile {\n";
    for (int r = 0; r < 9; ++r)
        text += "row" + std::to_string(r) + " = 1, 1, 1, 1, 1, 1, 1, 1, 1\n";
    text += "}\n chips {\n";
    for (int r = 0; r < 9; ++r) {
        text += "row" + std::to_string(r) + " = ";
        for (int c = 0; c < 9; ++c)
            text += std::to_string((r * 2 + c) % 6 + 1) + (c < 8 ? ", " : "\n");
    }
    text += "}\n}\n";
    const std::string path = "/tmp/sq_bench_level.txt";
    std::ofstream(path) << text;
    return LoadLevel(path);
}

std::shared_ptr<TMainGame> startGame(const std::string& kinds) {
    engine::useVirtualClock(true);
    engine::setVirtualClock(1000);
    engine::seedRandom(1);
    frameDelta = 1.0f;
    makeChipKinds();
    auto game = std::make_shared<TMainGame>();
    mainGame = game;
    game->SetData(fullBoard(kinds));
    return game;
}

void frame(TMainGame& game) {
    engine::advanceClock(1000.0 / 60.0);
    game._update_STATE_Normal();
}

void BM_NormalUpdateAtRest(benchmark::State& state) {
    auto game = startGame("1 2 3 4 5 6");
    for (auto _ : state)
        frame(*game);
    mainGame = nullptr;
}
BENCHMARK(BM_NormalUpdateAtRest);

void BM_NormalUpdateHeavyCascade(benchmark::State& state) {
    // Three kinds: refilled chips keep landing in lines, so cascades go on between the clears.
    auto game = startGame("1 2 3");
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 40 == 0)
            for (auto& cell : game->level->tiles)
                if (cell->chip) cell->chip->Destroy(0, TChip::DESTROY_MATCH);
        frame(*game);
    }
    mainGame = nullptr;
}
BENCHMARK(BM_NormalUpdateHeavyCascade);

// The diagonal stripes of six kinds leave no swap that makes a line.
void BM_FindHintNoMove(benchmark::State& state) {
    auto game = startGame("1 2 3 4 5 6");
    if (game->FindHint()) state.SkipWithError("the board has a move");
    for (auto _ : state)
        benchmark::DoNotOptimize(game->FindHint());
    mainGame = nullptr;
}
BENCHMARK(BM_FindHintNoMove);

void BM_WholeFrameAtRest(benchmark::State& state) {
    if (!engine::displayOpen() && !engine::openDisplay(1024, 768, 0, 60)) {
        state.SkipWithError("no display");
        return;
    }
    engine::setVirtualResolution(1024, 768);
    gameDir = std::string(SQ_GAME_DIR) + "/";
    engine::useVirtualClock(true);
    engine::setVirtualClock(1000);
    engine::seedRandom(1);
    frameTimer = TDeltaTime::Create(60.0f);
    currentProfile = std::make_shared<TProfile>();
    currentProfile->questLevelId = 5;
    auto game = std::make_shared<TMainGame>();
    mainGame = game;
    // The screen's own set-up loads the game's chip kinds, board pictures, panel, fonts and GUI.
    game->setup();
    game->SetData(fullBoard("1 2 3 4 5 6"));
    game->_prepareBackGround();
    // The striped board has no move, so the first frames shuffle it and refill it from the top.
    for (auto _ : state) {
        engine::advanceClock(1000.0 / 60.0);
        engine::cls();
        game->update();
        game->draw();
    }
    mainGame = nullptr;
    currentProfile = nullptr;
    frameTimer = nullptr;
}
BENCHMARK(BM_WholeFrameAtRest);

} // namespace

BENCHMARK_MAIN();
