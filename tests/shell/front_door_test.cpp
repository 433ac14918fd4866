#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/globals.h"
#include "engine/input.h"
#include "engine/log.h"
#include "gui/gui.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "screens/continue_quest.h"
#include "screens/level_summary.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/options.h"
#include "screens/pop_up.h"
#include "screens/profile.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"
#include "support/mouse_player.h"
#include "support/quest_steps.h"
#include "support/state_script.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FrontDoor : public ::testing::Test {
  protected:
    // The story and the tips have runs of their own; here the quest goes straight to the board.
    static sqtest::Harness::Options builtGame() {
        sqtest::Harness::Options options;
        options.flagFiles = {"noLogo.txt", "cheats.txt", "noStory.txt", "noTutorial.txt"};
        return options;
    }

    sqtest::Harness h{builtGame()};
    sqtest::StateScript script{h};

    bool runGame() {
        return h.run([] {
            shell::startUp();
            Control::mainloop();
        });
    }

    // Clicks an element of the layout of whatever screen gui belongs to, once condition holds.
    void clickWhen(const std::string& name, std::function<bool()> condition, std::function<GuiPtr()> gui,
                   const std::string& id) {
        script.clickElementWhen(name, std::move(condition), std::move(gui), id);
    }

    static bool popUpShown() { return popUp->showPer == 1 && popUp->dShowPer == 1; }

    std::string profileFile() const {
        return h.userDir() + "/Profiles/" + (currentProfile ? currentProfile->GetMyId() : "") +
               "/profile.dat";
    }
    std::string savedLevelFile() const {
        return h.userDir() + "/Profiles/" + currentProfile->GetMyId() + "/level.txt";
    }

    static bool playingLevel(int n) {
        return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL &&
               currentProfile->questLevelId == n;
    }
    static bool boardAtRest() {
        return mainGame->board.nothingHappens == 1 && mainGame->board.pairsList.empty();
    }

    // From the menu through the map onto level 1.
    void startLevelOne() {
        clickWhen(
            "menu", sqtest::menuReady, [] { return mainMenu->gui; }, "START");
        sqtest::continueOnTheMap(script, "map before level 1");
    }

    // On disk level 1 is paid once (its time bonus of 5000, won within its first minute without a
    // match) and the quest waits on the map at level 2, its board at its start; a restart then
    // goes on there with the same cash.
    void expectLevelOneWonAndTheQuestOnTheMapAtLevelTwo() {
        const std::string saved = readFile(profileFile());
        EXPECT_NE(saved.find("cash = 5000"), std::string::npos) << saved;
        EXPECT_NE(saved.find("level = 2"), std::string::npos) << saved;
        EXPECT_NE(saved.find("actScreen = 4"), std::string::npos) << "the quest resumes on the map " << saved;
        const auto level2 = LoadLevel(h.gameDir() + "/data/levels/level-2.txt");
        const auto onDisk = LoadLevel(savedLevelFile());
        EXPECT_EQ(sqtest::chipIds(*onDisk), sqtest::chipIds(*level2)) << "the next level waits at its start";

        sqtest::StateScript again(h);
        sqtest::resumeTheQuest(again, "menu after the restart");
        int levelOnTheMap = -1, cashOnTheMap = -1;
        again.when("the map", sqtest::mapReady, [&] {
            levelOnTheMap = currentProfile->questLevelId;
            cashOnTheMap = currentProfile->cash;
            engine::endProgram();
        });
        EXPECT_TRUE(runGame());
        ASSERT_TRUE(again.finished()) << again.waitingFor();
        EXPECT_EQ(levelOnTheMap, 2);
        EXPECT_EQ(cashOnTheMap, 5000);
    }

    // Level 1 won at once with the debug key W.
    void winLevelOne() {
        startLevelOne();
        script.when(
            "level 1", [] { return playingLevel(1); }, [&] { h.at(h.frame() + 1).key('W'); });
    }
};

TEST_F(FrontDoor, TheFirstStartSavesTheStartProfileBeforeTheFirstMenuFrame) {
    bool savedAtFirstFrame = false;
    std::string greeting;
    script.when(
        "first menu frame", [] { return lastScreen == "mainMenu"; },
        [&] {
            savedAtFirstFrame = currentProfile && std::filesystem::exists(profileFile()) &&
                                std::filesystem::exists(h.userDir() + "/Profiles/profiles.dat");
            greeting = mainMenu->txtProfileText;
            engine::endProgram();
        });
    EXPECT_TRUE(runGame());
    EXPECT_TRUE(savedAtFirstFrame);
    EXPECT_NE(greeting.find(currentProfile->name), std::string::npos) << greeting;
}

TEST_F(FrontDoor, QuitAnsweredNoKeepsTheMenuAndYesSavesAndEnds) {
    clickWhen(
        "menu", sqtest::menuReady, [] { return mainMenu->gui; }, "EXIT");
    script.when("question", popUpShown, [&] { h.at(h.frame() + 1).key(engine::KEY_ESCAPE); });
    bool stillInMenu = false;
    script.when(
        "back in the menu", [] { return popUp->showPer == 0 && sqtest::menuReady(); },
        [&] {
            stillInMenu = lastScreen == "mainMenu" && mainMenu->fade == 0;
            currentProfile->cash = 777;
        });
    clickWhen(
        "menu again", sqtest::menuReady, [] { return mainMenu->gui; }, "EXIT");
    clickWhen(
        "question again", popUpShown, [] { return popUp->gui; }, "OK");
    EXPECT_TRUE(runGame());
    EXPECT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_TRUE(stillInMenu);
    EXPECT_NE(readFile(profileFile()).find("cash = 777"), std::string::npos) << "saved before the end";
}

TEST_F(FrontDoor, TheContinuePanelStaysAfterANoAndGoesBackToTheMenuOnlyOnceSlidAway) {
    script.when("menu", sqtest::menuReady, [&] {
        currentProfile->actScreen = SCREEN_GAME;
        const auto [x, y] = sqtest::elementCentre(mainMenu->gui, "START");
        h.at(h.frame() + 1).click(x, y);
    });
    clickWhen(
        "continue panel", [] { return continueQuest->showPer == 1; }, [] { return continueQuest->gui; },
        "NEW");
    script.when("question", popUpShown, [&] { h.at(h.frame() + 1).key(engine::KEY_ESCAPE); });
    bool panelStayed = false;
    clickWhen(
        "panel after no",
        [&] {
            panelStayed = continueQuest->showPer == 1 && continueQuest->dShowPer == 1;
            return popUp->showPer == 0;
        },
        [] { return continueQuest->gui; }, "MENU");
    bool menuWaited = true;
    script.when(
        "sliding away", [] { return continueQuest->dShowPer == 0 && continueQuest->showPer > 0; },
        [&] { menuWaited = lastScreen == "mainMenu" && mainMenu->dFade == 0; });
    script.when(
        "menu again", [] { return continueQuest->showPer == 0 && sqtest::menuReady(); },
        [] { engine::endProgram(); });
    EXPECT_TRUE(runGame());
    EXPECT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_TRUE(panelStayed);
    EXPECT_TRUE(menuWaited);
    EXPECT_EQ(where, SCREEN_MAIN_MENU) << "the menu never ended";
    EXPECT_EQ(currentProfile->questLevelId, 0) << "no quest was started";
}

// From a fresh user folder: the menu, START, the map, level 1 won, its summary, the map and
// CONTINUE on to level 2 with the cash on disk, back to the menu and quit; a second start greets the same
// player and cash.
TEST_F(FrontDoor, AWholeRunFromTheFirstStartToTheNextLevelAndBackAfterARestart) {
    clickWhen(
        "menu", sqtest::menuReady, [] { return mainMenu->gui; }, "START");
    sqtest::continueOnTheMap(script, "map before level 1");
    script.when(
        "level 1", [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
        [&] { h.at(h.frame() + 1).key('W'); });
    int paid = -1;
    clickWhen(
        "summary",
        [&] {
            if (levelSummary->showPer != 1) return false;
            paid = currentProfile->cash;
            return true;
        },
        [] { return levelSummary->gui; }, "OK");
    std::string savedOnTheMap;
    clickWhen(
        "map",
        [&] {
            if (!(lastScreen == "MapScreen" && mapScreen->fade == 0)) return false;
            savedOnTheMap = readFile(profileFile());
            return true;
        },
        [] { return mapScreen->gui; }, "CONTINUE");
    std::string savedAtLevel2;
    clickWhen(
        "level 2",
        [&] {
            if (!(mainGame->state == TMainGame::STATE_NORMAL && currentProfile->questLevelId == 2))
                return false;
            savedAtLevel2 = readFile(profileFile());
            return true;
        },
        [] { return mainGame->gui; }, "MENU");
    clickWhen(
        "options", [] { return options->showPer == 1; }, [] { return options->gui; }, "MENU");
    clickWhen(
        "menu after the level", sqtest::menuReady, [] { return mainMenu->gui; }, "EXIT");
    clickWhen(
        "quit question", popUpShown, [] { return popUp->gui; }, "OK");
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_EQ(paid, 5000) << "level 1 won within its first minute, no points scored";
    EXPECT_NE(savedOnTheMap.find("cash = 5000"), std::string::npos)
        << "on disk before the map " << savedOnTheMap;
    EXPECT_NE(savedAtLevel2.find("cash = 5000"), std::string::npos) << savedAtLevel2;
    EXPECT_NE(savedAtLevel2.find("level = 2"), std::string::npos) << savedAtLevel2;
    const std::string name = currentProfile->name;

    sqtest::StateScript again(h);
    std::string greeting;
    int cash = -1;
    again.when("menu after the restart", sqtest::menuReady, [&] {
        greeting = mainMenu->txtProfileText;
        cash = currentProfile->cash;
        engine::endProgram();
    });
    EXPECT_TRUE(runGame());
    EXPECT_NE(greeting.find(name), std::string::npos) << greeting;
    EXPECT_EQ(cash, 5000);
}

// The MENU button opens the options screen over the level, which stands still meanwhile.
TEST_F(FrontDoor, TheMenuButtonOpensTheOptionsOverAPausedLevel) {
    clickWhen(
        "menu", sqtest::menuReady, [] { return mainMenu->gui; }, "START");
    sqtest::continueOnTheMap(script);
    int secondsAtOpen = -1, secondsLater = -1;
    clickWhen(
        "level 1", [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
        [] { return mainGame->gui; }, "MENU");
    script.when(
        "options up", [] { return options->showPer == 1; },
        [&] { secondsAtOpen = mainGame->board.level->s; });
    long openedAt = 0;
    script.when(
        "a while later",
        [&] { return openedAt ? h.frame() > openedAt + 300 : (openedAt = h.frame(), false); },
        [&] {
            secondsLater = mainGame->board.level->s;
            engine::endProgram();
        });
    EXPECT_TRUE(runGame());
    EXPECT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_GE(secondsAtOpen, 0);
    EXPECT_EQ(secondsLater, secondsAtOpen) << "the clock stands while the menu is open";
}

// Closing the window mid-level keeps every coin the matches paid and the board as it stood: both
// are on disk when the program has ended, written whole through the game's own saving.
TEST_F(FrontDoor, ClosingTheWindowAfterAMatchKeepsTheCashAndTheBoardOnDisk) {
    startLevelOne();
    script.when(
        "a move on level 1", [] { return playingLevel(1) && sqtest::boardRestsWithAMove(); },
        [&] { sqtest::clickTheNextMove(h); });
    int cashAtClose = -1;
    std::vector<int> boardAtClose;
    script.when(
        "the match paid and the board rests",
        [] { return currentProfile->cash > 0 && playingLevel(1) && boardAtRest(); },
        [&] {
            cashAtClose = currentProfile->cash;
            boardAtClose = sqtest::chipIds(*mainGame->board.level);
            h.at(h.frame() + 1).quit();
        });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_GT(cashAtClose, 0);
    EXPECT_NE(readFile(profileFile()).find("cash = " + std::to_string(cashAtClose)), std::string::npos)
        << readFile(profileFile());
    const auto saved = LoadLevel(savedLevelFile());
    ASSERT_TRUE(saved && saved->hasCells());
    EXPECT_EQ(sqtest::chipIds(*saved), boardAtClose) << "the board on disk is the board at the close";
}

// A close right after a level was won, before its summary opened or while it shows, finishes the
// level as the summary and the quest would: its earnings are paid exactly once and the quest waits
// on the map at the next level, so the next start neither replays nor repays the won board.
class ClosingAWonLevel : public FrontDoor, public ::testing::WithParamInterface<bool> {};

TEST_P(ClosingAWonLevel, PaysItOnceAndMovesTheQuestOn) {
    const bool overTheSummary = GetParam();
    winLevelOne();
    int cashAtClose = -1;
    script.when(
        overTheSummary ? "the summary shows" : "the board vanishes",
        [&] {
            return mainGame->state == TMainGame::STATE_WIN && (!overTheSummary || levelSummary->showPer == 1);
        },
        [&] {
            cashAtClose = currentProfile->cash;
            h.at(h.frame() + 1).keyDown(engine::KEY_LALT);
            h.at(h.frame() + 2).key(engine::KEY_F4);
        });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    // Level 1 won within its first minute, no points scored: the time bonus of 5000.
    EXPECT_EQ(cashAtClose, overTheSummary ? 5000 : 0);
    expectLevelOneWonAndTheQuestOnTheMapAtLevelTwo();
}

INSTANTIATE_TEST_SUITE_P(BeforeOrOverTheSummary, ClosingAWonLevel, ::testing::Bool());

// A kill while the summary shows (no close, nothing saved after it) keeps the won level just the
// same: the win was saved as the level was won.
TEST_F(FrontDoor, AKillWhileTheSummaryShowsKeepsTheWonLevel) {
    winLevelOne();
    script.when(
        "the summary shows", [] { return levelSummary->showPer == 1; }, [] { engine::endProgram(); });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    expectLevelOneWonAndTheQuestOnTheMapAtLevelTwo();
}

// Escape on the level opens the options over it, as MENU does; Escape on the options closes them,
// as OK does, and the level plays on.
TEST_F(FrontDoor, EscapeOpensTheOptionsOverTheLevelAndEscapeClosesThem) {
    startLevelOne();
    script.when(
        "level 1", [] { return playingLevel(1); }, [&] { h.at(h.frame() + 1).key(engine::KEY_ESCAPE); });
    bool overTheLevel = false;
    script.when(
        "options up", [] { return options->showPer == 1; },
        [&] {
            overTheLevel = options->ekran == mainGame.get() && lastScreen == "mainGame";
            h.at(h.frame() + 1).key(engine::KEY_ESCAPE);
        });
    long closedAt = 0;
    int secondsAtClose = -1;
    script.when(
        "options gone", [] { return options->showPer == 0 && options->dShowPer == 0; },
        [&] {
            closedAt = h.frame();
            secondsAtClose = mainGame->board.level->s;
        });
    int secondsLater = -1;
    bool stillPlaying = false;
    script.when(
        "two seconds on", [&] { return h.frame() > closedAt + 120; },
        [&] {
            secondsLater = mainGame->board.level->s;
            stillPlaying = playingLevel(1) && options->showPer == 0;
            engine::endProgram();
        });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_TRUE(overTheLevel);
    EXPECT_TRUE(stillPlaying);
    EXPECT_GE(secondsLater, secondsAtClose + 1) << "the clock runs again";
}

} // namespace
