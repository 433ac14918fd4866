#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/video.h"
#include "support/harness.h"

namespace {

// A window the player wants full screen is made full screen as it opens: it covers the display
// from its first frame, and goes back to a window as before.
TEST(DisplayTest, AWindowOpenedFullScreenCoversTheDisplayFromItsFirstFrame) {
    engine::closeDisplay();
    sqtest::Harness h{sqtest::Harness::Options{.openDisplay = false, .openAudio = false}};
    ASSERT_TRUE(engine::openDisplay(1024, 768, 32, 60));
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_TRUE(engine::isFullscreen());
    EXPECT_EQ(SDL_GetWindowFlags(engine::video::window()) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP});
    EXPECT_EQ(engine::graphicsWidth(), desktop.w);
    EXPECT_EQ(engine::graphicsHeight(), desktop.h);
    ASSERT_TRUE(engine::openDisplay(1024, 768, 0, 60));
    EXPECT_FALSE(engine::isFullscreen());
    EXPECT_EQ(SDL_GetWindowFlags(engine::video::window()) & SDL_WINDOW_FULLSCREEN, 0u);
    engine::closeDisplay();
}

} // namespace
