#pragma once
#include "canvas.h"
#include "scenery.h"
#include "story_props.h"

#include <cstdint>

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

// Dark pines standing on a ridge between two x, rimmed on their lit side.
void paintPines(Canvas& canvas, const Ridge& ridge, double x0, double x1, int count, Colour body, Colour rim,
                uint64_t seed);

// A line of small camels and riders walking along a far ridge.
void paintCaravan(Canvas& canvas, const Ridge& ridge, double x, int count, uint64_t seed);

// Wind ripples across the sand below a ridge line, lit along their crests.
void paintSandRipples(Canvas& canvas, const Ridge& ridge, Colour light, uint64_t seed);

// Cracked flagstones of an old floor below a ridge line.
void paintFloorTiles(Canvas& canvas, const Ridge& ridge, Colour stone, Colour rim, uint64_t seed);

// Stalactites hanging from the top edge between two x, with wet glints.
void paintStalactites(Canvas& canvas, double x0, double x1, int count, Colour body, Colour glint,
                      uint64_t seed);

// Falling stars streaking across the upper sky.
void paintShootingStars(Canvas& canvas, int count, uint64_t seed);
