#pragma once
#include "style.h"

#include <array>
#include <cstdint>
#include <vector>

// How the Sunstone breaks: its oval outline and the ten shards it falls into.
//
// The stone is drawn in its own frame, whose origin lies on the screen at
// (stoneScreenX, stoneScreenY), where the empty silhouette waits in the
// collection and the jigsaw. Each shard's picture has its top-left corner on the
// screen at its slot; the cracks are laid so that every shard lies right and
// below its slot, and the ten shards tile the outline exactly.

namespace sunstone {

inline constexpr int shardCount = 10;
inline constexpr int stoneScreenX = 305, stoneScreenY = 105;
inline constexpr int stoneWidth = 424, stoneHeight = 468;

// The outline: an upright oval.
inline constexpr double centreX = 213, centreY = 232, radiusX = 202, radiusY = 230;

struct Slot {
    int x, y; // top-left corner of the shard's picture on the screen
};
// By id 1 to 10 (index id - 1).
inline constexpr std::array<Slot, shardCount> slots = {{{312, 396},
                                                        {504, 395},
                                                        {456, 450},
                                                        {556, 367},
                                                        {322, 371},
                                                        {387, 105},
                                                        {554, 149},
                                                        {315, 144},
                                                        {488, 363},
                                                        {409, 201}}};

// A point of the outline at angle a (radians, 0 points right, growing clockwise on screen).
Pt onOutline(double a, double grow = 0);

// The crack lines between the shards, in the stone's frame: each a polyline
// from one meeting point (or the outline) to another, roughened once.
std::vector<std::vector<Pt>> cracks(uint64_t seed);

// Which shard (0 to 9, id - 1) owns each pixel of the stone's frame, row by row;
// -1 where no shard reaches (outside the outline's neighbourhood).
std::vector<int8_t> shardMap(uint64_t seed);

} // namespace sunstone
