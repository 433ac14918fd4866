/*
 * Tests for the tutorial tip panel, driven through the front-door fixture's frame harness. Each
 * behaviour test first schedules clicks and probes at frames counted from h.frame(), then calls
 * run, which plays tutorial->mainloop until the panel closes. Content tests read the tips that the
 * constructor loads through setup. The damaged-file tests instead write their own data/tips.txt,
 * reload it through loadFromWrittenGame, and then inspect both the parsed tips and the captured
 * log.
 */
#include <gtest/gtest.h>

#include "front_door_fixture.h"
#include "screens/options.h"
#include "screens/tutorial.h"

namespace {

// The panel is up 20 frames after it opens.
constexpr long shown = 25;

class TutorialTest : public FrontDoorTest {
  protected:
    // Loading the tips here means every test starts with the game's own tips file already parsed.
    TutorialTest() { tutorial->setup(); }

    // Opens tip over the backdrop (browsing when browse is 1) with the script already set.
    void run(int tip, int browse) {
        // mainloop must return 0 for every way the panel is closed in these tests.
        h.run([&] { EXPECT_EQ(tutorial->mainloop(backdrop, tip, browse), 0); });
    }
};

TEST_F(TutorialTest, EveryTipComesWithItsTitleTextsAndPicturesPlacedByTheTipsFile) {
    // The shipped tips file holds exactly ten tips, with ids 1 to 10.
    ASSERT_EQ(tutorial->tips.count(), 10);
    for (int id = 1; id <= 10; ++id) {
        const TipPtr tip = tutorial->getTipById(id);
        ASSERT_TRUE(tip) << id;
        EXPECT_FALSE(tip->title.empty()) << id;
        EXPECT_EQ(tip->title.find("BEYOND"), std::string::npos) << id;
        EXPECT_FALSE(tip->texts.empty()) << id;
        for (const TTipText& text : tip->texts)
            EXPECT_TRUE(text.txt && text.txt->lines > 0 && text.x > 0 && text.y > 0) << id;
        EXPECT_FALSE(tip->images.empty()) << id;
        for (const TTipImg& picture : tip->images)
            EXPECT_TRUE(picture.img && picture.x > 0 && picture.y > 0) << id;
    }
    // The first lesson as written: the picture's place is read from its quoted numbers.
    const TipPtr first = tutorial->getTipById(1);
    EXPECT_EQ(first->title, "Match three gems");
    EXPECT_EQ(first->images[0].x, 208);
    EXPECT_EQ(first->images[0].y, 226);
    EXPECT_EQ(first->texts[1].x, 500);
    EXPECT_EQ(first->texts[1].y, 336);
    // The fourth number of a text entry ends up as the text's Width.
    EXPECT_EQ(first->texts[1].txt->Width, 360);
    // Asking for one id past the last tip gives an empty pointer rather than a tip.
    EXPECT_FALSE(tutorial->getTipById(11));
}

TEST_F(TutorialTest, BrowsingWrapsAroundAtBothEnds) {
    struct Case {
        int tip;
        const char* button;
        int expected;
    };
    // The first two cases wrap around: PREV on tip 1 goes to tip 10, and NEXT on tip 10 goes to
    // tip 1. The last two check a plain step from a middle tip.
    for (const Case& c : {Case{1, "PREV", 10}, Case{10, "NEXT", 1}, Case{4, "NEXT", 5}, Case{4, "PREV", 3}}) {
        const long start = h.frame();
        int browseVisible = -1, tipShown = -1;
        // The probe runs one frame before the click, so it sees the raised panel just before the
        // browse button is pressed.
        h.at(start + shown - 1).call([&] { browseVisible = visible(tutorial->gui, c.button); });
        clickAt(start + shown, tutorial->gui, c.button);
        // Take the case NEXT from 4. With shown = 25, the probe runs at start + 24, the click at
        // start + 25, the tip is read at start + 30 and OK is pressed at start + 31. The id read
        // should then be 5.
        h.at(start + shown + 5).call([&] { tipShown = tutorial->actTip->id; });
        clickAt(start + shown + 6, tutorial->gui, "OK");
        run(c.tip, 1);
        EXPECT_EQ(browseVisible, 1) << c.button;
        EXPECT_EQ(tipShown, c.expected) << c.button << " from tip " << c.tip;
        EXPECT_EQ(tutorial->showPer, 0.0f) << "OK slid the panel away";
    }
}

TEST_F(TutorialTest, ATipOpenedByTheGameHasNoBrowsingButtonsAndAnswersOnlyOnceUp) {
    const long start = h.frame();
    int prevVisible = -1, nextVisible = -1;
    bool stillOpen = false;
    // A click while the panel still rises is no answer; one on the raised panel closes it.
    clickAt(start + 4, tutorial->gui, "OK");
    h.at(start + shown - 1).call([&] {
        // dShowPer still being 1 at frame 24 shows that the early click did not start the panel
        // sliding away.
        stillOpen = tutorial->dShowPer == 1;
        prevVisible = visible(tutorial->gui, "PREV");
        nextVisible = visible(tutorial->gui, "NEXT");
    });
    clickAt(start + shown, tutorial->gui, "OK");
    run(3, 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(prevVisible, 0);
    EXPECT_EQ(nextVisible, 0);
    EXPECT_EQ(tutorial->actTip->id, 3);
    // The second OK has to close the panel within 30 frames.
    EXPECT_LT(h.frame() - start, shown + 30);
}

TEST_F(TutorialTest, WithTheNoTutorialFlagNoTipOpensNotEvenFromTheHelp) {
    // The flag is a global, so it is cleared again before the checks to keep it from reaching
    // later tests.
    noTutorial = 1;
    const long start = h.frame();
    run(1, 0);
    options->goHelp();
    noTutorial = 0;
    // An unchanged frame count means that neither run nor goHelp drew anything.
    EXPECT_EQ(h.frame(), start) << "no frame was shown";
}

TEST_F(TutorialTest, ATipThatDoesNotExistOpensNothingAndSaysSo) {
    const long start = h.frame();
    run(42, 0);
    EXPECT_EQ(h.frame(), start);
    EXPECT_TRUE(h.logContains("There is no tip 42"));
}

TEST_F(TutorialTest, ADamagedTipsFileLeavesOutWhatIsMissingAndSaysSo) {
    // This file claims 1000000000 tips but defines only tip1. That tip claims 1000 images but
    // lists only img1, which points to a picture that does not exist. It has one text, set in font
    // 1.
    writeGameFile("data/tips.txt", "tips {\n\ti = 1000000000\n\ttip1 {\n\t\ttitle = 4\n\t\timages = 1000\n"
                                   "\t\timg1 = \"gfx/tutorial/none.png\", \"20\", \"30\"\n\t\ttexts = 1\n"
                                   "\t\ttxt1 = 5, 40, 50, 300\n\t\ttxtFont1 = 1\n\t}\n}\n");
    loadFromWrittenGame([] { tutorial->setup(); });
    ASSERT_EQ(tutorial->tips.count(), 1);
    const TipPtr tip = tutorial->getTipById(1);
    // The entry title = 4 yields this text, the same title the shipped tip 1 has.
    EXPECT_EQ(tip->title, "Match three gems");
    ASSERT_EQ(tip->images.size(), 1u) << "held to the pictures the tip names";
    // A picture that cannot be loaded stays in the list with an empty image, and it keeps its
    // quoted coordinates.
    EXPECT_FALSE(tip->images[0].img);
    EXPECT_EQ(tip->images[0].x, 20);
    ASSERT_EQ(tip->texts.size(), 1u);
    EXPECT_EQ(tip->texts[0].f, 1);
    EXPECT_TRUE(h.logContains("The tips file names a picture that cannot be loaded: "
                              "written/gfx/tutorial/none.png     FILETYPE: 0"))
        << h.log();
    // The tip count is capped at 50, and the cap is logged along with the value the file claimed.
    EXPECT_TRUE(h.logContains("The count tips::i of written/data/tips.txt is 1000000000: only 50 are read"));
    EXPECT_TRUE(h.logContains("The tips file has no tip 2"));
    EXPECT_TRUE(h.logContains("Tip 1 has no img2"));
    // The tip still opens and closes, its missing picture left out.
    clickAt(h.frame() + shown, tutorial->gui, "OK");
    run(1, 0);
    // showPer back at 0 shows that the panel opened and slid away despite the missing picture.
    EXPECT_EQ(tutorial->showPer, 0.0f);
}

// A tips file that names one large story picture 150 times a tip, on 150 tips, under several
// spellings of its path: the counts are held to 50 tips of 8 pictures and the picture is decoded
// once, so the whole file costs the memory of one picture (3 MB at 1024 x 768) instead of one
// per mention (22,500 of them).
TEST_F(TutorialTest, ATipsFileNamingOnePictureManyTimesDecodesItOnce) {
    // All four strings name the same file. One has a doubled slash, one differs in case, and one
    // takes a round trip through "..".
    const char* spellings[] = {"gfx/story/story-2-2.jpg", "gfx//story/story-2-2.jpg",
                               "GFX/Story/story-2-2.jpg", "gfx/story/../story/story-2-2.jpg"};
    std::string tips = "tips {\n\ti = 150\n";
    for (int t = 1; t <= 150; ++t) {
        tips += "\ttip" + std::to_string(t) + " {\n\t\ttitle = 4\n\t\timages = 150\n";
        for (int k = 1; k <= 10; ++k)
            tips += "\t\timg" + std::to_string(k) + " = \"" + spellings[k % 4] + "\", 0, 0\n";
        tips += "\t\ttexts = 0\n\t}\n";
    }
    writeGameFile("data/tips.txt", tips + "}\n");
    loadFromWrittenGame([] { tutorial->setup(); });
    ASSERT_EQ(tutorial->tips.count(), 50);
    const engine::ImagePtr first = tutorial->getTipById(1)->images.at(0).img;
    ASSERT_TRUE(first);
    for (const auto& tip : tutorial->tips.members()) {
        // The cap of 8 pictures holds for every tip that is read.
        ASSERT_EQ(tip->images.size(), 8u) << "tip " << tip->id;
        for (const TTipImg& picture : tip->images)
            EXPECT_EQ(picture.img, first) << "tip " << tip->id;
    }
    EXPECT_TRUE(h.logContains("The count tips::i of written/data/tips.txt is 150: only 50 are read"));
    EXPECT_TRUE(
        h.logContains("The count tips::tip1::images of written/data/tips.txt is 150: only 8 are read"));
    EXPECT_FALSE(h.logContains("cannot be loaded"));
}

// Eighteen tips whose pictures are missing give eighteen log lines and no message box.
TEST_F(TutorialTest, MissingTipPicturesAreLoggedOnceEachWithoutAMessageBox) {
    std::string tips = "tips {\n\ti = 18\n";
    for (int t = 1; t <= 18; ++t)
        tips += "\ttip" + std::to_string(t) + " {\n\t\ttitle = 4\n\t\timages = 1\n\t\timg1 = \"gfx/none-" +
                std::to_string(t) + ".png\", 0, 0\n\t\ttexts = 0\n\t}\n";
    writeGameFile("data/tips.txt", tips + "}\n");
    loadFromWrittenGame([] { tutorial->setup(); });
    EXPECT_EQ(tutorial->tips.count(), 18);
    int lines = 0;
    // Each search starts one character past the previous match, so every logged line is counted
    // once.
    for (auto at = h.log().find("The tips file names a picture that cannot be loaded");
         at != std::string::npos;
         at = h.log().find("The tips file names a picture that cannot be loaded", at + 1))
        ++lines;
    EXPECT_EQ(lines, 18);
    // The log must not contain the word MESSAGE, meaning no message box was raised.
    EXPECT_FALSE(h.logContains("MESSAGE")) << h.log();
}

} // namespace
