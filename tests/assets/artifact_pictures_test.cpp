#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <vector>

#include "core/game_files.h"
#include "engine/pixmap.h"
#include "game_folder.h"

// The Sunstone's ten shards, drawn at their slots, fill the empty silhouette of
// the stone exactly, the catalogue flies each shard onto its slot, and the
// pictures around them fit where the collection, the award and the jigsaw draw them.

using namespace gamefolder;

namespace {

struct Spot {
    int x, y;
};

std::ostream& operator<<(std::ostream& out, const Spot& s) {
    return out << "(" << s.x << ", " << s.y << ")";
}

// Top-left corners of the shards in the collection and the jigsaw, by id 1 to 10.
const Spot slots[10] = {{312, 396}, {504, 395}, {456, 450}, {556, 367}, {322, 371},
                        {387, 105}, {554, 149}, {315, 144}, {488, 363}, {409, 201}};
// Where the jigsaw scatters them, in the catalogue's order.
const Spot scattered[10] = {{777, 21},  {22, 482},  {199, 337}, {44, 337}, {863, 299},
                            {756, 560}, {199, 518}, {756, 337}, {706, 94}, {68, 46}};
// Where the silhouette is drawn.
const Spot ghostSpot = {305, 105};

constexpr int screenW = 1024, screenH = 768;

// A ghost pixel at least this opaque (1/8) can be seen over the panel and the
// hall; the shards must cover it with at least its own opacity, less the same
// 1/8 for the rounding of soft edges. Overlap is any two shards both drawing a
// pixel at all, since even a faint double edge shows as a bright seam.
constexpr int visibleAlpha = 32;

int channel(unsigned int pixel, int shift) {
    return int((pixel >> shift) & 255);
}

struct Coverage {
    std::vector<int> owners = std::vector<int>(screenW * screenH, 0); // how many shards draw each pixel
    std::vector<int> alpha = std::vector<int>(screenW * screenH, 0);  // the most opaque of them
};

Coverage shardsAtTheirSlots() {
    Coverage cover;
    for (int id = 1; id <= 10; ++id) {
        engine::PixmapPtr shard = picture(gameFiles::shardPicture(id));
        EXPECT_TRUE(shard) << "shard " << id;
        if (!shard) continue;
        const Spot at = slots[id - 1];
        for (int y = 0; y < engine::pixmapHeight(shard); ++y)
            for (int x = 0; x < engine::pixmapWidth(shard); ++x) {
                int a = alphaAt(shard, x, y);
                if (a == 0) continue;
                EXPECT_TRUE(at.x + x < screenW && at.y + y < screenH) << "shard " << id << " off the screen";
                size_t i = size_t(at.y + y) * screenW + at.x + x;
                ++cover.owners[i];
                cover.alpha[i] = std::max(cover.alpha[i], a);
            }
    }
    return cover;
}

} // namespace

TEST(ArtifactPictures, ShardsAtTheirSlotsFillTheSilhouetteWithoutGapOrOverlap) {
    engine::PixmapPtr ghost = picture(gameFiles::artifactGhost);
    ASSERT_TRUE(ghost);
    const Coverage cover = shardsAtTheirSlots();
    int gaps = 0, overlaps = 0, spills = 0, silhouette = 0;
    Spot firstGap{-1, -1}, firstOverlap{-1, -1}, firstSpill{-1, -1};
    auto count = [](int& counter, Spot& first, int x, int y) {
        if (counter++ == 0) first = {x, y};
    };
    for (int y = 0; y < screenH; ++y)
        for (int x = 0; x < screenW; ++x) {
            int gx = x - ghostSpot.x, gy = y - ghostSpot.y;
            bool onGhost =
                gx >= 0 && gy >= 0 && gx < engine::pixmapWidth(ghost) && gy < engine::pixmapHeight(ghost);
            int ghostAlpha = onGhost ? alphaAt(ghost, gx, gy) : 0;
            size_t i = size_t(y) * screenW + x;
            if (cover.owners[i] > 1) count(overlaps, firstOverlap, x, y);
            if (ghostAlpha >= visibleAlpha) {
                ++silhouette;
                if (cover.alpha[i] < ghostAlpha - visibleAlpha) count(gaps, firstGap, x, y);
            } else if (cover.alpha[i] >= visibleAlpha) {
                count(spills, firstSpill, x, y);
            }
        }
    EXPECT_GT(silhouette, 140000) << "the silhouette is an oval about 404 x 460";
    EXPECT_EQ(gaps, 0) << "silhouette pixels no shard covers, the first at " << firstGap;
    EXPECT_EQ(overlaps, 0) << "pixels two shards draw, the first at " << firstOverlap;
    EXPECT_EQ(spills, 0) << "shard pixels outside the silhouette, the first at " << firstSpill;
}

TEST(ArtifactPictures, EveryShardStartsAtItsSlotCorner) {
    // Each shard's own pixels begin near its picture's top and left edges, so the
    // picture, placed by its corner, shows the shard where the slot means it.
    for (int id = 1; id <= 10; ++id) {
        engine::PixmapPtr shard = picture(gameFiles::shardPicture(id));
        ASSERT_TRUE(shard) << id;
        int w = engine::pixmapWidth(shard), h = engine::pixmapHeight(shard), left = w, top = h, right = 0,
            bottom = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (alphaAt(shard, x, y) > 0)
                    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
                    bottom = std::max(bottom, y);
        EXPECT_LT(left, 30) << "shard " << id;
        EXPECT_LT(top, 30) << "shard " << id;
        EXPECT_EQ(right, w - 1) << "shard " << id << " ends before its picture";
        EXPECT_EQ(bottom, h - 1) << "shard " << id << " ends before its picture";
    }
}

TEST(ArtifactPictures, CatalogueFliesEveryShardOntoItsSlot) {
    DataValues catalogue = readDataFile(root() / gameFiles::artifactCatalogue);
    const int count = dataNumber(catalogue, "artifacts::i");
    ASSERT_EQ(count, 10);
    std::set<int> ids;
    for (int k = 1; k <= count; ++k) {
        const std::string key = "artifacts::art" + std::to_string(k) + "::";
        const int id = dataNumber(catalogue, key + "id");
        ASSERT_TRUE(id >= 1 && id <= 10) << key << "id = " << id;
        ids.insert(id);
        engine::PixmapPtr shard = picture(dataText(catalogue, key + "img"));
        ASSERT_TRUE(shard) << key << "img = " << dataText(catalogue, key + "img");
        EXPECT_EQ(dataText(catalogue, key + "img"), gameFiles::shardPicture(id)) << key;
        // The flight ends at dim + half the picture + (50, 154), halves rounded down.
        const int w = engine::pixmapWidth(shard), h = engine::pixmapHeight(shard);
        EXPECT_EQ(dataNumber(catalogue, key + "dim", 0) + w / 2 + 50, slots[id - 1].x) << "shard " << id;
        EXPECT_EQ(dataNumber(catalogue, key + "dim", 1) + h / 2 + 154, slots[id - 1].y) << "shard " << id;
        const double scale = std::atof(dataText(catalogue, key + "basedrawscale").c_str());
        EXPECT_GT(scale, 0) << key;
        EXPECT_LE(scale, 1) << key;
        // Scattered by the jigsaw, the shard stays on the screen.
        EXPECT_LE(scattered[k - 1].x + w, screenW) << "shard " << id << " scattered";
        EXPECT_LE(scattered[k - 1].y + h, screenH) << "shard " << id << " scattered";
    }
    EXPECT_EQ(int(ids.size()), 10) << "ids repeat";
}

TEST(ArtifactPictures, CollectionBackgroundShowsTheEmptySilhouetteInItsPlace) {
    engine::PixmapPtr back = picture(gameFiles::artifactBackground),
                      ghost = picture(gameFiles::artifactGhost);
    ASSERT_TRUE(back);
    ASSERT_TRUE(ghost);
    ASSERT_EQ(engine::pixmapWidth(back), screenW);
    ASSERT_EQ(engine::pixmapHeight(back), screenH);
    // Where the silhouette is solid, the background shows the same colours (up to the JPEG's loss).
    long long difference = 0, pixels = 0;
    for (int y = 0; y < engine::pixmapHeight(ghost); ++y)
        for (int x = 0; x < engine::pixmapWidth(ghost); ++x) {
            unsigned int g = engine::readPixel(ghost, x, y);
            if ((g >> 24) != 255) continue;
            unsigned int b = engine::readPixel(back, x + ghostSpot.x, y + ghostSpot.y);
            for (int shift : {0, 8, 16})
                difference += std::abs(channel(g, shift) - channel(b, shift));
            ++pixels;
        }
    ASSERT_GT(pixels, 140000);
    EXPECT_LT(double(difference) / (3.0 * pixels), 4.0) << "mean difference per channel";
}

TEST(ArtifactPictures, PanelFitsTheAwardAndTheClosingPanel) {
    engine::PixmapPtr panel = picture(gameFiles::artifactPanel);
    ASSERT_TRUE(panel);
    // The award draws it at (64, 56), centred; the closing panel hangs it from (448, 715) at the screen's
    // foot.
    EXPECT_EQ(engine::pixmapWidth(panel), 896);
    EXPECT_GE(engine::pixmapHeight(panel), 715);
    // Sliding in from below, it starts hidden under the screen's foot.
    EXPECT_GE(56 + engine::pixmapHeight(panel), screenH);
    // Its card ends above the screen's foot in both places: nothing solid on the last row shown.
    for (int top : {56, 768 - 715})
        for (int x = 0; x < 896; ++x)
            ASSERT_LT(alphaAt(panel, x, screenH - 1 - top), 128) << "top " << top << ", x " << x;
}
