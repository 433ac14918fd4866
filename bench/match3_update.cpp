// The cost of one normal frame of the match-3 board on a full 9 x 9 level: at rest, and in a
// heavy cascade where the whole board is cleared every 40 frames and refills from the top; the
// move search on a full board that has no move (its worst case, every swap tried); and one whole
// frame of the game screen, update, drawing and presenting, on the software renderer at
// 1024 x 768: at rest, and during a board bomb with ten chip bombs in flight.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "effects/caption.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "match3/bomb.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "match3/tile.h"
#include "screens/profile.h"

namespace {

using Grid = std::vector<std::vector<int>>;

void makeChipKinds() {
    chipPrototypes.clear();
    for (int id : {1, 2, 3, 4, 5, 6, 101, 102}) {
        auto chip = std::make_shared<TChip>();
        chip->id = id;
        chipPrototypes.push_back(chip);
    }
}

// Diagonal stripes of six kinds: no line, and no swap that makes one.
Grid stripes() {
    Grid chips(9, std::vector<int>(9));
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            chips[r][c] = (r * 2 + c) % 6 + 1;
    return chips;
}

// The stripes with one move: row 0 starts 1, 1, 3 and a 1 waits below the 3.
Grid oneMove() {
    Grid chips = stripes();
    chips[0][1] = 1;
    chips[1][2] = 1;
    return chips;
}

// Plain cells, or gold on the two top and two bottom rows.
Grid cells(bool gold) {
    Grid kinds(9, std::vector<int>(9, TTile::KIND_PLAIN));
    if (gold)
        for (int r : {0, 1, 7, 8})
            kinds[r].assign(9, TTile::KIND_GOLD);
    return kinds;
}

std::string rows(const Grid& grid) {
    std::string text;
    for (size_t r = 0; r < grid.size(); ++r) {
        text += "row" + std::to_string(r) + " =";
        for (size_t c = 0; c < grid[r].size(); ++c)
            text += (c ? ", " : " ") + std::to_string(grid[r][c]);
        text += "\n";
    }
    return text;
}

LevelPtr boardLevel(const std::string& kinds, const Grid& tiles, const Grid& chips,
                    const std::string& toCollect = "") {
    const std::string text = "level { data { size = 9, 9\n availableChips = \"" + kinds +
                             "\"\n toCollect = \"" + toCollect + "\"\n }\n tile {\n" + rows(tiles) +
                             "}\n chips {\n" + rows(chips) + "}\n}\n";
    const std::string path = "/tmp/sq_bench_level.txt";
    std::ofstream(path) << text;
    return LoadLevel(path);
}

// Gold and collect counts a benchmark run does not reach (a win is reported as an error): the
// level stays in play, whatever the bombs clear.
LevelPtr restingLevel() {
    const std::string never = "999";
    return boardLevel("1 2 3 4 5 6", cells(true), oneMove(),
                      never + " " + never + " " + never + " " + never + " " + never + " " + never);
}

// Every cell holds a chip: a level loaded without its chip kinds would be measured empty.
bool checkFull(benchmark::State& state, TMainGame& game) {
    if (game.board.level->GetAllChipsList().size() == game.board.level->tiles.size()) return true;
    state.SkipWithError("the board is not full");
    return false;
}

// A board at rest has a move and no line waiting to be cleared; otherwise its first frames
// would shuffle or clear it and the benchmark would measure something else.
bool checkResting(benchmark::State& state, TMainGame& game) {
    if (!checkFull(state, game)) return false;
    if (!game.board.FindHint()) {
        state.SkipWithError("the resting board has no move");
        return false;
    }
    for (const auto& cell : game.board.level->tiles)
        if (game.board.CheckMatch(cell.get()).size() > 2) {
            state.SkipWithError("the resting board has a line");
            return false;
        }
    return true;
}

// The level is loaded once the chip kinds exist: its chips are copies of them.
std::shared_ptr<TMainGame> startGame(LevelPtr (*makeLevel)()) {
    engine::useVirtualClock(true);
    engine::setVirtualClock(1000);
    engine::seedRandom(1);
    frameDelta = 1.0f;
    makeChipKinds();
    auto game = std::make_shared<TMainGame>();
    game->SetData(makeLevel(), nullptr);
    return game;
}

void frame(TMainGame& game) {
    engine::advanceClock(1000.0 / 60.0);
    game._update_STATE_Normal();
}

void BM_NormalUpdateAtRest(benchmark::State& state) {
    auto game = startGame(restingLevel);
    if (!checkResting(state, *game)) return;
    int busyFrames = 0;
    for (auto _ : state) {
        frame(*game);
        busyFrames += game->board.nothingHappens == 0;
    }
    if (busyFrames > 0) state.SkipWithError("the board left its rest");
}
BENCHMARK(BM_NormalUpdateAtRest);

void BM_NormalUpdateHeavyCascade(benchmark::State& state) {
    // Three kinds: refilled chips keep landing in lines, so cascades go on between the clears.
    auto game = startGame([] { return boardLevel("1 2 3", cells(false), stripes()); });
    if (!checkFull(state, *game)) return;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 40 == 0)
            for (auto& cell : game->board.level->tiles)
                if (cell->chip) cell->chip->Destroy(0, TChip::DESTROY_MATCH);
        frame(*game);
    }
    if (game->state != TMainGame::STATE_NORMAL) state.SkipWithError("the board came to rest and was won");
}
BENCHMARK(BM_NormalUpdateHeavyCascade);

void BM_FindHintNoMove(benchmark::State& state) {
    auto game = startGame([] { return boardLevel("1 2 3 4 5 6", cells(false), stripes()); });
    if (!checkFull(state, *game)) return;
    if (game->board.FindHint()) {
        state.SkipWithError("the board has a move");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(game->board.FindHint());
}
BENCHMARK(BM_FindHintNoMove);

// The game screen as the game runs it, on the resting board, with the built game's pictures.
std::shared_ptr<TMainGame> openGameScreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!engine::displayOpen() && !engine::openDisplay(1024, 768, 0, 60)) {
        state.SkipWithError("no display");
        return nullptr;
    }
    engine::setVirtualResolution(1024, 768);
    gameDir = std::string(SQ_GAME_DIR) + "/";
    engine::useVirtualClock(true); // presenting advances the clock by one frame and never sleeps
    engine::setVirtualClock(1000);
    engine::seedRandom(1);
    frameTimer = TDeltaTime::Create(60.0f);
    currentProfile = std::make_shared<TProfile>();
    currentProfile->questLevelId = 5;
    auto game = std::make_shared<TMainGame>();
    // What the loading screen loads for it: the game's chip kinds and cell pictures, captions,
    // particles, then the screen's own panel, fonts and GUI.
    LoadChips();
    loadTileImages();
    LoadCaptionImages();
    TParticle::setup();
    game->setup();
    game->SetData(restingLevel(), nullptr);
    game->_prepareBackGround();
    // As when the intro has ended: the panel with its counters, clock and cash has slid in.
    game->perCash = game->perTile = game->perTime = game->perCounter = 1;
    if (!checkResting(state, *game)) return nullptr;
    return game;
}

// One frame of the game screen's own loop: clear, update, draw, present.
void wholeFrame(TMainGame& game) {
    engine::cls();
    game.update();
    game.draw();
    flipScreen(1);
}

void closeGameScreen() {
    bombList.clear();
    ClearParticles();
    currentProfile = nullptr;
    frameTimer = nullptr;
}

void BM_WholeFrameAtRest(benchmark::State& state) {
    auto game = openGameScreen(state);
    if (!game) return;
    int busyFrames = 0;
    for (auto _ : state) {
        wholeFrame(*game);
        busyFrames += game->board.nothingHappens == 0;
    }
    if (busyFrames > 0 || game->state != TMainGame::STATE_NORMAL)
        state.SkipWithError("the board left its rest");
    closeGameScreen();
}
BENCHMARK(BM_WholeFrameAtRest)->Unit(benchmark::kMillisecond);

// A board bomb on the middle cell and ten chip bombs launched 150 ms apart.
void launchBombs(TMainGame& game) {
    CreateTileBomb(game.board.level->tileAt(4, 4));
    for (int i = 1; i <= 10; ++i)
        CreateChipBomb(*game.board.level, i * 150);
}

// The heavy frame: the board bomb spins in for 100 frames and hits the whole board while the
// chip bombs dive in one after another until frame 130. Whenever the last bomb has exploded a
// new set is launched at the start of the next frame, so every frame has bombs in flight, the
// board bomb's hits and the refill after them, with their particles. The first set lands on a
// quiet board; from the second on the particles of the set before are still alive, so one whole
// set is played before timing starts, and the timed run covers four whole sets of 131 frames.
constexpr int kFramesPerLaunch = 131;

void BM_WholeFrameDuringBombs(benchmark::State& state) {
    auto game = openGameScreen(state);
    if (!game) return;
    int launches = 0;
    auto heavyFrame = [&] {
        if (bombList.empty()) {
            launchBombs(*game);
            ++launches;
        }
        wholeFrame(*game);
    };
    while (launches < 2)
        heavyFrame();
    launches = 1; // the timed run counts the sets it sees, the one in flight included
    double particles = 0;
    for (auto _ : state) {
        heavyFrame();
        particles += defaultParticles()->count();
    }
    state.counters["launches"] = launches;
    state.counters["particles"] = benchmark::Counter(particles, benchmark::Counter::kAvgIterations);
    if (game->state != TMainGame::STATE_NORMAL) state.SkipWithError("the level was won under the bombs");
    closeGameScreen();
}
BENCHMARK(BM_WholeFrameDuringBombs)->Unit(benchmark::kMillisecond)->Iterations(4 * kFramesPerLaunch);

} // namespace

BENCHMARK_MAIN();
