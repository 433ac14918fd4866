/*
 * Checks the ready-made particle spawners by calling each one many times and asserting the fields
 * of every particle it makes: kind, curve points, colour, alpha, scale and spin, blend, start
 * delay and life. Random parts are checked against their ranges and, over 300 samples, for spread.
 * The fixed seed only makes failures repeatable. Counts on the default list confirm that spawned
 * particles join it.
 */
#include "effects_fixture.h"

#include <cmath>
#include <set>
#include <vector>

#include "effects/particle_spawns.h"

namespace {

using SpawnTest = EffectsTest;

constexpr int samples = 300;

// Start time minus the clock. The clock does not move in these tests, so this is the delay chosen
// at creation.
int delayOf(const ParticlePtr& p) {
    return p->startTime - engine::millisecs();
}

bool isWhite(const TRGB& c) {
    return c.r == 255 && c.g == 255 && c.b == 255;
}

TEST_F(SpawnTest, WaterSparkleStandsStillOnTheMapAndFades) {
    std::set<int> delays;
    for (int i = 0; i < samples; ++i) {
        auto p = CreateWaterSparkle(300, 200);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->n, 5);
        EXPECT_TRUE(p->x1 == 300 && p->x2 == 300 && p->mx == 300 && p->y1 == 200 && p->y2 == 200 &&
                    p->my == 200);
        EXPECT_TRUE(isWhite(p->rgb));
        EXPECT_TRUE(p->startA == 1 && p->da == 0 && p->startS == 0.5f && p->ds == 0 && p->startR == 0);
        // Spin is a whole number from 90 to 180.
        EXPECT_TRUE(p->dr >= 90 && p->dr <= 180 && p->dr == std::floor(p->dr)) << p->dr;
        EXPECT_EQ(p->blend, engine::BLEND_LIGHT);
        EXPECT_GE(delayOf(p), 1);
        EXPECT_LE(delayOf(p), 600);
        delays.insert(delayOf(p));
        EXPECT_EQ(p->lifeTime, 1000);
        EXPECT_EQ(p->toMap, 1);
        EXPECT_EQ(p->deadAlpha, 0);
    }
    // More than 100 distinct delays out of 300 show that each sparkle draws its own delay.
    EXPECT_GT(delays.size(), 100u) << "delays are drawn afresh";
    EXPECT_EQ(defaultParticles()->count(), samples);
    EXPECT_EQ(CreateWaterSparkle(0, 0), nullptr) << "refused like any particle at (0, 0)";
}

TEST_F(SpawnTest, PuffFallsToTheSideItIsSent) {
    struct Case {
        int direction, flip;
        int minDx, maxDx;
        float startR;
    } cases[] = {{-1, 0, -30, -15, 45}, {0, 1, -10, 10, -45}, {1, 0, 15, 30, 45}, {1, 7, 15, 30, -45}};
    for (const auto& c : cases) {
        std::set<int> ends;
        for (int i = 0; i < samples; ++i) {
            // Fractional start coordinates are truncated: 200.9 to 200 and 150.6 to 150.
            auto p = CreatePuff(13, 200.9f, 150.6f, c.direction, c.flip);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->n, 13);
            EXPECT_EQ(p->x1, 200);
            EXPECT_EQ(p->y1, 150);
            const int dx = static_cast<int>(p->x2) - 200;
            EXPECT_TRUE(dx >= c.minDx && dx <= c.maxDx) << "direction " << c.direction << ": " << dx;
            ends.insert(dx);
            // The end lies 50 to 80 pixels below the start.
            EXPECT_TRUE(p->y2 >= 200 && p->y2 <= 230) << p->y2;
            // The control point takes the end's x and the start's y, so the fall bends outward
            // first.
            EXPECT_EQ(p->mx, p->x2);
            EXPECT_EQ(p->my, 150);
            EXPECT_EQ(p->startR, c.startR);
            EXPECT_TRUE(p->dr >= -100 && p->dr <= 100);
            EXPECT_TRUE(p->startA == 1 && p->da == 0 && p->startS == 1 && p->ds == 1 && isWhite(p->rgb));
            EXPECT_EQ(p->blend, engine::BLEND_ALPHA);
            EXPECT_TRUE(delayOf(p) >= 0 && delayOf(p) <= 250);
            EXPECT_EQ(p->lifeTime, 1000);
        }
        EXPECT_GT(ends.size(), 5u);
    }
}

TEST_F(SpawnTest, PairSparkleGlintsCyanOrMagentaAndSwells) {
    int cyan = 0, magenta = 0;
    for (int i = 0; i < samples; ++i) {
        auto p = CreatePairSparkle(400.7f, 300.2f);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->n, 2);
        EXPECT_TRUE(p->x1 == 400 && p->y1 == 300);
        EXPECT_TRUE(std::fabs(p->x2 - 400) <= 15 && std::fabs(p->y2 - 300) <= 15);
        // The control point is the integer midpoint of the truncated start and end.
        EXPECT_EQ(p->mx, static_cast<float>((400 + static_cast<int>(p->x2)) / 2));
        EXPECT_EQ(p->my, static_cast<float>((300 + static_cast<int>(p->y2)) / 2));
        const bool isCyan = p->rgb.g == 255 && p->rgb.b == 255 && p->rgb.r <= 60;
        const bool isMagenta = p->rgb.r == 255 && p->rgb.b == 255 && p->rgb.g <= 60;
        EXPECT_TRUE(isCyan || isMagenta);
        cyan += isCyan;
        magenta += isMagenta;
        // The sparkle starts transparent and uses deadAlpha 1, so its alpha rises to full at
        // mid-life and falls back.
        EXPECT_TRUE(p->startA == 0 && p->deadAlpha == 1.0f);
        EXPECT_TRUE(p->startS == 0.5f && p->ds == 0.7f && p->startR == 0 && p->dr == 0);
        EXPECT_EQ(p->blend, engine::BLEND_LIGHT);
        EXPECT_TRUE(delayOf(p) >= 0 && delayOf(p) <= 2000);
        EXPECT_EQ(p->lifeTime, 2000);
    }
    EXPECT_GT(cyan, 100);
    EXPECT_GT(magenta, 100);
}

TEST_F(SpawnTest, MenuParticleUsesGlintKAndSwellsAtOnce) {
    for (int k = 0; k < 5; ++k) {
        // Glint k uses kind 22 + k and starts at once; only k from 0 to 4 is accepted, and other
        // values return null without adding to the list.
        auto p = CreateMenuParticle(k, 333, 78);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->n, 22 + k);
        EXPECT_TRUE(p->x1 == 333 && p->x2 == 333 && p->mx == 333 && p->y2 == 78);
        EXPECT_TRUE(p->startA == 0 && p->deadAlpha == 1.0f && p->startS == 0 && p->ds == 1 && p->dr == 0);
        EXPECT_EQ(delayOf(p), 0);
        EXPECT_EQ(p->lifeTime, 1000);
        EXPECT_EQ(p->blend, engine::BLEND_LIGHT);
    }
    EXPECT_EQ(CreateMenuParticle(5, 333, 78), nullptr);
    EXPECT_EQ(CreateMenuParticle(-1, 333, 78), nullptr);
    EXPECT_EQ(defaultParticles()->count(), 5);
}

} // namespace
