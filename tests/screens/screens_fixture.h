#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/globals.h"
#include "screens/options.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/story_screen.h"
#include "shell/startup.h"
#include "support/harness.h"

// A headless game on the small screens fixture, with fresh shell globals and screen objects
// and a fresh user folder prepared as start-up prepares it.
class ScreensTest : public ::testing::Test {
  protected:
    static sqtest::Harness::Options harnessOptions(bool display, bool builtGame) {
        sqtest::Harness::Options o;
        o.gameDir = builtGame ? sqtest::Harness::builtGame() : sqtest::Harness::fixture("screens/game");
        o.openDisplay = display;
        o.openAudio = false;
        return o;
    }

    // display opens the window; builtGame runs on the assembled game instead of the fixture.
    explicit ScreensTest(bool display = false, bool builtGame = false)
        : h(harnessOptions(display, builtGame)) {
        shell::createGlobals();
        productName = "SunstoneQuest";
        gameDir = "game/";
        shell::constructScreens();
        userDir = h.userDir();
        std::filesystem::create_directories(userDir + "/Data");
        std::filesystem::create_directories(userDir + "/Profiles");
    }
    ~ScreensTest() override { currentProfile = nullptr; }

    // Path under the user folder.
    std::string user(const std::string& relative) const { return userDir + "/" + relative; }

    void writeUserFile(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path path = user(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string readUserFile(const std::string& relative) const {
        std::ifstream in(user(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool userFileExists(const std::string& relative) const { return std::filesystem::exists(user(relative)); }

    sqtest::Harness h;
};
