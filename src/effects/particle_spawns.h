#pragma once
#include "effects/particle.h"

// The named one-particle spawners of the map, the board cells, the pairs puzzle and the main
// menu; each adds one particle to the default list and returns it (none when it was refused).

// A still white sparkle on the map's water, drawn in map coordinates.
ParticlePtr CreateWaterSparkle(float x, float y);
// A fragment falling from a cell: direction -1 drifts left, 0 straight down, 1 right; a flip
// other than 0 mirrors its starting tilt.
ParticlePtr CreatePuff(int kind, float x, float y, int direction, int flip);
// A cyan or magenta glint that swells in and out around a settled puzzle tile.
ParticlePtr CreatePairSparkle(float x, float y);
// Glint k (0 to 4) on the title logo, at its own handle.
ParticlePtr CreateMenuParticle(int k, float x, float y);
