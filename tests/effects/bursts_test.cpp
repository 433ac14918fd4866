/*
 * Checks the particle bursts that the game's spawners create. Each spawner appends particles to
 * the default list, which the tests read back in spawn order. Each particle is compared with the
 * expected blend, start point, end point (x2, y2), control point (mx, my), colour, scale, alpha,
 * rotation, delay and lifetime. The fixture's clock starts at 1000 ms; delays are measured from
 * it, and setClock moves it. Spawners with random parts run many rounds so their ranges are
 * exercised.
 */
#include "effects_fixture.h"

#include <cmath>
#include <functional>
#include <vector>

#include "effects/board_bursts.h"
#include "effects/chip_bursts.h"

namespace {

using BurstTest = EffectsTest;

constexpr float cx = 300, cy = 200;

// Members come back in spawn order, which the ring checks and the white-twin check rely on.
std::vector<ParticlePtr> spawned() {
    return defaultParticles()->members();
}

// Milliseconds until the particle starts, counted from the fixture clock.
int delayOf(const ParticlePtr& p) {
    return p->startTime - engine::millisecs();
}

bool isWhite(const TRGB& c) {
    return c.r == 255 && c.g == 255 && c.b == 255;
}

// Straight distance from start to end; the control point is not counted.
float distance(const ParticlePtr& p) {
    return std::hypot(p->x2 - p->x1, p->y2 - p->y1);
}

bool between(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

// Common to every burst: light blending, at the place asked for, whole-degree turns.
void expectLightAt(const ParticlePtr& p, float x, float y, float spread) {
    EXPECT_EQ(p->blend, engine::BLEND_LIGHT);
    EXPECT_LE(std::fabs(p->x1 - x), spread);
    EXPECT_LE(std::fabs(p->y1 - y), spread);
    // The turn per particle stays within one full turn either way.
    EXPECT_TRUE(between(p->dr, -360, 360));
}

TEST_F(BurstTest, StandardDestroyFlingsTenColouredSparksAndSomeWhiteTwins) {
    int whites = 0;
    for (int round = 0; round < 30; ++round) {
        ClearParticles();
        // The fractions in the position are dropped, so every particle starts exactly on (300,
        // 200).
        spawnStandardDestroy(cx + 0.9f, cy + 0.5f);
        std::vector<ParticlePtr> coloured;
        ParticlePtr last;
        for (const auto& p : spawned()) {
            expectLightAt(p, cx, cy, 0);
            EXPECT_TRUE(p->startA == 1 && p->da == 0 && p->startS == 1 && p->ds == 1.5f && p->startR == 0);
            EXPECT_TRUE(between(delayOf(p), 0, 100));
            EXPECT_EQ(p->lifeTime, 250);
            EXPECT_NEAR(distance(p), 24, 1.5);
            EXPECT_NEAR(std::hypot(p->mx - cx, p->my - cy), 24, 1.5);
            EXPECT_TRUE(p->x2 == std::trunc(p->x2) && p->my == std::trunc(p->my));
            // A white particle repeats the path and turn of the particle spawned just before it,
            // and the test requires such a particle to exist.
            if (isWhite(p->rgb)) {
                ++whites;
                EXPECT_EQ(p->n, 1);
                ASSERT_NE(last, nullptr);
                EXPECT_TRUE(p->x2 == last->x2 && p->y2 == last->y2 && p->mx == last->mx && p->dr == last->dr);
            } else {
                coloured.push_back(p);
                EXPECT_TRUE(p->n == 1 || p->n == 2);
                const TRGB& c = p->rgb;
                EXPECT_TRUE(between(c.r, 200, 250) && c.b == 0 && (c.g == 0 || c.g == c.r));
            }
            last = p;
        }
        EXPECT_EQ(coloured.size(), 10u);
    }
    // 30 rounds of 10 coloured sparks give 300 chances; about one in three is 100, and 60 to 140
    // allows for chance.
    EXPECT_TRUE(between(whites, 60, 140)) << "about one in three: " << whites;
}

TEST_F(BurstTest, ChipBurstsSpawnTheirCountWithTheirLooks) {
    // Each case pairs a spawner with the number of its non-white particles and a check run on
    // every particle it made.
    struct Case {
        const char* name;
        std::function<void()> spawn;
        int count;
        std::function<void(const ParticlePtr&)> check;
    } cases[] = {
        {"bomb destroy", [] { spawnBombDestroy(cx + 0.7f, cy); }, 1,
         [](const ParticlePtr& p) {
             expectLightAt(p, cx, cy, 0);
             EXPECT_EQ(p->n, 9);
             EXPECT_NEAR(distance(p), 32, 1.5);
             // The control point lies halfway between the start and end x.
             EXPECT_FLOAT_EQ(p->mx, (p->x1 + p->x2) / 2);
             const TRGB& c = p->rgb;
             EXPECT_TRUE(between(c.b, 150, 255) && ((c.r == 0 && c.g == c.b) || (c.g == 0 && c.r == c.b)));
             EXPECT_TRUE(p->startS == 2 && p->ds == 3 && p->startA == 1 && p->da == 0);
             EXPECT_TRUE(between(delayOf(p), 0, 500));
             EXPECT_EQ(p->lifeTime, 500);
         }},
        {"line destroy", [] { spawnLineDestroy(cx, cy); }, 10,
         [](const ParticlePtr& p) {
             expectLightAt(p, cx, cy, 0);
             EXPECT_EQ(p->n, 1);
             EXPECT_EQ(p->y2, cy);
             // Line sparks stay on the cell's row and end at most 24 pixels to either side.
             EXPECT_LE(std::fabs(p->x2 - cx), 24);
             EXPECT_TRUE(isWhite(p->rgb) ||
                         (between(p->rgb.r, 200, 250) && p->rgb.g == 0 && p->rgb.b == p->rgb.r));
             EXPECT_TRUE(p->startS == 1 && p->ds == 1 && p->startR == 0 && p->dr == 360);
             EXPECT_TRUE(between(delayOf(p), 0, 300));
             EXPECT_EQ(p->lifeTime, 400);
         }},
        {"bomb pulse", [] { spawnBombPulse(cx, cy); }, 4,
         [](const ParticlePtr& p) {
             expectLightAt(p, cx, cy, 12);
             EXPECT_TRUE(std::fabs(p->x2 - cx) <= 12 && std::fabs(p->my - cy) <= 12);
             EXPECT_EQ(p->n, 4);
             EXPECT_TRUE(p->rgb.r == 250 && p->rgb.g == 0 && p->rgb.b == 255);
             EXPECT_TRUE(p->startS == 2 && p->ds == 3 && p->startA == 1 && p->da == 0);
             EXPECT_TRUE(between(delayOf(p), 0, 500));
             EXPECT_TRUE(between(p->lifeTime, 240, 500));
         }},
        {"lightning pulse", [] { spawnLightPulse(cx, cy); }, 2,
         [](const ParticlePtr& p) {
             expectLightAt(p, cx, cy, 5);
             EXPECT_TRUE(std::fabs(p->y2 - cy) <= 5 && std::fabs(p->mx - cx) <= 5);
             EXPECT_EQ(p->n, 4);
             // Two colours only: 250, 0, 0 or 250, 120, 30.
             EXPECT_TRUE(p->rgb.r == 250 && p->rgb.b == (p->rgb.g == 0 ? 0 : 30) &&
                         (p->rgb.g == 0 || p->rgb.g == 120));
             EXPECT_TRUE(p->startS == 0.5f && p->ds == 1);
             EXPECT_TRUE(between(p->lifeTime, 240, 500));
         }},
        {"line preview", [] { spawnLinePreview(cx, cy); }, 1,
         [](const ParticlePtr& p) {
             expectLightAt(p, cx, cy, 24);
             EXPECT_TRUE(std::fabs(p->x2 - cx) <= 24 && std::fabs(p->my - cy) <= 24);
             EXPECT_TRUE(p->n == 1 && p->rgb.r == 250 && p->rgb.g == 0 && p->rgb.b == 255);
             // Previews start at once, with no delay.
             EXPECT_EQ(delayOf(p), 0);
         }},
        {"chip kind preview", [] { spawnChipTypePreview(cx, cy); }, 4,
         [](const ParticlePtr& p) {
             expectLightAt(p, cx, cy, 24);
             EXPECT_EQ(p->n, 1);
             EXPECT_EQ(delayOf(p), 0);
         }},
        {"board bomb trail", [] { spawnBombTrail(cx, cy); }, 9,
         [](const ParticlePtr& p) {
             expectLightAt(p, cx, cy, 10);
             EXPECT_EQ(p->n, 1);
             EXPECT_TRUE(p->rgb.r == 255 && p->rgb.b == 0);
             EXPECT_TRUE(p->startS == 0.5f && p->ds == 2 && p->startA == 1 && p->da == 0);
             EXPECT_TRUE(between(delayOf(p), 0, 20));
             EXPECT_EQ(p->lifeTime, 500);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 20; ++round) {
            ClearParticles();
            c.spawn();
            auto all = spawned();
            int plain = 0;
            for (const auto& p : all) {
                c.check(p);
                // Only non-white particles are counted, so white extras do not change the count.
                plain += !isWhite(p->rgb);
            }
            // Over 20 rounds per spawner, the count of plain particles must never vary.
            EXPECT_EQ(plain, c.count);
        }
    }
}

TEST_F(BurstTest, LightningDestroyMakesOneSparkAtMostEvery50Ms) {
    // Traced: at the starting clock of 1000 the spawn succeeds and sets next to 1050. At 1049 it
    // is refused, and at 1050 it spawns again.
    int next = 0;
    EXPECT_TRUE(spawnLightDestroy(cx, cy, next));
    EXPECT_EQ(next, 1050);
    setClock(1049);
    EXPECT_FALSE(spawnLightDestroy(cx, cy, next));
    setClock(1050);
    EXPECT_TRUE(spawnLightDestroy(cx, cy, next));
    ASSERT_EQ(defaultParticles()->count(), 2);
    int startTime = 1000;
    for (const auto& p : spawned()) {
        // Each spark starts at the clock time of its own spawn, 1000 and then 1050.
        EXPECT_EQ(p->startTime, startTime) << "no delay";
        startTime += 50;
        expectLightAt(p, cx, cy, 0);
        EXPECT_EQ(p->n, 9);
        EXPECT_NEAR(distance(p), 16, 1.5);
        EXPECT_TRUE(p->rgb.r == 250 && p->rgb.b == 0 && (p->rgb.g == 0 || p->rgb.g == 120));
        EXPECT_EQ(p->lifeTime, 500);
        EXPECT_TRUE(p->startS == 2 && p->ds == 3);
    }
}

// The two orange rings every cell bomb and lightning strike opens with.
void expectFlameRings(const std::vector<ParticlePtr>& all) {
    // The ASSERT comes before indexing, so fewer than two particles fails here instead of reading
    // past the list.
    ASSERT_GE(all.size(), 2u);
    const float scales[2][2] = {{0.2f, 1.0f}, {0.1f, 2.0f}};
    const int lives[2] = {1000, 2000};
    for (int i = 0; i < 2; ++i) {
        const auto& ring = all[i];
        EXPECT_EQ(ring->n, 3);
        EXPECT_TRUE(ring->x1 == cx && ring->x2 == cx && ring->mx == cx && ring->y2 == cy);
        EXPECT_TRUE(ring->rgb.r == 250 && ring->rgb.g == 100 && ring->rgb.b == 50);
        EXPECT_TRUE(ring->startA == 1 && ring->da == 0 && ring->startR == 0 && ring->dr == 0);
        EXPECT_FLOAT_EQ(ring->startS, scales[i][0]);
        EXPECT_FLOAT_EQ(ring->ds, scales[i][1]);
        EXPECT_EQ(delayOf(ring), 0);
        EXPECT_EQ(ring->lifeTime, lives[i]);
    }
}

TEST_F(BurstTest, CellBombOpensTwoRingsAnd128SparksAllAround) {
    spawnBombBlast(cx, cy);
    auto all = spawned();
    // Two rings and 128 sparks.
    ASSERT_EQ(all.size(), 130u);
    expectFlameRings(all);
    int left = 0, up = 0;
    for (size_t i = 2; i < all.size(); ++i) {
        const auto& p = all[i];
        expectLightAt(p, cx, cy, 0);
        EXPECT_EQ(p->n, 9);
        EXPECT_TRUE(p->mx == cx && p->my == cy) << "control point on the cell";
        // The distance must be from 120 to 170, with a tenth of a pixel allowed for float
        // rounding.
        EXPECT_TRUE(between(distance(p), 119.9f, 170.1f)) << distance(p);
        const TRGB& c = p->rgb;
        EXPECT_TRUE(between(c.b, 200, 250) && ((c.r == 0 && c.g == c.b) || (c.g == 0 && c.r == c.b)));
        EXPECT_TRUE(p->startA == 0 && p->deadAlpha == 1.0f && p->startS == 0.2f && p->ds == 2.0f);
        EXPECT_TRUE(between(delayOf(p), 0, 100));
        EXPECT_EQ(p->lifeTime, 1200);
        // These count sparks ending over 50 pixels left of or above the cell; with 128 spread
        // around, over 20 of each are required.
        left += p->x2 < cx - 50;
        up += p->y2 < cy - 50;
    }
    EXPECT_TRUE(left > 20 && up > 20) << "every direction";
}

TEST_F(BurstTest, LightningStrikeSendsSparksAlongTheAxesAndDropsLifelessOnes) {
    spawnLightningBlast(cx, cy);
    auto all = spawned();
    ASSERT_EQ(all.size(), 130u);
    expectFlameRings(all);
    int lifeless = 0;
    for (size_t i = 2; i < all.size(); ++i) {
        const auto& p = all[i];
        expectLightAt(p, cx, cy, 0);
        EXPECT_EQ(p->n, 9);
        EXPECT_TRUE(p->x2 == cx || p->y2 == cy) << "along an axis";
        EXPECT_TRUE(between(distance(p), 120, 170));
        const int v = static_cast<int>(p->rgb.r);
        EXPECT_TRUE(between(v, 200, 250));
        // Two colour families come from one value v: for v = 210, either 210, 210, 0 or 210, 105,
        // 70, with the half and third cut down by integer division.
        EXPECT_TRUE((p->rgb.g == v && p->rgb.b == 0) || (p->rgb.g == v / 2 && p->rgb.b == v / 3));
        EXPECT_TRUE(p->startA == 0 && p->deadAlpha == 1.0f && p->startS == 0.5f && p->ds == 1.5f);
        EXPECT_TRUE(between(delayOf(p), 0, 250));
        EXPECT_TRUE(between(p->lifeTime, -500, 500));
        // Lifetimes may be zero or negative; such sparks are counted here.
        lifeless += p->lifeTime <= 0;
    }
    ASSERT_GT(lifeless, 20);
    // At 1300 every spark's delay, at most 250 after the 1000 start, has passed. After one update,
    // exactly the lifeless ones must be gone.
    setClock(1300);
    UpdateDrawParticles();
    EXPECT_EQ(defaultParticles()->count(), 130 - lifeless);
}

TEST_F(BurstTest, BigBombAndPowerUpFlashesScaleAsListed) {
    struct Case {
        const char* name;
        std::function<void()> spawn;
        std::vector<std::array<float, 5>> rings; // r, g, b, start scale, end scale
    } cases[] = {
        {"big bomb",
         [] { spawnBigBombBlast(cx, cy); },
         {{255, 255, 255, 0.2f, 2.0f},
          {250, 255, 255, 0.2f, 3.0f},
          {250, 255, 255, 0.5f, 4.0f},
          {250, 255, 255, 0.25f, 5.0f}}},
        {"power-up",
         [] { spawnPowerUpFlash(cx, cy); },
         {{255, 255, 255, 2.0f, 0.0f}, {255, 255, 255, 1.0f, 0.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearParticles();
        c.spawn();
        auto all = spawned();
        // The spawner must make exactly one particle per listed ring, matched in spawn order.
        ASSERT_EQ(all.size(), c.rings.size());
        for (size_t i = 0; i < all.size(); ++i) {
            const auto& p = all[i];
            const auto& ring = c.rings[i];
            expectLightAt(p, cx, cy, 0);
            EXPECT_EQ(p->n, 3);
            EXPECT_TRUE(p->x2 == cx && p->my == cy);
            EXPECT_TRUE(p->rgb.r == ring[0] && p->rgb.g == ring[1] && p->rgb.b == ring[2]);
            EXPECT_FLOAT_EQ(p->startS, ring[3]);
            EXPECT_FLOAT_EQ(p->ds, ring[4]);
            EXPECT_TRUE(p->startA == 1 && p->da == 0 && p->startR == 0 && p->dr == 0);
            EXPECT_GT(p->lifeTime, 0);
        }
    }
}

} // namespace
