#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "level_player.h"
#include "match3/board_effects.h"
#include "match3/chip.h"
#include "match3/main_game.h"
#include "support/harness.h"
#include "tip_levels.h"

namespace {

constexpr int questLength = 100;
// Swaps the greedy player may make before a level counts as lost; the quest's hardest level
// takes it well under a hundred (scripts/levels plays many seeds and reports them).
constexpr int swapCap = 250;

sqtest::Harness::Options builtGameWithoutScreen() {
    sqtest::Harness::Options options;
    options.openDisplay = false;
    options.openAudio = false;
    return options;
}

// Every level of the quest as the built game holds it, read by the game's own loader: its start
// board offers a swap, holds no ready-made line and no empty cell, and the greedy player of the
// level checker wins it within the cap, one seeded game a level, on the game screen's board frame
// with the plain board hooks (no effects to draw).
TEST(QuestLevels, EveryLevelStartsWithASwapAndIsWonByTheGreedyPlayer) {
    sqtest::Harness harness(builtGameWithoutScreen());
    const std::string savedGameDir = gameDir;
    const TBoardEffects savedEffects = boardEffects();
    boardEffects() = TBoardEffects{};
    gameDir = sqtest::Harness::builtGame() + "/";
    LoadChips();
    LevelPlayer player;
    PlayLimits limits;
    limits.moveCap = swapCap;
    limits.frame = PlayFrame::board;
    for (int level = 1; level <= questLength; ++level) {
        StartBoard start;
        ASSERT_TRUE(player.inspect(level, start)) << "the quest has no level " << level;
        EXPECT_GT(start.playableMoves, 0) << "level " << level;
        EXPECT_TRUE(start.gameFindsMove) << "level " << level;
        EXPECT_EQ(start.cellsInLines, 0) << "level " << level;
        EXPECT_EQ(start.emptyCells, 0) << "level " << level;
        const PlayResult game = player.play(level, PlayStyle::greedy, level, limits);
        EXPECT_TRUE(game.won) << "level " << level << ": " << game.moves << " swaps, " << game.goldLeft
                              << " gold left" << (game.stuck ? ", stuck" : "")
                              << (game.endlessShuffle ? ", replaced without end" : "");
    }
    chipPrototypes.clear();
    boardEffects() = savedEffects;
    gameDir = savedGameDir;
}

// Each tip that comes with a level opens over the first level that has what it tells of: the
// gold cells' tip on level 1, which already has them, and the power-ups' at their levels.
TEST(QuestLevels, EachTipComesWithTheFirstLevelOfWhatItTellsOf) {
    sqtest::Harness harness(builtGameWithoutScreen());
    const std::string savedGameDir = gameDir;
    gameDir = sqtest::Harness::builtGame() + "/";
    LoadChips();
    TMainGame game;
    game._setupPowerUps();
    const auto levelAt = [](int n) {
        return LoadLevel(gameDir + "data/levels/level-" + std::to_string(n) + ".txt");
    };
    const auto checks = checkTipLevels(levelAt, questLength, game.PowerUpOn);
    EXPECT_EQ(checks.size(), 7u);
    for (const TipLevel& check : checks) {
        EXPECT_GE(check.firstLevel, 1) << check.feature;
        EXPECT_TRUE(check.agrees()) << check.feature << ": first at level " << check.firstLevel << ", tip "
                                    << check.tip << " at level " << check.tipLevel;
    }
    gameDir = savedGameDir;
}

} // namespace
