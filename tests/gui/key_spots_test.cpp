#include <gtest/gtest.h>

#include <vector>

#include "gui/key_spots.h"

// The arrow keys among choices that do not stand in a grid.
namespace {

// Ten thumbnails round a panel (down the left side, along the bottom, up the right side) and a
// button under them, as the picture puzzles' picker lays them out.
const std::vector<KeySpot> roundThePanel = {{239, 141}, {239, 277}, {239, 413}, {239, 549},
                                            {423, 549}, {599, 549}, {793, 549}, {793, 413},
                                            {793, 277}, {793, 141}, {512, 665}};

TEST(KeySpots, AnArrowGoesToTheNearestChoiceThatWayPreferringTheOneStraightAcross) {
    struct Case {
        size_t from;
        int dx, dy;
        size_t to;
    } cases[] = {
        {0, 0, 1, 1},   {0, 1, 0, 9},  {2, 1, 0, 7}, // across the empty middle, not down the slant
        {3, 1, 0, 4},   {4, 1, 0, 5},  {6, 0, -1, 7}, {3, 0, 1, 10},
        {10, 0, -1, 5}, {0, -1, 0, 0}, {0, 0, -1, 0}, // nothing that way: it stays
        {10, 0, 1, 10}, {5, 0, 0, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spotToward(roundThePanel, c.from, c.dx, c.dy), c.to)
            << "from " << c.from << " by (" << c.dx << ", " << c.dy << ")";
}

TEST(KeySpots, NoChoicesOrAStartOutsideThemStayWhereTheyAre) {
    EXPECT_EQ(spotToward({}, 0, 1, 0), 0u);
    EXPECT_EQ(spotToward(roundThePanel, 11, 1, 0), 11u);
}

} // namespace
