/*
 * Tests for Control's screen dispatcher. Control keeps a route table that maps a screen code in
 * where to an action, and the action's result becomes the next code. SetUp saves that table,
 * installs a fresh story screen and profile, sets where to 1 and captures the log. TearDown
 * restores the table, so actions swapped in by plug do not leak into other tests. dispatchOnce
 * runs a single route. mainloop keeps dispatching and throws ProgramEnd on a 0 code or one not in
 * the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/log.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "screens/profile.h"
#include "screens/story_screen.h"
#include "shell/control.h"

namespace {

class ControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRoutes = Control::routes();
        storyScreen = std::make_shared<TStoryScreen>();
        currentProfile = std::make_shared<TProfile>();
        where = 1;
        lastScreen.clear();
        engine::setLogCapture(&log);
    }
    void TearDown() override {
        engine::setLogCapture(nullptr);
        Control::routes() = savedRoutes;
        storyScreen = nullptr;
        currentProfile = nullptr;
    }
    // Replaces the action of every route with this code; the call does nothing if no route has
    // that code.
    void plug(int code, std::function<int()> action) {
        for (auto& route : Control::routes())
            if (route.code == code) route.action = std::move(action);
    }

    std::vector<Control::Route> savedRoutes;
    std::string log;
};

TEST_F(ControlTest, AfterTheMapTheStoryLevelsTellTheirStory) {
    struct Case {
        int level, code, story;
    };
    // Each case lists a quest level, the code CHECK_AfterMap returns for it, and the story it
    // loads. Levels that have a story return 3, and levels 25, 100 and 0 return 2 and load no
    // story.
    for (const Case& c : {Case{24, 3, 3}, Case{25, 2, 0}, Case{1, 3, 1}, Case{10, 3, 2}, Case{34, 3, 4},
                          Case{50, 3, 5}, Case{60, 3, 6}, Case{70, 3, 7}, Case{80, 3, 8}, Case{90, 3, 9},
                          Case{96, 3, 10}, Case{100, 2, 0}, Case{0, 2, 0}}) {
        // Resetting the field before each case means a story left over from an earlier case cannot
        // pass a check.
        storyScreen->zaladowane = 0;
        currentProfile->questLevelId = c.level;
        EXPECT_EQ(Control::CHECK_AfterMap(), c.code) << "level " << c.level;
        EXPECT_EQ(storyScreen->zaladowane, c.story) << "level " << c.level;
    }
}

// Trace with level 24. Code 1 returns 4, and code 4 returns 103. Code 103 runs the after-map
// check, which returns 3 and loads story 3. Each code is logged as it runs.
TEST_F(ControlTest, EachRunIsLoggedAndItsResultBecomesTheNextCode) {
    plug(1, [] { return 4; });
    plug(4, [] { return 103; });
    currentProfile->questLevelId = 24;
    Control::dispatchOnce();
    EXPECT_EQ(where, 4);
    EXPECT_EQ(lastScreen, "mainMenu");
    Control::dispatchOnce();
    Control::dispatchOnce();
    EXPECT_EQ(where, 3);
    EXPECT_EQ(lastScreen, "Continuing after map");
    EXPECT_EQ(storyScreen->zaladowane, 3);
    // The log starts with the first code run.
    EXPECT_EQ(log.find("where = 1\n"), 0u) << log;
    EXPECT_NE(log.find("where = 4\n"), std::string::npos);
    EXPECT_NE(log.find("where = 103\n"), std::string::npos);
}

TEST_F(ControlTest, AScreenWithoutDestinationEndsTheProgramWithAMessage) {
    plug(5, [] { return 0; });
    where = 5;
    EXPECT_THROW(Control::mainloop(), engine::ProgramEnd);
    // The log first names the code, then the 0 that the CREDITS screen returned.
    EXPECT_NE(log.find("where = 5\nzwrocono wartosc 0 z ekranu CREDITS\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Some bug with screen changing - lastScreen:CREDITS"), std::string::npos) << log;
}

TEST_F(ControlTest, TheStoryRowRunsTheStoryScreenAndGoesWhereTheStoryLeads) {
    // A loaded story whose pages have all been shown leads on at once.
    storyScreen->story->atEnd = SCREEN_CREDITS;
    where = SCREEN_STORY;
    Control::dispatchOnce();
    EXPECT_EQ(where, SCREEN_CREDITS);
    EXPECT_EQ(lastScreen, "StoryScreen");
}

TEST_F(ControlTest, ANewQuestStartsOnLevelOneAndTellsTheOpeningStory) {
    currentProfile->questLevelId = 30;
    storyScreen->zaladowane = 5;
    where = QUEST_START_NEW;
    Control::dispatchOnce();
    EXPECT_EQ(where, SCREEN_STORY);
    EXPECT_EQ(currentProfile->questLevelId, 1);
    EXPECT_EQ(storyScreen->zaladowane, 0);
}

TEST_F(ControlTest, TheGameRowPlaysTheProfilesLevelForTheProfile) {
    // The game route works on the global mainGame, so one is created for this test and dropped at
    // its end.
    mainGame = std::make_shared<TMainGame>();
    // A level without a cell is handed over and left at once, back to the menu.
    currentProfile->questLevel = std::make_shared<TLevel>();
    where = SCREEN_GAME;
    Control::dispatchOnce();
    EXPECT_EQ(where, SCREEN_MAIN_MENU);
    EXPECT_EQ(mainGame->board.level, currentProfile->questLevel);
    EXPECT_EQ(mainGame->player, currentProfile);
    mainGame = nullptr;
}

TEST_F(ControlTest, ACodeOutsideTheTableIsTreatedAsNoDestination) {
    plug(1, [] { return 77; });
    EXPECT_THROW(Control::mainloop(), engine::ProgramEnd);
    // Code 77 is logged, and then it is treated as the screen before it, mainMenu, having returned
    // 0.
    EXPECT_NE(log.find("where = 77\nzwrocono wartosc 0 z ekranu mainMenu\n"), std::string::npos) << log;
}

} // namespace
