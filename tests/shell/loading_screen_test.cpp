#include <gtest/gtest.h>

#include <vector>

#include "core/system_step.h"
#include "engine/clock.h"
#include "screens/logo.h"
#include "shell/loading_screen.h"
#include "support/shell_setup.h"

namespace {

// The full bar of the fixture is 290 pixels wide, centred at 512, at y 700.
constexpr int barLeft = 512 - 290 / 2;
constexpr int barRow = 712;

TEST(LoadingScreenTest, TheBarGrowsFromEmptyToTwentyEightOfTwentyNine) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    std::vector<int> progress;
    std::vector<sqtest::Rgb> left, end, beyond, background;
    h.onFrame([&](long) {
        background.push_back(h.pixel(100, 100));
        progress.push_back(loadingScreen->p);
        left.push_back(h.pixel(barLeft + 2, barRow));
        end.push_back(h.pixel(barLeft + 279, barRow));
        beyond.push_back(h.pixel(barLeft + 281, barRow));
    });
    EXPECT_FALSE(h.run([] {
        loadingScreen->Setup();
        loadingScreen->Mainloop();
    }));
    ASSERT_EQ(progress.size(), 29u);
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 28);
    const sqtest::Rgb red{255, 0, 0}, empty{0, 0, 0};
    EXPECT_EQ(left[0], empty);
    EXPECT_EQ(left[1], red);
    EXPECT_EQ(end[27], empty);
    EXPECT_EQ(end[28], red) << "28/29 of 290 pixels is 280";
    EXPECT_EQ(beyond[28], empty);
    EXPECT_TRUE(background[0].near({96, 96, 96})) << background[0];
    EXPECT_EQ(pauseText, "Paused");
    EXPECT_EQ(loadingScreen->txtLoading, "Loading...");
}

// Every 16th pixel of the frame last presented.
std::vector<sqtest::Rgb> sampledFrame(const sqtest::Harness& h) {
    std::vector<sqtest::Rgb> samples;
    for (int y = 0; y < 768; y += 16)
        for (int x = 0; x < 1024; x += 16)
            samples.push_back(h.pixel(x, y));
    return samples;
}

// The loading frames after the first keep the picture under the bar rather than drawing it again;
// the last one is the frame drawn in full at the same progress.
TEST(LoadingScreenTest, TheLastLoadingFrameIsTheFrameDrawnInFull) {
    sqtest::Harness h(sqtest::Harness::Options{.flagFiles = {"noLogo.txt"}});
    prepareShell();
    std::vector<sqtest::Rgb> last;
    bool loading = true;
    h.onFrame([&](long) {
        if (loading) last = sampledFrame(h);
    });
    EXPECT_FALSE(h.run([] {
        loadingScreen->Setup();
        loadingScreen->Mainloop();
    }));
    loading = false;
    ASSERT_EQ(loadingScreen->p, 29);
    // Frames that draw nothing else let the kept picture go.
    h.runFrames(5);
    loadingScreen->p = 28;
    h.runFrames(1, [] { loadingScreen->draw2(); });
    EXPECT_EQ(sampledFrame(h), last);
}

struct LogoRun {
    int stillFrames = 0;
    bool movedEarly = false;
    float lastPer = 0, lastY = 0, lastS = 0;
};

// After loading, a menu-like loop updates the logo every frame; slow frames last 1/30 s.
LogoRun dropLogo(bool slow) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    LogoRun run;
    bool loaded = false;
    h.onFrame([&](long) {
        if (slow) engine::advanceClock(1000.0 / 60.0);
    });
    h.run([&] {
        loadingScreen->Setup();
        loadingScreen->Mainloop();
        loaded = true;
        for (int frame = 0; frame < 200; ++frame) {
            updateSystem();
            const bool waiting = engine::millisecs() < logo->startTime;
            logo->update();
            if (waiting) {
                ++run.stillFrames;
                run.movedEarly |= logo->p != 0 || logo->y != -300;
            }
            logo->draw();
            flipScreen(0);
        }
    });
    EXPECT_TRUE(loaded);
    run.lastPer = logo->per;
    run.lastY = logo->y;
    run.lastS = logo->s;
    return run;
}

TEST(LoadingScreenTest, TheLogoWaitsHalfASecondAfterLoadingWhateverTheFrameRate) {
    for (bool slow : {false, true}) {
        const LogoRun run = dropLogo(slow);
        EXPECT_FALSE(run.movedEarly);
        EXPECT_NEAR(run.stillFrames, slow ? 15 : 30, 1) << (slow ? "30 Hz" : "60 Hz");
        EXPECT_EQ(run.lastPer, 1.0f) << "the logo has arrived";
        EXPECT_EQ(run.lastY, 140.0f);
        EXPECT_EQ(run.lastS, 1.0f);
    }
}

TEST(LogoTest, TheLogoFallsAlongItsCurveAndSlowsDown) {
    frameDelta = 1.0f;
    TLogo logo;
    logo.startTime = engine::millisecs() - 1;
    std::vector<float> ys;
    for (int i = 0; i < 100; ++i) {
        logo.update();
        ys.push_back(logo.y);
    }
    EXPECT_EQ(logo.x, 512.0f);
    // The control point lies on the start, so y = -300 + 440 x per^2 with per = sin(90 x p).
    EXPECT_NEAR(ys[49], -300 + 440 * 0.5, 0.5) << "halfway in time";
    EXPECT_NEAR(logo.s, 0.75 + 0.25 * logo.per, 1e-6);
    EXPECT_GT(ys[60] - ys[59], ys[99] - ys[98]) << "slows down on arrival";
    EXPECT_NEAR(logo.y, 140, 0.01);
}

} // namespace
