/*
 * Tests flying chips, which follow a quadratic curve from a start point through a control point to
 * an end point and run a callback on arrival. Also tests flying chests, which are thrown up and
 * fall under gravity. Both live in shared lists walked by UpdateFlyingChips and
 * UpdateDrawFlyingChests, and TearDown clears them before the fixture's own cleanup. Chip progress
 * advances once per update call; the clock only gates the start delay and the spacing of sparks.
 */
#include "effects_fixture.h"

#include <cmath>

#include "effects/flying_chest.h"
#include "effects/flying_chip.h"
#include "engine/draw.h"
#include "engine/maths.h"

namespace {

using sqtest::Rgb;

class FlyingTest : public EffectsTest {
  protected:
    void TearDown() override {
        flyingChips().clear();
        flyingChests().clear();
        EffectsTest::TearDown();
    }
    engine::ImagePtr chipImage = sqtest::solidImage(10, 10, 0xffffffffu);
};

// Quadratic Bezier (1-t)^2 a + 2t(1-t) m + t^2 b, gathered into powers of t.
float curve(float a, float m, float b, float t) {
    return (b - 2 * m + a) * t * t + 2 * (m - a) * t + a;
}

TEST_F(FlyingTest, ACountedChipCountsOnlyOnArrival) {
    int counted = 0;
    // Start (100, 600), end (500, 40), control (300, 190), 0.05 per update, no delay; the callback
    // counts arrivals.
    auto flight = CreateFlyingChip(chipImage, TRGB{200, 0, 200}, 100, 600, 500, 40, 300, 190, 0.05f, 0,
                                   [&] { ++counted; });
    for (int frame = 1; frame < 20; ++frame) {
        setClock(1000 + frame * 16);
        UpdateFlyingChips();
        ASSERT_EQ(counted, 0) << "frame " << frame;
        // At frame 10 the raw progress is 0.5, and the curve parameter is its eased value sin(45
        // deg).
        if (frame == 10) {
            const float t = static_cast<float>(engine::sinDeg(45));
            EXPECT_NEAR(flight->x, curve(100, 300, 500, t), 1e-3);
            EXPECT_NEAR(flight->y, curve(600, 190, 40, t), 1e-3);
        }
    }
    EXPECT_TRUE(flyingChips().contains(flight));
    // The 20th update reaches progress 1. The callback runs once, the chip leaves the list and it
    // sits exactly on its end point.
    UpdateFlyingChips();
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(flyingChips().contains(flight));
    EXPECT_NEAR(flight->x, 500, 1e-3);
    EXPECT_NEAR(flight->y, 40, 1e-3);
    // destroy after arrival does not run the callback again.
    flight->destroy();
    EXPECT_EQ(counted, 1) << "never counted twice";
}

TEST_F(FlyingTest, AFallingChipIsNeverCounted) {
    auto flight = CreateFallingChip(chipImage, TRGB{0, 200, 0}, 300, 300, 350, 325, 260, 0.1f);
    // endMe 1 marks a chip with no callback. Its end y becomes 800 instead of the 325 passed, and
    // 11 steps of 0.1 carry it past progress 1.
    EXPECT_EQ(flight->endMe, 1);
    EXPECT_EQ(flight->y2, 800);
    for (int frame = 0; frame < 11; ++frame)
        UpdateFlyingChips();
    EXPECT_TRUE(flyingChips().empty());
    EXPECT_NEAR(flight->y, 800, 1e-3);
}

TEST_F(FlyingTest, ADelayedChipWaitsAndItsSparksComeEvery50Ms) {
    auto flight =
        CreateFlyingChip(chipImage, TRGB{200, 0, 200}, 100, 600, 500, 40, 300, 190, 0.01f, 100, [] {});
    // Delay 100 from a start at 1000: at 1099 the chip has not moved and no spark exists.
    setClock(1099);
    UpdateFlyingChips();
    EXPECT_EQ(flight->p, 0);
    EXPECT_EQ(defaultParticles()->count(), 0);

    setClock(1100);
    UpdateFlyingChips();
    EXPECT_GT(flight->p, 0);
    const int firstBatch = defaultParticles()->count();
    // The first moving update emits one or two sparks of kind 2 near the chip's start.
    EXPECT_TRUE(firstBatch == 1 || firstBatch == 2);
    for (const auto& spark : defaultParticles()->members()) {
        EXPECT_EQ(spark->n, 2);
        // Each spark is either in the chip's colour or has green 255.
        EXPECT_TRUE((spark->rgb.r == 200 && spark->rgb.g == 0) || spark->rgb.g == 255);
        EXPECT_TRUE(std::fabs(spark->x1 - 100) <= 5 && std::fabs(spark->my - 600) <= 5) << "around the chip";
        EXPECT_TRUE(spark->startS == 0.5f && spark->ds == 1.0f && spark->lifeTime == 1000);
        // Spark spin is a whole multiple of 90 degrees.
        EXPECT_EQ(std::fmod(std::fabs(spark->dr), 90.0f), 0);
    }
    setClock(1150);
    UpdateFlyingChips();
    // A new batch needs more than 50 ms since the last one: 1150 adds none, 1151 does.
    EXPECT_EQ(defaultParticles()->count(), firstBatch) << "not before 50 ms have passed";
    setClock(1151);
    UpdateFlyingChips();
    EXPECT_GT(defaultParticles()->count(), firstBatch);
}

TEST_F(FlyingTest, TheArrivalMayEmptyTheListItIsWalkedFrom) {
    auto other = CreateFlyingChip(chipImage, TRGB{}, 10, 10, 20, 20, 15, 15, 0.5f, 0, [] {});
    // This chip finishes on its first step and its callback clears the list mid-walk; the walk
    // still completes and the list ends empty.
    CreateFlyingChip(chipImage, TRGB{}, 10, 10, 20, 20, 15, 15, 1.0f, 0, [] { flyingChips().clear(); });
    UpdateFlyingChips();
    EXPECT_TRUE(flyingChips().empty());
}

TEST_F(FlyingTest, AFlyingChipTurnsOnceOverItsFlight) {
    engine::midHandleImage(chipImage);
    // With all three points alike the chip stays put. One update of 0.25 turns it a quarter, 90
    // degrees, and that rotation is left on the engine after drawing.
    auto flight = CreateFlyingChip(chipImage, TRGB{}, 100, 100, 100, 100, 100, 100, 0.25f, 0, [] {});
    UpdateFlyingChips();
    engine::setBlend(engine::BLEND_LIGHT);
    drawFrameAt(1000, [] {
        engine::setRotation(0);
        DrawFlyingChips();
    });
    EXPECT_NEAR(engine::getRotation(), 90, 1e-4);
    EXPECT_EQ(engine::getBlend(), engine::BLEND_ALPHA);
    EXPECT_EQ(pixel(100, 100), Rgb(255, 255, 255));
}

TEST_F(FlyingTest, AChestIsThrownUpAndFallsOffTheScreen) {
    int left = 0, right = 0;
    for (int i = 0; i < 100; ++i) {
        auto chest = CreateFlyingChest(chipImage, 300, 400);
        // Each throw starts with upward speed 5, no spin and a sideways speed of 1 to under 2 in
        // either direction; over 100 throws, each direction must appear more than 20 times.
        EXPECT_EQ(chest->vy, -5);
        EXPECT_EQ(chest->rot, 0);
        EXPECT_TRUE(std::fabs(chest->vx) >= 1 && std::fabs(chest->vx) < 2) << chest->vx;
        (chest->vx < 0 ? left : right)++;
    }
    EXPECT_TRUE(left > 20 && right > 20);
    flyingChests().clear();

    auto chest = CreateFlyingChest(chipImage, 300, 400);
    const float vx = chest->vx;
    // One update moves x by vx and y by vy to 395, adds 0.2 gravity to vy and turns the chest 1
    // degree.
    chest->update();
    EXPECT_FLOAT_EQ(chest->x, 300 + vx);
    EXPECT_FLOAT_EQ(chest->y, 395);
    EXPECT_FLOAT_EQ(chest->vy, -4.8f);
    EXPECT_FLOAT_EQ(chest->rot, 1);
    int frames = 1;
    // The frame cap ends the loop even if the chest never leaves the list; vy must never exceed 5.
    while (flyingChests().contains(chest) && frames < 1000) {
        UpdateDrawFlyingChests();
        ++frames;
        ASSERT_LE(chest->vy, 5.0f);
    }
    // The chest leaves the list only once it is below y 800, within 200 frames.
    EXPECT_GT(chest->y, 800);
    EXPECT_LT(frames, 200);
    EXPECT_EQ(chest->vy, 5.0f) << "falls at its top speed in the end";
}

} // namespace
