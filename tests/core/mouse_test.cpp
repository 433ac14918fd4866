/*
 * Tests the mouse state. It covers inRect with inclusive edges, clear resetting only presses and
 * holds, and per-frame sampling by updateSystem. It also covers drawing of the custom cursor by
 * option. In the sampling test, events queued during frames that never sample are kept for the
 * first sample, and the movement values are zero again at the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/mouse.h"
#include "core/system_step.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "screens/options.h"
#include "support/shell_setup.h"

namespace {

TEST(MouseTest, InRectIncludesBothEdges) {
    struct Case {
        float x, y;
        int inside;
    };
    // The rectangle at (10, 10) of size 20 spans 10 to 30 on both axes, so 30 is inside while
    // 30.5, 30.01 and 9.99 are outside.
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
    EXPECT_EQ(mouse.x, 7);
}

TEST(MouseTest, OneSamplePerFrameWithPressesCountedUntilRead) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    // Two presses with a release between them count as leftPressed 2, and the button is still held
    // afterwards.
    h.at(0).move(100, 50).press(1).release(1).press(1);
    h.at(2).move(130, 40).wheel(3);
    std::vector<TMouse> samples;
    h.run([&] {
        for (int frame = 0; frame < 4; ++frame) {
            // The first two frames draw without sampling, like a long load.
            if (frame >= 2) {
                updateSystem();
                samples.push_back(mouse);
            }
            flipScreen(0);
        }
    });
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].leftPressed, 2) << "presses made while nobody sampled are kept";
    EXPECT_EQ(samples[0].leftHolded, 1);
    // The first sample has vx equal to x (130) and vz equal to the wheel's 3. The second sample
    // shows no movement, while z keeps the wheel total.
    EXPECT_EQ(samples[0].x, 130);
    EXPECT_EQ(samples[0].vx, 130);
    EXPECT_EQ(samples[0].vy, 40);
    EXPECT_EQ(samples[0].vz, 3);
    EXPECT_EQ(samples[1].leftPressed, 0);
    EXPECT_EQ(samples[1].vx, 0);
    EXPECT_EQ(samples[1].z, 3);
}

TEST(MouseTest, TheCustomCursorIsDrawnOnlyWhenTheOptionsAskForIt) {
    for (int custom : {1, 0}) {
        sqtest::Harness h(shellFixture());
        prepareShell();
        cursorImage = engine::loadImage("game/gfx/gui/mouse.png");
        // With the handle at (2, 2), the 8 x 8 picture covers 198 to 205 by 298 to 305. So (203,
        // 303) lies under it and (208, 308) lies beside it.
        engine::setImageHandle(cursorImage, 2, 2);
        // SwitchCursor toggles the option, so it is called only when the option differs from the
        // wanted value.
        if (options->customCursor != custom) options->SwitchCursor();
        mouse.x = 200;
        mouse.y = 300;
        sqtest::Rgb underCursor, beside;
        h.at(1).call([&] {
            underCursor = h.pixel(200 + 3, 300 + 3);
            beside = h.pixel(200 + 8, 300 + 8);
        });
        h.run([] { flipScreen(1); });
        EXPECT_EQ(underCursor, custom ? (sqtest::Rgb{255, 255, 255}) : (sqtest::Rgb{0, 0, 0}));
        EXPECT_EQ(beside, (sqtest::Rgb{0, 0, 0}));
    }
}

} // namespace
