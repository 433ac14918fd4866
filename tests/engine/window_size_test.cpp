#include <gtest/gtest.h>

#include "engine/window_size.h"

namespace {

// The window for the 1024 x 768 design screen on desktops of several sizes, each given as the
// part of the desktop a window may take: the usable area less the window's frame.
TEST(WindowSize, TheDesignSizeWhenItFitsElseTheLargestFourByThreeThatDoes) {
    struct Case {
        const char* desktop;
        engine::WindowSize available, expected;
    };
    const Case cases[] = {
        {"full HD with a panel and a title bar", {1920, 1013}, {1024, 768}},
        {"exactly the design size", {1024, 768}, {1024, 768}},
        {"1280 x 800 without a panel, a 24 pixel title bar", {1280, 776}, {1024, 768}},
        {"1280 x 800 with a 27 pixel panel and a 37 pixel title bar", {1280, 736}, {980, 735}},
        {"1366 x 768 laptop with a panel", {1366, 704}, {936, 702}},
        {"1024 x 768 desktop with a title bar", {1024, 740}, {984, 738}},
        {"a narrow tall area", {800, 1200}, {800, 600}},
        {"smaller than a quarter of the design", {200, 100}, {256, 192}},
        {"no usable area known", {0, 0}, {1024, 768}},
    };
    for (const Case& test : cases) {
        const engine::WindowSize size = engine::fittingWindowSize({1024, 768}, test.available);
        EXPECT_EQ(size, test.expected) << test.desktop << ": " << size.width << " x " << size.height;
        EXPECT_EQ(size.width * 3, size.height * 4) << test.desktop << ": the picture's shape";
    }
}

} // namespace
