/*
 * Each test runs the real start-up and main loop inside a harness, with the flag files skipping
 * the logo, story and tutorial screens. A StateScript step waits for a screen condition, copies
 * texts out of that screen's layout or globals, and then either clicks onward or calls
 * engine::endProgram. The checks come after the run: the global language, the log lines, the
 * window title, the copied texts and the settings file. Steps must be registered before runGame,
 * because the run returns only once a step ends the program. LANG is held in a ScopedVariable for
 * the length of the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/globals.h"
#include "core/system_step.h"
#include "engine/display.h"
#include "engine/log.h"
#include "gui/gui.h"
#include "gui/gui_object.h"
#include "match3/main_game.h"
#include "match3/power_up.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/profile.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"
#include "support/quest_steps.h"
#include "support/scoped_variable.h"
#include "support/state_script.h"

// The game starts in the desktop's language, or in the one its settings name, and then shows that
// language on the menu, the map and the board: the texts are read back from the screens' layouts.

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, so a
// missing settings file fails the comparison rather than throwing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text an element of a layout shows when nothing hovers it.
std::string elementText(const GuiPtr& gui, const std::string& id) {
    // Returns readable placeholders instead of dereferencing null, so a failed EXPECT_EQ shows
    // which layout or element was missing.
    if (!gui) return "(no layout)";
    const auto element = gui->GetObject(id);
    return element ? element->standardProps->txt : "(no element " + id + ")";
}

// The settings text the game is expected to write when no language key is held, compared byte for
// byte after the German run.
const char* const defaultSettings =
    "settings {\n\tfullscreen = 1\n\tsoundVolume = 5\n\tmusicVolume = 5\n\tcustomCursor = 1\n}\n\n";

class LanguageStart : public ::testing::Test {
  protected:
    static sqtest::Harness::Options builtGame() {
        sqtest::Harness::Options options;
        options.flagFiles = {"noLogo.txt", "noStory.txt", "noTutorial.txt"};
        return options;
    }

    // language is a process-wide global. Resetting it here means the next test in the same binary
    // begins from English, whatever this test's start-up chose.
    ~LanguageStart() override { language = "en"; }

    // h is declared before script because script is built from h, and members are initialised in
    // declaration order.
    sqtest::Harness h{builtGame()};
    sqtest::StateScript script{h};

    bool runGame() {
        return h.run([] {
            shell::startUp();
            Control::mainloop();
        });
    }
    std::string settingsFile() const { return h.userDir() + "/Data/settings.txt"; }
    // The Data folder may not exist yet in the harness's user directory. The temporary ofstream is
    // closed at the end of the statement, so the file is complete before the game reads it.
    void writeSettings(const std::string& text) const {
        std::filesystem::create_directories(h.userDir() + "/Data");
        std::ofstream(settingsFile(), std::ios::binary) << text;
    }
    // The lines the start-up wrote about the language.
    int languageLogLines() const {
        // Each search starts one character past the previous hit. With a single "Language: en
        // (...)" line the result is 1, which is how the fallback test checks that rejecting a key
        // does not log twice.
        int count = 0;
        for (size_t at = h.log().find("Language: "); at != std::string::npos;
             at = h.log().find("Language: ", at + 1))
            ++count;
        return count;
    }
    // Ends the run on the menu's first steady frame, keeping the start button's text.
    std::string menuStartText() {
        std::string text;
        script.when("menu", sqtest::menuReady, [&] {
            text = elementText(mainMenu->gui, "START");
            engine::endProgram();
        });
        // text stays empty if the menu never becomes ready; waitingFor then names the step that
        // never ran.
        EXPECT_TRUE(runGame());
        EXPECT_TRUE(script.finished()) << script.waitingFor();
        return text;
    }
};

TEST_F(LanguageStart, AGermanDesktopPlaysInGermanOnTheMenuTheMapAndTheBoard) {
    sqtest::ScopedVariable lang("LANG", "de_DE.UTF-8");
    std::string start, greeting, mapContinue, mapMenu, mapCoins, boardMenu, unlock;
    script.when("menu", sqtest::menuReady, [&] {
        start = elementText(mainMenu->gui, "START");
        greeting = mainMenu->txtProfileText;
        const auto [x, y] = sqtest::elementCentre(mainMenu->gui, "START");
        // The click is scheduled one frame ahead at the element's centre, so it arrives as
        // ordinary input after this step returns.
        h.at(h.frame() + 1).click(x, y);
    });
    script.when("map", sqtest::mapReady, [&] {
        mapContinue = elementText(mapScreen->gui, "CONTINUE");
        mapMenu = elementText(mapScreen->gui, "MENU");
        // Setting cash to 12500 before reading the bar forces a thousands separator, so the German
        // format can be checked as "12.500".
        currentProfile->cash = 12500;
        mapCoins = mapScreen->barCoinsText();
        const auto [x, y] = sqtest::elementCentre(mapScreen->gui, "CONTINUE");
        h.at(h.frame() + 1).click(x, y);
    });
    script.when(
        "level 1", [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
        [&] {
            boardMenu = elementText(mainGame->gui, "MENU");
            // powerUp[0] may be null; the empty string then fails the "Freischalten: " prefix
            // check below instead of crashing.
            unlock = mainGame->powerUp[0] ? mainGame->powerUp[0]->txtUnlock : "";
            engine::endProgram();
        });
    EXPECT_TRUE(runGame());
    EXPECT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_EQ(language, "de");
    EXPECT_TRUE(h.logContains("Language: de (LANG=de_DE.UTF-8)\n")) << h.log();
    EXPECT_EQ(engine::windowTitle(), "Sonnenstein – Die Suche");
    EXPECT_EQ(start, "Spielen");
    // rfind with position 0 matches only at the start, so this asserts a prefix and leaves the
    // player's name free.
    EXPECT_EQ(greeting.rfind("Sei gegrüßt, ", 0), 0u) << greeting;
    EXPECT_EQ(mapContinue, "Weiter");
    EXPECT_EQ(mapMenu, "Menü");
    EXPECT_EQ(mapCoins, "12.500");
    EXPECT_EQ(boardMenu, "Menü");
    EXPECT_EQ(unlock.rfind("Freischalten: ", 0), 0u) << unlock;
    // The desktop-derived language must not be saved, so the file still equals the default text
    // with no language key.
    EXPECT_EQ(readFile(settingsFile()), defaultSettings) << "the language chosen is not written";
}

TEST_F(LanguageStart, WithNothingSetTheGameStartsInEnglish) {
    EXPECT_EQ(menuStartText(), "Play");
    EXPECT_TRUE(h.logContains("Language: en (no language set on the desktop)\n")) << h.log();
    EXPECT_EQ(engine::windowTitle(), "Sunstone Quest");
}

TEST_F(LanguageStart, TheSettingsKeyWinsOverTheDesktopAndIsKeptWhenTheSettingsAreSaved) {
    sqtest::ScopedVariable lang("LANG", "en_GB.UTF-8");
    writeSettings("settings {\n\tfullscreen = 1\n\tsoundVolume = 5\n\tmusicVolume = 5\n\tcustomCursor = 1\n"
                  "\tlanguage = \"de\"\n}\n\n");
    EXPECT_EQ(menuStartText(), "Spielen");
    EXPECT_TRUE(h.logContains("Language: de (settings::language)\n")) << h.log();
    // saveAll rewrites the settings, and the key read at start-up must survive that rewrite.
    saveAll();
    EXPECT_NE(readFile(settingsFile()).find("language = \"de\""), std::string::npos)
        << readFile(settingsFile());
}

TEST_F(LanguageStart, ASettingsKeyNamingALanguageTheGameLacksGivesEnglishAndOneLogLine) {
    sqtest::ScopedVariable lang("LANG", "de_DE.UTF-8");
    writeSettings("settings {\n\tfullscreen = 1\n\tsoundVolume = 5\n\tmusicVolume = 5\n\tcustomCursor = 1\n"
                  "\tlanguage = \"fr\"\n}\n\n");
    EXPECT_EQ(menuStartText(), "Play");
    EXPECT_EQ(languageLogLines(), 1) << h.log();
    EXPECT_TRUE(h.logContains("Language: en (settings::language \"fr\" names no language the game holds)\n"))
        << h.log();
}

} // namespace
