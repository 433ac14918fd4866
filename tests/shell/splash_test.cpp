/*
 * Checks the splash sequence. Each test builds a shell fixture and calls prepareShell, then
 * records the global splash object's state and one sampled pixel on every frame while its loop
 * runs. The tests then check fade timing, how many images were loaded, how a click cuts an image
 * short, and when the loop ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/splash.h"
#include "support/shell_setup.h"

namespace {

// One frame's snapshot: the active image index, the fade level and its rate, and the pixel at
// (100, 100).
struct SplashFrame {
    int actN;
    float fade, dFade;
    sqtest::Rgb colour;
};

std::vector<SplashFrame> recordSplash(sqtest::Harness& h) {
    std::vector<SplashFrame> frames;
    // The hook is registered before setup and the loop run, so every frame the loop presents is
    // recorded.
    h.onFrame([&](long) {
        frames.push_back({splash->actN, splash->fade, splash->dFade, h.pixel(100, 100)});
    });
    splash->setup();
    EXPECT_FALSE(h.run([] { splash->mainloop(); }));
    return frames;
}

TEST(SplashTest, AClickFadesTheImageOutAtOnceAndShowsTheNext) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    h.at(30).click(500, 400);
    const auto frames = recordSplash(h);
    ASSERT_EQ(splash->images.size(), 2u);
    EXPECT_EQ(frames[0].colour, (sqtest::Rgb{0, 0, 0})) << "the first image fades in from black";
    EXPECT_EQ(frames[29].colour, (sqtest::Rgb{0, 0, 255}));
    EXPECT_EQ(frames[29].dFade, 0.0f);
    // The click is queued at frame 30, so the fade-out rate appears in the very next recorded
    // frames.
    EXPECT_EQ(frames[31].dFade, 1.0f);
    EXPECT_LT(frames[40].colour.b, 200) << "fading out";
    // Without the click the first image would stay for three seconds (180 frames).
    EXPECT_EQ(frames[75].actN, 1);
    EXPECT_EQ(frames[75].colour, (sqtest::Rgb{0, 255, 0}));
    EXPECT_EQ(frames.back().actN, 2);
}

TEST(SplashTest, EachImageStaysThreeSecondsWithoutAClick) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    const auto frames = recordSplash(h);
    EXPECT_EQ(frames[170].actN, 0);
    EXPECT_EQ(frames[170].colour, (sqtest::Rgb{0, 0, 255}));
    EXPECT_EQ(frames[260].actN, 1);
    // Each image: 3 s from the start of its fade-in, then a third of a second to fade out.
    EXPECT_NEAR(static_cast<double>(frames.size()), 2 * (180 + 20), 6);
}

TEST(SplashTest, ASingleJpegAtIndexTwoIsTheWholeSplash) {
    sqtest::Harness h(shellFixture("shell/jpeg_splash"));
    prepareShell();
    const auto frames = recordSplash(h);
    ASSERT_EQ(splash->images.size(), 1u);
    EXPECT_TRUE(frames[60].colour.near({255, 0, 255})) << frames[60].colour;
    EXPECT_EQ(frames.back().actN, 1);
    EXPECT_NEAR(static_cast<double>(frames.size()), 180 + 20, 6);
}

// This fixture has no splash images, so the loop ends without presenting a single frame.
TEST(SplashTest, NoImagesMeansNoFrames) {
    sqtest::Harness h(shellFixture("shell/no_game"));
    prepareShell();
    const auto frames = recordSplash(h);
    EXPECT_TRUE(splash->images.empty());
    EXPECT_TRUE(frames.empty());
}

} // namespace
