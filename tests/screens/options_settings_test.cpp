/*
 * Exercises TOptions' settings handling without driving the panel. It covers the defaults file
 * written when none exists, missing keys reading as zero, and the volume steps' limits. It also
 * covers the cursor switch, a failed save, and the display switch that saves at once. Results are
 * checked both on the object's fields and on the exact text of Data/settings.txt.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/global_snd.h"
#include "engine/display.h"
#include "screens_fixture.h"

namespace {

using SettingsTest = ScreensTest;

const char* const defaultSettings =
    "settings {\n\tfullscreen = 1\n\tsoundVolume = 5\n\tmusicVolume = 5\n\tcustomCursor = 1\n}\n\n";

TEST_F(SettingsTest, AMissingFileIsWrittenWithTheDefaultsAndReadBack) {
    // The shared object gets other values, so a file equal to the defaults shows it came from
    // fresh and not from the shared object.
    options->fullscreen = 7;
    options->soundVol = 7;
    TOptions fresh;
    fresh.LoadSettings();
    EXPECT_EQ(readUserFile("Data/settings.txt"), defaultSettings);
    EXPECT_EQ(fresh.fullscreen, 1);
    EXPECT_EQ(fresh.soundVol, 5);
    EXPECT_EQ(fresh.musicVol, 5);
    EXPECT_EQ(fresh.customCursor, 1);
}

// fullscreen and customCursor are absent from the file, and the volumes 20 and -3 are kept as
// written.
TEST_F(SettingsTest, AMissingKeyReadsZeroAndValuesAreNotClamped) {
    writeUserFile("Data/settings.txt", "settings {\n\tsoundVolume = 20\n\tmusicVolume = -3\n}\n");
    options->LoadSettings();
    EXPECT_EQ(options->fullscreen, 0);
    EXPECT_EQ(options->customCursor, 0);
    EXPECT_EQ(options->soundVol, 20);
    EXPECT_EQ(options->musicVol, -3);
    // All four keys are written back, including the out-of-range volumes.
    options->SaveSettings();
    EXPECT_EQ(
        readUserFile("Data/settings.txt"),
        "settings {\n\tfullscreen = 0\n\tsoundVolume = 20\n\tmusicVolume = -3\n\tcustomCursor = 0\n}\n\n");
}

TEST_F(SettingsTest, VolumeStepsStayWithinZeroToTen) {
    struct Case {
        int from;
        void (TOptions::*step)();
        int to;
    };
    // Up is capped at 10, even from 20, and down is floored at 0, even from -4; each step clamps
    // only its own end, so down from 20 gives 19.
    for (const Case& c : {Case{10, &TOptions::SoundVolUp, 10}, Case{9, &TOptions::SoundVolUp, 10},
                          Case{0, &TOptions::SoundVolDown, 0}, Case{20, &TOptions::SoundVolDown, 19},
                          Case{20, &TOptions::SoundVolUp, 10}, Case{-4, &TOptions::SoundVolDown, 0}}) {
        options->soundVol = c.from;
        (options.get()->*c.step)();
        EXPECT_EQ(options->soundVol, c.to) << "from " << c.from;
    }
    for (const Case& c : {Case{0, &TOptions::MusicVolDown, 0}, Case{1, &TOptions::MusicVolDown, 0},
                          Case{10, &TOptions::MusicVolUp, 10}, Case{5, &TOptions::MusicVolUp, 6}}) {
        options->musicVol = c.from;
        (options.get()->*c.step)();
        EXPECT_EQ(options->musicVol, c.to) << "from " << c.from;
    }
    options->soundVol = 7;
    options->musicVol = 3;
    // A volume is counted as its step divided by 10, so 7 gives 0.7.
    EXPECT_FLOAT_EQ(options->CountSoundVol(), 0.7f);
    EXPECT_FLOAT_EQ(options->CountMusicVol(), 0.3f);
    // Each step hands the music volume to the sound manager.
    ASSERT_TRUE(sound);
    // Music up from 3 hands 0.4 to the sound manager. A sound step leaves it at 0.4, and loading
    // musicVolume 8 hands over 0.8.
    options->MusicVolUp();
    EXPECT_FLOAT_EQ(sound->musicVol, 0.4f);
    options->SoundVolDown();
    EXPECT_FLOAT_EQ(sound->musicVol, 0.4f);
    writeUserFile("Data/settings.txt", "settings {\n\tmusicVolume = 8\n}\n");
    options->LoadSettings();
    EXPECT_FLOAT_EQ(sound->musicVol, 0.8f);
}

TEST_F(SettingsTest, TheCursorSwitchTurnsAnythingButZeroOff) {
    // Zero turns on; 1 and also 7 turn off.
    for (auto [from, to] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{7, 0}}) {
        options->customCursor = from;
        options->SwitchCursor();
        EXPECT_EQ(options->customCursor, to);
    }
}

TEST_F(SettingsTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    options->SaveSettings();
    // A directory at settings.txt.tmp makes the second save fail; the file must still hold the
    // first save's defaults, and the failure is logged.
    std::filesystem::create_directories(user("Data/settings.txt.tmp"));
    options->soundVol = 9;
    options->SaveSettings();
    EXPECT_EQ(readUserFile("Data/settings.txt"), defaultSettings);
    EXPECT_TRUE(h.logContains("Cannot write file"));
}

class DisplaySettingsTest : public ScreensTest {
  protected:
    DisplaySettingsTest() : ScreensTest(true) {}
};

TEST_F(DisplaySettingsTest, SwitchingTheDisplayWritesTheSettingsAtOnce) {
    options->fullscreen = 0;
    options->initScreen();
    // Windowed, the screen is 1024 by 768.
    EXPECT_EQ(options->SCREEN_WIDTH, 1024);
    EXPECT_EQ(options->SCREEN_HEIGHT, 768);
    // Each switch flips the display mode and rewrites the settings file at once, without a
    // separate save.
    options->SwitchScreen();
    EXPECT_EQ(options->fullscreen, 1);
    EXPECT_TRUE(engine::isFullscreen());
    EXPECT_NE(readUserFile("Data/settings.txt").find("fullscreen = 1"), std::string::npos);
    options->SwitchScreen();
    EXPECT_EQ(options->fullscreen, 0);
    EXPECT_FALSE(engine::isFullscreen());
    EXPECT_NE(readUserFile("Data/settings.txt").find("fullscreen = 0"), std::string::npos);
}

} // namespace
