#include <gtest/gtest.h>

#include <cstdint>

#include "core/globals.h"
#include "engine/log.h"
#include "engine/pixmap.h"
#include "gui/gui.h"
#include "screens/main_menu.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"
#include "support/quest_steps.h"
#include "support/state_script.h"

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

// The whole game from start-up: the menu's Play pressed as soon as the menu is fully shown,
// then frame 300 of level 1 (the seed is fixed by the virtual clock), with the first tip open
// over the board. The stories are left out, since their pages wait for clicks. A change meant
// to leave the game's behaviour and look alone leaves this frame unchanged; a change of the
// look updates the figure, and the capture shows the new frame.
TEST(LevelFrame, LevelOneAtFrame300IsUnchanged) {
    sqtest::Harness::Options builtGame;
    builtGame.flagFiles = {"noLogo.txt", "noStory.txt"};
    sqtest::Harness h(builtGame);
    sqtest::StateScript script(h);
    script.clickElementWhen(
        "menu", [] { return lastScreen == "mainMenu" && mainMenu->alpha == 1; }, [] { return mainMenu->gui; },
        "START");
    sqtest::closeTheMapTip(script);
    sqtest::continueOnTheMap(script);
    long gameStart = 0;
    script.when(
        "level 1", [] { return lastScreen == "mainGame"; }, [&] { gameStart = h.frame(); });
    std::string capture;
    script.when(
        "frame 300", [&] { return h.frame() == gameStart + 300; },
        [&] {
            capture = h.capture("level-1-frame-300");
            engine::endProgram();
        });
    EXPECT_TRUE(h.run([] {
        shell::startUp();
        Control::mainloop();
    }));
    ASSERT_FALSE(capture.empty()) << script.waitingFor();
    EXPECT_EQ(pictureHash(capture), 4764663958044124970u) << capture;
}

} // namespace
