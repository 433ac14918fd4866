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

// A line of small camels and riders walking along a far ridge.
void paintCaravan(Canvas& canvas, const Ridge& ridge, double x, int count, uint64_t seed);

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
