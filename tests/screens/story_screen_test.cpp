/*
 * Plays the story screen headlessly. LoadStory reads a story's pages, and mainLoop shows them
 * until the click on the last page, then returns the screen code named by the story's atEnd. Tests
 * use either the fixture's stories or a story written into the written game folder through
 * loadWrittenStory. Clicks on continue are scheduled after the 20-frame fade-in. A damaged file
 * must still end on a screen to go on to, with its reason logged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/screen_code.h"
#include "front_door_fixture.h"
#include "screens/profile_manager.h"
#include "screens/story_screen.h"

namespace {

// The screen has faded in 20 frames after it opens.
constexpr long shown = 25;

class StoryScreenTest : public FrontDoorTest {
  protected:
    StoryScreenTest() { storyScreen->setup(); }

    // Loads story n from the written game folder, where storyFile is its file.
    void loadWrittenStory(int n, const std::string& storyFile) {
        // The file is written first, then LoadStory runs while the game folder is the written one.
        writeGameFile("data/story" + std::to_string(n) + ".txt", storyFile);
        loadFromWrittenGame([n] { storyScreen->LoadStory(n); });
    }

    // Runs the loaded story; returns its result.
    int run() {
        int result = -1;
        // result stays -1 if mainLoop never returns inside the run.
        h.run([&] { result = storyScreen->mainLoop(); });
        return result;
    }
};

std::string onePage(const std::string& atEnd, int side) {
    // One page on the given side, with text 8 and the fixture's picture; atEnd is written as
    // given, so a screen name that does not exist can be tried.
    return "story {\n\tatEnd = \"" + atEnd +
           "\"\n\ti = 1\n\tpart1 {\n\t\timg = \"gfx/story/story-3-1.jpg\"\n" +
           "\t\tside = " + std::to_string(side) + "\n\t\ttxt = 8\n\t}\n}\n";
}

// The click at frame 3 falls inside the fade-in and is ignored. The next click turns to page two,
// which 8 frames later is still fading in over the old page. The last click ends the story within
// 30 frames.
TEST_F(StoryScreenTest, ContinueWaitsForTheFadeInThenTurnsThePagesAndTheLastOneEndsTheStory) {
    storyScreen->LoadStory(5);
    const long start = h.frame();
    StoryPartPtr firstPage, pageAfterEarlyClick, secondPage;
    float fadeAtEarlyClick = -1, crossFade = -1;
    h.at(start + 1).call([&] { firstPage = storyScreen->newPart; });
    clickAt(start + 3, storyScreen->gui, "continue");
    h.at(start + 5).call([&] { fadeAtEarlyClick = storyScreen->fade; });
    h.at(start + shown - 1).call([&] { pageAfterEarlyClick = storyScreen->newPart; });
    clickAt(start + shown, storyScreen->gui, "continue");
    h.at(start + shown + 8).call([&] {
        secondPage = storyScreen->newPart;
        crossFade = storyScreen->pa;
    });
    clickAt(start + shown + 40, storyScreen->gui, "continue");
    EXPECT_EQ(run(), SCREEN_GAME) << "story 5 leads into its level";
    EXPECT_GT(fadeAtEarlyClick, 0) << "the early click came during the fade-in";
    ASSERT_TRUE(firstPage);
    EXPECT_EQ(pageAfterEarlyClick, firstPage) << "a click during the fade-in turns no page";
    EXPECT_NE(secondPage, firstPage);
    EXPECT_TRUE(crossFade > 0 && crossFade < 1) << crossFade << ": the new page fades in over the old";
    EXPECT_EQ(storyScreen->oldPart, firstPage);
    EXPECT_LT(h.frame() - start, shown + 40 + 30) << "the second click on the last page faded the story out";
}

TEST_F(StoryScreenTest, AOnePageStoryEndsOnTheFirstClick) {
    loadWrittenStory(3, onePage("CREDITS", 3));
    ASSERT_EQ(storyScreen->story->parts.count(), 1);
    const long start = h.frame();
    clickAt(start + shown, storyScreen->gui, "continue");
    EXPECT_EQ(run(), SCREEN_CREDITS);
    EXPECT_LT(h.frame() - start, shown + 30);
}

TEST_F(StoryScreenTest, EveryStoryPageHasItsPictureAndItsTextInsideThePanelOnItsSide) {
    const int panelWidth = engine::imageWidth(storyScreen->panel),
              panelHeight = engine::imageHeight(storyScreen->panel);
    ASSERT_GT(panelWidth, 0);
    // Stories 0 to 11 each need at least two pages.
    for (int n = 0; n <= 11; ++n) {
        storyScreen->LoadStory(n);
        EXPECT_GE(storyScreen->story->parts.count(), 2) << "story " << n;
        for (const auto& page : storyScreen->story->parts.members()) {
            ASSERT_TRUE(page->img && page->text) << "story " << n;
            // The panel hangs 32 pixels below its centre; the text keeps 20 pixels from its rim.
            const int left = page->panelX - panelWidth / 2, top = page->panelY + 32 - panelHeight / 2;
            EXPECT_GE(page->textX, left + 20) << "story " << n;
            EXPECT_LE(page->textX + page->text->Width, left + panelWidth - 20) << "story " << n;
            EXPECT_GE(page->textY, top + 20) << "story " << n << ": " << page->text->wholeText;
            EXPECT_LE(page->textY + page->text->Height, top + panelHeight - 20)
                << "story " << n << ": " << page->text->wholeText;
        }
    }
}

TEST_F(StoryScreenTest, TheLastStoryMarksTheQuestAsPlayedOnceOnDiskAtOnce) {
    profileManager->loadProfiles();
    profileManager->CreateNewProfile("ANNA");
    // Loading story 11 alone sets PlayedOnce and writes it to the profile, without running the
    // screen.
    storyScreen->LoadStory(11);
    EXPECT_EQ(currentProfile->PlayedOnce, 1);
    EXPECT_NE(readUserFile("Profiles/" + currentProfile->GetMyId() + "/profile.dat").find("PlayedOnce = 1"),
              std::string::npos);
    EXPECT_EQ(storyScreen->story->atEnd, SCREEN_CREDITS);
}

TEST_F(StoryScreenTest, DamagedStoryFilesLeadOnWithoutEndingTheRun) {
    struct Case {
        const char* name;
        std::string file; // empty: no story file at all
        int pages, result;
        const char* logged;
    };
    const std::string tooManyPages = "story {\n\tatEnd = \"MAPA\"\n\ti = 1000000000\n\tpart1 {\n\t\timg = "
                                     "\"gfx/story/story-3-1.jpg\"\n\t\tside = 0\n\t\ttxt = 8\n\t}\n}\n";
    for (const Case& c :
         {Case{"missing", "", 0, SCREEN_GAME, "Story 42 cannot be told: skipped to the level"},
          Case{"nowhere to go", onePage("NOWHERE", 0), 1, SCREEN_GAME,
               "Story 7 names no screen to follow it: the level instead"},
          Case{"too many pages", tooManyPages, 1, SCREEN_MAP, "has no page 2"},
          Case{"no such side", onePage("MAPA", 9), 1, SCREEN_MAP, "has no panel side 9"}}) {
        // Clears the written folder, so a file from the previous case cannot be read.
        std::filesystem::remove_all("written");
        if (c.file.empty())
            storyScreen->LoadStory(42);
        else
            loadWrittenStory(7, c.file);
        EXPECT_EQ(storyScreen->story->parts.count(), c.pages) << c.name;
        const long start = h.frame();
        if (c.pages) clickAt(start + shown, storyScreen->gui, "continue");
        EXPECT_EQ(run(), c.result) << c.name;
        EXPECT_TRUE(h.logContains(c.logged)) << c.name;
        // With no pages, the screen returns before drawing any frame.
        if (!c.pages) {
            EXPECT_EQ(h.frame(), start) << "a story without pages shows no frame";
        }
    }
}

// A story of 150 pages that all show one large picture: held to 20 pages, the picture decoded once
// and shared by every page, so the story costs the memory of one picture.
TEST_F(StoryScreenTest, AStoryNamingOnePictureOnEveryPageDecodesItOnce) {
    std::string story = "story {\n\tatEnd = \"MAPA\"\n\ti = 150\n";
    for (int k = 1; k <= 150; ++k)
        story += "\tpart" + std::to_string(k) +
                 " {\n\t\timg = \"gfx/story/story-3-1.jpg\"\n\t\tside = " + std::to_string(k % 8) +
                 "\n\t\ttxt = 8\n\t}\n";
    loadWrittenStory(4, story + "}\n");
    // 150 pages are cut to 20, and every page holds the same image object as the first.
    ASSERT_EQ(storyScreen->story->parts.count(), 20);
    const engine::ImagePtr first = storyScreen->story->parts.first()->img;
    ASSERT_TRUE(first);
    for (const auto& page : storyScreen->story->parts.members())
        EXPECT_EQ(page->img, first);
    EXPECT_TRUE(h.logContains("The count story::i of written/data/story4.txt is 150: only 20 are read"));
}

} // namespace
