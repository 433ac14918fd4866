#include <gtest/gtest.h>

#include "core/screen_code.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/input.h"
#include "map_fixture.h"
#include "screens/credits.h"
#include "support/pictures.h"
#include "support/shards.h"

namespace {

class MapScreenTest : public MapTest {
  protected:
    // Where level n's marker is on the screen at the map's scroll.
    std::pair<float, float> onScreen(int n) const {
        const TLevelPoint* point = mapScreen->GetLevelPointByNumber(n);
        return {static_cast<float>(point->x) + currentProfile->mx,
                static_cast<float>(point->y) + currentProfile->my};
    }
};

// After the 20 frames of the fade-in.
constexpr long fadedIn = 22;

TEST_F(MapScreenTest, ANewPlayerSeesTheWizardOnLevelOneNoTrailAndTheMapTipOnceFadedIn) {
    const long start = h.frame();
    // Each tip that rises is noted and closed with OK.
    std::vector<std::pair<int, long>> tips;
    h.onFrame([&](long frame) {
        if (tutorial->showPer != 1 || tutorial->dShowPer != 1 || !tutorial->actTip) return;
        if (!tips.empty() && tips.back().second + 5 > frame) return;
        tips.emplace_back(tutorial->actTip->id, frame - start);
        clickAt(frame + 1, tutorial->gui, "OK");
    });
    int trailSparks = -1;
    h.at(start + fadedIn + 80).call([&] {
        // The trail's sparks are of kind 4, the water's sparkles of kind 5.
        trailSparks = 0;
        for (const auto& particle : defaultParticles()->members())
            trailSparks += particle->n == 4 ? 1 : 0;
    });
    h.at(start + fadedIn + 81).end();
    runMap();
    ASSERT_EQ(tips.size(), 1u) << "the map tip opens once";
    EXPECT_EQ(tips[0].first, 8);
    EXPECT_GE(tips[0].second, 20) << "after the fade-in";
    EXPECT_EQ(trailSparks, 0) << "no trail on a new profile";
    // The map is scrolled to show level 1, where the wizard stands (it has no level before it).
    const auto [x, y] = onScreen(1);
    EXPECT_TRUE(x >= 0 && x <= 1024 && y >= 0 && y <= 768) << x << ", " << y;
    EXPECT_EQ(mapScreen->GetLevelPointByNumber(1)->lastPoint, nullptr);
    EXPECT_EQ(currentProfile->actScreen, SCREEN_MAP);
}

TEST_F(MapScreenTest, TheScrollNeverShowsPastThePicturesEdges) {
    currentProfile->questLevelId = currentProfile->highestLevel = 1;
    mapScreen->prepare();
    for (const auto& [dx, dy] : {std::pair{5000.0f, 5000.0f}, {-9000.0f, -9000.0f}, {123.0f, -45.0f}}) {
        mapScreen->Move(dx, dy);
        EXPECT_LE(currentProfile->mx, 0);
        EXPECT_LE(currentProfile->my, 0);
        EXPECT_GE(currentProfile->mx, 1024 - mapScreen->width);
        EXPECT_GE(currentProfile->my, 768 - mapScreen->height);
    }
    // A picture smaller than the screen stays at its corner.
    const int width = mapScreen->width, height = mapScreen->height;
    mapScreen->width = 800;
    mapScreen->height = 600;
    mapScreen->Move(-300, 200);
    EXPECT_EQ(currentProfile->mx, 0);
    EXPECT_EQ(currentProfile->my, 0);
    mapScreen->width = width;
    mapScreen->height = height;
}

TEST_F(MapScreenTest, OnlyAShortPressThatBarelyMovedIsAClick) {
    struct Case {
        const char* name;
        int holdFrames;
        float dx, dy;
        bool click;
    };
    // 13 frames at 60 Hz are 216 ms, 11 frames 183 ms.
    int clicks = 0;
    h.onFrame([&](long) {
        if (mapScreen->mPressed) ++clicks;
    });
    for (const Case& c : {Case{"quick tap", 1, 0, 0, true}, Case{"held 216 ms", 13, 0, 0, false},
                          Case{"moved 6 both ways", 2, 6, 6, false}, Case{"6 across only", 2, 6, 0, true},
                          Case{"300 across within 200 ms", 11, 300, 0, true}}) {
        currentProfile->questLevelId = currentProfile->highestLevel = 3;
        mapScreen->prepare();
        mapScreen->tipShowed = 1;
        clicks = 0;
        const long start = h.frame();
        h.at(start + 2).move(300, 300).press();
        for (int i = 1; i <= c.holdFrames; ++i)
            h.at(start + 2 + i).move(300 + c.dx * i / c.holdFrames, 300 + c.dy * i / c.holdFrames);
        h.at(start + 3 + c.holdFrames).release();
        h.at(start + 6 + c.holdFrames).end();
        h.run([&] {
            for (;;) {
                engine::cls();
                mapScreen->update();
                engine::flip();
            }
        });
        EXPECT_EQ(clicks, c.click ? 1 : 0) << c.name;
    }
}

TEST_F(MapScreenTest, OnlyReachedLevelsOpenTheBrowserWhichPlaysOrGoesBack) {
    currentProfile->questLevelId = currentProfile->highestLevel = 3;
    mapScreen->prepare();
    std::vector<int> browsed;
    // Level 4 is beyond the highest level reached: a click there does nothing.
    const auto [x4, y4] = onScreen(4);
    const auto [x3, y3] = onScreen(3);
    const long start = h.frame();
    h.at(start + fadedIn).click(x4, y4);
    h.at(start + fadedIn + 5).click(x3, y3);
    int browserLevel = -1, clickedEarly = -1;
    // A click on BACK before the panel has arrived is ignored.
    h.at(start + fadedIn + 8).call([&] {
        browserLevel = showLevels->numerLevelu;
        clickedEarly = showLevels->showPer < 1 ? 1 : 0;
    });
    clickAt(start + fadedIn + 9, showLevels->gui, "BACK");
    float showAfterEarlyBack = -1;
    h.at(start + fadedIn + 12).call([&] { showAfterEarlyBack = showLevels->dShowPer; });
    clickAt(start + fadedIn + 40, showLevels->gui, "PLAY");
    const int result = runMap();
    EXPECT_EQ(browserLevel, 3);
    EXPECT_EQ(clickedEarly, 1);
    EXPECT_EQ(showAfterEarlyBack, 1.0f) << "the early click on BACK was ignored";
    EXPECT_EQ(result, SCREEN_GAME);
    EXPECT_EQ(showLevels->fade, 1.0f) << "the browser faded to black";
    EXPECT_EQ(currentProfile->questLevelId, 3);
    // The shell hands the quest's level to the game screen when it starts it.
    EXPECT_TRUE(currentProfile->questLevel);
}

// At quest level 22 the map scrolls so that level 17 lies under CONTINUE: the point neither
// shows its bubble under the pointer nor takes the click, which goes on with level 22.
TEST_F(MapScreenTest, APointUnderTheButtonBarTakesNeitherHoverNorClick) {
    currentProfile->questLevelId = currentProfile->highestLevel = 22;
    mapScreen->prepare();
    const auto [x17, y17] = onScreen(17);
    const auto [x21, y21] = onScreen(21);
    const auto button = mapScreen->gui->GetObject("CONTINUE")->dim;
    ASSERT_TRUE(x17 >= button.x && x17 <= button.x + button.w && y17 >= button.y &&
                y17 <= button.y + button.h)
        << "level 17 at " << x17 << ", " << y17;
    const long start = h.frame();
    h.at(start + fadedIn).move(x21, y21);
    const TLevelPoint* overVisible = nullptr;
    const TLevelPoint* overHidden = mapScreen->GetLevelPointByNumber(1);
    h.at(start + fadedIn + 1).call([&] { overVisible = mapScreen->overLevel; });
    h.at(start + fadedIn + 2).move(x17, y17);
    h.at(start + fadedIn + 3).call([&] { overHidden = mapScreen->overLevel; });
    h.at(start + fadedIn + 4).click(x17, y17);
    bool browserOpened = false;
    h.onFrame([&](long) { browserOpened = browserOpened || showLevels->showPer > 0; });
    const int result = runMap();
    ASSERT_NE(overVisible, nullptr);
    EXPECT_EQ(overVisible->n, 21);
    EXPECT_EQ(overHidden, nullptr) << "level " << overHidden->n << " under the bar";
    EXPECT_FALSE(browserOpened);
    EXPECT_EQ(result, QUEST_AFTER_MAP);
    EXPECT_EQ(currentProfile->questLevelId, 22);
}

// Where the frame covers the map, the map does not show; inside its opening it does.
TEST_F(MapScreenTest, TheMapShowsOnlyThroughTheFramesOpening) {
    struct Case {
        float x, y;
        bool shows;
    } cases[] = {{512, 384, true},   {30, 30, true},  {512, 700, false}, {5, 300, false},
                 {1020, 300, false}, {512, 5, false}, {-3, 300, false},  {512, 770, false}};
    for (const Case& c : cases)
        EXPECT_EQ(mapScreen->showsMapAt(c.x, c.y), c.shows) << c.x << ", " << c.y;
}

TEST_F(MapScreenTest, BackLeavesTheMapShownAndTheBrowserReturnsNothing) {
    currentProfile->questLevelId = currentProfile->highestLevel = 3;
    mapScreen->prepare();
    clickAt(h.frame() + 30, showLevels->gui, "BACK");
    int result = -1;
    h.run([&] { result = showLevels->mainloop(*mapScreen, 2); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(showLevels->fade, 0.0f);
    EXPECT_EQ(showLevels->showPer, 0.0f);
}

TEST_F(MapScreenTest, EnterDuringTheFadeInIsDroppedAndOnceInFullViewGoesOn) {
    // A second Enter on the closing summary arrives while the map still fades in: it must not
    // skip the map the player has not seen yet.
    currentProfile->questLevelId = currentProfile->highestLevel = 3;
    const long start = h.frame();
    long wentOnAt = -1;
    h.at(start + 3).key(engine::KEY_ENTER);
    h.at(start + fadedIn + 10).key(engine::KEY_ENTER);
    h.onFrame([&](long frame) {
        if (wentOnAt < 0 && mapScreen->dFade == 1) wentOnAt = frame - start;
    });
    EXPECT_EQ(runMap(), QUEST_AFTER_MAP);
    EXPECT_GT(wentOnAt, fadedIn + 10) << "only the Enter pressed in full view went on";
}

TEST_F(MapScreenTest, TheMiniatureIsHalfTheBoardAndSkipsWhatItDoesNotKnow) {
    std::string rows;
    for (int r = 0; r < 9; ++r)
        rows += "\t\trow" + std::to_string(r) + " = 1, 2, 1, 2, 1, 2, 1, 2, 1\n";
    h.writeFile("mini.txt", "level {\n\tdata {\n\t\tsize = 9, 9\n\t}\n\ttile {\n" + rows +
                                "\t}\n\tchips {\n\t\trow0 = 1, 77, -3, 999999, 101, 0, 2, 3, 4\n\t}\n"
                                "\tchains {\n\t\tisChain = 1\n\t\trow0 = 1, 2, 3, -1, 9, 0, 0, 0, 0\n\t}\n"
                                "\tchests {\n\t\tisChest = 1\n\t\trow1 = 1, 0, 5\n\t}\n}\n");
    // Cells of 64 pixels, as a board with larger tile pictures would have.
    const auto gameTile = tileImages[0];
    tileImages[0] = sqtest::solidImage(64, 64, 0xff336699u);
    auto mini = loadLevelMini("mini.txt");
    EXPECT_EQ(mini->width, 288);
    EXPECT_EQ(mini->height, 288);
    mini->draw(512, 384);
    EXPECT_EQ(mini->dx, 512 - 144);
    EXPECT_EQ(mini->dy, 384 - 144);
    // A tile kind above 2 or a damaged size draws nothing and reads nothing out of range.
    h.writeFile("odd.txt", "level { data { size = 1e12, -4\n } tile { row0 = 7, 3\n } }\n");
    auto odd = loadLevelMini("odd.txt");
    EXPECT_LE(odd->rows, 20);
    EXPECT_EQ(odd->cols, 0);
    odd->draw(512, 384);
    tileImages[0] = gameTile;
}

TEST_F(MapScreenTest, AClickDuringTheCreditsFadeInFadesThemOutAtOnce) {
    credits->setup();
    ASSERT_FALSE(credits->texts.empty());
    const long start = h.frame();
    h.at(start + 5).click(500, 500);
    float targetAfterClick = -1;
    h.at(start + 7).call([&] { targetAfterClick = credits->dFade; });
    int result = -1;
    h.run([&] { result = credits->mainloop(); });
    EXPECT_EQ(targetAfterClick, 1.0f);
    EXPECT_EQ(result, SCREEN_MAIN_MENU);
    EXPECT_EQ(credits->fade, 1.0f);
    EXPECT_LT(h.frame() - start, 30) << "the fade-out began at the click";
}

TEST_F(MapScreenTest, OnlyTenthLevelsWhoseShardIsNotHeldAwaitAShard) {
    struct Case {
        std::initializer_list<int> held;
        int level;
        bool awaits;
    };
    const Case cases[] = {{{}, 10, true},     {{}, 100, true},     {{1, 2}, 10, false}, {{1, 2}, 20, false},
                          {{1, 2}, 30, true}, {{1, 2}, 15, false}, {{}, 0, false},      {{}, 110, false},
                          {{}, 5, false},     {{10}, 100, false}};
    for (const Case& c : cases) {
        sqtest::holdShards(*currentProfile, c.held);
        EXPECT_EQ(mapScreen->shardAwaits(c.level), c.awaits) << "level " << c.level;
    }
}

// Pixels inside a plaque of the bar, from x left to right, in the warm gold of its writing.
int goldWriting(const sqtest::Harness& h, int left, int right) {
    int count = 0;
    for (int y = 716; y < 750; ++y)
        for (int x = left; x < right; ++x) {
            const auto p = h.pixel(x, y);
            count += p.r > 200 && p.g > 160 && p.b > 60 && p.b < 180 ? 1 : 0;
        }
    return count;
}

TEST_F(MapScreenTest, TheBarTellsThePlayersLevelAndCoins) {
    currentProfile->questLevelId = currentProfile->highestLevel = 22;
    currentProfile->cash = 10860;
    EXPECT_EQ(mapScreen->barLevelText(), mapScreen->txtLevel + " 22");
    EXPECT_EQ(mapScreen->barCoinsText(), "10,860");
    const long start = h.frame();
    int levelPixels = 0, coinPixels = 0;
    h.at(start + fadedIn).call([&] {
        levelPixels = goldWriting(h, 273, 390);
        coinPixels = goldWriting(h, 662, 752);
    });
    h.at(start + fadedIn + 1).end();
    runMap();
    EXPECT_GT(levelPixels, 100) << "the level is written on its plaque";
    EXPECT_GT(coinPixels, 100) << "the coins are written on theirs";
}

// A points file that says it holds a billion or five thousand points: the count is held to 4096
// with one log line, and the map reads the points there are.
TEST_F(MapScreenTest, APointsFileWithAHugeCountIsHeldAndReadsThePointsThereAre) {
    struct Case {
        int stated, written;
        size_t read;
    };
    const Case cases[] = {{1000000000, 2, 2}, {5000, 3, 3}, {4096, 2, 2}, {-3, 2, 0}};
    for (const auto& test : cases) {
        std::string text = "points {\n\ti = " + std::to_string(test.stated) + "\n";
        for (int k = 1; k <= test.written; ++k)
            text += "\td" + std::to_string(k) + " = " + std::to_string(k) + ", 7\n";
        h.writeFile("points.txt", text + "}\n");
        const auto points = TMapScreen::LoadDimsArray("points.txt");
        ASSERT_EQ(points.size(), test.read) << test.stated;
        if (test.read > 0) EXPECT_EQ(points.back().x, static_cast<float>(test.read));
        const std::string held =
            "The count points::i of points.txt is " + std::to_string(test.stated) + ": only 4096 are read";
        EXPECT_EQ(h.logContains(held), test.stated > 4096) << test.stated;
    }
}

} // namespace
