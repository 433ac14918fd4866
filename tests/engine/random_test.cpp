/*
 * Checks the engine's random numbers against a plain 64-bit Park-Miller reference: the seeding
 * rule, the two-step float draw and the range helpers built on it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/random.h"

namespace {

// Reference Park-Miller step computed with 64-bit arithmetic, independent of Schrage's method.
int64_t referenceStep(int64_t s) {
    return (s * 48271) % 2147483647;
}

double referenceFloat(int64_t& s) {
    int64_t s1 = s = referenceStep(s);
    int64_t s2 = s = referenceStep(s);
    // Both steps are masked to 29 bits. The second, scaled by 2^-27, adds less than 4, so the sum
    // stays under 2^29 and the result lies in [0, 1).
    return ((s1 & 0x1ffffffc) + (s2 & 0x1ffffff8) / 134217728.0) / 536870912.0;
}

TEST(Random, SeedingRule) {
    // Seeds keep their low 31 bits. 0 and 0x7fffffff, which Park-Miller cannot use, become 0x1234,
    // and so does -1.
    struct Case {
        int seed;
        int state;
    } cases[] = {{0, 0x1234}, {0x7fffffff, 0x1234}, {-1, 0x1234},
                 {1, 1},      {12345, 12345},       {static_cast<int>(0x80000005u), 5}};
    for (const auto& c : cases) {
        engine::seedRandom(c.seed);
        EXPECT_EQ(engine::randomSeed(), c.state) << "seed " << c.seed;
    }
}

TEST(Random, FloatDrawsMatchTheDefinition) {
    for (int seed : {1, 0x1234, 987654321, 2147483646}) {
        engine::seedRandom(seed);
        int64_t s = engine::randomSeed();
        for (int i = 0; i < 1000; ++i) {
            double expected = referenceFloat(s);
            double got = engine::randFloat();
            ASSERT_DOUBLE_EQ(got, expected) << "seed " << seed << " draw " << i;
            ASSERT_GE(got, 0.0);
            ASSERT_LT(got, 1.0);
        }
    }
}

TEST(Random, FloatRangeAndIntegerRange) {
    engine::seedRandom(42);
    int64_t s = 42;
    for (int i = 0; i < 200; ++i) {
        double r = referenceFloat(s);
        // Each ranged call takes one float draw, two steps; randInt(3, 9) spans 7 values, so 7 * r
        // truncates to 0..6.
        EXPECT_DOUBLE_EQ(engine::randFloat(-2.0, 6.0), -2.0 + 8.0 * r);
        r = referenceFloat(s);
        EXPECT_EQ(engine::randInt(3, 9), 3 + static_cast<int>(7 * r));
    }
}

TEST(Random, IntegerRangeReachesBothEnds) {
    engine::seedRandom(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 5000; ++i) {
        int v = engine::randInt(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        sawMin |= v == 1;
        sawMax |= v == 6;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(engine::randInt(5, 5), 5);
}

} // namespace
