/*
 * Drives the options panel with clicks on scheduled frames against a fixture layout. Checks run
 * inside h.at callbacks while the panel's mainloop runs, and final state is read after openOver
 * returns. The tests cover volume limits and saving, which exit buttons each opener shows, and the
 * return codes of MENU and MAP. They also cover the drawn length of an oversized volume bar and
 * the fullscreen and cursor switches. BuiltOptionsTest instead loads the game's own layout and
 * checks that every element and caption is present.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/image.h"
#include "gui/gui.h"
#include "match3/main_game.h"
#include "puzzles/art_puzzle.h"
#include "puzzles/mini_puzzle.h"
#include "screens/main_menu.h"
#include "screens_fixture.h"

namespace {

// Rest positions of the fixture layout's buttons (inside each one).
constexpr float soundMinus[] = {364, 240}, soundPlus[] = {644, 240};
constexpr float musicMinus[] = {364, 310};
constexpr float fullscreenSwitch[] = {452, 355}, cursorSwitch[] = {452, 395};
constexpr float menuButton[] = {382, 473}, mapButton[] = {622, 473}, helpButton[] = {382, 539};
constexpr float okButton[] = {622, 539};
// The panel is fully up 20 frames after it opens.
constexpr long shownFrame = 25;

// Colour of a drawn volume bar, compared one pixel at a time.
const sqtest::Rgb barColour{7, 255, 182};

class OptionsPanelTest : public ScreensTest {
  protected:
    OptionsPanelTest() : ScreensTest(true) {
        options->setup();
        options->fullscreen = 0;
        options->initScreen();
    }

    // The id must name an existing element, because GetObject's result is used without a check.
    int visible(const char* id) const { return options->gui->GetObject(id)->visible; }

    // Opens the panel over caller from the current frame; returns what the panel returned.
    int openOver(TEkran& caller, TOptions::Opener opener = TOptions::OVER_GAME) {
        // Stays -1 if mainloop does not return inside h.run.
        int result = -1;
        h.run([&] { result = options->mainloop(caller, opener); });
        return result;
    }

    // Frame numbers relative to now, so each loop iteration schedules its input after the previous
    // run ended.
    long at(long frames) const { return h.frame() + frames; }
};

TEST_F(OptionsPanelTest, FromTheMainMenuTheVolumesStopAtTheirEndsAndTheSettingsAreSaved) {
    // Sound starts at the top of its range and music at the bottom, so the clicks below test both
    // ends.
    options->soundVol = 10;
    options->musicVol = 0;
    // The file already holds soundVolume = 10 at frame 1, so the panel is expected to write the
    // settings as it opens, before any change.
    h.at(1).call(
        [&] { EXPECT_NE(readUserFile("Data/settings.txt").find("soundVolume = 10"), std::string::npos); });
    // Opened over the main menu, only OK of the four exit buttons is shown.
    h.at(shownFrame).call([&] {
        EXPECT_EQ(visible("MENU"), 0);
        EXPECT_EQ(visible("MAP"), 0);
        EXPECT_EQ(visible("HELP"), 0);
        EXPECT_EQ(visible("OK"), 1);
    });
    // The clicks are 5 frames apart: sound up stays at 10, music down stays at 0, and sound down
    // gives 9.
    h.at(shownFrame).click(soundPlus[0], soundPlus[1]);
    h.at(shownFrame + 5).call([&] { EXPECT_EQ(options->soundVol, 10); });
    h.at(shownFrame + 5).click(musicMinus[0], musicMinus[1]);
    h.at(shownFrame + 10).call([&] { EXPECT_EQ(options->musicVol, 0); });
    h.at(shownFrame + 10).click(soundMinus[0], soundMinus[1]);
    h.at(shownFrame + 15).call([&] { EXPECT_EQ(options->soundVol, 9); });
    // The hidden menu button does nothing.
    h.at(shownFrame + 15).click(menuButton[0], menuButton[1]);
    // OK closes the panel with result 0, and the frame check after the run expects this within 50
    // frames of full view.
    h.at(shownFrame + 20).click(okButton[0], okButton[1]);

    EXPECT_EQ(openOver(*mainMenu, TOptions::OVER_MAIN_MENU), 0);
    EXPECT_LT(h.frame(), shownFrame + 50);
    EXPECT_EQ(options->showPer, 0.0f);
    // The lowered sound volume of 9 has been saved on the way out.
    EXPECT_NE(readUserFile("Data/settings.txt").find("soundVolume = 9"), std::string::npos);
}

TEST_F(OptionsPanelTest, TheCallerDecidesWhichWaysOutAreOffered) {
    struct Case {
        TEkran* caller;
        TOptions::Opener opener;
        int help, menu, map;
    };
    for (const Case& c : {Case{mainMenu.get(), TOptions::OVER_MAIN_MENU, 0, 0, 0},
                          Case{artPuzzle.get(), TOptions::OVER_PUZZLE, 0, 1, 0},
                          Case{miniPuzzle.get(), TOptions::OVER_PUZZLE, 0, 1, 0},
                          Case{mainGame.get(), TOptions::OVER_GAME, 1, 1, 1}}) {
        // Visibility is read 3 frames into each opening, before the panel is fully up, and the run
        // ends one frame later.
        h.at(at(3)).call([&] {
            EXPECT_EQ(visible("HELP"), c.help);
            EXPECT_EQ(visible("MENU"), c.menu);
            EXPECT_EQ(visible("MAP"), c.map);
        });
        h.at(at(4)).end();
        openOver(*c.caller, c.opener);
    }
}

TEST_F(OptionsPanelTest, MenuAndMapFadeOutWithTheirCodesAndHelpKeepsThePanel) {
    struct Case {
        const float* button;
        int code;
    };
    for (const Case& c : {Case{menuButton, 1}, Case{mapButton, 4}}) {
        // HELP is clicked first; the panel stays fully up (showPer 1) and no fade starts (dFade
        // 0).
        h.at(at(shownFrame)).click(helpButton[0], helpButton[1]);
        h.at(at(shownFrame + 5)).call([&] {
            EXPECT_EQ(options->showPer, 1.0f);
            EXPECT_EQ(options->dFade, 0.0f);
        });
        h.at(at(shownFrame + 5)).click(c.button[0], c.button[1]);
        // MENU ends the panel with 1 and MAP with 4, both after fading out fully.
        EXPECT_EQ(openOver(*mainGame), c.code);
        EXPECT_EQ(options->fade, 1.0f);
        // fade is reset so that the next case starts unfaded.
        options->fade = 0;
    }
}

TEST_F(OptionsPanelTest, AVolumeOfTwentyDrawsABarTwiceTheFullWidthAndStays) {
    // Out-of-range volumes are loaded straight from the file.
    writeUserFile("Data/settings.txt", "settings {\n\tsoundVolume = 20\n\tmusicVolume = 10\n}\n");
    options->LoadSettings();
    h.at(shownFrame).call([&] {
        // The sound bar at 20 still has bar colour at x 822 but not at 826, and the music bar at
        // 10 ends between 614 and 619. A volume above 10 is drawn past the full-volume end, with
        // no clamp.
        EXPECT_EQ(h.pixel(822, 269), barColour);
        EXPECT_NE(h.pixel(826, 269), barColour);
        EXPECT_EQ(h.pixel(614, 379), barColour);
        EXPECT_NE(h.pixel(619, 379), barColour);
    });
    h.at(shownFrame).click(okButton[0], okButton[1]);
    openOver(*mainGame);
    // OK leaves the loaded value of 20 untouched and saves it as it is.
    EXPECT_EQ(options->soundVol, 20);
    EXPECT_NE(readUserFile("Data/settings.txt").find("soundVolume = 20"), std::string::npos);
}

TEST_F(OptionsPanelTest, TheSwitchesShowAndChangeTheDisplayAndTheCursor) {
    h.at(shownFrame).call([&] {
        EXPECT_EQ(visible("FULLSCREEN_OFF"), 1);
        EXPECT_EQ(visible("FULLSCREEN_ON"), 0);
        EXPECT_EQ(visible("CURSOR_ON"), 1);
        EXPECT_EQ(visible("CURSOR_OFF"), 0);
    });
    // Each click flips one switch and swaps which of its two elements is visible.
    h.at(shownFrame).click(fullscreenSwitch[0], fullscreenSwitch[1]);
    h.at(shownFrame + 5).click(cursorSwitch[0], cursorSwitch[1]);
    h.at(shownFrame + 10).call([&] {
        EXPECT_EQ(options->fullscreen, 1);
        EXPECT_EQ(options->customCursor, 0);
        EXPECT_EQ(visible("FULLSCREEN_OFF"), 0);
        EXPECT_EQ(visible("FULLSCREEN_ON"), 1);
        EXPECT_EQ(visible("CURSOR_ON"), 0);
        EXPECT_EQ(visible("CURSOR_OFF"), 1);
    });
    h.at(shownFrame + 10).click(okButton[0], okButton[1]);
    openOver(*mainGame);
    // The whole file is compared, so key order, tabs and the trailing blank line are part of the
    // expected format; the volumes are the defaults of 5.
    EXPECT_EQ(
        readUserFile("Data/settings.txt"),
        "settings {\n\tfullscreen = 1\n\tsoundVolume = 5\n\tmusicVolume = 5\n\tcustomCursor = 0\n}\n\n");
}

class BuiltOptionsTest : public ScreensTest {
  protected:
    BuiltOptionsTest() : ScreensTest(true, true) {}
};

TEST_F(BuiltOptionsTest, TheGamesLayoutHasEveryButtonAndThePanelItsPictureAndCaptions) {
    options->setup();
    ASSERT_TRUE(options->gui);
    for (const char* id : {"OK", "MENU", "HELP", "MAP", "SOUNDMINUS", "SOUNDPLUS", "MUSICMINUS", "MUSICPLUS",
                           "FULLSCREEN_OFF", "FULLSCREEN_ON", "CURSOR_ON", "CURSOR_OFF"})
        EXPECT_TRUE(options->gui->GetObject(id)) << id;
    EXPECT_GT(engine::imageHeight(options->panel), 0);
    EXPECT_TRUE(options->font1);
    for (const std::string& caption : {options->txtSound, options->txtMusic, options->txtDisplay,
                                       options->txtCustomCursor, options->txtAreYou, options->txtMisc})
        EXPECT_NE(caption.find_first_not_of(" \r"), std::string::npos) << caption;
    EXPECT_EQ(options->txtCustomCursor.find("BEYOND"), std::string::npos);
}

} // namespace
