#pragma once
#include "canvas.h"
#include "scenery.h"
#include "story_props.h"

#include <cstdint>
#include <vector>

// Small things the puzzle pictures scatter over their lands, so that every
// tile of a picture holds a detail of its own.

// A region's level-background style with its sun (radius 0: none) moved to a place in the picture.
SceneStyle puzzleStyle(int stage, uint64_t seed, Pt sun, double sunRadius);

// Rows of round bushes following a ridge from x 0 to the right edge, a little below its line.
void paintHedgerows(Canvas& canvas, const Ridge& ridge, double depth, int count, Colour body, Colour rim,
                    uint64_t seed);

// Toadstools with spotted caps standing in the grass along a ridge.
void paintMushrooms(Canvas& canvas, const Ridge& ridge, double x0, double x1, int count, Colour cap,
                    uint64_t seed);

// Lily pads and a few flowers floating on water between two heights.
void paintLilyPads(Canvas& canvas, double top, double bottom, int count, uint64_t seed);

// A range of snowy peaks with their foot at the given height.
void paintSnowPeaks(Canvas& canvas, double foot, Colour rock, Colour snow, uint64_t seed);

// Dark pines standing between two x from a ridge line to depth below it, larger
// the lower they stand, rimmed on their lit side.
void paintPines(Canvas& canvas, const Ridge& ridge, double x0, double x1, double depth, int count,
                Colour body, Colour rim, uint64_t seed);

// A line of small camels and riders walking along a far ridge.
void paintCaravan(Canvas& canvas, const Ridge& ridge, double x, int count, uint64_t seed);

// A pool of an oasis, mirroring the warm sky, with a rim of wet sand.
void paintOasis(cairo_t* cr, double x, double y, double width, Colour sky);

// Stumps of old columns half sunk in the sand of a dune, at the given x.
void paintBuriedColumns(cairo_t* cr, const Ridge& ridge, const std::vector<double>& xs,
                        const TreeLight& light);

// Wind ripples across the sand below a ridge line, lit along their crests.
void paintSandRipples(Canvas& canvas, const Ridge& ridge, Colour light, uint64_t seed);

// Cracked flagstones of an old floor below a ridge line.
void paintFloorTiles(Canvas& canvas, const Ridge& ridge, Colour stone, Colour rim, uint64_t seed);

// Stalactites hanging from the top edge between two x, with wet glints.
void paintStalactites(Canvas& canvas, double x0, double x1, int count, Colour body, Colour glint,
                      uint64_t seed);

// A path winding toward the viewer through the given points (far first), widening
// from a track to nearWidth, with pebbles along it.
void paintPath(Canvas& canvas, const std::vector<Pt>& course, double nearWidth, Colour dirt, Colour rim,
               uint64_t seed);

// Sheep grazing on a hillside below a ridge line between two x.
void paintSheep(cairo_t* cr, const Ridge& ridge, double x0, double x1, int count, Colour wool, uint64_t seed);

// A rail fence of posts and two rails following a ridge between two x.
void paintFence(cairo_t* cr, const Ridge& ridge, double x0, double x1, Colour wood, Colour rim);

// A small rowing boat lying on the water, its bow to the left.
void paintBoat(cairo_t* cr, double x, double waterline, double length, Colour body, Colour rim);

// A palm with a leaning trunk and a crown of drooping fronds.
void paintPalm(cairo_t* cr, double x, double ground, double height, double lean, Colour body, Colour rim,
               uint64_t seed);

// Ivy climbing a column or wall from bottom to top around x, spreading width wide.
void paintIvy(cairo_t* cr, double x, double bottom, double top, double width, Colour leaf, uint64_t seed);

// Birds in flight, small v-shapes scattered over a band of the sky.
void paintBirds(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Colour colour,
                uint64_t seed);

// Loose boulders strewn over a slope (a polygon), smaller toward its top.
void paintScree(cairo_t* cr, const std::vector<Pt>& slope, int count, const TreeLight& light, uint64_t seed);

// Sharp crags of dark rock rising from a ridge, rimmed by the light.
void paintCrags(cairo_t* cr, const Ridge& ridge, double x0, double x1, int count, double height,
                const TreeLight& light, uint64_t seed);

// Clusters of crystals hanging from a cave's roof, each from its root at (x, top).
struct HangingCrystal {
    double x, top, length;
    Colour colour;
};
void paintHangingCrystals(Canvas& canvas, const std::vector<HangingCrystal>& crystals, uint64_t seed);

// Falling stars streaking across the upper sky.
void paintShootingStars(Canvas& canvas, int count, uint64_t seed);

// The band of the Milky Way across the night sky from one point to another.
void paintMilkyWay(Canvas& canvas, Pt from, Pt to, uint64_t seed);

// A thin crescent moon in its own soft light.
void paintCrescentMoon(cairo_t* cr, double x, double y, double radius);
