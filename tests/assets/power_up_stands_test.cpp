#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game_folder.h"

// The power-ups stand with their bottom edge on the screen's and each one's stand a fixed
// distance below its top: the stands must end on the screen, and the power-ups, whose whole
// picture takes the pointer, must stay clear of the tallest board of the quest.

using namespace gamefolder;

namespace {

// Where the game draws each power-up's stand, from the power-up's top-left corner.
constexpr int standOffset[4][2] = {{-24, 121}, {-17, 104}, {-3, 126}, {-6, 117}};
constexpr int powerUpLeft[4] = {97, 314, 536, 755};
// The board: cells of 48 px centred on y 390.
constexpr int cellSize = 48, boardMiddle = 390;

// The bottom edge of the tallest board among the quest's level files.
int lowestBoardEdge() {
    int rows = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root() / "data/levels")) {
        DataValues level = readDataFile(entry.path());
        rows = std::max(rows, dataNumber(level, "level::data::size", 0));
    }
    const int height = rows * cellSize;
    return boardMiddle - height / 2 + height;
}

} // namespace

TEST(PowerUpStands, EveryStandEndsOnTheScreenAndNoPowerUpReachesTheTallestBoard) {
    const Size stand = pictureSize(root() / "gfx/gui/mainGame/powerup-cover.png");
    ASSERT_GT(stand.height, 0);
    const int boardEdge = lowestBoardEdge();
    ASSERT_GT(boardEdge, 384) << "no level files read";
    for (int n = 0; n < 4; ++n) {
        const Size button = pictureSize(root() / ("gfx/gui/mainGame/powerUp" + std::to_string(n) + ".png"));
        ASSERT_GT(button.height, 0) << n;
        const int top = 768 - button.height;
        const int standLeft = powerUpLeft[n] + standOffset[n][0], standTop = top + standOffset[n][1];
        EXPECT_LE(standTop + stand.height, 768) << "power-up " << n << ": the stand is cut off";
        EXPECT_GE(standLeft, 0) << n;
        EXPECT_LE(standLeft + stand.width, 1024) << n;
        EXPECT_GE(top, boardEdge) << "power-up " << n << " reaches over the board's last row";
    }
}
