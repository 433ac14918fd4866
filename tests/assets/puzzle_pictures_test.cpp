#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/game_files.h"
#include "engine/pixmap.h"
#include "game_folder.h"

// The pictures of the pairs puzzle are cut into 6 rows of 8 tiles of 95 x 95 pixels that a
// player must tell apart; the picker lays their thumbnails at ten fixed places, each framed by a
// hover picture 10 px larger on every side; the popup frames the finished picture shrunk round
// (512, 390) and the backdrop frames the grid.

using namespace gamefolder;

namespace {

constexpr int pictureW = 760, pictureH = 570, rows = 6, cols = 8, tile = 95;

// A tile as the eye takes it in: 19 x 19 blocks of 5 x 5 pixels, each its mean red, green and
// blue. The mean leaves out the picture's fine grain and the JPEG noise, which no player can
// tell tiles apart by.
constexpr int block = 5, blocks = tile / block;
using TileLook = std::vector<std::array<double, 3>>;

TileLook tileLook(const engine::PixmapPtr& pixmap, int row, int col) {
    TileLook look(blocks * blocks, {0, 0, 0});
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            unsigned int argb = engine::readPixel(pixmap, col * tile + x, row * tile + y);
            auto& b = look[size_t((y / block) * blocks + x / block)];
            for (int k = 0; k < 3; ++k)
                b[size_t(k)] += ((argb >> (16 - 8 * k)) & 255) / double(block * block);
        }
    return look;
}

// How far apart two tiles look: the mean difference of their blocks over the three colours, in
// levels of 0..255.
double lookDistance(const TileLook& a, const TileLook& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t k = 0; k < 3; ++k)
            sum += std::abs(a[i][k] - b[i][k]);
    return sum / double(a.size() * 3);
}

// How much a tile shows beyond a plain gradient: the spread (root mean square, in levels) of its
// blocks' brightness around the flat slope that fits them best. An even sky or field has next to
// none; the grain alone leaves well under one level.
double detailBeyondGradient(const TileLook& look) {
    std::vector<double> light;
    for (const auto& b : look)
        light.push_back(0.30 * b[0] + 0.59 * b[1] + 0.11 * b[2]);
    // Centred block coordinates make the plane's three terms independent; on the square grid
    // both slopes share one scale.
    double mean = 0, sxx = 0, sxl = 0, syl = 0;
    const double half = (blocks - 1) / 2.0;
    for (size_t i = 0; i < light.size(); ++i) {
        double x = double(i % blocks) - half, y = double(i / blocks) - half;
        mean += light[i] / double(light.size());
        sxx += x * x, sxl += x * light[i], syl += y * light[i];
    }
    double spread = 0;
    for (size_t i = 0; i < light.size(); ++i) {
        double x = double(i % blocks) - half, y = double(i / blocks) - half;
        double off = light[i] - (mean + x * sxl / sxx + y * syl / sxx);
        spread += off * off / double(light.size());
    }
    return std::sqrt(spread);
}

std::vector<TileLook> tilesOf(const std::string& file) {
    engine::PixmapPtr pixmap = picture(file);
    std::vector<TileLook> tiles;
    if (!pixmap) return tiles;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            tiles.push_back(tileLook(pixmap, r, c));
    return tiles;
}

// The picker's ten places (top-left of each thumbnail), in the order of the pictures.
const int pickPlaces[10][2] = {{164, 86},  {164, 222}, {164, 358}, {164, 494}, {348, 494},
                               {524, 494}, {718, 494}, {718, 358}, {718, 222}, {718, 86}};

} // namespace

TEST(PuzzlePictures, NoTwoTilesOfAPictureLookAlike) {
    // A thing that covers a fifth of a tile in a clearly other tone (40 levels) moves the mean
    // by 8 levels. Tiles closer than that show the same field with at most a few specks apart,
    // which nobody matches at a glance, the less so as the game dims unsolved tiles to 150 / 255.
    constexpr double nearlyIdentical = 8;
    for (int n = 1; n <= 10; ++n) {
        const std::string file = gameFiles::pairsPicture(n);
        std::vector<TileLook> tiles = tilesOf(file);
        ASSERT_EQ(tiles.size(), size_t(rows * cols)) << file;
        for (size_t i = 0; i < tiles.size(); ++i)
            for (size_t j = i + 1; j < tiles.size(); ++j)
                EXPECT_GE(lookDistance(tiles[i], tiles[j]), nearlyIdentical)
                    << file << ": tiles (" << i / cols << ", " << i % cols << ") and (" << j / cols << ", "
                    << j % cols << ")";
    }
}

TEST(PuzzlePictures, EveryTileHoldsDetailOfItsOwn) {
    // Three levels of spread is a few clear shapes (a cloud's edge, a plant, a row of stars); a
    // tile with less is an empty stretch of sky, water or ground, placed only by its shade.
    constexpr double leastDetail = 3;
    for (int n = 1; n <= 10; ++n) {
        const std::string file = gameFiles::pairsPicture(n);
        std::vector<TileLook> tiles = tilesOf(file);
        ASSERT_EQ(tiles.size(), size_t(rows * cols)) << file;
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_GE(detailBeyondGradient(tiles[i]), leastDetail)
                << file << ": tile (" << i / cols << ", " << i % cols << ")";
    }
}

TEST(PuzzlePictures, PicturesAndThumbnailsHaveTheirSizesAndThumbnailsKeepClearOfEachOther) {
    Size hover = pictureSize(root() / gameFiles::pickerHover);
    std::vector<Rect> hovered;
    for (int n = 1; n <= 10; ++n) {
        Size full = pictureSize(root() / gameFiles::pairsPicture(n));
        EXPECT_EQ(full.width, pictureW) << n;
        EXPECT_EQ(full.height, pictureH) << n;
        Size thumb = pictureSize(root() / gameFiles::pairsThumbnail(n));
        // The same picture, smaller: the same shape within a pixel.
        EXPECT_NEAR(thumb.width * double(pictureH) / pictureW, thumb.height, 1.0) << n;
        EXPECT_EQ(hover.width, thumb.width + 20) << n;
        EXPECT_EQ(hover.height, thumb.height + 20) << n;
        const int* place = pickPlaces[n - 1];
        hovered.push_back({place[0] - 10.0, place[1] - 10.0, double(hover.width), double(hover.height)});
    }
    for (size_t i = 0; i < hovered.size(); ++i)
        for (size_t j = i + 1; j < hovered.size(); ++j)
            EXPECT_FALSE(hovered[i].overlaps(hovered[j])) << "thumbnails " << i + 1 << " and " << j + 1;
    // The shadow lies over a resting thumbnail from one pixel to its left and must cover it.
    Size shadow = pictureSize(root() / gameFiles::pickerShadow);
    Size thumb = pictureSize(root() / gameFiles::pairsThumbnail(1));
    EXPECT_GE(shadow.width, thumb.width + 1);
    EXPECT_GE(shadow.height, thumb.height);
}

TEST(PuzzlePictures, PanelsAndFramesHoldWhatIsDrawnOnThem) {
    // The picker panel rests with its handle (half its width, 726) on (512, 768): it must start
    // hidden below the screen and lie solid under every thumbnail and its hover frame.
    engine::PixmapPtr panel = picture(gameFiles::pickerPanel);
    ASSERT_TRUE(panel);
    EXPECT_GE(engine::pixmapHeight(panel), 726);
    const double left = 512 - engine::pixmapWidth(panel) / 2, top = 768 - 726;
    Size hover = pictureSize(root() / gameFiles::pickerHover);
    for (const auto& place : pickPlaces)
        for (double dx : {0.0, 1.0})
            for (double dy : {0.0, 1.0})
                EXPECT_EQ(alphaAt(panel, int(place[0] - 10 + dx * (hover.width - 1) - left),
                                  int(place[1] - 10 + dy * (hover.height - 1) - top)),
                          255)
                    << "corner of the hover frame at " << place[0] << ", " << place[1];
    // The popup is centred on (512, 384) and lies solid round the finished picture, which
    // shrinks to 361 x 271 centred on (512, 390).
    engine::PixmapPtr popUp = picture(gameFiles::pairsPopUp);
    ASSERT_TRUE(popUp);
    const double popLeft = 512 - engine::pixmapWidth(popUp) / 2,
                 popTop = 384 - engine::pixmapHeight(popUp) / 2;
    const Rect shrunk{512 - 180.5, 390 - 135.5, 361, 271};
    for (double x : {shrunk.x - 4, shrunk.x + shrunk.w + 4})
        for (double y : {shrunk.y - 4, shrunk.y + shrunk.h + 4})
            EXPECT_EQ(alphaAt(popUp, int(x - popLeft), int(y - popTop)), 255)
                << "round the picture at " << x << ", " << y;
    // The backdrop fills the screen; a tile's selection frame is one tile.
    Size back = pictureSize(root() / gameFiles::pairsBackground);
    EXPECT_EQ(back.width, 1024);
    EXPECT_EQ(back.height, 768);
    Size frame = pictureSize(root() / gameFiles::pairsFrame);
    EXPECT_EQ(frame.width, tile);
    EXPECT_EQ(frame.height, tile);
}
