#include <string>

#include "board_fixture.h"

namespace {

// The quest's first levels, played with the mouse by a seeded player who makes a random one of
// the moves the board offers whenever it rests; each must be won within the frame budget.
using QuestLevels = BoardTest;

TEST_F(QuestLevels, EachOfTheFirstTwelveLevelsCanBeWon) {
    assumeAMove = false;
    for (int n = 1; n <= 12; ++n) {
        SetUp();
        assumeAMove = false;
        const std::string path =
            sqtest::Harness::builtGame() + "/data/levels/level-" + std::to_string(n) + ".txt";
        auto level = LoadLevel(path);
        ASSERT_GT(level->rows, 0) << path;
        EXPECT_GT(level->tilesAtStart, 0) << "level " << n << " has gold to clear";
        game->SetData(level, nullptr);
        int swaps = 0, frames = 0;
        while (game->state != TMainGame::STATE_WIN && frames < 60 * 60 * 10) {
            if (game->nothingHappens && game->pairsList.empty() && frames > 0) {
                if (auto move = randomMove()) {
                    dragMove(move);
                    frames += 3;
                    ++swaps;
                    continue;
                }
            }
            step();
            ++frames;
        }
        EXPECT_EQ(game->state, TMainGame::STATE_WIN) << "level " << n << " after " << swaps << " swaps";
        EXPECT_EQ(game->tilesCount, 0) << "level " << n;
        expectBoardConsistent();
        TearDown();
    }
}

} // namespace
