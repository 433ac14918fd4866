#include <gtest/gtest.h>

#include "core/virtual_screen.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "support/harness.h"

namespace {

class VirtualScreenTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::openDisplay(1024, 768, 0, 60);
        setupVirtualScreen(1024, 768, 0);
    }
};

TEST_F(VirtualScreenTest, TheGameMapsTheDesignScreenWithoutOffsets) {
    sqtest::Harness h;
    setupVirtualScreen(1024, 768, 0);
    EXPECT_EQ(virtualScreen().offsetX, 0);
    EXPECT_EQ(virtualScreen().offsetY, 0);
    EXPECT_EQ(engine::virtualWidth(), 1024);
    EXPECT_EQ(engine::getOriginX(), 0);
    h.at(0).move(300, 200);
    h.runFrames(1);
    EXPECT_EQ(virtualMouseX(), 300);
    EXPECT_EQ(virtualMouseY(), 200);
}

TEST_F(VirtualScreenTest, BordersCentreTheDesignAreaOnAWiderDisplay) {
    sqtest::Harness h;
    engine::openDisplay(1280, 768, 0, 60);
    setVirtualBorderColor(10, 20, 30);
    // The value 1 alone would leave the stored flags as they are; 3 sets the border bit.
    setupVirtualScreen(1024, 768, 3);
    EXPECT_EQ(virtualScreen().flags, 3);
    EXPECT_EQ(virtualScreen().offsetX, 128);
    EXPECT_EQ(virtualScreen().offsetY, 0);
    EXPECT_EQ(engine::virtualWidth(), 1280);
    EXPECT_EQ(engine::getOriginX(), 128);
    EXPECT_EQ(virtualScreen().borderBlue, 30);
}

TEST_F(VirtualScreenTest, WholeScalesKeepWholeOffsets) {
    sqtest::Harness h;
    sqtest::Harness::resizeWindow(2100, 1600);
    setupVirtualScreen(1024, 768, 5);
    // The scale 2.05 becomes 2: the virtual area is 1050 x 800 with the design area in its middle.
    EXPECT_EQ(engine::virtualWidth(), 1050);
    EXPECT_EQ(engine::virtualHeight(), 800);
    EXPECT_EQ(virtualScreen().offsetX, 13);
    EXPECT_EQ(virtualScreen().offsetY, 16);
    // Flags 1 keeps the stored flags.
    setupVirtualScreen(1024, 768, 1);
    EXPECT_EQ(virtualScreen().flags, 5);
}

} // namespace
