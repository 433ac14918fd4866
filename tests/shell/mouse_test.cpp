/*
 * Checks TMouse's rectangle test on exact and just-outside edges, and that clear resets the button
 * state but not the position.
 */
#include <gtest/gtest.h>

#include "shell/mouse.h"

namespace {

TEST(MouseTest, InRectIncludesBothEdges) {
    struct Case {
        float x, y;
        int inside;
    };
    // With inRect(10, 10, 20, 20) the cases accept x and y from 10 to 30 inclusive, so the last
    // two arguments act as sizes: 10 + 20 = 30 is inside, while 30.5 and 9.99 are outside.
    for (const Case& c : {Case{30, 30, 1}, Case{30.5f, 30, 0}, Case{10, 10, 1}, Case{9.99f, 10, 0},
                          Case{20, 30, 1}, Case{30, 30.01f, 0}, Case{15, 9, 0}}) {
        TMouse mouse;
        mouse.x = c.x;
        mouse.y = c.y;
        EXPECT_EQ(mouse.inRect(10, 10, 20, 20), c.inside) << c.x << ", " << c.y;
    }
}

TEST(MouseTest, ClearForgetsPressesAndHolds) {
    TMouse mouse;
    mouse.leftPressed = 2;
    mouse.rightPressed = mouse.midPressed = 1;
    mouse.leftHolded = mouse.rightHolded = mouse.midHolded = 1;
    mouse.x = 7;
    mouse.clear();
    EXPECT_EQ(mouse.leftPressed + mouse.rightPressed + mouse.midPressed, 0);
    EXPECT_EQ(mouse.leftHolded + mouse.rightHolded + mouse.midHolded, 0);
    // clear leaves the pointer's position where it was.
    EXPECT_EQ(mouse.x, 7);
}

} // namespace
