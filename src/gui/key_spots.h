#pragma once
#include <cstddef>
#include <vector>

// A place the arrow keys can move to where the choices do not stand in a grid (the picker's
// thumbnails round the panel, the jigsaw's scattered pieces): the middle of the choice.
struct KeySpot {
    float x = 0, y = 0;
};

// The spot an arrow key (dx, dy, each -1, 0 or 1) leads to from spots[from]: the nearest one
// lying that way, sideways distance counting several times over so that the neighbour straight
// across wins over a closer one on the slant; from itself when nothing lies that way.
size_t spotToward(const std::vector<KeySpot>& spots, size_t from, int dx, int dy);
