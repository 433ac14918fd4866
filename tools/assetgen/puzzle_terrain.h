#pragma once
#include "canvas.h"
#include "story_props.h"
#include "style.h"

#include <cstdint>
#include <vector>

// The painted surface of open ground in the puzzle pictures: broad patches of
// light and shade, as under passing clouds, and brush strokes in tones of the
// ground that grow toward the viewer. A bare field of one colour would cut
// into tiles no player can tell apart.

struct TerrainLook {
    Colour light, shade;
    int patches = 14;           // broad soft patches of light or shade
    double patchAlpha = 0.32;   // how strongly they show
    double strokeDensity = 1.4; // strokes per 100 square pixels
    double strokeLength = 14;   // at the near edge; a third of it at the far edge
    double strokeAngle = 0;     // radians, 0 lies level; strokes sway around it
    double strokeAlpha = 0.6;
};

// The area below a ridge line down to the foot of a width x height picture.
std::vector<Pt> belowRidge(const Ridge& ridge, double width, double height);

// Paints the look onto the area, farther (higher) parts finer than nearer ones.
void paintTerrain(Canvas& canvas, const std::vector<Pt>& area, const TerrainLook& look, uint64_t seed);
// The same below a ridge line.
void paintTerrain(Canvas& canvas, const Ridge& ridge, const TerrainLook& look, uint64_t seed);
