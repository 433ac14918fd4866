#include <gtest/gtest.h>

#include <cmath>

#include "engine/pixmap.h"
#include "game_folder.h"

// The quest map's data: the level points lie on the map picture along its
// road, well inside its edges and apart from each other, each with its
// stage; the water sparkle points lie on the picture's water.

namespace fs = std::filesystem;
using namespace gamefolder;

namespace {

struct Point {
    int x = 0, y = 0, stage = 0;
};

int count(const DataValues& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() || it->second.empty() ? -1 : std::atoi(it->second[0].c_str());
}

std::vector<Point> points(const DataValues& values, const std::string& prefix, int n) {
    std::vector<Point> out;
    for (int k = 1; k <= n; ++k) {
        auto it = values.find(prefix + std::to_string(k));
        if (it == values.end()) {
            ADD_FAILURE() << "missing " << prefix << k;
            continue;
        }
        const std::vector<std::string>& v = it->second;
        auto at = [&](size_t i) { return i < v.size() ? std::atoi(v[i].c_str()) : -1; };
        out.push_back(prefix.find("level") != std::string::npos ? Point{at(1), at(2), at(3)}
                                                                : Point{at(0), at(1), 0});
    }
    return out;
}

class MapData : public ::testing::Test {
  protected:
    void SetUp() override {
        map = engine::loadPixmap((root() / "gfx/gui/mapScreen/map.jpg").string());
        ASSERT_NE(map, nullptr);
        width = engine::pixmapWidth(map);
        height = engine::pixmapHeight(map);
    }
    engine::PixmapPtr map;
    int width = 0, height = 0;
};

} // namespace

TEST_F(MapData, MapPictureScrollsBothWaysAndStaysSmall) {
    EXPECT_GT(width, 1024);
    EXPECT_GT(height, 768);
    EXPECT_LE(width, 4096);
    EXPECT_LE(height, 4096);
    EXPECT_LT(fs::file_size(root() / "gfx/gui/mapScreen/map.jpg"), 3u * 1024 * 1024);
}

TEST_F(MapData, HundredLevelPointsInsideThePictureApartAndInStages) {
    DataValues levels = readDataFile(root() / "data/levels.txt");
    ASSERT_EQ(count(levels, "levels::i"), 100);
    EXPECT_EQ(levels.count("levels::level101"), 0u);
    std::vector<Point> p = points(levels, "levels::level", 100);
    ASSERT_EQ(p.size(), 100u);
    for (size_t k = 0; k < p.size(); ++k) {
        int level = int(k) + 1;
        EXPECT_EQ(p[k].stage, (level + 9) / 10) << "level " << level;
        EXPECT_GE(p[k].x, 30) << "level " << level;
        EXPECT_GE(p[k].y, 30) << "level " << level;
        EXPECT_LE(p[k].x, width - 30) << "level " << level;
        EXPECT_LE(p[k].y, height - 30) << "level " << level;
        for (size_t j = 0; j < k; ++j)
            EXPECT_GE(std::hypot(p[k].x - p[j].x, p[k].y - p[j].y), 40.0)
                << "levels " << j + 1 << ", " << level;
    }
}

TEST_F(MapData, WaterPointsLieOnThePicturesWater) {
    DataValues water = readDataFile(root() / "data/mapPoints/mapWater-points.txt");
    int n = count(water, "points::i");
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 400);
    for (const Point& p : points(water, "points::d", n)) {
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < width && p.y < height) << p.x << ", " << p.y;
        // Water is painted bluer than it is red in every region; land is not.
        unsigned int argb = engine::readPixel(map, p.x, p.y);
        int red = (argb >> 16) & 255, blue = argb & 255;
        EXPECT_GT(blue, red) << "no water at " << p.x << ", " << p.y;
    }
}

TEST(MapFiles, MarkersAndPanelsHaveTheSizesTheirHandlesImply) {
    // The wizard's feet are at (25, 94); the default marker's handle is (14, 14).
    const std::vector<std::tuple<std::string, int, int>> exact = {{"gfx/gui/mapScreen/wizard.png", 50, 100},
                                                                  {"gfx/gui/mapScreen/stageImg1.png", 28, 28},
                                                                  {"gfx/gui/mapScreen/panel.png", 1024, 768}};
    for (const auto& [file, w, h] : exact) {
        Size s = pictureSize(root() / file);
        EXPECT_EQ(s.width, w) << file;
        EXPECT_EQ(s.height, h) << file;
    }
    for (int k = 1; k <= 10; ++k) {
        Size s = pictureSize(root() / ("gfx/gui/mapScreen/stage-" + std::to_string(k) + ".png"));
        EXPECT_TRUE(s.width >= 40 && s.width <= 56 && s.height == s.width) << "stage " << k;
    }
    // The hover bubble must fit above the map's button bar (bottom edge at 680 at most).
    Size bubble = pictureSize(root() / "gfx/gui/mapScreen/overPanel.png");
    EXPECT_TRUE(bubble.width > 0 && bubble.width < 1024 && bubble.height > 0 && bubble.height < 680);
}

TEST(MapFiles, BrowserPanelHidesBelowTheScreenAndReachesAboveTheTitle) {
    // Drawn at (512, 768 + offset) from the handle (half width, height + 110): fully hidden, its
    // top 110 rows are still on screen, so they must be empty; shown, its body must reach above
    // the title drawn at y 170.
    auto panel = engine::loadPixmap((root() / "gfx/gui/showLevels/panel.png").string());
    ASSERT_NE(panel, nullptr);
    int w = engine::pixmapWidth(panel), h = engine::pixmapHeight(panel);
    EXPECT_LE(w, 1024);
    for (int y = 0; y < 110 && y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(engine::readPixel(panel, x, y) >> 24, 0u) << x << ", " << y;
    int firstOpaque = 110;
    while (firstOpaque < h && (engine::readPixel(panel, w / 2, firstOpaque) >> 24) < 200)
        ++firstOpaque;
    EXPECT_LT(768 - (h + 110) + firstOpaque, 170);
    EXPECT_TRUE(fs::is_regular_file(root() / "txt/en/credits.txt"));
}
