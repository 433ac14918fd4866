/*
 * Tests how a PictureGroup holds back and gives back decoded picture memory, using
 * decodedPictureBytes as the measure. Loads made while a Collecting object is alive join its group
 * and read only the file's size. A Shown object decodes the group's waiting pictures, and when it
 * ends it frees the large ones that no other shown group holds. A picture drawn while its group is
 * not shown is decoded for that draw. decodeAhead decodes on a thread, and the tests check that
 * its pixels, failures and log lines match decoding on show, even when the group or a picture is
 * gone first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/draw.h"
#include "engine/files.h"
#include "engine/image.h"
#include "engine/picture_group.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace {

using sqtest::Rgb;

// Large enough to be given back when no shown group uses it (600 x 600 x 4 bytes).
constexpr int kLargeSide = 600;
// The product is taken in size_t, matching the byte counts it is compared with: 1,440,000 bytes.
constexpr size_t kLargeBytes = size_t{kLargeSide} * kLargeSide * 4;

// Red on the left, blue on the right, a green stripe across the middle.
unsigned int pattern(int x, int y) {
    // Rows 290 to 309 are green across the whole width, so the sample at (300, 300) is green.
    // Elsewhere x below 300 is red and the rest blue, which gives the red at (10, 10) and the blue
    // at (590, 10).
    if (y >= 290 && y < 310) return 0xff00ff00u;
    return x < kLargeSide / 2 ? 0xffff0000u : 0xff0000ffu;
}

struct PictureGroupTest : ::testing::Test {
    sqtest::Harness h{sqtest::Harness::Options{.openAudio = false}};
    // Counts newline characters in the harness log, so a test can require exactly one added line.
    size_t logLines() const { return std::count(h.log().begin(), h.log().end(), '\n'); }

    std::string bytesOf(const std::string& path) const {
        // Reads the whole file under the work directory in binary mode; a file that cannot be
        // opened gives an empty string.
        std::ifstream in(h.workDir() + "/" + path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A picture loaded as a screen loads it while it sets up: only its size is read then.
    static engine::ImagePtr collected(engine::PictureGroup& group, const std::string& path) {
        // The Collecting object lives only for this one load, so collecting has stopped before the
        // image is returned.
        const engine::PictureGroup::Collecting collecting(group);
        return engine::loadImage(path);
    }

    // The three pixels that tell the pattern apart, drawn at the top left.
    std::vector<Rgb> drawn(const engine::ImagePtr& image) {
        // Draws in one harness frame and samples afterwards; the group need not be shown for the
        // picture to draw.
        h.runFrames(1, [&] { engine::drawImage(image, 0, 0); });
        return {h.pixel(10, 10), h.pixel(590, 10), h.pixel(300, 300)};
    }
};

// Red, blue and green, as pattern puts them at (10, 10), (590, 10) and (300, 300).
const std::vector<Rgb> kPattern = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}};

TEST_F(PictureGroupTest, APictureCollectedWaitsUntilShownAndDrawsTheSameAfterItWasGivenBack) {
    sqtest::writePng("large.png", kLargeSide, kLargeSide, pattern, false);
    engine::PictureGroup group;
    // Taken before the load, so every later difference is this picture's pixels alone.
    const size_t before = engine::decodedPictureBytes();
    const engine::ImagePtr image = collected(group, "large.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(engine::imageWidth(image), kLargeSide); // measured without decoding
    EXPECT_EQ(engine::decodedPictureBytes(), before);
    {
        // Showing decodes the waiting picture at once: the count grows by exactly 600 x 600 x 4
        // bytes before anything is drawn.
        const engine::PictureGroup::Shown shown(group);
        EXPECT_EQ(engine::decodedPictureBytes(), before + kLargeBytes);
        EXPECT_EQ(drawn(image), kPattern);
    }
    EXPECT_EQ(engine::decodedPictureBytes(), before); // given back with the group
    EXPECT_EQ(drawn(image), kPattern);                // decoded again when drawn
    // The draw just above already decoded the picture, so showing the group again must reuse those
    // pixels.
    const engine::PictureGroup::Shown again(group);
    EXPECT_EQ(drawn(image), kPattern);
    EXPECT_EQ(engine::decodedPictureBytes(), before + kLargeBytes); // held once, not twice
}

TEST_F(PictureGroupTest, SmallPicturesStayAndAPictureSharedWithAShownGroupStays) {
    sqtest::writePng(
        "small.png", 16, 16, [](int, int) { return 0xff102030u; }, false);
    sqtest::writePng("large.png", kLargeSide, kLargeSide, pattern, false);
    engine::PictureGroup menu, panel;
    engine::ImagePtr small, large;
    {
        const engine::PictureGroup::Collecting collecting(panel);
        small = engine::loadImage("small.png");
        large = engine::loadImage("large.png");
    }
    // The large picture now belongs to both groups, so ending the panel's Shown must not free it
    // while the menu is shown.
    menu.add(large);
    // Taken after loads that decoded nothing, so the total below is 1,440,000 for the large
    // picture plus 16 x 16 x 4 = 1,024 for the small one.
    const size_t before = engine::decodedPictureBytes();
    const engine::PictureGroup::Shown menuShown(menu);
    { const engine::PictureGroup::Shown panelShown(panel); }
    // The panel is gone; the menu under it still draws the large picture, the small one stays.
    EXPECT_EQ(engine::decodedPictureBytes(), before + kLargeBytes + 16 * 16 * 4);
    EXPECT_EQ(drawn(large), kPattern);
}

TEST_F(PictureGroupTest, APictureDamagedBehindItsHeaderLogsOneLineWhenShownAndDrawsNothing) {
    sqtest::writePng("large.png", kLargeSide, kLargeSide, pattern, false);
    const std::string whole = bytesOf("large.png");
    // Keeps the first half of a valid PNG: the header with the size survives, but the pixel data
    // is cut off.
    h.writeFile("cut.png", whole.substr(0, whole.size() / 2));
    engine::PictureGroup group;
    engine::ImagePtr cut, missing;
    const size_t linesBefore = logLines();
    {
        const engine::PictureGroup::Collecting collecting(group);
        cut = engine::loadImage("cut.png");
        missing = engine::loadImage("missing.png");
    }
    EXPECT_EQ(missing, nullptr); // a missing file is known at once
    // The missing file accounts for the one line logged while collecting; the cut file logs
    // nothing yet.
    EXPECT_EQ(logLines(), linesBefore + 1);
    ASSERT_NE(cut, nullptr); // its header is whole: it waits like any other
    EXPECT_EQ(engine::imageWidth(cut), kLargeSide);
    {
        const engine::PictureGroup::Shown shown(group);
        // Decoding on show finds the cut file damaged and logs its single line, which names the
        // file followed by a parenthesis.
        EXPECT_EQ(logLines(), linesBefore + 2);
        EXPECT_TRUE(h.logContains("cut.png ("));
        // No pattern pixel has this colour, so seeing it at all three samples shows the cut
        // picture drew nothing. Its alpha of 0 is also what collision checks see.
        engine::setClearColor(0, 0, 200);
        EXPECT_EQ(drawn(cut), std::vector<Rgb>(3, Rgb{0, 0, 200}));
        EXPECT_EQ(engine::imageAlpha(cut, 10, 10), 0);
    }
    const engine::PictureGroup::Shown again(group);
    drawn(cut);
    EXPECT_EQ(logLines(), linesBefore + 2); // not tried again on every frame
}

TEST_F(PictureGroupTest, APictureNamedRelativeToAnotherFolderIsFoundWhenShown) {
    // Writing a file into layout provides the folder that changeDir enters.
    h.writeFile("layout/readme.txt", "");
    sqtest::writePng(
        "button.png", 8, 8, [](int, int) { return 0xff00ff00u; }, false);
    engine::PictureGroup group;
    engine::ImagePtr button;
    ASSERT_TRUE(engine::changeDir("layout"));
    {
        const engine::PictureGroup::Collecting collecting(group);
        // The relative name must resolve against layout, the folder current at load time, although
        // decoding happens only after returning to the parent.
        button = engine::loadImage("../button.png");
    }
    ASSERT_TRUE(engine::changeDir(".."));
    const engine::PictureGroup::Shown shown(group);
    h.runFrames(1, [&] { engine::drawImage(button, 0, 0); });
    EXPECT_EQ(h.pixel(4, 4), Rgb(0, 255, 0));
    // A failed lookup logs a line containing "Cannot", as the later tests show.
    EXPECT_FALSE(h.logContains("Cannot")) << h.log();
}

// A JPEG file as an editor may write it: comment segments of these many bytes between its start
// and its frame header, which declares its size.
std::string withCommentsUpFront(const std::string& jpeg, int segments, size_t segmentBytes) {
    // Each segment is the bytes 0xFF 0xFE, then a big-endian 16-bit length that counts its own two
    // bytes, then the filler. With 40000 filler bytes the length is 40002, written as 0x9C then
    // 0x42. segmentBytes must stay at most 65533 to fit.
    std::string comments;
    for (int i = 0; i < segments; ++i) {
        const size_t length = segmentBytes + 2;
        comments += "\xFF\xFE";
        comments.push_back(static_cast<char>(length >> 8));
        comments.push_back(static_cast<char>(length & 0xFF));
        comments += std::string(segmentBytes, 'c');
    }
    // The segments go right after the first two bytes of the file, so a reader must skip them,
    // 120,012 bytes for three of 40000, to reach the frame header.
    return jpeg.substr(0, 2) + comments + jpeg.substr(2);
}

TEST_F(PictureGroupTest, AJpegWhoseSizeIsDeclaredFarIntoItsFileStillWaitsAndDrawsAsItself) {
    // The game's built menu background, which the size checks below require to be 1024 x 768.
    const std::string original = sqtest::Harness::builtGame() + "/gfx/gui/mainMenu/back.jpg";
    std::ifstream in(original, std::ios::binary);
    const std::string jpeg(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(jpeg.size(), 2u);
    h.writeFile("far.jpg", withCommentsUpFront(jpeg, 3, 40000));
    engine::PictureGroup group;
    const size_t before = engine::decodedPictureBytes();
    const engine::ImagePtr far = collected(group, "far.jpg");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(engine::imageWidth(far), 1024);
    EXPECT_EQ(engine::imageHeight(far), 768);
    EXPECT_EQ(engine::decodedPictureBytes(), before) << "its size was read from the file, not decoded";
    const engine::PictureGroup::Shown shown(group);
    // Loaded outside any Collecting scope, so it decodes at once and serves as the reference for
    // far.jpg.
    const engine::ImagePtr itself = engine::loadImage(original);
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{512, 384}, std::pair{1000, 700}}) {
        // For each point, far.jpg is drawn and sampled, then the reference is drawn and sampled at
        // the same spot.
        h.runFrames(1, [&] { engine::drawImage(far, 0, 0); });
        const Rgb seen = h.pixel(x, y);
        h.runFrames(1, [&] { engine::drawImage(itself, 0, 0); });
        EXPECT_EQ(seen, h.pixel(x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(h.logContains("Cannot")) << h.log();
}

TEST_F(PictureGroupTest, AnAnimationStripWaitsWithItsCells) {
    sqtest::writePng(
        "strip.png", 8, 4, [](int x, int) { return x < 4 ? 0xffff0000u : 0xff00ff00u; }, false);
    engine::PictureGroup group;
    engine::ImagePtr strip, tooFewCells;
    {
        const engine::PictureGroup::Collecting collecting(group);
        // Cells of 4 x 4 starting at frame 0, two frames: the 8 x 4 strip holds exactly two, red
        // then green.
        strip = engine::loadAnimImage("strip.png", 4, 4, 0, 2);
        // A 16 x 16 cell cannot fit the 8 x 4 strip. The size read at load is enough to refuse it,
        // even while collecting.
        tooFewCells = engine::loadAnimImage("strip.png", 16, 16, 0, 1);
    }
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(tooFewCells, nullptr);
    EXPECT_EQ(engine::imageFrames(strip), 2);
    EXPECT_EQ(engine::imageWidth(strip), 4);
    // Frame 1 is the green right half, drawn without showing the group.
    h.runFrames(1, [&] { engine::drawImage(strip, 0, 0, 1); });
    EXPECT_EQ(h.pixel(1, 1), Rgb(0, 255, 0));
}

// Every pixel of a kept picture (every step-th in both directions), each with its alpha as the
// engine holds it for collisions.
std::vector<unsigned> everyPixel(const engine::ImagePtr& image, int step = 1) {
    // Pixel and alpha are interleaved, so one vector comparison checks both.
    std::vector<unsigned> pixels;
    for (int y = 0; y < engine::imageHeight(image); y += step)
        for (int x = 0; x < engine::imageWidth(image); x += step) {
            pixels.push_back(engine::imagePixel(image, x, y));
            pixels.push_back(static_cast<unsigned>(engine::imageAlpha(image, x, y)));
        }
    return pixels;
}

TEST_F(PictureGroupTest, PicturesDecodedAheadOnAThreadAreThePixelsDecodedWhenShown) {
    sqtest::writePng("soft.png", 61, 47, [](int x, int y) {
        // Alpha grows with x (up to 240) and the next byte with y (up to 230). No two pixels are
        // alike, and alpha takes many levels between clear and opaque.
        return static_cast<unsigned>(x * 4) << 24 | static_cast<unsigned>(y * 5) << 16 | 0x3000u | (x ^ y);
    });
    // Without alpha of its own, exact black turns transparent.
    sqtest::writePng(
        "masked.png", 40, 30, [](int x, int y) { return (x + y) % 3 == 0 ? 0xff000000u : 0xff123456u + x; },
        false);
    const std::string photo = sqtest::Harness::builtGame() + "/gfx/gui/mainMenu/back.jpg";
    // Both loads of each pair use the same flags, so any difference comes from where the decoding
    // ran.
    const int kept = engine::IMG_MASKED | engine::IMG_DYNAMIC;
    engine::PictureGroup ahead, plain;
    std::vector<std::pair<engine::ImagePtr, engine::ImagePtr>> pairs;
    for (const std::string& path : {std::string("soft.png"), std::string("masked.png"), photo}) {
        const engine::PictureGroup::Collecting intoAhead(ahead);
        engine::ImagePtr first = engine::loadImage(path, kept);
        // This object is made while intoAhead is still alive. The byte check below holds only if
        // this second load joins plain, not ahead.
        const engine::PictureGroup::Collecting intoPlain(plain);
        pairs.emplace_back(first, engine::loadImage(path, kept));
    }
    const size_t before = engine::decodedPictureBytes();
    // Pixels decoded on the thread are taken when ahead is shown just after.
    ahead.decodeAhead();
    const engine::PictureGroup::Shown shownAhead(ahead);
    const size_t aheadBytes = engine::decodedPictureBytes() - before;
    const engine::PictureGroup::Shown shownPlain(plain);
    // Showing plain decodes the same three pictures on the spot, so it must add exactly as many
    // bytes as ahead did.
    EXPECT_EQ(engine::decodedPictureBytes() - before, 2 * aheadBytes);
    for (const auto& [decodedAhead, decodedHere] : pairs) {
        ASSERT_TRUE(engine::imageReadable(decodedAhead));
        // Only the photo is wider than 100 pixels; it is sampled every 7th pixel each way to keep
        // the comparison short.
        const int step = engine::imageWidth(decodedHere) > 100 ? 7 : 1;
        EXPECT_EQ(everyPixel(decodedAhead, step), everyPixel(decodedHere, step));
    }
    // (0, 0) is black because 0 + 0 is a multiple of 3, so masking leaves 0.
    EXPECT_EQ(engine::imagePixel(pairs[1].first, 0, 0), 0u) << "masked";
    EXPECT_FALSE(h.logContains("Cannot")) << h.log();
}

TEST_F(PictureGroupTest, APictureDamagedOrGoneBeforeItIsDecodedAheadLogsOneLineWhenShown) {
    sqtest::writePng("large.png", kLargeSide, kLargeSide, pattern, false);
    const std::string whole = bytesOf("large.png");
    h.writeFile("cut.png", whole.substr(0, whole.size() / 2));
    sqtest::writePng("gone.png", 8, 8, pattern, false);
    engine::PictureGroup group;
    const engine::ImagePtr cut = collected(group, "cut.png");
    const engine::ImagePtr gone = collected(group, "gone.png");
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(gone, nullptr);
    // Deleted after its size was read, so only decoding, ahead or on show, finds it gone.
    ASSERT_TRUE(engine::deleteFile(h.workDir() + "/gone.png"));
    const size_t linesBefore = logLines();
    group.decodeAhead();
    EXPECT_EQ(logLines(), linesBefore) << "said when shown, as without the thread";
    {
        const engine::PictureGroup::Shown shown(group);
        EXPECT_EQ(logLines(), linesBefore + 2) << h.log();
        // The two failures log different messages: a file that exists but will not decode, and a
        // file no longer there.
        EXPECT_TRUE(h.logContains("Cannot load image : ") && h.logContains("cut.png ("));
        EXPECT_TRUE(h.logContains("Cannot find image : ") && h.logContains("gone.png"));
        engine::setClearColor(0, 0, 200);
        EXPECT_EQ(drawn(cut), std::vector<Rgb>(3, Rgb{0, 0, 200}));
        EXPECT_FALSE(engine::imageReadable(gone));
    }
    const engine::PictureGroup::Shown again(group);
    drawn(cut);
    EXPECT_EQ(logLines(), linesBefore + 2); // not tried again
}

TEST_F(PictureGroupTest, AGroupOrAPictureGoneBeforeThePixelsDecodedAheadArriveLeavesNothingBehind) {
    sqtest::writePng("large.png", kLargeSide, kLargeSide, pattern, false);
    const size_t before = engine::decodedPictureBytes();
    {
        engine::PictureGroup group;
        const engine::ImagePtr kept = collected(group, "large.png");
        engine::ImagePtr dropped = collected(group, "large.png");
        group.decodeAhead();
        group.decodeAhead(); // nothing is left to decode ahead: no second thread
        // dropped is released, and the group ends at the closing brace, while the thread may still
        // be decoding.
        dropped.reset();
    }
    engine::PictureGroup next;
    // A fresh group loads the same file again. If pixels from the first group's thread were still
    // held, the count below would exceed one picture.
    const engine::ImagePtr image = collected(next, "large.png");
    next.decodeAhead();
    EXPECT_EQ(drawn(image), kPattern); // drawn before the group is shown: the pixels are waited for
    EXPECT_EQ(engine::decodedPictureBytes(), before + kLargeBytes);
    EXPECT_FALSE(h.logContains("Cannot")) << h.log();
}

} // namespace
