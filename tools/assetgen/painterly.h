#pragma once
#include "canvas.h"
#include "style.h"

#include <cstdint>

// Finishing passes that turn clean vector scenery into a painting: brush
// strokes and grain for texture, light rays, glows and bloom for light, and
// still water mirroring the land.

// Short strokes in the picture's own colours, laid along a gentle flow, so
// flat areas read as painted. Strength 0..1 scales how many and how opaque.
void brushTexture(Canvas& canvas, uint64_t seed, double strength);

// Fine per-pixel grain of the given amplitude (0..1 of full brightness).
void grain(Canvas& canvas, uint64_t seed, double amount);

// Soft radial light added onto whatever is there (a lamp, a sun, a shard).
void glowSpot(cairo_t* cr, double x, double y, double radius, Colour colour, double alpha);

// A sharp four-pointed glint of light.
void starGlint(cairo_t* cr, double x, double y, double radius, double alpha);

// Fan of light shafts from a source, fading with distance.
struct RayStyle {
    int count = 14;
    double length = 600;
    double spread = 2 * 3.14159265358979; // angle the fan covers
    double direction = 0;                 // centre of the fan, radians (0 points right, y grows down)
    double alpha = 0.12;
    double width = 0.06; // angular width of one shaft, radians
};
void lightRays(cairo_t* cr, double x, double y, Colour colour, const RayStyle& style, uint64_t seed);

// Adds a blurred copy of everything brighter than threshold (0..1 luminance).
void bloom(Canvas& canvas, double threshold, int radius, double strength);

// Turns everything below the waterline into still water mirroring what
// stands above it, tinted and crossed by faint ripples.
void mirrorWater(Canvas& canvas, double waterline, Colour tint, uint64_t seed);

// Darkens and cools one horizontal side of the picture, so the story panel
// lying there stands out: side < 0 the left, side > 0 the right.
void calmSide(cairo_t* cr, int width, int height, int side, double strength);
