/*
 * Tests the level summary shown after a win. The fixture sets up captions, the game and the
 * summary. It gives a player 1000 cash and hands level 1 to the game with score 345 and the minute
 * set to 1, which the fixture's own comment ties to a 2000 bonus. One test checks that each new
 * hand-over of the level pays 2345 only once, however soon OK is pressed. The other checks the
 * eight result lines, their values, and the order and timing in which they light up.
 */
#include <gtest/gtest.h>

#include "effects/caption.h"
#include "front_door_fixture.h"
#include "match3/main_game.h"
#include "screens/level_summary.h"

namespace {

class LevelSummaryTest : public FrontDoorTest {
  protected:
    LevelSummaryTest() {
        LoadCaptionImages();
        mainGame->setup();
        levelSummary->setup();
        player->cash = 1000;
        auto level = LoadLevel("game/data/levels/level-1.txt");
        level->score = 345;
        // With 345 score and 2000 bonus, a paid win adds 2345.
        level->m = 1; // finished within the second minute: 2000 bonus
        mainGame->SetData(level, player);
    }

    std::shared_ptr<TProfile> player = std::make_shared<TProfile>();
};

TEST_F(LevelSummaryTest, TheSummaryPaysScoreAndTimeBonusOnceEvenWhenClosedAtOnce) {
    // OK is clicked at frame 2, almost at once, and at frame 120, after the lines have shown, to
    // check that payment does not depend on how long the summary stays up.
    for (long okAt : {2L, 120L}) {
        // The level is handed to the board anew: another win of it.
        mainGame->SetData(mainGame->board.level, player);
        mainGame->actCaption = CreateCaption(1, 512, 400, 1, 0);
        const CaptionPtr victory = mainGame->actCaption;
        CaptionPtr captionDuring;
        const long start = h.frame();
        h.at(start + 1).call([&] { captionDuring = levelSummary->actCaption; });
        clickAt(start + okAt, levelSummary->gui, "OK");
        const int cashBefore = player->cash;
        h.run([&] { levelSummary->mainloop(*mainGame); });
        EXPECT_EQ(player->cash, cashBefore + 345 + 2000) << "closed at frame " << okAt;
        EXPECT_EQ(captionDuring, victory) << "the victory caption plays on over the summary";
        EXPECT_FALSE(mainGame->actCaption);
        EXPECT_EQ(levelSummary->fade, 1.0f);
    }
    // 1000 + 2 × 2345 = 5690 after the two wins.
    EXPECT_EQ(player->cash, 1000 + 2 * 2345) << "each win paid once";
    // A second summary over the same win pays nothing more.
    clickAt(h.frame() + 2, levelSummary->gui, "OK");
    h.run([&] { levelSummary->mainloop(*mainGame); });
    EXPECT_EQ(player->cash, 1000 + 2 * 2345);
}

TEST_F(LevelSummaryTest, TheResultLinesGlitterInOneAfterAnother) {
    const long start = h.frame();
    std::vector<int> shownAt(8, -1);
    h.onFrame([&](long) {
        // Lines alternate label, value; a line is taken as shown on the first frame its alpha
        // rises above 0.
        const auto lines = levelSummary->infoTexts.members();
        for (size_t i = 0; i < lines.size(); ++i)
            if (shownAt[i] < 0 && lines[i]->a > 0) shownAt[i] = static_cast<int>(h.frame() - start);
    });
    std::vector<std::string> texts;
    h.at(start + 200).call([&] {
        for (const auto& line : levelSummary->infoTexts.members())
            texts.push_back(line->txt);
    });
    clickAt(start + 200, levelSummary->gui, "OK");
    h.run([&] { levelSummary->mainloop(*mainGame); });
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[1], "2000");
    EXPECT_EQ(texts[5], "345");
    EXPECT_EQ(texts[7], "2345");
    // Labels at 500, 750, 1000 and 1500 ms; each value 250 ms after its label.
    for (size_t i = 0; i + 1 < shownAt.size(); i += 2) {
        EXPECT_GT(shownAt[i], 25) << "line " << i;
        EXPECT_NEAR(shownAt[i + 1] - shownAt[i], 15, 1) << "line " << i;
    }
    EXPECT_LT(shownAt[0], shownAt[2]);
    EXPECT_LT(shownAt[4], shownAt[6]);
}

} // namespace
