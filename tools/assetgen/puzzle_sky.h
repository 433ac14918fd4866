#pragma once
#include "canvas.h"
#include "style.h"

#include <cstdint>

// Things of the puzzle pictures' skies: birds, falling stars, the Milky Way and a crescent moon.

// Falling stars streaking across the upper sky.
void paintShootingStars(Canvas& canvas, int count, uint64_t seed);

// The band of the Milky Way across the night sky from one point to another.
void paintMilkyWay(Canvas& canvas, Pt from, Pt to, uint64_t seed);

// A thin crescent moon in its own soft light.
void paintCrescentMoon(cairo_t* cr, double x, double y, double radius);

// Birds in flight, small v-shapes scattered over a band of the sky.
void paintBirds(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Colour colour,
                uint64_t seed);
