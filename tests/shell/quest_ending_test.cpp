// The end of the quest through the real start-up and main loop: level 100 won, its summary, the
// jigsaw solved with the pointer, the closing panel, the last chapter, the credits and the menu
// with the puzzles open; a restart then finds the quest over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/globals.h"
#include "core/screen_code.h"
#include "engine/log.h"
#include "gui/gui.h"
#include "gui/gui_object.h"
#include "match3/chip.h"
#include "match3/main_game.h"
#include "puzzles/art_puzzle.h"
#include "puzzles/artifact.h"
#include "screens/continue_quest.h"
#include "screens/credits.h"
#include "screens/level_summary.h"
#include "screens/main_menu.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/story_screen.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"
#include "support/jigsaw_hands.h"
#include "support/quest_steps.h"
#include "support/shards.h"
#include "support/state_script.h"

namespace {

// The id GetMyId gives for the name "PLAYER", used as the folder name when the saved profile is
// read back.
const std::string playerId = GetMyId("PLAYER");
// A figure distinct from any reward, so both "paid" (greater) and "paid once" (equal to the
// summary's figure) can be told apart.
constexpr int cashBefore = 777;

// Counts every match by searching from one past the previous hit. A run that logged "where = 6\n"
// twice gives 2.
int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class QuestEnding : public ::testing::Test {
  protected:
    // The profile is saved in the constructor, before a test body registers its steps, so the
    // game's start-up finds it on disk.
    QuestEnding() { saveThePlayerOnLevelHundred(); }
    // currentProfile is a global; clearing it keeps the next test from seeing this player.
    ~QuestEnding() override { currentProfile = nullptr; }

    static sqtest::Harness::Options withCheats() {
        sqtest::Harness::Options options;
        // cheats.txt accompanies the debug key W these tests press. noStory.txt is absent, so the
        // last chapter's pages are shown and must be clicked through.
        options.flagFiles = {"noLogo.txt", "cheats.txt", "noTutorial.txt"};
        return options;
    }

    // A player who found every shard and plays level 100, saved as the game saves.
    void saveThePlayerOnLevelHundred() {
        gameDir = "game/";
        // The globals are pointed at the harness directory so the profile is saved where the game
        // will look at start-up.
        userDir = h.userDir();
        std::filesystem::create_directories(userDir + "/Profiles");
        LoadChips();
        TArtifact::Setup();
        TProfileManager manager;
        manager.loadedOnce = 1;
        auto profile = std::make_shared<TProfile>();
        profile->name = "PLAYER";
        profile->questStageId = 10;
        profile->questLevelId = profile->highestLevel = 100;
        profile->cash = cashBefore;
        profile->actScreen = SCREEN_GAME;
        sqtest::holdShards(*profile, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // The chip and artifact setup runs before the level is loaded; the ASSERT stops the
        // fixture if level 100 could not be loaded.
        profile->QUEST_LoadActLevel();
        ASSERT_TRUE(profile->questLevel);
        manager.profiles.append(profile);
        currentProfile = profile;
        // The manager saves while currentProfile points at the new player, then the global is
        // cleared so the run starts with none.
        manager.saveProfiles();
        currentProfile = nullptr;
    }

    bool runGame() {
        return h.run([] {
            shell::startUp();
            Control::mainloop();
        });
    }

    std::string savedProfile() const {
        // An empty string results if the profile has not been written yet.
        std::ifstream in(h.userDir() + "/Profiles/" + playerId + "/profile.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Level 100 won at once with the debug key W, its summary read and closed.
    void winLevelHundred() {
        sqtest::resumeTheQuest(script);
        script.when(
            "level 100",
            [] {
                return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL &&
                       currentProfile->questLevelId == 100;
            },
            [&] { h.at(h.frame() + 1).key('W'); });
        script.clickElementWhen(
            "summary",
            [&] {
                // The cash is recorded the moment the summary is fully shown, to compare later
                // with the saved cash.
                if (levelSummary->showPer != 1) return false;
                paidAtSummary = currentProfile->cash;
                return true;
            },
            [] { return levelSummary->gui; }, "OK");
    }

    sqtest::Harness h{withCheats()};
    sqtest::StateScript script{h};
    int paidAtSummary = -1;
};

TEST_F(QuestEnding, LevelHundredTheJigsawTheLastChapterTheCreditsAndAMenuWithThePuzzlesOpen) {
    winLevelHundred();
    sqtest::solveTheJigsaw(script, h);
    script.clickElementWhen(
        "closing panel",
        [] { return artPuzzle->puzzleWin.showPer == 1 && artPuzzle->puzzleWin.dShowPer == 1; },
        [] { return artPuzzle->puzzleWin.gui; }, "ok");
    std::string savedAtTheLastChapter;
    // Each page's condition waits for 4 - page story parts to remain: page 1 expects 3 left and
    // page 4 expects none. Page 1 also snapshots the profile file as saved when the last chapter
    // first shows.
    for (int page = 1; page <= 4; ++page)
        script.clickElementWhen(
            "chapter 11, page " + std::to_string(page),
            [&, page] {
                if (lastScreen != "StoryScreen" || storyScreen->fade != 0 || storyScreen->pa != 1)
                    return false;
                if (page == 1) savedAtTheLastChapter = savedProfile();
                return storyScreen->story->parts.count() == 4 - page;
            },
            [] { return storyScreen->gui; }, "continue");
    script.clickWhen(
        "credits", [] { return lastScreen == "CREDITS" && credits->fade == 0; }, 512, 400);
    bool puzzlesOpen = false;
    script.when("menu after the credits", sqtest::menuReady, [&] {
        puzzlesOpen = mainMenu->gui->GetObject("PUZZLES1")->visible == 1 &&
                      mainMenu->gui->GetObject("PUZZLES2")->visible == 0;
        engine::endProgram();
    });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    const std::string& log = h.log();
    // The log must hold "where = 6" exactly once, with "where = 3" and "where = 5" both logged
    // after it.
    EXPECT_EQ(countOf(log, "where = 6\n"), 1);
    EXPECT_NE(log.find("where = 3\n", log.find("where = 6\n")), std::string::npos);
    EXPECT_NE(log.find("where = 5\n", log.find("where = 6\n")), std::string::npos);
    EXPECT_TRUE(puzzlesOpen);
    EXPECT_NE(savedAtTheLastChapter.find("actScreen = 0\n"), std::string::npos) << savedAtTheLastChapter;
    EXPECT_NE(savedAtTheLastChapter.find("PlayedOnce = 1\n"), std::string::npos) << savedAtTheLastChapter;
    // The profile is read back from disk, so the checks cover what was saved rather than the
    // in-memory player.
    const auto after = loadProfile(playerId);
    EXPECT_EQ(after->actScreen, SCREEN_NONE);
    EXPECT_EQ(after->PlayedOnce, 1);
    EXPECT_GT(paidAtSummary, cashBefore) << "level 100 paid";
    EXPECT_EQ(after->cash, paidAtSummary) << "and paid once";

    // The quest is over: PLAY starts a new one, level 100 is neither resumed nor paid again.
    sqtest::StateScript again(h);
    again.clickElementWhen(
        "menu after the restart", sqtest::menuReady, [] { return mainMenu->gui; }, "START");
    bool continuePanelShown = false;
    // The flag latches, so a continue panel shown for even one frame is caught.
    h.onFrame([&](long) { continuePanelShown = continuePanelShown || continueQuest->showPer > 0; });
    again.when(
        "a new quest", [] { return lastScreen == "StoryScreen" && storyScreen->zaladowane == 0; },
        [] { engine::endProgram(); });
    // Only the log written by the restart is examined, since the first run's log is still in h.
    const size_t logBefore = h.log().size();
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(again.finished()) << again.waitingFor();
    const std::string restart = h.log().substr(logBefore);
    EXPECT_FALSE(continuePanelShown);
    EXPECT_NE(restart.find("where = 101\n"), std::string::npos) << restart;
    EXPECT_EQ(restart.find("where = 6\n"), std::string::npos);
    EXPECT_EQ(restart.find("where = 104\n"), std::string::npos);
    EXPECT_EQ(currentProfile->questLevelId, 1);
}

// The parameter is true for closing over the jigsaw and false for closing while the summary of
// level 100 shows.
class QuestEndingClosed : public QuestEnding, public ::testing::WithParamInterface<bool> {};

// Closing the window while the summary of level 100 shows, or once the jigsaw is up, leaves the
// quest on the jigsaw with level 100 paid once; the next start resumes the jigsaw, scattered.
TEST_P(QuestEndingClosed, LeavesTheQuestOnTheJigsawPaidOnce) {
    const bool overTheJigsaw = GetParam();
    sqtest::resumeTheQuest(script);
    script.when(
        "level 100", [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
        [&] { h.at(h.frame() + 1).key('W'); });
    if (overTheJigsaw)
        script.clickElementWhen(
            "summary", [] { return levelSummary->showPer == 1; }, [] { return levelSummary->gui; }, "OK");
    script.when(
        "close",
        [overTheJigsaw] {
            return overTheJigsaw ? lastScreen == "Puzzle" && artPuzzle->fade == 0
                                 : levelSummary->showPer == 1;
        },
        [&] {
            paidAtSummary = currentProfile->cash;
            // The cash is taken at this step and the window is closed one frame later, so the
            // saved cash can be compared with it.
            h.at(h.frame() + 1).quit();
        });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    const auto closed = loadProfile(playerId);
    // In both cases the saved screen is the jigsaw.
    EXPECT_EQ(closed->actScreen, SCREEN_PUZZLE);
    EXPECT_GT(closed->cash, cashBefore);
    EXPECT_EQ(closed->cash, paidAtSummary) << "paid once";

    sqtest::StateScript again(h);
    sqtest::resumeTheQuest(again, "menu after the restart");
    bool scattered = false;
    again.when(
        "the jigsaw again", [] { return lastScreen == "Puzzle" && artPuzzle->fade == 0; },
        [&] {
            scattered = true;
            // Starts true and requires every piece to be off its position. An empty member list
            // would also leave it true.
            for (const auto& piece : artPuzzle->puzzle.members())
                scattered = scattered && !piece->onPosition;
            engine::endProgram();
        });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(again.finished()) << again.waitingFor();
    EXPECT_TRUE(scattered);
    EXPECT_EQ(currentProfile->cash, closed->cash) << "nothing paid again";
    // The count covers the log of both runs, so a replay of the level on the restart would make it
    // 2.
    EXPECT_EQ(countOf(h.log(), "where = 2\n"), 1) << "level 100 is not played again";
}

INSTANTIATE_TEST_SUITE_P(DuringTheSummaryOrOverTheJigsaw, QuestEndingClosed, ::testing::Bool());

} // namespace
