/*
 * Tests the per-frame easing of a screen's fade and alpha, which is scaled by the global
 * frameDelta. It also tests easeToward, which steps a value toward a target and lands on it
 * exactly. TearDown puts frameDelta back to 1 because the tests change that global.
 */
#include <gtest/gtest.h>

#include "core/easing.h"
#include "core/ekran.h"
#include "core/globals.h"

namespace {

class EasingTest : public ::testing::Test {
  protected:
    void TearDown() override { frameDelta = 1.0f; }
};

TEST_F(EasingTest, AFadeInTakesTheSameTimeAtAnyFrameRate) {
    struct Case {
        float delta;
        int frames;
    };
    // At delta 1 the fade needs 20 frames and at delta 2 only 10, so both use the same 20 units of
    // delta.
    for (const Case& c : {Case{1.0f, 20}, Case{2.0f, 10}}) {
        frameDelta = c.delta;
        TEkran screen;
        screen.fade = 1;
        screen.dFade = 0;
        for (int i = 1; i < c.frames; ++i)
            screen._updateFade();
        EXPECT_GT(screen.fade, 0.0f) << "delta " << c.delta << ", one frame early";
        screen._updateFade();
        EXPECT_EQ(screen.fade, 0.0f) << "delta " << c.delta;
    }
}

TEST_F(EasingTest, TheValueStopsExactlyOnTheTargetFromEitherSide) {
    struct Case {
        float from, target, speed, delta;
    };
    // The cases approach from below and from above, use a step of 0.15 across a gap of 0.01, and
    // include a negative target.
    for (const Case& c : {Case{0.0f, 0.33f, 0.05f, 1.0f}, Case{1.0f, 0.33f, 0.05f, 1.0f},
                          Case{0.3f, 0.31f, 0.05f, 3.0f}, Case{5.0f, -2.0f, 1.5f, 2.0f}}) {
        frameDelta = c.delta;
        float value = c.from;
        for (int i = 0; i < 200; ++i)
            easeToward(value, c.target, c.speed);
        EXPECT_EQ(value, c.target) << c.from << " -> " << c.target;
    }
}

TEST_F(EasingTest, AlphaAndFadeFollowTheirOwnSpeeds) {
    frameDelta = 1.0f;
    TEkran screen;
    screen.alpha = 0;
    screen.dAlpha = 1;
    screen.aSpeed = 0.25f;
    screen.dFade = 1;
    screen.fSpeed = 0.5f;
    screen._updateAlpha();
    screen._updateFade();
    EXPECT_FLOAT_EQ(screen.alpha, 0.25f);
    EXPECT_FLOAT_EQ(screen.fade, 0.5f);
    // After one step of 0.5 the fade is not complete; the second step brings it to 1.
    EXPECT_FALSE(screen.fadedOut());
    screen._updateFade();
    EXPECT_TRUE(screen.fadedOut());
}

} // namespace
