#pragma once
#include "canvas.h"
#include "style.h"

#include <cstdint>
#include <vector>

// The things that stand in the story's landscapes: the ground under Orlo's
// feet, grass and flowers, the windmill, trees, cottages, the shards of the
// sun stone and the rest of the quest's landmarks.

// A rolling line of ground: a sum of slow waves around a base height.
struct Ridge {
    double base = 680, amplitude = 30;
    uint64_t seed = 1;
    double slope = 0; // rise per pixel to the right (negative climbs)
    double at(double x) const;
    // Where a figure stands at x: a little into the grass, not on its tips.
    Pt standingAt(double x) const { return {x, at(x) + 14}; }
};

// The near ground: dark land under the ridge, lit along its top edge.
struct GroundStyle {
    Colour land{0.08, 0.06, 0.16};
    Colour rim{1.0, 0.75, 0.5};
    double rimAlpha = 0.6;
};
void paintGround(Canvas& canvas, const Ridge& ridge, const GroundStyle& style);

// Grass blades and flowers along the ridge; open flowers are bright and round,
// closed ones hang as buds.
struct MeadowStyle {
    Colour grass{0.12, 0.14, 0.22};
    Colour grassLight{0.55, 0.45, 0.55};
    std::vector<Colour> flowers{};
    double flowerOpen = 1; // 0 closed buds .. 1 wide open
    int blades = 900;
};
void paintMeadow(Canvas& canvas, const Ridge& ridge, const MeadowStyle& style, uint64_t seed);

// A shard of the sun stone: a broken cut gem in its own glow.
void paintShard(Canvas& canvas, double x, double y, double size, double angle, double glow, uint64_t seed);

// A streak of a shard flying across the sky, from a start to the shard's head.
void paintFallingShard(Canvas& canvas, Pt from, Pt to, double bend, double size, uint64_t seed);

// Soft heaped clouds in a band of the sky, lit on the side facing the light.
struct CloudStyle {
    double top = 60, bottom = 300;
    int count = 8;
    double minWidth = 140, maxWidth = 360;
    Colour shade{0.35, 0.30, 0.50};
    Colour lit{1.0, 0.80, 0.65};
    Pt light{500, 500};
    double alpha = 0.85;
};
void paintClouds(Canvas& canvas, const CloudStyle& style, uint64_t seed);

// A tree: trunk, branches and a crown of leafy clumps, rimmed with light on
// the side toward the light. Old trees stand on spreading roots.
struct TreeShape {
    double trunk = 0.05; // trunk width at the foot, of the height
    double crownWidth = 0.3, crownHeight = 0.2, crownAt = 0.68;
    int clumps = 9;
    bool roots = false;
};
inline constexpr TreeShape roundTree{};
inline constexpr TreeShape oldTree{0.09, 0.38, 0.22, 0.8, 22, true};
struct TreeLight {
    Colour body, rim;
    Pt toLight{-1, -1};
};
void paintTree(cairo_t* cr, double x, double ground, double height, const TreeShape& shape,
               const TreeLight& light, uint64_t seed);

// Reeds and bulrushes along a shore line.
void paintReeds(cairo_t* cr, const Ridge& shore, double x0, double x1, int count, Colour colour,
                uint64_t seed);

// Boulders half sunk in the ground, their faces lit from one side.
void paintRocks(cairo_t* cr, const Ridge& ridge, double x0, double x1, int count, double size,
                const TreeLight& light, uint64_t seed);

// A cairn of stacked stones, the way-marker of mountain paths.
void paintCairn(cairo_t* cr, double x, double ground, double height, const TreeLight& light);

// Leaves drifting through the air in a band of the picture, some catching the light.
void paintDriftingLeaves(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Colour colour,
                         uint64_t seed);

// Small warm lights of houses scattered in a valley.
void paintVillageLights(cairo_t* cr, double x, double y, double width, int count, uint64_t seed);

// Fireflies or floating motes of light in a band of the picture.
void paintMotes(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Colour colour,
                uint64_t seed);

// Stars over a part of the sky, denser and brighter toward the top.
void paintStarfield(cairo_t* cr, double width, double height, int count, uint64_t seed);

// A vignette darkening the corners of a finished page.
void paintVignette(cairo_t* cr, int width, int height, double strength);
