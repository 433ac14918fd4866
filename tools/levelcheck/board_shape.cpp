/*
 * Measures a quest level's board for the checker. measureBoard walks the level's tiles once to
 * count open cells and what they hold. It calls one helper for each gold cell, to find those no
 * line of three can cover, then one for the longest run of creators in a row, and one that tests
 * the board with its frame against the screen area. The helpers only read the level.
 */
#include "board_shape.h"

#include <algorithm>

#include "match3/level.h"

namespace {

// A cell is open when it lies inside the board and its tile kind is not KIND_NONE; cells off the
// board count as closed, so lines stop at the edges.
bool open(const TLevel& level, int r, int c) {
    return level.inside(r, c) && level.tileAt(r, c)->id != TTile::KIND_NONE;
}

// True when some run of three open cells in a row or a column covers the cell.
bool lineCanReach(const TLevel& level, int r, int c) {
    for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}})
        for (int start = -2; start <= 0; ++start) {
            bool allOpen = true;
            for (int i = start; i < start + 3; ++i)
                allOpen = allOpen && open(level, r + i * dr, c + i * dc);
            if (allOpen) return true;
        }
    return false;
}

int longestCreatorRun(const TLevel& level) {
    int longest = 0;
    for (int r = 0; r < level.rows; ++r)
        for (int c = 0, run = 0; c < level.cols; ++c) {
            run = level.tileAt(r, c)->isCreator ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    return longest;
}

// The cells' outer edges (cell centres 48 apart, edges 24 either side) and the frame around them.
bool fits(const TLevel& level, const ScreenArea& area) {
    const int half = TLevel::cellSize / 2;
    const int left = level.drawX - half - area.frameThickness;
    const int top = level.drawY - half - area.frameThickness;
    // Right and bottom start from the first cell's outer edge and add the level's width and
    // height.
    const int right = level.drawX - half + level.width + area.frameThickness;
    const int bottom = level.drawY - half + level.height + area.frameThickness;
    return left >= area.left && top >= area.top && right <= area.right && bottom <= area.bottom;
}

} // namespace

BoardShape measureBoard(const TLevel& level, const ScreenArea& area) {
    BoardShape shape;
    shape.rows = level.rows;
    shape.cols = level.cols;
    for (const auto& cell : level.tiles) {
        if (cell->id == TTile::KIND_NONE) continue;
        shape.cells += 1;
        // Chain and chest tests are bools, so each open cell adds 0 or 1.
        shape.chains += cell->chain != 0;
        shape.chests += cell->chest != 0;
        if (cell->id != TTile::KIND_GOLD) continue;
        shape.gold += 1;
        shape.unreachableGold += !lineCanReach(level, cell->r, cell->c);
    }
    shape.kinds = static_cast<int>(level.availableChips.size());
    for (const auto& kind : level.availableChips)
        shape.toCollect += kind->Collect;
    shape.fitsScreen = fits(level, area);
    shape.creatorRun = longestCreatorRun(level);
    return shape;
}
