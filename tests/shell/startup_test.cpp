#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/system_step.h"
#include "effects/caption.h"
#include "effects/particle.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/log.h"
#include "match3/chip.h"
#include "match3/main_game.h"
#include "match3/power_up.h"
#include "match3/tile.h"
#include "screens/logo.h"
#include "screens/main_menu.h"
#include "screens/profile.h"
#include "shell/control.h"
#include "shell/loading_screen.h"
#include "shell/splash.h"
#include "support/shell_setup.h"

namespace fs = std::filesystem;

namespace {

// Everything below the user folder, as relative paths.
std::vector<std::string> userFiles(const sqtest::Harness& h) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(h.userDir()))
        found.push_back(fs::relative(entry.path(), h.userDir()).string());
    std::sort(found.begin(), found.end());
    return found;
}

bool runWholeGame(sqtest::Harness& h) {
    return h.run([] {
        shell::startUp();
        Control::mainloop();
    });
}

TEST(StartUpTest, WithNoLogoTheLoadingScreenIsTheFirstFrameAndTheMenuFollows) {
    sqtest::Harness h(shellFixture("shell/game", {"noLogo.txt", "cheats.txt"}));
    int firstFrameProgress = -1;
    sqtest::Rgb firstFrame;
    h.at(1).call([&] {
        firstFrameProgress = loadingScreen->p;
        firstFrame = h.pixel(100, 100);
    });
    std::string screenAt30;
    h.at(30).call([&] { screenAt30 = lastScreen; });
    h.at(30).end();
    EXPECT_TRUE(runWholeGame(h));
    EXPECT_EQ(firstFrameProgress, 0);
    EXPECT_TRUE(firstFrame.near({96, 96, 96})) << firstFrame;
    EXPECT_EQ(screenAt30, "mainMenu") << "the 29 loading frames, then the menu";
    EXPECT_EQ(noLogo, 1);
    EXPECT_EQ(cheatsEnabled, 1);
    EXPECT_EQ(noSound + noTutorial + noStory, 0);
    EXPECT_TRUE(h.logContains("where = 1\n"));
    // Start-up writes the default settings; the menu makes and saves the start profile.
    const std::string id = currentProfile->GetMyId();
    EXPECT_EQ(userFiles(h),
              (std::vector<std::string>{"Data", "Data/settings.txt", "Profiles", "Profiles/" + id,
                                        "Profiles/" + id + "/profile.dat", "Profiles/profiles.dat"}));
}

TEST(StartUpTest, TheSplashComesFirstUnlessNoLogo) {
    sqtest::Harness h(shellFixture());
    std::vector<sqtest::Rgb> colours;
    h.onFrame([&](long) { colours.push_back(h.pixel(100, 100)); });
    // Clicks cut both splash images short.
    h.at(31).click(10, 10);
    h.at(90).click(10, 10);
    // Ends with the menu's first frame, which still shows the loading picture behind it.
    h.onFrame([](long) {
        if (lastScreen == "mainMenu") engine::endProgram();
    });
    EXPECT_TRUE(runWholeGame(h));
    ASSERT_GT(colours.size(), 29u + 100u);
    EXPECT_EQ(colours[80], (sqtest::Rgb{0, 255, 0}));
    EXPECT_EQ(colours[30], (sqtest::Rgb{0, 0, 255}));
    EXPECT_TRUE(colours.back().near({96, 96, 96}));
    EXPECT_EQ(noLogo, 0);
}

TEST(StartUpTest, ClosingTheWindowOrAltF4BeforeTheProfilesAreReadEndsWithoutWritingAnyProfile) {
    for (bool altF4 : {true, false}) {
        sqtest::Harness h(shellFixture());
        if (altF4) {
            h.at(10).keyDown(engine::KEY_LALT);
            h.at(11).key(engine::KEY_F4);
        } else {
            h.at(10).quit();
        }
        EXPECT_TRUE(runWholeGame(h));
        // The events are read by the update of the next frame, which then never gets presented.
        EXPECT_EQ(h.frame(), altF4 ? 11 : 10);
        EXPECT_EQ(loadingScreen->p, 0) << "the loading screen never ran";
        EXPECT_FALSE(h.logContains("where = "));
        // Start-up writes the default settings and the close writes them again; no profile was
        // read, so none is written.
        EXPECT_EQ(userFiles(h), (std::vector<std::string>{"Data", "Data/settings.txt", "Profiles"}));
    }
}

TEST(StartUpTest, AltEnterTogglesTheDisplayMode) {
    sqtest::Harness h(shellFixture());
    std::vector<bool> fullscreen;
    h.onFrame([&](long) { fullscreen.push_back(engine::isFullscreen()); });
    h.at(5).keyDown(engine::KEY_RALT);
    h.at(6).key(engine::KEY_ENTER);
    h.at(8).keyUp(engine::KEY_RALT);
    h.at(10).keyDown(engine::KEY_LALT);
    h.at(11).key(engine::KEY_ENTER);
    h.at(12).keyUp(engine::KEY_LALT).end();
    h.run([] { shell::startUp(); });
    // The default settings open the display full-screen.
    ASSERT_EQ(fullscreen.size(), 12u);
    EXPECT_TRUE(fullscreen[5]);
    EXPECT_FALSE(fullscreen[6]);
    EXPECT_FALSE(fullscreen[10]);
    EXPECT_TRUE(fullscreen[11]);
}

// One press of Alt+Enter switches the display once, whatever came before it: an Enter pressed
// on its own earlier, an Alt+Enter tapped between two frames, or one held for several frames.
TEST(StartUpTest, EachAltEnterPressSwitchesTheDisplayExactlyOnce) {
    struct Case {
        const char* what;
        std::function<void(sqtest::Harness&)> keys;
        std::vector<long> switchedAt; // frames whose update switched the display
    };
    const Case cases[] = {
        {"Enter, then Alt+Enter",
         [](sqtest::Harness& h) {
             h.at(5).key(engine::KEY_ENTER);
             h.at(10).keyDown(engine::KEY_LALT);
             h.at(12).key(engine::KEY_ENTER);
             h.at(14).keyUp(engine::KEY_LALT);
         },
         {13}},
        {"Alt+Enter held for several frames",
         [](sqtest::Harness& h) {
             h.at(5).keyDown(engine::KEY_RALT);
             h.at(6).keyDown(engine::KEY_ENTER);
             h.at(12).keyUp(engine::KEY_ENTER);
             h.at(13).keyUp(engine::KEY_RALT);
         },
         {7}},
        {"Alt+Enter tapped between two frames, then again",
         [](sqtest::Harness& h) {
             h.at(5)
                 .keyDown(engine::KEY_LALT)
                 .keyDown(engine::KEY_ENTER)
                 .keyUp(engine::KEY_ENTER)
                 .keyUp(engine::KEY_LALT);
             h.at(10).keyDown(engine::KEY_LALT);
             h.at(12).key(engine::KEY_ENTER);
             h.at(14).keyUp(engine::KEY_LALT);
         },
         {6, 13}},
        {"Enter, then Alt held alone",
         [](sqtest::Harness& h) {
             h.at(5).key(engine::KEY_ENTER);
             h.at(10).keyDown(engine::KEY_LALT);
             h.at(14).keyUp(engine::KEY_LALT);
         }},
    };
    for (const Case& test : cases) {
        sqtest::Harness h(shellFixture());
        std::vector<long> switchedAt;
        bool fullscreen = true; // the default settings open the display full-screen
        h.onFrame([&](long frame) {
            if (engine::isFullscreen() == fullscreen) return;
            fullscreen = engine::isFullscreen();
            switchedAt.push_back(frame);
        });
        test.keys(h);
        h.at(20).end();
        h.run([] { shell::startUp(); });
        EXPECT_EQ(switchedAt, test.switchedAt) << test.what;
    }
}

// F4 on its own and an Alt pressed later are no Alt+F4: the game goes on.
TEST(StartUpTest, AnF4PressedAloneDoesNotEndTheGameWhenAltFollows) {
    sqtest::Harness h(shellFixture());
    h.at(5).key(engine::KEY_F4);
    h.at(10).keyDown(engine::KEY_LALT);
    h.at(14).keyUp(engine::KEY_LALT);
    h.at(20).end();
    h.run([] { shell::startUp(); });
    EXPECT_EQ(h.frame(), 20);
}

TEST(StartUpTest, WhileTheWindowIsInactiveTheScreenWaitsWithoutAJump) {
    sqtest::Harness h(shellFixture());
    std::vector<float> fades, deltas;
    h.onFrame([&](long) {
        fades.push_back(splash ? splash->fade : -1);
        deltas.push_back(frameDelta);
    });
    // Bright pixels of the pause text near the centre of the paused frame, and away from it.
    int textPixels = 0, strayPixels = 0;
    h.at(30).call([&] {
        for (int y = 364; y <= 404; y += 2)
            for (int x = 0; x < 1024; x += 2)
                if (h.pixel(x, y).r > 128) ++(x > 400 && x < 624 ? textPixels : strayPixels);
    });
    h.at(5).focus(false);
    h.at(60).focus(true);
    h.at(70).end();
    pauseText = "Paused";
    h.run([] { shell::startUp(); });
    EXPECT_GT(textPixels, 10);
    EXPECT_EQ(strayPixels, 0);
    ASSERT_EQ(fades.size(), 70u);
    for (int frame = 6; frame < 60; ++frame)
        EXPECT_EQ(fades[frame], fades[5]) << "paused at frame " << frame;
    EXPECT_LT(fades[5], 1.0f);
    // The pause loop keeps sampling the timer: after 55 paused frames the next steps are normal
    // ones (the pause's last frame and the screen's own make one step of two frames at most).
    for (int frame = 60; frame < 70; ++frame)
        EXPECT_LE(deltas[frame], 2.05f) << frame;
    EXPECT_NEAR(deltas[65], 1.0, 0.05);
    EXPECT_LT(fades[69], fades[5]) << "fades in again after the pause";
}

TEST(StartUpTest, WhileTheWindowIsInactiveThePauseIsDrawnOnceAndAgainOnlyWhenUncovered) {
    sqtest::Harness h(shellFixture());
    std::vector<long> presented;
    h.onFrame([&](long) { presented.push_back(engine::framesPresented()); });
    int textPixels = 0;
    h.at(50).call([&] {
        for (int y = 364; y <= 404; y += 2)
            for (int x = 400; x < 624; x += 2)
                if (h.pixel(x, y).r > 128) ++textPixels;
    });
    h.at(5).focus(false);
    h.at(30).call([] { engine::injectExposure(); });
    h.at(60).focus(true);
    h.at(70).end();
    pauseText = "Paused";
    h.run([] { shell::startUp(); });
    ASSERT_EQ(presented.size(), 70u);
    // Frame 6 draws the pause; then nothing until the window is uncovered at frame 31.
    EXPECT_EQ(presented[5], presented[4] + 1);
    for (int frame = 6; frame < 30; ++frame)
        EXPECT_EQ(presented[frame], presented[5]) << "idle at frame " << frame;
    EXPECT_EQ(presented[30], presented[5] + 1) << "drawn again when uncovered";
    for (int frame = 31; frame < 60; ++frame)
        EXPECT_EQ(presented[frame], presented[30]) << "idle at frame " << frame;
    for (int frame = 61; frame < 70; ++frame)
        EXPECT_EQ(presented[frame], presented[frame - 1] + 1) << "drawing again at frame " << frame;
    EXPECT_GT(textPixels, 10) << "an idle window keeps showing the pause";
}

TEST(StartUpTest, TheBuiltGameHoldsEverythingTheShellLoads) {
    sqtest::Harness::Options builtGame;
    builtGame.flagFiles = {"noLogo.txt"};
    sqtest::Harness h(builtGame);
    // Start-up leads into the main menu; a few seconds of it are enough.
    h.at(200).end();
    EXPECT_TRUE(runWholeGame(h));
    EXPECT_EQ(lastScreen, "mainMenu");
    EXPECT_TRUE(mainMenu->back && mainMenu->hero && mainMenu->panel && mainMenu->gui);
    EXPECT_FALSE(h.logContains("Cannot")) << h.log();
    EXPECT_FALSE(h.logContains("Nie znaleziono")) << h.log();
    EXPECT_TRUE(h.logContains("where = 1\n"));
    EXPECT_TRUE(cursorImage && pointImage && pauseFont && loadingScreen->font);
    EXPECT_TRUE(loadingScreen->background && loadingScreen->bar0 && loadingScreen->img);
    EXPECT_TRUE(TLogo::image());
    // The loading steps load the board's pictures, the captions and the particles.
    EXPECT_TRUE(GetChipPrototype(1) && GetChipPrototype(1)->img);
    EXPECT_TRUE(tileImages[0] && chestImage);
    EXPECT_TRUE(TCaption::image(0) && TCaption::image(2));
    EXPECT_TRUE(TParticle::kindImage(1) && TParticle::kindImage(17));
    EXPECT_TRUE(mainGame->powerUp[0] && mainGame->powerUp[0]->img && lockImage && powerUpCoverImage);
    EXPECT_FALSE(pauseText.empty());
    EXPECT_EQ(loadingScreen->txtLoading.find("BEYOND"), std::string::npos);
    splash->setup();
    EXPECT_FALSE(splash->images.empty());
}

} // namespace
