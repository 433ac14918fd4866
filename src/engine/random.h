#pragma once

namespace engine {

// The game's Park-Miller generator (multiplier 48271, Schrage's method): a seeded run replays exactly.
void seedRandom(int seed);
int randomSeed();

// min + (max - min) * r, r in [0, 1).
double randFloat(double min = 0.0, double max = 1.0);

// A whole number from min to max inclusive.
int randInt(int min, int max);

} // namespace engine
