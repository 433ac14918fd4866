#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace {

using sqtest::Rgb;

// Every picture test runs through the engine's own software pass and through SDL alone.
struct Draw : ::testing::TestWithParam<bool> {
    void SetUp() override { engine::setSoftwareRaster(GetParam()); }
    void TearDown() override { engine::setSoftwareRaster(true); }
};
INSTANTIATE_TEST_SUITE_P(BothWays, Draw, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "EngineRaster" : "SdlOnly"; });

constexpr unsigned int kRed = 0xffff0000u, kBlue = 0xff0000ffu, kWhite = 0xffffffffu;

TEST_P(Draw, RotatedScaledHandledImageLandsWhereItShould) {
    sqtest::Harness h;
    // 40 x 20: left half red, right half blue; the handle sits inside the red half.
    auto image = sqtest::makeImage(40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    engine::setImageHandle(image, 10, 5);
    h.runFrames(1, [&] {
        engine::setOrigin(5, 7);
        engine::setScale(2, 2);
        engine::setRotation(90);
        engine::drawImage(image, 300, 200);
    });
    // Clockwise by 90 degrees: image (u, v) lands on (305 - 2 (v - 5), 207 + 2 (u - 10)).
    struct Probe {
        int x, y;
        Rgb expected;
    } probes[] = {
        {295, 195, {255, 0, 0}}, {295, 240, {0, 0, 255}}, {278, 188, {255, 0, 0}}, {312, 260, {0, 0, 255}},
        {325, 200, {0, 0, 0}},   {295, 183, {0, 0, 0}},   {295, 270, {0, 0, 0}},   {270, 220, {0, 0, 0}},
    };
    for (const auto& p : probes)
        EXPECT_EQ(h.pixel(p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;
    h.capture("rotated_scaled_handled");
}

// Blended draws visit only the part of a picture that is not transparent: pixels at the far
// corners of that part still land where the whole picture puts them.
TEST_P(Draw, OpaqueCornersOfAMostlyTransparentPictureLandWhereTheyShould) {
    sqtest::Harness h;
    // 40 x 20, transparent but for two 4 x 4 red blocks at opposite corners.
    auto image = sqtest::makeImage(40, 20, [](int x, int y) {
        bool topLeft = x >= 2 && x < 6 && y >= 1 && y < 5,
             bottomRight = x >= 34 && x < 38 && y >= 14 && y < 18;
        return topLeft || bottomRight ? kRed : 0u;
    });
    engine::setImageHandle(image, 10, 5);
    for (int blend : {engine::BLEND_ALPHA, engine::BLEND_LIGHT}) {
        h.runFrames(1, [&] {
            engine::setBlend(blend);
            engine::setScale(2, 2);
            engine::setRotation(90);
            engine::drawImage(image, 300, 200);
        });
        // Clockwise by 90 degrees: image (u, v) lands on (300 - 2 (v - 5), 200 + 2 (u - 10)), so
        // the blocks cover x 300..307, y 184..191 and x 274..281, y 248..255. Their outermost
        // pixels are lit (SDL's filtering softens them), their middles fully red.
        for (auto [x, y] : {std::pair{307, 184}, {300, 191}, {281, 248}, {274, 255}})
            EXPECT_GT(h.pixel(x, y).r, 0) << blend << " at " << x << ", " << y;
        EXPECT_EQ(h.pixel(304, 188), Rgb(255, 0, 0)) << blend;
        EXPECT_EQ(h.pixel(278, 252), Rgb(255, 0, 0)) << blend;
        EXPECT_EQ(h.pixel(290, 220), Rgb(0, 0, 0)) << blend; // the transparent middle
    }
}

TEST_P(Draw, NegativeScaleMirrorsAboutTheHandle) {
    sqtest::Harness h;
    auto image = sqtest::makeImage(40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    h.runFrames(1, [&] {
        engine::setScale(-1, 1);
        engine::drawImage(image, 100, 100);
    });
    EXPECT_EQ(h.pixel(95, 110), Rgb(255, 0, 0));
    EXPECT_EQ(h.pixel(65, 110), Rgb(0, 0, 255));
    EXPECT_EQ(h.pixel(105, 110), Rgb(0, 0, 0));
}

TEST_P(Draw, NullImageDrawsNothing) {
    sqtest::Harness h;
    engine::ImagePtr none;
    engine::setClearColor(10, 20, 30);
    h.runFrames(1, [&] {
        engine::drawImage(none, 0, 0);
        engine::drawImageRect(none, 0, 0, 1024, 768);
        engine::drawSubImageRect(none, 0, 0, 1024, 768, 0, 0, 10, 10);
    });
    for (auto [x, y] : {std::pair{0, 0}, {512, 384}, {1023, 767}})
        EXPECT_EQ(h.pixel(x, y), Rgb(10, 20, 30));
    EXPECT_EQ(engine::imageWidth(none), 0);
    EXPECT_EQ(engine::imageFrames(none), 0);
}

TEST_P(Draw, BlendModesColourAndAlphaMixWithTheBackground) {
    sqtest::Harness h;
    auto image = sqtest::solidImage(16, 16, 0xffc86400u); // (200, 100, 0)
    engine::midHandleImage(image);
    struct Case {
        int blend;
        double alpha;
        Rgb colour;
        double rotation;
        Rgb expected;
    } cases[] = {
        {engine::BLEND_SOLID, 0.5, {255, 255, 255}, 0, {200, 100, 0}},
        {engine::BLEND_ALPHA, 0.5, {255, 255, 255}, 0, {150, 100, 50}},
        {engine::BLEND_ALPHA, 0.5, {255, 255, 255}, 90, {150, 100, 50}},
        {engine::BLEND_ALPHA, 1.0, {128, 255, 0}, 90, {100, 100, 0}},
        {engine::BLEND_MASK, 1.0, {255, 255, 255}, 0, {200, 100, 0}},
        {engine::BLEND_LIGHT, 0.5, {255, 255, 255}, 0, {200, 150, 100}},
        {engine::BLEND_LIGHT, 1.0, {255, 255, 255}, 0, {255, 200, 100}},
        {engine::BLEND_LIGHT, 1.0, {128, 255, 0}, 90, {200, 200, 100}},
        {engine::BLEND_SHADE, 1.0, {255, 255, 255}, 0, {78, 39, 0}},
    };
    engine::setClearColor(100, 100, 100);
    for (const auto& c : cases) {
        h.runFrames(1, [&] {
            engine::setBlend(c.blend);
            engine::setAlpha(c.alpha);
            engine::setColor(c.colour.r, c.colour.g, c.colour.b);
            engine::setRotation(c.rotation);
            engine::drawImage(image, 58, 58);
        });
        EXPECT_TRUE(h.pixel(58, 58).near(c.expected, 2))
            << "blend " << c.blend << " alpha " << c.alpha << " colour " << c.colour << " rotation "
            << c.rotation << ": " << h.pixel(58, 58);
    }
}

TEST_P(Draw, ColourModulatesImagesAndShapes) {
    sqtest::Harness h;
    auto image = sqtest::solidImage(16, 16, kWhite);
    h.runFrames(1, [&] {
        engine::setColor(0, 255, 0);
        engine::drawImage(image, 10, 10);
        engine::setColor(255, 0, 255);
        engine::drawRect(100, 10, 20, 20);
        engine::drawLine(200, 10, 260, 10);
    });
    EXPECT_EQ(h.pixel(15, 15), Rgb(0, 255, 0));
    EXPECT_EQ(h.pixel(110, 20), Rgb(255, 0, 255));
    EXPECT_EQ(h.pixel(230, 10), Rgb(255, 0, 255));
    EXPECT_EQ(h.pixel(130, 20), Rgb(0, 0, 0));
}

TEST_P(Draw, ViewportClipsEveryDrawAndCls) {
    sqtest::Harness h;
    auto image = sqtest::solidImage(300, 300, kWhite);
    h.runFrames(1, [&] {
        engine::setViewport(100, 100, 50, 40);
        engine::setClearColor(0, 0, 80);
        engine::cls();
        engine::drawImage(image, 0, 0);
        engine::drawRect(0, 200, 300, 10);
    });
    EXPECT_EQ(h.pixel(120, 120), Rgb(255, 255, 255));
    EXPECT_EQ(h.pixel(99, 120), Rgb(0, 0, 0));
    EXPECT_EQ(h.pixel(120, 140), Rgb(0, 0, 0));
    EXPECT_EQ(h.pixel(150, 120), Rgb(0, 0, 0));
    EXPECT_EQ(h.pixel(120, 205), Rgb(0, 0, 0));
    int x, y, w, hgt;
    engine::getViewport(x, y, w, hgt);
    EXPECT_EQ(std::vector<int>({x, y, w, hgt}), std::vector<int>({100, 100, 50, 40}));
}

// Plain copies and transformed ones take different routes on the software renderer; both clip.
TEST_P(Draw, TransformedAndPlainDrawsBothStayInsideTheViewport) {
    sqtest::Harness h;
    auto image = sqtest::solidImage(400, 400, kWhite);
    engine::midHandleImage(image);
    for (double rotation : {0.0, 30.0})
        for (int blend : {engine::BLEND_ALPHA, engine::BLEND_LIGHT}) {
            h.runFrames(1, [&] {
                engine::setViewport(100, 100, 50, 40);
                engine::setBlend(blend);
                engine::setRotation(rotation);
                engine::drawImage(image, 125, 120);
                engine::setViewport(0, 0, 1024, 768);
            });
            for (auto [x, y] : {std::pair{100, 100}, {149, 139}, {125, 120}})
                EXPECT_EQ(h.pixel(x, y), Rgb(255, 255, 255))
                    << rotation << " " << blend << " at " << x << "," << y;
            for (auto [x, y] : {std::pair{99, 120}, {150, 120}, {125, 99}, {125, 140}})
                EXPECT_EQ(h.pixel(x, y), Rgb(0, 0, 0)) << rotation << " " << blend << " at " << x << "," << y;
        }
}

TEST_P(Draw, SubImageRectTakesAPartAndItsOwnHandle) {
    sqtest::Harness h;
    auto image = sqtest::makeImage(40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    engine::setImageHandle(image, 30, 30); // ignored by the sub-image draw
    h.runFrames(1, [&] { engine::drawSubImageRect(image, 100, 100, 40, 40, 20, 0, 20, 20, 10, 0); });
    // The blue half, stretched twice, its handle (10, 0) of the part lands on (100, 100).
    EXPECT_EQ(h.pixel(81, 101), Rgb(0, 0, 255));
    EXPECT_EQ(h.pixel(119, 139), Rgb(0, 0, 255));
    EXPECT_EQ(h.pixel(79, 110), Rgb(0, 0, 0));
    EXPECT_EQ(h.pixel(121, 110), Rgb(0, 0, 0));
}

// A translucent rectangle (a veil over the screen behind a panel) is blended by the engine's own
// pass: it gives SDL's pixels exactly, whatever the colour, alpha, clipping and background.
TEST(DrawVeil, TheEnginesBlendedFillGivesSdlsPixels) {
    sqtest::Harness h;
    auto background = sqtest::makeImage(256, 64, [](int x, int y) {
        return 0xff000000u | x << 16 | (255 - x) << 8 | ((x * 7 + y * 5) & 0xff);
    });
    struct Veil {
        int red, green, blue;
        double alpha;
        int clipLeft;
    } veils[] = {{0, 0, 0, 0.5, 0},    {0, 0, 0, 0.25, 0},   {255, 200, 13, 0.3, 40},
                 {10, 20, 30, 1.0, 0}, {90, 90, 90, 0.0, 0}, {255, 255, 255, 0.77, 100}};
    for (const Veil& veil : veils) {
        std::vector<Rgb> seen[2];
        for (bool engineRaster : {false, true}) {
            engine::setSoftwareRaster(engineRaster);
            h.runFrames(1, [&] {
                engine::drawImage(background, 0, 0);
                engine::setViewport(veil.clipLeft, 0, 1024, 768);
                engine::setColor(veil.red, veil.green, veil.blue);
                engine::setAlpha(veil.alpha);
                engine::drawRect(0, 0, 1024, 768);
                engine::drawRect(20, 30, 150, 20);
                engine::setPlainDrawing();
                engine::setViewport(0, 0, 1024, 768);
            });
            for (int y = 0; y < 64; y += 3)
                for (int x = 0; x < 256; ++x)
                    seen[engineRaster].push_back(h.pixel(x, y));
        }
        EXPECT_EQ(seen[true], seen[false])
            << "veil " << veil.red << " " << veil.green << " " << veil.blue << " " << veil.alpha;
    }
    engine::setSoftwareRaster(true);
}

TEST(DrawState, GettersReturnWhatWasSet) {
    sqtest::Harness h;
    engine::setColor(300, -5, 7);
    engine::setAlpha(0.25);
    engine::setBlend(engine::BLEND_LIGHT);
    engine::setRotation(33);
    engine::setScale(2, 3);
    engine::setOrigin(4, 5);
    engine::setClearColor(1, 2, 3);
    EXPECT_EQ(std::vector<int>({engine::colorRed(), engine::colorGreen(), engine::colorBlue()}),
              std::vector<int>({255, 0, 7}));
    EXPECT_EQ(engine::getAlpha(), 0.25);
    EXPECT_EQ(engine::getBlend(), engine::BLEND_LIGHT);
    EXPECT_EQ(engine::getRotation(), 33);
    EXPECT_EQ(engine::getScaleX(), 2);
    EXPECT_EQ(engine::getScaleY(), 3);
    EXPECT_EQ(engine::getOriginX(), 4);
    EXPECT_EQ(engine::getOriginY(), 5);
    EXPECT_EQ(std::vector<int>({engine::clearRed(), engine::clearGreen(), engine::clearBlue()}),
              std::vector<int>({1, 2, 3}));
}

} // namespace

namespace {

// A wider window letterboxes the design screen: 1280 x 720 shows it at 0.9375 from x = 80.
TEST_P(Draw, ALetterboxedWindowKeepsDesignCoordinates) {
    sqtest::Harness h;
    sqtest::Harness::resizeWindow(1280, 720);
    EXPECT_EQ(engine::graphicsWidth(), 1280);
    EXPECT_EQ(engine::graphicsHeight(), 720);
    auto image = sqtest::solidImage(100, 100, kWhite);
    engine::midHandleImage(image);
    h.runFrames(1, [&] {
        engine::drawRect(0, 0, 10, 10);
        engine::setRotation(45);
        engine::drawImage(image, 512, 384);
    });
    EXPECT_EQ(h.pixel(5, 5), Rgb(255, 255, 255));
    EXPECT_EQ(h.pixel(15, 5), Rgb(0, 0, 0));
    EXPECT_EQ(h.pixel(512, 384), Rgb(255, 255, 255));
    EXPECT_EQ(h.pixel(512, 384 - 58), Rgb(255, 255, 255)); // near a corner of the turned square
    EXPECT_EQ(h.pixel(512 - 60, 384 - 60), Rgb(0, 0, 0));
    sqtest::Harness::resizeWindow(1024, 768);
}

// The bars beside a letterboxed picture stay black, whatever is drawn beyond the design screen.
TEST_P(Draw, NothingSpillsIntoTheBarsOfAResizedWindow) {
    sqtest::Harness h;
    sqtest::Harness::resizeWindow(1280, 720);
    auto image = sqtest::solidImage(1400, 900, kWhite);
    for (int blend : {engine::BLEND_ALPHA, engine::BLEND_LIGHT}) {
        h.runFrames(1, [&] {
            engine::setBlend(blend);
            engine::drawImage(image, -100, -60);
        });
        // The picture is 960 x 720 from x = 160 of the window.
        EXPECT_EQ(h.windowPixel(1100, 360), Rgb(255, 255, 255)) << blend;
        for (auto [x, y] : {std::pair{1130, 360}, {1270, 700}, {150, 360}, {5, 5}})
            EXPECT_EQ(h.windowPixel(x, y), Rgb(0, 0, 0)) << blend << " at " << x << "," << y;
    }
    sqtest::Harness::resizeWindow(1024, 768);
}

// A window twice the design size in each direction (and wider still) shows the frame drawn at
// the design size, each design pixel as a 2 x 2 block, and the pointer reads in design pixels.
TEST_P(Draw, AScaledWindowShowsTheDesignFrameAndReadsThePointerInDesignPixels) {
    sqtest::Harness h;
    sqtest::Harness::resizeWindow(2148, 1536); // the picture is 2048 x 1536 from x = 50
    auto image = sqtest::makeImage(40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    h.runFrames(1, [&] {
        engine::drawRect(0, 0, 3, 3);
        engine::drawImage(image, 500, 300);
    });
    struct Probe {
        int x, y;
    } probes[] = {{0, 0}, {2, 2}, {3, 3}, {500, 300}, {519, 319}, {520, 300}, {559, 319}, {560, 300}};
    for (const Probe& p : probes) {
        const Rgb design = h.pixel(p.x, p.y);
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 1}})
            EXPECT_EQ(h.windowPixel(50 + 2 * p.x + dx, 2 * p.y + dy), design) << p.x << "," << p.y;
    }
    EXPECT_EQ(h.pixel(2, 2), Rgb(255, 255, 255));
    EXPECT_EQ(h.pixel(519, 319), Rgb(255, 0, 0));
    EXPECT_EQ(h.pixel(520, 300), Rgb(0, 0, 255));
    EXPECT_EQ(h.windowPixel(49, 0), Rgb(0, 0, 0)); // a bar beside the picture

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 50 + 2 * 300 + 1;
    motion.motion.y = 2 * 200 + 1;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    engine::pollEvents();
    EXPECT_EQ(engine::mouseX(), 300);
    EXPECT_EQ(engine::mouseY(), 200);
    sqtest::Harness::resizeWindow(1024, 768);
}

} // namespace
