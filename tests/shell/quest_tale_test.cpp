/*
 * Drives whole game runs from start-up through a scripted harness and checks a new quest's path:
 * its opening stories, the first tutorial tip over level 1 with the ready caption held back, and
 * the options' help browsing tips, or showing none with the no-tutorial flag. QuestTale pairs a
 * Harness, built from the fixture's flag files plus noLogo.txt, with a StateScript bound to it.
 * Each test queues steps that wait on game globals and click GUI elements, then calls runGame,
 * which plays those steps inside the main loop. Afterwards script.finished() reports whether every
 * step was reached, waitingFor() names the one still pending, and the assertions read the values
 * the steps recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "datafile/rcm_file.h"
#include "datafile/whole_number.h"
#include "effects/caption.h"
#include "engine/log.h"
#include "gui/gui.h"
#include "match3/main_game.h"
#include "screens/main_menu.h"
#include "screens/options.h"
#include "screens/profile.h"
#include "screens/story_screen.h"
#include "screens/tutorial.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"
#include "support/quest_steps.h"
#include "support/state_script.h"

// Whole runs from start-up: a new quest tells its opening stories and teaches its first tip,
// and the options' help browses every tip, or nothing at all with the no-tutorial flag.

namespace {

class QuestTale : public ::testing::Test {
  protected:
    // noLogo.txt goes after the caller's flags, so every fixture gets it; QuestTaleWithoutTips,
    // for example, ends with {"noStory.txt", "noTutorial.txt", "noLogo.txt"}.
    static sqtest::Harness::Options withFlags(std::vector<std::string> flags) {
        sqtest::Harness::Options options;
        options.flagFiles = std::move(flags);
        options.flagFiles.push_back("noLogo.txt");
        return options;
    }

    // The tests expect true only after one of their steps has called engine::endProgram.
    bool runGame() {
        return h.run([] {
            shell::startUp();
            Control::mainloop();
        });
    }

    // START is clicked only once the menu is fully shown (alpha 1) and no longer fading (dFade 0).
    void startNewQuest() {
        script.clickElementWhen(
            "menu", [] { return lastScreen == "mainMenu" && mainMenu->alpha == 1 && mainMenu->dFade == 0; },
            [] { return mainMenu->gui; }, "START");
    }

    // Both the current and the target show value must be 1, so a panel still sliding in or out
    // does not count.
    static bool tipUp() { return tutorial->showPer == 1 && tutorial->dShowPer == 1; }
    // showPer 0 makes this false while a tip panel is up or still leaving.
    static bool levelPlaying() {
        return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL &&
               tutorial->showPer == 0;
    }

    sqtest::Harness h;
    sqtest::StateScript script{h};

    explicit QuestTale(std::vector<std::string> flags = {}) : h(withFlags(std::move(flags))) {}
};

// The number of pages story n's file names.
int storyPages(int n) {
    // Reading the page count from the built game's data keeps the expected counts in step with the
    // story files.
    const auto file = loadDataFile(sqtest::Harness::builtGame() + "/data/story" + std::to_string(n) + ".txt");
    return readWholeNumber(*file, "story::i");
}

TEST_F(QuestTale, ANewQuestTellsTheOpeningStoryAndLevelOnesThenTheFirstTipHoldsTheReadyCaption) {
    startNewQuest();
    const sqtest::StoryReader reader(h);
    sqtest::closeTheMapTip(script);
    sqtest::continueOnTheMap(script);
    bool introOver = false, captionWhileTip = true;
    int tipShown = 0;
    script.when(
        "tip over level 1", [] { return tipUp() && lastScreen == "mainGame"; },
        [&] {
            // The state is sampled on the first frame the tip is fully up over the board.
            tipShown = tutorial->actTip->id;
            introOver = lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL &&
                        mainGame->perCounter == 1 && currentProfile->questLevelId == 1;
            captionWhileTip = mainGame->actCaption != nullptr;
        });
    script.clickElementWhen(
        "OK", [] { return true; }, [] { return tutorial->gui; }, "OK");
    // -1 marks a leaving panel with no caption and 0 a step that never ran; both fail EXPECT_GT.
    float captionProgressAsPanelLeaves = 0;
    script.when(
        "panel leaving", [] { return tutorial->dShowPer == 0 && tutorial->showPer < 0.5f; },
        [&] { captionProgressAsPanelLeaves = mainGame->actCaption ? mainGame->actCaption->p : -1; });
    CaptionPtr caption;
    // The run ends here, so the caption checked below is the one present when the board first
    // plays freely.
    script.when("back on the board", levelPlaying, [&] {
        caption = mainGame->actCaption;
        engine::endProgram();
    });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_EQ(reader.pagesShown(), (std::map<int, int>{{0, storyPages(0)}, {1, storyPages(1)}}))
        << "story 0 opens the quest; story 1 follows on the way to level 1";
    EXPECT_EQ(tipShown, 1);
    EXPECT_TRUE(introOver) << "the tip opens when the board's intro has ended";
    EXPECT_FALSE(captionWhileTip) << "no ready caption on level 1 until the tip is closed";
    EXPECT_GT(captionProgressAsPanelLeaves, 0) << "the ready caption plays while the panel slides down";
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->typ, TCaption::START);
    EXPECT_EQ(caption->n, 0) << "ready-set-go";
}

class QuestTaleWithoutStory : public QuestTale {
  protected:
    QuestTaleWithoutStory() : QuestTale({"noStory.txt"}) {}
};

TEST_F(QuestTaleWithoutStory, ANewQuestGoesToTheOpeningStorysDestinationWithoutAFrameOfIt) {
    startNewQuest();
    long storyFrames = 0;
    h.onFrame([&](long) { storyFrames += lastScreen == "StoryScreen" ? 1 : 0; });
    // The map's tip and level 1's two (swapping, gold cells) come first; then the options' help
    // browses every tip from the first.
    sqtest::closeTheMapTip(script);
    sqtest::continueOnTheMap(script);
    // Each OK waits for its own tip id, so a click is never spent on the wrong tip.
    for (int tip : {1, 2})
        script.clickElementWhen(
            "tip " + std::to_string(tip),
            [tip] { return tipUp() && lastScreen == "mainGame" && tutorial->actTip->id == tip; },
            [] { return tutorial->gui; }, "OK");
    script.clickElementWhen(
        "level 1", levelPlaying, [] { return mainGame->gui; }, "MENU");
    script.clickElementWhen(
        "options", [] { return options->showPer == 1; }, [] { return options->gui; }, "HELP");
    std::vector<int> browsed;
    int browsing = -1;
    // The condition records each shown tip and showAll as a side effect, so browsed gains exactly
    // one id per NEXT click.
    for (int k = 0; k < 10; ++k)
        script.clickElementWhen(
            "browse " + std::to_string(k),
            [&, k] {
                // Each click waits for the tip the click before it turned to.
                if (!tipUp() || int(browsed.size()) != k) return false;
                // While the previous click has not yet changed the tip, the same id is showing and
                // must not be recorded twice.
                if (k > 0 && tutorial->actTip->id == browsed.back()) return false;
                browsing = tutorial->showAll;
                browsed.push_back(tutorial->actTip->id);
                return true;
            },
            [] { return tutorial->gui; }, "NEXT");
    // After ten NEXT clicks the browser is back on tip 1, which OK then closes.
    script.clickElementWhen(
        "last browse", [&] { return tipUp() && browsed.size() == 10 && tutorial->actTip->id == 1; },
        [] { return tutorial->gui; }, "OK");
    script.when(
        "options again", [] { return tutorial->showPer == 0 && options->showPer == 1; },
        [] { engine::endProgram(); });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_EQ(storyFrames, 0);
    const std::string& log = h.log();
    const size_t story = log.find("where = 3\n");
    ASSERT_NE(story, std::string::npos) << log;
    // The first screen change logged after the story's entry must be the one with where = 4; any
    // screen in between would be found earlier.
    EXPECT_EQ(log.find("where = ", story + 1), log.find("where = 4\n", story))
        << "the opening story leads to the map";
    EXPECT_EQ(browsing, 1);
    EXPECT_EQ(browsed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

class QuestTaleWithoutTips : public QuestTale {
  protected:
    QuestTaleWithoutTips() : QuestTale({"noStory.txt", "noTutorial.txt"}) {}
};

TEST_F(QuestTaleWithoutTips, NoTipOpensOnLevelOneNorFromTheHelp) {
    startNewQuest();
    sqtest::continueOnTheMap(script);
    float highestPanel = 0;
    // Taking the highest value over every frame means even a partly shown panel would fail the
    // check against 0.
    h.onFrame([&](long) { highestPanel = std::max(highestPanel, tutorial->showPer); });
    bool captionAtStart = false;
    script.clickElementWhen(
        "level 1",
        [&] {
            // Overwritten on every poll, so it keeps the value from the frame on which
            // levelPlaying first held.
            captionAtStart = mainGame->actCaption != nullptr;
            return levelPlaying();
        },
        [] { return mainGame->gui; }, "MENU");
    script.clickElementWhen(
        "options", [] { return options->showPer == 1; }, [] { return options->gui; }, "HELP");
    long helpAt = 0;
    // The first poll stores the current frame and returns false; later polls succeed once 60 more
    // frames have passed, giving the help click time to open a panel.
    script.when(
        "after the help", [&] { return helpAt ? h.frame() > helpAt + 60 : (helpAt = h.frame(), false); },
        [] { engine::endProgram(); });
    EXPECT_TRUE(runGame());
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_EQ(highestPanel, 0.0f);
    EXPECT_TRUE(captionAtStart) << "level 1 shows the ready caption when it has no tip";
    EXPECT_EQ(options->showPer, 1.0f) << "the options stayed open";
}

} // namespace
