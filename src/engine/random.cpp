/*
 * One global Park-Miller generator: seedRandom sets its state, step advances it, and randFloat and
 * randInt draw from it, so each draw depends on every draw since the last seed.
 */
#include "engine/random.h"

#include <cstdint>

namespace engine {

namespace {
constexpr int32_t kModulus = 2147483647; // 2^31 - 1
constexpr int32_t kMultiplier = 48271;
constexpr int32_t kQuotient = kModulus / kMultiplier;  // 44488
constexpr int32_t kRemainder = kModulus % kMultiplier; // 3399
constexpr int32_t kDefaultSeed = 0x1234;

int32_t state = kDefaultSeed;

// One Park-Miller step by Schrage's method, which never overflows 32 bits.
int32_t step() {
    int32_t hi = state / kQuotient;
    int32_t lo = state % kQuotient;
    int32_t next = kMultiplier * lo - kRemainder * hi;
    if (next <= 0) next += kModulus;
    state = next;
    return state;
}
} // namespace

void seedRandom(int seed) {
    // The seed is masked to 31 bits. 0 and the modulus would make step return the modulus forever,
    // so they fall back to the default seed. Example: seed -1 masks to 2147483647, the modulus.
    int32_t s = static_cast<int32_t>(static_cast<uint32_t>(seed) & 0x7fffffffu);
    if (s == 0 || s == kModulus) s = kDefaultSeed;
    state = s;
}

int randomSeed() {
    return state;
}

double randFloat(double min, double max) {
    int32_t s1 = step();
    int32_t s2 = step();
    // Two steps go into one value. The largest masked values give (536870908 + 536870904 / 2^27) /
    // 2^29, just under 1, so r stays in [0, 1).
    double r = ((s1 & 0x1ffffffc) + (s2 & 0x1ffffff8) / 134217728.0) / 536870912.0;
    return min + (max - min) * r;
}

int randInt(int min, int max) {
    double r = randFloat();
    // The count max - min + 1 is formed in double, so it cannot overflow int. Example: randInt(1,
    // 6) with r = 0.99 gives 1 + int(5.94) = 6.
    return min + static_cast<int>((static_cast<double>(max) - min + 1.0) * r);
}

} // namespace engine
