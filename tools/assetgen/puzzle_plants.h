#pragma once
#include "canvas.h"
#include "story_props.h"
#include "style.h"

#include <cstdint>

// Plants of the puzzle pictures: hedgerows, toadstools, pines, palms, ivy and lily pads.

// Rows of round bushes following a ridge from x 0 to the right edge, a little below its line.
void paintHedgerows(Canvas& canvas, const Ridge& ridge, double depth, int count, Colour body, Colour rim,
                    uint64_t seed);

// Toadstools with spotted caps standing in the grass along a ridge.
void paintMushrooms(Canvas& canvas, const Ridge& ridge, double x0, double x1, int count, Colour cap,
                    uint64_t seed);

// Dark pines standing between two x from a ridge line to depth below it, larger
// the lower they stand, rimmed on their lit side.
void paintPines(Canvas& canvas, const Ridge& ridge, double x0, double x1, double depth, int count,
                Colour body, Colour rim, uint64_t seed);

// A palm with a leaning trunk and a crown of drooping fronds.
void paintPalm(cairo_t* cr, double x, double ground, double height, double lean, Colour body, Colour rim,
               uint64_t seed);

// Ivy climbing a column or wall from bottom to top around x, spreading width wide.
void paintIvy(cairo_t* cr, double x, double bottom, double top, double width, Colour leaf, uint64_t seed);

// Lily pads and a few flowers floating on water between two heights.
void paintLilyPads(Canvas& canvas, double top, double bottom, int count, uint64_t seed);
