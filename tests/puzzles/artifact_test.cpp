/*
 * Tests the shard catalogue read from data/artifacts.txt, the shards' fixed tables, a profile's
 * list of collected shards and a shard's flight. Some tests write their own pictures and catalogue
 * under written/ and point gameDir there only while TArtifact::Setup reads, so later lookups
 * through catalogue() and findArtifact see the test's shards. Tests that call Setup without a
 * written catalogue read the game's own. Pictures are read for their sizes with the catalogue and
 * decoded only when first drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "core/globals.h"
#include "engine/draw.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/pixmap.h"
#include "engine/random.h"
#include "puzzles/artifact.h"
#include "screens/profile.h"
#include "screens/screens_fixture.h"
#include "support/pictures.h"
#include "support/shards.h"

namespace {

// A catalogue written for the test into a game folder of its own, "written/".
class ArtifactTest : public ScreensTest {
  protected:
    ArtifactTest() : ScreensTest(true, false) {}
    ~ArtifactTest() override {
        gameDir = "game/";
        catalogue().clear();
    }

    // A shard picture of w x h, opaque except for a clear left column.
    void writeShardPicture(const std::string& name, int w, int h) {
        std::filesystem::create_directories("written");
        sqtest::writePng("written/" + name, w, h, [](int x, int) { return x == 0 ? 0u : 0xFFE0B040u; });
    }

    void readCatalogue(const std::string& text) {
        h.writeFile("written/data/artifacts.txt", text);
        // gameDir points at written/ only for the Setup call.
        gameDir = "written/";
        TArtifact::Setup();
        gameDir = "game/";
    }
};

// entry(3, body) wraps body in an art3 { ... } block, indented one tab.
std::string entry(int k, const std::string& body) {
    return "\tart" + std::to_string(k) + " {\n" + body + "\t}\n";
}

TEST_F(ArtifactTest, TheCatalogueHoldsEachKnownIdOnceWithItsFlightTargetAndStartingScale) {
    writeShardPicture("a.png", 40, 30);
    writeShardPicture("b.png", 21, 11);
    // Seven entries: 6.6 becomes id 7, leaving no 6; ids 11 and 0 have no slot; the second id 2 is
    // a duplicate; so four remain.
    readCatalogue("artifacts {\n\ti = 7\n" +
                  entry(1, "\t\tid = 2\n\t\timg = \"a.png\"\n\t\tdim = 262, 241\n\t\tbaseDrawScale = 0.5\n") +
                  // No scale written, or 0: the flight starts at full size.
                  entry(2, "\t\tid = 6.6\n\t\timg = \"b.png\"\n\t\tdim = 337, -49\n") +
                  entry(3, "\t\tid = 11\n\t\timg = \"a.png\"\n") +
                  entry(4, "\t\tid = 0\n\t\timg = \"a.png\"\n") +
                  entry(5, "\t\tid = 2\n\t\timg = \"b.png\"\n") +
                  entry(6, "\t\tid = 9\n\t\timg = \"a.png\"\n\t\tbaseDrawScale = 0\n") +
                  entry(7, "\t\tid = 10\n\t\timg = \"missing.png\"\n") + "}\n");
    ASSERT_EQ(catalogue().count(), 4);
    // For b.png, 21 x 11 halves to 10 and 5, so id 7 aims at (397, 110); ids 9 and 10 have no dim,
    // counted as (0, 0).
    struct Case {
        int id, x, y;
        float scale;
        int width;
    } cases[] = {
        // Target: dim + half the picture (halved as whole numbers) + (50, 154).
        {2, 262 + 20 + 50, 241 + 15 + 154, 0.5f, 40},
        {7, 337 + 10 + 50, -49 + 5 + 154, 1.0f, 21},
        {9, 20 + 50, 15 + 154, 1.0f, 40},
        // A shard without its picture is still listed; it has nothing to draw or glitter on.
        {10, 50, 154, 1.0f, 0},
    };
    for (const Case& c : cases) {
        const auto shard = findArtifact(c.id);
        ASSERT_TRUE(shard) << c.id;
        EXPECT_EQ(shard->x, c.x) << c.id;
        EXPECT_EQ(shard->y, c.y) << c.id;
        EXPECT_EQ(shard->scale, c.scale) << c.id;
        EXPECT_EQ(shard->width(), c.width) << c.id;
        // per 1 marks a flight already over: a freshly read shard rests at its target.
        EXPECT_EQ(shard->per, 1.0f) << c.id;
    }
    EXPECT_EQ(catalogue().first()->id, 2) << "file order";
    EXPECT_FALSE(findArtifact(6));
    EXPECT_TRUE(h.logContains("The artifact 11 of artifacts::art3 has no slot: skipped"));
    EXPECT_TRUE(h.logContains("The artifact 0 of artifacts::art4 has no slot: skipped"));
    EXPECT_TRUE(h.logContains("The artifact 2 of artifacts::art5 is listed twice: skipped"));
    EXPECT_FALSE(glitterOnShard(*findArtifact(10), 100, 100, 0, nullptr));
}

// The catalogue reads its shards' pictures only for their sizes: each is decoded when first
// drawn, and its glitter reads its pixels then. A picture damaged behind its header draws and
// glitters nothing, with one log line.
TEST_F(ArtifactTest, AShardsPictureIsDecodedWhenFirstDrawnAndADamagedOneLogsOneLine) {
    writeShardPicture("a.png", 40, 30);
    // Varied pixels in a 300 x 300 picture; cut to its first half, it keeps the header, so its
    // width still reads 300, but not all its pixel data.
    sqtest::writePng("written/noise.png", 300, 300, [](int x, int y) {
        return 0xFF000000u | ((x * 7919u + y * 104729u) * 2654435761u >> 8);
    });
    std::ifstream in("written/noise.png", std::ios::binary);
    const std::string noise(std::istreambuf_iterator<char>(in), {});
    h.writeFile("written/cut.png", noise.substr(0, noise.size() / 2));
    // Counts decoded picture bytes: reading the catalogue adds none, drawing the 40 x 30 shard
    // adds 40 * 30 * 4 = 4800, four bytes a pixel.
    const size_t before = engine::decodedPictureBytes();
    readCatalogue("artifacts {\n\ti = 2\n" + entry(1, "\t\tid = 1\n\t\timg = \"a.png\"\n") +
                  entry(2, "\t\tid = 2\n\t\timg = \"cut.png\"\n") + "}\n");
    ASSERT_EQ(catalogue().count(), 2);
    EXPECT_EQ(engine::decodedPictureBytes(), before) << "nothing decoded with the catalogue";
    EXPECT_EQ(findArtifact(1)->width(), 40);
    EXPECT_EQ(findArtifact(2)->width(), 300);

    engine::setClearColor(0, 0, 0);
    h.runFrames(1, [] { findArtifact(1)->drawTopLeft(100, 100); });
    // (120, 115) is 20 and 15 pixels into the shard drawn from (100, 100), clear of its
    // transparent left column.
    EXPECT_EQ(h.pixel(120, 115), sqtest::Rgb(224, 176, 64));
    EXPECT_EQ(engine::decodedPictureBytes(), before + 40 * 30 * 4);
    // The glitter's pixels are the file's own, read on their first use.
    const engine::PixmapPtr& pixels = findArtifact(1)->pixels();
    ASSERT_TRUE(pixels);
    // Column 0 reads 0, the clear pixel; column 5 the opaque colour, both as written.
    EXPECT_EQ(engine::readPixel(pixels, 0, 10), 0u);
    EXPECT_EQ(engine::readPixel(pixels, 5, 10), 0xFFE0B040u);

    h.runFrames(1, [] { findArtifact(2)->drawTopLeft(100, 100); });
    // A point inside the cut picture's 300 x 300 box stays the black clear colour.
    EXPECT_EQ(h.pixel(250, 250), sqtest::Rgb(0, 0, 0));
    EXPECT_FALSE(findArtifact(2)->pixels());
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(glitterOnShard(*findArtifact(2), 10, 10, 0, nullptr));
    // One draw and ten glitter attempts on the cut picture log its name once in all.
    size_t cutLines = 0;
    for (size_t at = h.log().find("cut.png"); at != std::string::npos; at = h.log().find("cut.png", at + 1))
        ++cutLines;
    EXPECT_EQ(cutLines, 1u) << h.log();
}

TEST_F(ArtifactTest, SlotsRanksAndAwardPlacesAreKnownOnlyForIdsOneToTen) {
    struct Case {
        int id;
        TDim slot;
        int rank;
        TDim award;
    } cases[] = {{1, {312, 396}, 10, {366, 387}},
                 {6, {387, 105}, 5, {421, 174}},
                 {9, {488, 363}, 1, {493, 361}},
                 {10, {409, 201}, 2, {438, 244}},
                 {0, {}, 0, {}},
                 {11, {}, 0, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(TArtifact::slotOf(c.id).x, c.slot.x) << c.id;
        EXPECT_EQ(TArtifact::slotOf(c.id).y, c.slot.y) << c.id;
        EXPECT_EQ(TArtifact::rankOf(c.id), c.rank) << c.id;
        EXPECT_EQ(TArtifact::awardPlaceOf(c.id).x, c.award.x) << c.id;
        EXPECT_EQ(TArtifact::awardPlaceOf(c.id).y, c.award.y) << c.id;
    }
}

// The fixture's catalogue lists ids 1 to 10.
TEST_F(ArtifactTest, AProfileKeepsTheCataloguesShardsAndSetsAsideWhatItDoesNotKnow) {
    // Reads the game's own catalogue, as gameDir is game/ here.
    TArtifact::Setup();
    // Five saved ids: 7, 99, 3, 7 again and 1; the profile keeps 7, 3 and 1, sets 99 aside and
    // logs both.
    writeUserFile("Profiles/66-79-66-/profile.dat",
                  "profile {\n\tdata {\n\t\tname = \"BOB\"\n\t}\n\tartifacts {\n\t\ti = 5\n\t\tart1 = 7\n"
                  "\t\tart2 = 99\n\t\tart3 = 3\n\t\tart4 = 7\n\t\tart5 = 1\n\t}\n}\n");
    const auto profile = loadProfile("66-79-66-");
    EXPECT_EQ(profile->artifactIds(), (std::vector<int>{7, 3, 1})) << "in the saved order";
    EXPECT_EQ(profile->unknownArtifacts, (std::vector<int>{99}));
    EXPECT_TRUE(
        h.logContains("The profile holds the artifact 99, which the catalogue does not know: skipped"));
    EXPECT_TRUE(h.logContains("The profile lists the artifact 7 twice: once is kept"));
    // Saving writes the four distinct ids, known ones first in their order, then the one set
    // aside: i = 4.
    profile->save();
    EXPECT_NE(readUserFile("Profiles/66-79-66-/profile.dat")
                  .find("\t\ti = 4\n\t\tart1 = 7\n\t\tart2 = 3\n\t\tart3 = 1\n\t\tart4 = 99\n"),
              std::string::npos)
        << "the unknown id is not lost";
}

TEST_F(ArtifactTest, ALandedShardGoesToTheCollectorOnceAndNeverTwice) {
    TArtifact::Setup();
    TProfile player;
    const auto shard = findArtifact(4);
    shard->ResetStart();
    EXPECT_EQ(shard->per, 0.0f) << "a new flight, even for a shard that rested in its slot";
    int frames = 0;
    frameDelta = 1.0f;
    // update returns true on the frame it hands the shard to the profile; 1000 frames cap the loop
    // if it never does.
    while (!shard->update(&player) && frames < 1000)
        ++frames;
    EXPECT_NEAR(frames, 200, 1) << "about 200 frames of flight, then one to hand it over";
    EXPECT_EQ(player.artifactIds(), (std::vector<int>{4}));
    // After Destroy, collecting the same id again leaves the list as it was.
    shard->Destroy(&player);
    player.collectArtifact(shard->id);
    EXPECT_EQ(player.artifactIds(), (std::vector<int>{4})) << "held already: not added again";
}

TEST_F(ArtifactTest, AFlightRunsFromTheCentreThroughACornersPullToItsTarget) {
    TArtifact::Setup();
    const auto shard = findArtifact(2);
    shard->x = 700;
    shard->y = 500;
    frameDelta = 1.0f;
    for (int seed = 1; seed <= 8; ++seed) {
        engine::seedRandom(seed);
        shard->ResetStart();
        // Each flight starts at (512, 384) and pulls toward a corner of a 1024 x 768 box.
        EXPECT_EQ(shard->x1, 512.0f);
        EXPECT_EQ(shard->y1, 384.0f);
        const bool corner = (shard->mx == 0 || shard->mx == 1024) && (shard->my == 0 || shard->my == 768);
        EXPECT_TRUE(corner) << shard->mx << ", " << shard->my;
        for (int i = 0; i < 100; ++i)
            shard->update(nullptr);
        // Half-way in time, sin(45 degrees) along the curve.
        const float t = std::sin(static_cast<float>(M_PI) / 4);
        // Quadratic curve from 512 through mx to 700, written as (P2 - 2P1 + P0)t² + 2(P1 - P0)t +
        // P0; with mx = 0 and t ≈ 0.7071 that gives 606 - 724.1 + 512 ≈ 393.9.
        EXPECT_NEAR(shard->xx, (700 - 2 * shard->mx + 512) * t * t + 2 * (shard->mx - 512) * t + 512, 0.5);
        // At most 101 more updates bring per to 1; the shard then sits on its target.
        for (int i = 0; i < 101 && shard->per < 1; ++i)
            shard->update(nullptr);
        EXPECT_EQ(shard->per, 1.0f);
        EXPECT_NEAR(shard->xx, 700, 0.01);
        EXPECT_NEAR(shard->yy, 500, 0.01);
    }
}

} // namespace
