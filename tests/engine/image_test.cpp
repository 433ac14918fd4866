/*
 * Tests image loading and drawing. It covers the masking of exact black, chosen by flag and by
 * whether the picture has alpha, and dynamic images whose pixels stay readable. It checks that
 * images draw and answer the same after the display is reopened. It also covers animation strips
 * cut from grid cells, centre handles, and packed-ARGB pixmaps. Missing or damaged files must give
 * null with one log line per load call. The fixture opens a harness without audio and counts log
 * lines by newlines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/image.h"
#include "engine/pixmap.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace {

using sqtest::Rgb;

struct ImageTest : ::testing::Test {
    sqtest::Harness h{sqtest::Harness::Options{.openAudio = false}};
    size_t logLines() const { return std::count(h.log().begin(), h.log().end(), '\n'); }
};

std::string bytesOfPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes, so zeros and binary data survive.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Black left half, red right half.
unsigned int halfBlack(int x, int) {
    // Packed ARGB on a 16-wide picture: columns 0 to 7 opaque black, 8 to 15 opaque red.
    return x < 8 ? 0xff000000u : 0xffff0000u;
}

TEST_F(ImageTest, MaskingMakesExactBlackTransparentOnlyInPicturesWithoutAlpha) {
    // The two files differ only in the last argument; the expected results treat the first as
    // having no alpha.
    std::string opaque = sqtest::writePng("opaque.png", 16, 16, halfBlack, false);
    std::string withAlpha = sqtest::writePng("alpha.png", 16, 16, halfBlack, true);
    struct Case {
        std::string path;
        int flags;
        Rgb left;
    } cases[] = {{opaque, engine::IMG_DEFAULT, {0, 0, 200}},
                 {opaque, engine::IMG_MASKED, {0, 0, 200}},
                 {opaque, engine::IMG_FILTERED, {0, 0, 0}},
                 {withAlpha, engine::IMG_DEFAULT, {0, 0, 0}}};
    // The blue clear colour shows through where black was made transparent; a black pixel that is
    // kept reads as black.
    engine::setClearColor(0, 0, 200);
    for (const auto& c : cases) {
        auto image = engine::loadImage(c.path, c.flags);
        ASSERT_NE(image, nullptr);
        h.runFrames(1, [&] { engine::drawImage(image, 0, 0); });
        EXPECT_EQ(h.pixel(3, 3), c.left) << c.path << " flags " << c.flags;
        EXPECT_EQ(h.pixel(12, 3), Rgb(255, 0, 0)) << c.path << " flags " << c.flags;
    }
}

TEST_F(ImageTest, DynamicImagesKeepTheirPixelsReadable) {
    // Each pixel has alpha 0x80, red x, green y and blue 7, so (3, 1) is 0x80030107.
    sqtest::writePng("pixels.png", 4, 2, [](int x, int y) { return 0x80000000u | (x << 16) | (y << 8) | 7; });
    auto dynamic = engine::loadImage("pixels.png", engine::IMG_MASKED | engine::IMG_DYNAMIC);
    auto plain = engine::loadImage("pixels.png", engine::IMG_FILTERED);
    h.runFrames(1, [&] {
        engine::drawImage(dynamic, 0, 0);
        engine::drawImage(plain, 0, 0);
    });
    EXPECT_EQ(engine::imagePixel(dynamic, 3, 1), 0x80030107u);
    // x = 4 is past the 4-pixel width and reads as 0.
    EXPECT_EQ(engine::imagePixel(dynamic, 4, 0), 0u);
    // Without IMG_DYNAMIC, a read returns 0 instead of the pixel.
    EXPECT_EQ(engine::imagePixel(plain, 3, 1), 0u);
}

// Opaque red with a green stripe on the left, see-through on the right.
unsigned int halfSeeThrough(int x, int y) {
    // Columns 32 and up are fully transparent; the left half is opaque red with green rows 20 to
    // 23.
    if (x >= 32) return 0x00000000u;
    return y >= 20 && y < 24 ? 0xff00ff00u : 0xffff0000u;
}

// What a picture shows copied as it is (by the renderer) and scaled (by the engine's own pass,
// which reads the picture's pixels), and what its pixels answer to a read.
struct Seen {
    // Six sampled window pixels, three from the plain copy and three from the 2x copy.
    std::vector<Rgb> drawn;
    int alphaLeft = 0, alphaRight = 0;
    bool operator==(const Seen&) const = default;
};

TEST_F(ImageTest, APictureDrawsAndAnswersTheSameFromItsOneCopyAfterTheDisplayOpensAgain) {
    sqtest::writePng("half.png", 64, 64, halfSeeThrough, true);
    const engine::ImagePtr image = engine::loadImage("half.png");
    ASSERT_NE(image, nullptr);
    // The 2x copy at (100, 0) maps (110, 10) to source (5, 5), red; (110, 42) to (5, 21), green;
    // and (180, 10) to (40, 5), transparent.
    const auto look = [&] {
        h.runFrames(1, [&] {
            engine::drawImage(image, 0, 0);
            engine::setScale(2, 2);
            engine::drawImage(image, 100, 0);
            engine::setScale(1, 1);
        });
        return Seen{{h.pixel(5, 5), h.pixel(5, 21), h.pixel(40, 5), h.pixel(110, 10), h.pixel(110, 42),
                     h.pixel(180, 10)},
                    engine::imageAlpha(image, 5, 5),
                    engine::imageAlpha(image, 40, 5)};
    };
    const Seen first = look();
    const Rgb red{255, 0, 0}, green{0, 255, 0}, clear{0, 0, 0};
    EXPECT_EQ(first, (Seen{{red, green, clear, red, green, clear}, 255, 0}));
    // The full-screen switch opens a new renderer: the textures of the old one are gone.
    engine::closeDisplay();
    // The display is reopened at 1024 by 768; the same image must then draw and read as before.
    ASSERT_TRUE(engine::openDisplay(1024, 768, 0, 60));
    EXPECT_EQ(look(), first);
    EXPECT_EQ(look(), first) << "and on the frames after";
}

TEST_F(ImageTest, AnimationStripCutsCellsFromTheFirstOne) {
    // Four 8 x 8 cells in a 2 x 2 grid, cell n filled with grey level 50 n + 50.
    sqtest::writePng("strip.png", 16, 16, [](int x, int y) {
        // The cell index is row times 2 plus column, and cell n gets level 50n + 50: 50, 100, 150,
        // 200.
        unsigned int level = 50 * ((y / 8) * 2 + x / 8) + 50;
        return 0xff000000u | level << 16 | level << 8 | level;
    });
    // Starting at cell 1 with 3 frames takes the cells of level 100, 150 and 200.
    auto strip = engine::loadAnimImage("strip.png", 8, 8, 1, 3);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(engine::imageFrames(strip), 3);
    EXPECT_EQ(engine::imageWidth(strip), 8);
    EXPECT_EQ(engine::imageHeight(strip), 8);
    h.runFrames(1, [&] {
        for (int frame = 0; frame < 3; ++frame)
            engine::drawImage(strip, 20 * frame, 0, frame);
    });
    for (int frame = 0; frame < 3; ++frame) {
        int level = 50 * (frame + 1) + 50;
        EXPECT_EQ(h.pixel(20 * frame + 4, 4), Rgb(level, level, level)) << "frame " << frame;
    }
    // Starting at cell 4 asks beyond the four cells 0 to 3, so the load fails.
    EXPECT_EQ(engine::loadAnimImage("strip.png", 8, 8, 4, 1), nullptr);
}

TEST_F(ImageTest, CentreHandleTruncates) {
    auto image = sqtest::solidImage(41, 21, 0xffffffffu);
    // 41 / 2 and 21 / 2 truncate to 20 and 10.
    engine::midHandleImage(image);
    EXPECT_EQ(engine::imageHandleX(image), 20);
    EXPECT_EQ(engine::imageHandleY(image), 10);
    engine::setImageHandle(image, 2.5, 3);
    // A handle set directly keeps its fraction.
    EXPECT_EQ(engine::imageHandleX(image), 2.5);
}

TEST_F(ImageTest, PixmapsReadPackedArgbAndMakeImages) {
    sqtest::writePng("map.png", 3, 1, [](int x, int) {
        // One zero pixel, one opaque, one at alpha 0x7f; reads must return the packed value as
        // written.
        return x == 0 ? 0u : x == 1 ? 0xff102030u : 0x7f405060u;
    });
    auto pixmap = engine::loadPixmap("map.png");
    ASSERT_NE(pixmap, nullptr);
    EXPECT_EQ(engine::pixmapWidth(pixmap), 3);
    EXPECT_EQ(engine::readPixel(pixmap, 0, 0), 0u);
    EXPECT_EQ(engine::readPixel(pixmap, 1, 0), 0xff102030u);
    EXPECT_EQ(engine::readPixel(pixmap, 2, 0), 0x7f405060u);
    // x = 3 is past the width of 3 and reads as 0.
    EXPECT_EQ(engine::readPixel(pixmap, 3, 0), 0u);
    auto image = engine::imageFromPixmap(pixmap);
    EXPECT_EQ(engine::imageWidth(image), 3);
    h.runFrames(1, [&] { engine::drawImage(image, 0, 0); });
    EXPECT_EQ(h.pixel(1, 0), Rgb(0x10, 0x20, 0x30));
}

TEST_F(ImageTest, MissingOrDamagedPicturesGiveNullAndOneLogLine) {
    const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR damaged beyond repair";
    const char jpeg[] = "\xff\xd8\xff\xe0\0\x10JFIF\0 damaged beyond repair";
    // sizeof minus one keeps the embedded zero bytes and drops only the final NUL.
    h.writeFile("bad.png", std::string(png, sizeof png - 1));
    h.writeFile("bad.jpg", std::string(jpeg, sizeof jpeg - 1));
    h.writeFile("text.png", "just some text");
    // Starts from a valid 4 by 4 PNG, then has its size field overwritten.
    std::string huge = bytesOfPng(sqtest::writePng("huge.png", 4, 4, [](int, int) { return 0xff00ff00u; }));
    huge.replace(16, 8, std::string("\0\1\0\0\0\1\0\0", 8)); // declares 65536 x 65536
    h.writeFile("huge.png", huge);
    h.writeFile("empty.png", "");
    std::string bytes =
        bytesOfPng(sqtest::writePng("whole.png", 32, 32, [](int, int) { return 0xff00ff00u; }));
    // Only the first half of a valid 32 by 32 PNG is written.
    h.writeFile("cut.png", bytes.substr(0, bytes.size() / 2));
    for (std::string path :
         {"bad.png", "bad.jpg", "text.png", "empty.png", "cut.png", "huge.png", "missing.png"}) {
        size_t before = logLines();
        EXPECT_EQ(engine::loadImage(path), nullptr) << path;
        EXPECT_EQ(engine::loadAnimImage(path, 4, 4, 0, 2), nullptr) << path;
        EXPECT_EQ(engine::loadPixmap(path), nullptr) << path;
        // Three loaders were tried, so each must have logged one line.
        EXPECT_EQ(logLines(), before + 3) << path;
    }
    EXPECT_TRUE(h.logContains("huge.png (too large)")); // refused before any decoding
    EXPECT_NE(engine::loadImage("WHOLE.PNG"), nullptr); // found without regard to case
}

} // namespace
