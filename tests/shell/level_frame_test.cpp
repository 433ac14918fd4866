#include <gtest/gtest.h>

#include <cstdint>

#include "engine/pixmap.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"

namespace {

// FNV-1a over every pixel of a captured frame.
uint64_t pictureHash(const std::string& png) {
    const auto pixels = engine::loadPixmap(png);
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < engine::pixmapHeight(pixels); ++y)
        for (int x = 0; x < engine::pixmapWidth(pixels); ++x) {
            hash ^= engine::readPixel(pixels, x, y);
            hash *= 1099511628211ull;
        }
    return hash;
}

// The whole game from start-up to frame 300 of level 1 (a fixed seed from the virtual clock):
// a change meant to leave the game's behaviour and look alone leaves this frame unchanged. A
// change of the look updates the figure, and the capture shows the new frame.
TEST(LevelFrame, LevelOneAtFrame300IsUnchanged) {
    sqtest::Harness::Options builtGame;
    builtGame.flagFiles = {"noLogo.txt"};
    sqtest::Harness h(builtGame);
    std::string capture;
    h.at(300).call([&] { capture = h.capture("level-1-frame-300"); });
    h.at(301).end();
    EXPECT_TRUE(h.run([] {
        shell::startUp();
        Control::mainloop();
    }));
    ASSERT_FALSE(capture.empty());
    EXPECT_EQ(pictureHash(capture), 7092956376744056587u) << capture;
}

} // namespace
