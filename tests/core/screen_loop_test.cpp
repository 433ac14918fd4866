#include <gtest/gtest.h>

#include <vector>

#include "core/ekran.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/log.h"
#include "support/shell_setup.h"

namespace {

// A screen with the standard run loop: a grey page, a click anywhere leaves for the map.
class ClickToLeave : public TEkran {
  public:
    int handled = 0;

    void prepare() {
        fade = 1;
        dFade = 0;
        wynik = 0;
        _prepareDelta();
    }
    void update() override {
        updateSystem();
        _updateAlpha();
        _updateFade();
    }
    void draw() override {
        engine::setColor(200, 200, 200);
        engine::setAlpha(1);
        engine::drawRect(0, 0, 1024, 768);
        _drawFade();
    }
    int mainloop() {
        prepare();
        do {
            engine::cls();
            update();
            draw();
            flipScreen(1);
            if (mouse.leftPressed > 0) goMap();
        } while (!fadedOut());
        return wynik;
    }
    void goMap() {
        ++handled;
        wynik = 4;
        dFade = 1;
    }
};

struct FadeRun {
    long fadedInFrame = -1;
    int fadedInMs = -1;
};

// Runs the screen until it is fully visible; with slow, every frame takes a second 60 Hz frame.
FadeRun fadeIn(bool slow) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    ClickToLeave screen;
    FadeRun run;
    const int startMs = engine::millisecs();
    h.onFrame([&](long frame) {
        if (slow) engine::advanceClock(1000.0 / 60.0);
        if (run.fadedInFrame < 0 && screen.fade == 0) {
            run.fadedInFrame = frame;
            run.fadedInMs = engine::millisecs() - startMs;
        }
        if (run.fadedInFrame >= 0) engine::endProgram();
    });
    h.run([&] { screen.mainloop(); });
    return run;
}

TEST(ScreenLoopTest, AFadeInTakesAThirdOfASecondAtSixtyAndThirtyHertz) {
    const FadeRun at60 = fadeIn(false), at30 = fadeIn(true);
    // The first frame measures no time (the timer was just sampled by _prepareDelta), and the
    // millisecond clock truncates (333.3 ms read as 333 leave the fade at 0.001), so the fade is
    // seen complete one frame after 20 (or 10) frames of time have passed.
    EXPECT_EQ(at60.fadedInFrame, 22);
    EXPECT_EQ(at30.fadedInFrame, 12);
    EXPECT_NEAR(at60.fadedInMs, at30.fadedInMs, 1000.0 / 30.0 + 1)
        << at60.fadedInMs << " / " << at30.fadedInMs;
    EXPECT_NEAR(at60.fadedInMs, 350, 20);
}

TEST(ScreenLoopTest, AHandlerThatFadesOutKeepsTheLoopDrawingUntilBlack) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    ClickToLeave screen;
    std::vector<float> fades;
    std::vector<sqtest::Rgb> centre;
    h.onFrame([&](long) {
        fades.push_back(screen.fade);
        centre.push_back(h.pixel(512, 384));
    });
    h.at(40).click(512, 384);
    h.at(45).click(600, 300);
    int result = 0;
    EXPECT_FALSE(h.run([&] { result = screen.mainloop(); }));
    EXPECT_EQ(result, 4);
    EXPECT_EQ(screen.handled, 2) << "a click during the fade-out still reaches the screen's checks";
    ASSERT_GT(fades.size(), 55u);
    EXPECT_EQ(centre[39], (sqtest::Rgb{200, 200, 200}));
    EXPECT_EQ(fades.back(), 1.0f);
    EXPECT_EQ(centre.back(), (sqtest::Rgb{0, 0, 0}));
    const auto& midway = centre[fades.size() - 10];
    EXPECT_GT(midway.r, 20);
    EXPECT_LT(midway.r, 180);
    EXPECT_NEAR(static_cast<double>(fades.size()) - 41, 21, 2) << "about 20 frames of fading out";
}

TEST(ScreenLoopTest, PreparingTheDeltaAfterALongLoadKeepsTheFirstStepNormal) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    frameTimingStep();
    engine::advanceClock(5000);
    TEkran screen;
    screen._prepareDelta();
    EXPECT_EQ(frameDelta, 0.0f) << "the five seconds went into the first of the 101 samples";
    engine::advanceClock(1000.0 / 60.0);
    frameTimingStep();
    EXPECT_NEAR(frameDelta, 1.0f, 0.05f);
}

} // namespace
