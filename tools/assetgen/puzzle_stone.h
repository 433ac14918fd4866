#pragma once
#include "canvas.h"
#include "story_props.h"
#include "style.h"

#include <cstdint>
#include <vector>

// Rock, sand and stone of the puzzle pictures: peaks, crags, scree, ripples, an oasis, old
// columns and floors, and the roof of the crystal cave.

// A range of snowy peaks with their foot at the given height.
void paintSnowPeaks(Canvas& canvas, double foot, Colour rock, Colour snow, uint64_t seed);

// Wind ripples across the sand below a ridge line, lit along their crests.
void paintSandRipples(Canvas& canvas, const Ridge& ridge, Colour light, uint64_t seed);

// A pool of an oasis, mirroring the warm sky, with a rim of wet sand.
void paintOasis(cairo_t* cr, double x, double y, double width, Colour sky);

// Stumps of old columns half sunk in the sand of a dune, at the given x.
void paintBuriedColumns(cairo_t* cr, const Ridge& ridge, const std::vector<double>& xs,
                        const TreeLight& light);

// Cracked flagstones of an old floor below a ridge line.
void paintFloorTiles(Canvas& canvas, const Ridge& ridge, Colour stone, Colour rim, uint64_t seed);

// Stalactites hanging from the top edge between two x, with wet glints.
void paintStalactites(Canvas& canvas, double x0, double x1, int count, Colour body, Colour glint,
                      uint64_t seed);

// Clusters of crystals hanging from a cave's roof, each from its root at (x, top).
struct HangingCrystal {
    double x, top, length;
    Colour colour;
};
void paintHangingCrystals(Canvas& canvas, const std::vector<HangingCrystal>& crystals, uint64_t seed);

// Sharp crags of dark rock rising from a ridge, rimmed by the light.
void paintCrags(cairo_t* cr, const Ridge& ridge, double x0, double x1, int count, double height,
                const TreeLight& light, uint64_t seed);

// Loose boulders strewn over a slope (a polygon), smaller toward its top.
void paintScree(cairo_t* cr, const std::vector<Pt>& slope, int count, const TreeLight& light, uint64_t seed);
