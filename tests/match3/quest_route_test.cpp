#include <gtest/gtest.h>

#include "core/globals.h"
#include "match3/main_game.h"
#include "screens/profile.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"

namespace {

// The whole game from start-up: it opens on the start profile's first level, and a won level
// (the debug key W wins at once) leads to the next level's game screen.
TEST(QuestRoute, StartUpPlaysTheFirstLevelAndAWinMovesOnToTheNext) {
    sqtest::Harness::Options builtGame;
    builtGame.flagFiles = {"noLogo.txt", "cheats.txt"};
    sqtest::Harness h(builtGame);
    int levelBeforeWin = 0, stateBeforeWin = -1;
    h.at(300).call([&] {
        levelBeforeWin = currentProfile ? currentProfile->questLevelId : 0;
        stateBeforeWin = mainGame->state;
    });
    h.at(300).key('W');
    h.at(700).end();
    EXPECT_TRUE(h.run([] {
        shell::startUp();
        Control::mainloop();
    }));
    EXPECT_EQ(levelBeforeWin, 1);
    EXPECT_EQ(stateBeforeWin, TMainGame::STATE_NORMAL);
    ASSERT_TRUE(currentProfile);
    EXPECT_EQ(currentProfile->questLevelId, 2);
    EXPECT_TRUE(h.logContains("where = 102\n")) << h.log();
    EXPECT_EQ(mainGame->state, TMainGame::STATE_NORMAL) << "level 2 is being played";
    EXPECT_GE(currentProfile->cash, 5000) << "the time bonus of the won level";
}

} // namespace

namespace {

// The MENU button opens the options screen over the level, which stands still meanwhile.
TEST(QuestRoute, TheMenuButtonOpensTheOptionsOverAPausedLevel) {
    sqtest::Harness::Options builtGame;
    builtGame.flagFiles = {"noLogo.txt"};
    sqtest::Harness h(builtGame);
    int secondsAtOpen = -1, secondsLater = -1, stateAtOpen = -1;
    h.at(299).call([&] { stateAtOpen = mainGame->state; });
    h.at(300).click(44, 24);
    h.at(400).call([&] { secondsAtOpen = mainGame->level->s; });
    h.at(700).call([&] { secondsLater = mainGame->level->s; });
    h.at(701).end();
    EXPECT_TRUE(h.run([] {
        shell::startUp();
        Control::mainloop();
    }));
    EXPECT_EQ(stateAtOpen, TMainGame::STATE_NORMAL);
    EXPECT_GT(secondsAtOpen, 0);
    EXPECT_EQ(secondsLater, secondsAtOpen) << "the clock stands while the menu is open";
}

} // namespace
