#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iostream>
#include <vector>

#include "core/game_files.h"
#include "engine/pixmap.h"
#include "game_folder.h"

// Each of the ten puzzle pictures is cut into 48 tiles of 95 x 95 pixels that a player has to
// tell apart: no tile may be a flat field of one colour, and no two tiles of a picture may look
// nearly alike.
//
// A tile is compared as a player sees it at a glance: as 19 x 19 patches of 5 x 5 pixels, each
// its mean colour. Two tiles differ by the mean over all patches and channels of the absolute
// difference of their patch colours (0 to 255). Tiles cut from different parts of a painted
// scene differ by 20 or more; two stretches of one smooth sky or still water fall below 10.
// The threshold, 14, lies between. A tile's own detail is the standard deviation of its
// patches' brightness; a flat field stays under 3, a tile with something to see in it above 6.

using namespace gamefolder;

namespace {

constexpr int tileSize = 95, patch = 5, patches = tileSize / patch;
constexpr int rows = 6, columns = 8;
constexpr double nearlyAlike = 14, flat = 6;

using Tile = std::vector<std::array<double, 3>>;

Tile patchColours(const engine::PixmapPtr& picture, int r, int c) {
    Tile tile;
    for (int py = 0; py < patches; ++py)
        for (int px = 0; px < patches; ++px) {
            std::array<double, 3> sum{};
            for (int y = 0; y < patch; ++y)
                for (int x = 0; x < patch; ++x) {
                    const unsigned argb = engine::readPixel(picture, c * tileSize + px * patch + x,
                                                            r * tileSize + py * patch + y);
                    sum[0] += (argb >> 16) & 255;
                    sum[1] += (argb >> 8) & 255;
                    sum[2] += argb & 255;
                }
            for (double& channel : sum)
                channel /= patch * patch;
            tile.push_back(sum);
        }
    return tile;
}

double difference(const Tile& a, const Tile& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t k = 0; k < 3; ++k)
            sum += std::abs(a[i][k] - b[i][k]);
    return sum / (a.size() * 3);
}

double detail(const Tile& tile) {
    double mean = 0, square = 0;
    for (const auto& colour : tile) {
        const double brightness = 0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2];
        mean += brightness;
        square += brightness * brightness;
    }
    mean /= tile.size();
    return std::sqrt(std::max(0.0, square / tile.size() - mean * mean));
}

} // namespace

TEST(PuzzleTiles, EveryTileOfEveryPictureHasDetailAndNoTwoTilesLookAlike) {
    for (int n = 1; n <= 10; ++n) {
        const std::string path = (root() / gameFiles::pairsPicture(n)).string();
        const engine::PixmapPtr picture = engine::loadPixmap(path);
        ASSERT_TRUE(picture) << path;
        ASSERT_EQ(engine::pixmapWidth(picture), columns * tileSize) << path;
        ASSERT_EQ(engine::pixmapHeight(picture), rows * tileSize) << path;
        std::vector<Tile> tiles;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                tiles.push_back(patchColours(picture, r, c));
        double closest = 255, plainest = 255;
        for (size_t a = 0; a < tiles.size(); ++a) {
            const double own = detail(tiles[a]);
            plainest = std::min(plainest, own);
            EXPECT_GT(own, flat) << "picture " << n << ": tile " << a << " is a flat field";
            for (size_t b = a + 1; b < tiles.size(); ++b) {
                const double apart = difference(tiles[a], tiles[b]);
                closest = std::min(closest, apart);
                EXPECT_GT(apart, nearlyAlike)
                    << "picture " << n << ": tiles " << a << " and " << b << " look alike";
            }
        }
        std::cout << "picture " << n << ": closest pair " << closest << ", plainest tile " << plainest
                  << "\n";
    }
}
