#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/draw.h"
#include "engine/image.h"
#include "engine/log.h"
#include "screens/map_screen.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/story_screen.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/game_variant.h"
#include "support/harness.h"

namespace {

using sqtest::Rgb;

// The map's picture, 2560 x 1920 pixels of four bytes.
constexpr size_t kMapBytes = size_t{2560} * 1920 * 4;
// Frames a screen is given to fade in and come to rest.
constexpr long kSettled = 60;

sqtest::Harness::Options builtGame() {
    sqtest::Harness::Options options;
    options.flagFiles = {"noLogo.txt", "noTutorial.txt"};
    return options;
}

// The game started as a player starts it, with a player in the middle of the quest.
void startWithPlayer(sqtest::Harness& h) {
    h.run([] { shell::startUp(); });
    currentProfile = profileManager->CreateNewProfile("PICTURES");
    currentProfile->questLevelId = currentProfile->highestLevel = 12;
    currentProfile->PlayedOnce = 1;
}

// Every 32nd pixel of the frame last presented, row by row.
std::vector<Rgb> sampledFrame(const sqtest::Harness& h) {
    std::vector<Rgb> samples;
    for (int y = 0; y < 768; y += 32)
        for (int x = 0; x < 1024; x += 32)
            samples.push_back(h.pixel(x, y));
    return samples;
}

// Runs a screen's loop until it has rested for a while; at that frame, observe runs.
void visit(sqtest::Harness& h, const std::function<void()>& loop, const std::function<void()>& observe) {
    const long settled = h.frame() + kSettled;
    h.at(settled).call(observe);
    h.at(settled).end();
    EXPECT_TRUE(h.run(loop));
}

std::vector<Rgb> drawnAlone(sqtest::Harness& h, const engine::ImagePtr& picture) {
    h.runFrames(1, [&] { engine::drawImage(picture, 0, 0); });
    return sampledFrame(h);
}

TEST(ScreenPictures, TheMapDecodesItsPictureWhenShownAndGivesItBackWhenLeft) {
    sqtest::Harness h(builtGame());
    startWithPlayer(h);
    const size_t atStart = engine::decodedPictureBytes();
    size_t onTheMap = 0;
    Rgb mapPixel;
    visit(
        h, [] { mapScreen->mainloop(); },
        [&] {
            onTheMap = engine::decodedPictureBytes();
            mapPixel = h.pixel(512, 384);
        });
    const size_t afterTheMap = engine::decodedPictureBytes();
    EXPECT_GE(onTheMap, atStart + kMapBytes) << "decoded when the map is first shown";
    EXPECT_GE(onTheMap, afterTheMap + kMapBytes) << "given back when the map is left";
    EXPECT_NE(mapPixel, Rgb(0, 0, 0)) << "the first frames are drawn with the picture";
    // The layouts name their buttons relative to their own folders; they are found all the same.
    EXPECT_FALSE(h.logContains("Cannot find image")) << h.log();
    // Drawn again after it was given back, the picture is the one its file holds.
    const std::vector<Rgb> redrawn = drawnAlone(h, mapScreen->image);
    EXPECT_EQ(redrawn, drawnAlone(h, engine::loadImage(gameDir + "gfx/gui/mapScreen/map.jpg")));
}

TEST(ScreenPictures, AStoryPageDrawsTheSameOnItsSecondVisitAndIsGivenBackEachTime) {
    sqtest::Harness h(builtGame());
    startWithPlayer(h);
    std::vector<std::vector<Rgb>> frames;
    for (int round = 0; round < 2; ++round) {
        storyScreen->LoadStory(1);
        size_t onThePage = 0;
        visit(
            h, [] { storyScreen->mainLoop(); },
            [&] {
                frames.push_back(sampledFrame(h));
                onThePage = engine::decodedPictureBytes();
            });
        EXPECT_GE(onThePage, engine::decodedPictureBytes() + size_t{1024} * 768 * 4) << "round " << round;
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], frames[1]);
}

std::string halfOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    return bytes.substr(0, bytes.size() / 2);
}

TEST(ScreenPictures, AMapPictureDamagedBehindItsHeaderIsOneLogLineWhenTheMapIsFirstShown) {
    // A picture cut short: its header is whole, its pixels are not.
    const std::string mapFile = "gfx/gui/mapScreen/map.jpg";
    const std::string cutPicture = halfOf(sqtest::Harness::builtGame() + "/gfx/gui/mapScreen/wizard.png");
    sqtest::GameVariant damaged(std::map<std::string, std::optional<std::string>>{{mapFile, cutPicture}});
    sqtest::Harness::Options options = builtGame();
    options.gameDir = damaged.path();
    sqtest::Harness h(options);
    startWithPlayer(h);
    const auto mapLines = [&] {
        const std::string& log = h.log();
        size_t count = 0;
        for (size_t at = log.find(mapFile); at != std::string::npos; at = log.find(mapFile, at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(mapLines(), 0u) << "nothing is decoded before the map is shown";
    for (int round = 0; round < 2; ++round)
        visit(
            h, [] { mapScreen->mainloop(); }, [] {});
    EXPECT_EQ(mapLines(), 1u) << h.log();
    EXPECT_TRUE(h.logContains("Cannot load image : ")) << h.log();
}

// The loading frames' pictures are decoded while the window opens and the menu's while the other
// screens load, each on a thread of its own: damaged, each still gives its one line, when it is
// first drawn, and start-up goes on to a menu that runs.
TEST(ScreenPictures, PicturesDecodedAheadOfTheLoadingFramesAndTheMenuAreOneLogLineEachWhenDamaged) {
    const std::string loadingFile = "gfx/gui/loadingScreen/background.jpg";
    const std::vector<std::string> menuFiles = {"gfx/gui/mainMenu/back.jpg", "gfx/gui/mainMenu/hero.png"};
    const std::string cutPicture = halfOf(sqtest::Harness::builtGame() + "/gfx/gui/mapScreen/wizard.png");
    std::map<std::string, std::optional<std::string>> changes{{loadingFile, cutPicture}};
    for (const std::string& file : menuFiles)
        changes[file] = cutPicture;
    sqtest::GameVariant damaged(changes);
    sqtest::Harness::Options options = builtGame();
    options.gameDir = damaged.path();
    sqtest::Harness h(options);
    long menuFrames = 0;
    h.onFrame([&](long) {
        if (lastScreen == "mainMenu" && ++menuFrames == kSettled) engine::endProgram();
    });
    h.run([] {
        shell::startUp();
        Control::mainloop();
    });
    EXPECT_EQ(menuFrames, kSettled) << "the menu runs";
    const auto linesNaming = [&](const std::string& file) {
        std::istringstream log(h.log());
        size_t count = 0;
        for (std::string line; std::getline(log, line);)
            count += line.find(file) != std::string::npos ? 1 : 0;
        return count;
    };
    EXPECT_EQ(linesNaming(loadingFile), 1u) << h.log();
    for (const std::string& file : menuFiles)
        EXPECT_EQ(linesNaming(file), 1u) << file << "\n" << h.log();
    EXPECT_TRUE(h.logContains("Cannot load image : ")) << h.log();
}

} // namespace
