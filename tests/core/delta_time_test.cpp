/*
 * Tests the frame timer against a virtual clock that starts at 5000 ms. The delta is the elapsed
 * milliseconds divided by the target frame length dDelta, and FPS reports the previous full
 * second. SetFPS changes that target, and each created timer stays in the global list until it is
 * destroyed. TearDown empties the list so each test starts with no timers.
 */
#include <gtest/gtest.h>

#include "core/delta_time.h"
#include "engine/clock.h"

namespace {

class DeltaTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::useVirtualClock(true);
        engine::setVirtualClock(5000);
    }
    void TearDown() override { deltaTimers().clear(); }
};

TEST_F(DeltaTimeTest, FrameLengthIsMeasuredInSixtiethsOfASecond) {
    struct Case {
        int ms;
        float delta;
    };
    // With a 60 target, dDelta is 16.67 ms: 33 ms gives 1.98, 16 gives 0.96, 50 gives 3.0 and no
    // elapsed time gives 0.
    for (const Case& c : {Case{33, 1.98f}, Case{16, 0.96f}, Case{50, 3.0f}, Case{0, 0.0f}}) {
        auto timer = TDeltaTime::Create(60.0f);
        timer->Update();
        engine::advanceClock(c.ms);
        timer->Update();
        EXPECT_EQ(timer->ElapsedTime, c.ms);
        EXPECT_FLOAT_EQ(timer->CurrDelta(), c.delta) << c.ms << " ms";
    }
}

TEST_F(DeltaTimeTest, FpsCountsThePreviousFullSecondAndIsZeroInTheFirst) {
    auto timer = TDeltaTime::Create(60.0f);
    timer->Update();
    // 50 frames of 20 ms fill the first second exactly; the 51st frame closes it.
    for (int frame = 1; frame <= 50; ++frame) {
        engine::advanceClock(20);
        timer->Update();
        ASSERT_EQ(timer->FPS(), 0) << "frame " << frame;
    }
    engine::advanceClock(20);
    timer->Update();
    EXPECT_EQ(timer->FPS(), 50);
}

TEST_F(DeltaTimeTest, SetFpsChangesTheTargetFrame) {
    auto timer = TDeltaTime::Create(60.0f);
    timer->SetFPS(30.0f);
    EXPECT_FLOAT_EQ(timer->dFps, 30.0f);
    EXPECT_FLOAT_EQ(timer->dDelta, 1000.0f / 30.0f);
    timer->Update();
    engine::advanceClock(33);
    timer->Update();
    // At 30 frames a second dDelta is 33.3 ms, so the same 33 ms gives 0.99.
    EXPECT_FLOAT_EQ(timer->CurrDelta(), 0.99f);
}

TEST_F(DeltaTimeTest, EveryTimerIsListedUntilDestroyed) {
    auto first = TDeltaTime::Create(60.0f);
    auto second = TDeltaTime::Create(30.0f);
    ASSERT_EQ(deltaTimers().count(), 2);
    // Timers are listed in creation order, so the first one created comes first.
    EXPECT_EQ(deltaTimers().first(), first);
    first->Destroy();
    EXPECT_EQ(deltaTimers().count(), 1);
    EXPECT_FALSE(deltaTimers().contains(first));
    EXPECT_TRUE(deltaTimers().contains(second));
}

} // namespace
