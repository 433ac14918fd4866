/*
 * Plays the game twice in one harness to check that a level's tips open only once for a player.
 * The first run starts the quest, closes the map tip and continues onto level 1. It then closes
 * the two level tips by clicking OK, reads how long the board's hint still has to wait, and quits.
 * A frame observer records the order in which tips open and close, and the saved profile must list
 * tips 1 and 2. The second run resumes the quest from the same user folder and fails if any tip
 * opens in the first 120 frames of level 1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "gui/gui.h"
#include "match3/main_game.h"
#include "screens/continue_quest.h"
#include "screens/main_menu.h"
#include "screens/profile.h"
#include "screens/tutorial.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"
#include "support/quest_steps.h"
#include "support/state_script.h"

// A level's tips open the first time the player enters it, and never again for that player, also
// after a restart; while a tip is open the hint waits.
namespace {

// True only when showPer and dShowPer are both 1, while levelOneReady asks for showPer 0, so a tip
// between those states counts as neither up nor gone.
bool tipUp() {
    return tutorial->showPer == 1 && tutorial->dShowPer == 1;
}

bool levelOneReady() {
    return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL &&
           currentProfile->questLevelId == 1 && tutorial->showPer == 0;
}

// Reads the whole file as bytes; a missing file gives an empty string, so the later find fails the
// expectation instead of crashing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// True only when the run ended through engine::endProgram before the frame limit, as Harness::run
// reports.
bool runGame(sqtest::Harness& h) {
    return h.run([] {
        shell::startUp();
        Control::mainloop();
    });
}

// The first tip stays up for ten seconds, longer than the hint's wait: once the tips are closed
// the hint still waits its six seconds less what passed before the first tip opened.
TEST(TipsOnce, ALevelsTipsOpenOnceAPlayerAlsoAfterARestartAndTheHintWaitsMeanwhile) {
    sqtest::Harness::Options options;
    options.flagFiles = {"noLogo.txt", "noStory.txt"};
    sqtest::Harness h(options);
    std::vector<int> opened;
    // Adds a tip's id when a different tip is fully up, and a single 0 when it closes;
    // opened.back() > 0 stops repeated zeros. With the map tip 8 and then tips 1 and 2, this gives
    // {8, 0, 1, 0, 2, 0}.
    h.onFrame([&](long) {
        if (tipUp() && tutorial->actTip && (opened.empty() || opened.back() != tutorial->actTip->id))
            opened.push_back(tutorial->actTip->id);
        if (tutorial->showPer == 0 && !opened.empty() && opened.back() > 0) opened.push_back(0);
    });
    sqtest::StateScript script(h);
    script.clickElementWhen(
        "menu", sqtest::menuReady, [] { return mainMenu->gui; }, "START");
    sqtest::closeTheMapTip(script);
    sqtest::continueOnTheMap(script);
    long firstUpAt = 0;
    // Records the frame at which the first level tip is fully up; the next two waits count from
    // it.
    script.when(
        "first level tip", [] { return lastScreen == "mainGame" && tipUp(); },
        [&] { firstUpAt = h.frame(); });
    // 600 frames is ten seconds at the 60 frames per second the harness asks for. If the tip came
    // up at frame 300, OK is clicked after frame 900.
    script.clickElementWhen(
        "first tip after ten seconds", [&] { return tipUp() && h.frame() > firstUpAt + 600; },
        [] { return tutorial->gui; }, "OK");
    // The 40 frames past the first click give the first tip time to close and the second to open,
    // so this click does not land on the first tip again.
    script.clickElementWhen(
        "second tip", [&] { return tipUp() && h.frame() > firstUpAt + 640; }, [] { return tutorial->gui; },
        "OK");
    int hintWait = 0;
    // Both sides are on the virtual clock. If the hint timer had run during the ten-second tip,
    // this value would be at or below zero rather than above 3000.
    script.when("level 1 plays", levelOneReady,
                [&] { hintWait = mainGame->board.hintTime - engine::millisecs(); });
    script.when(
        "close", [&] { return levelOneReady(); }, [&] { h.at(h.frame() + 1).quit(); });
    EXPECT_TRUE(runGame(h));
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_EQ(opened, (std::vector<int>{8, 0, 1, 0, 2, 0}));
    EXPECT_GT(hintWait, 3000) << "the hint timer ran while the tips were open";
    // The first run has saved the profile under the harness's user folder, which also holds the
    // player the second run resumes.
    const std::string profile =
        readFile(h.userDir() + "/Profiles/" + currentProfile->GetMyId() + "/profile.dat");
    EXPECT_NE(profile.find("tipsShown = \"1 2\""), std::string::npos) << profile;

    // Same harness, so the same working and user folders: the second run sees the profile saved by
    // the first.
    opened.clear();
    sqtest::StateScript again(h);
    sqtest::resumeTheQuest(again, "menu after the restart");
    long playingAt = 0;
    again.when("level 1 again", levelOneReady, [&] { playingAt = h.frame(); });
    // 120 frames, two seconds, is time enough for a tip to open if it were going to.
    again.when(
        "a while on level 1", [&] { return h.frame() > playingAt + 120; }, [] { engine::endProgram(); });
    EXPECT_TRUE(runGame(h));
    ASSERT_TRUE(again.finished()) << again.waitingFor();
    // gtest builds the message only when the expectation fails, so front() is read only when
    // opened is not empty.
    EXPECT_TRUE(opened.empty()) << "tip " << opened.front() << " opened again";
}

} // namespace
