#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "audio/global_snd.h"
#include "core/game_files.h"
#include "core/globals.h"
#include "effects/particle.h"
#include "puzzles/mini_puzzle.h"
#include "puzzles/puzzle_picker.h"
#include "screens/options.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/tutorial.h"
#include "support/game_variant.h"
#include "support/harness.h"
#include "support/pictures.h"
#include "support/shell_setup.h"

// The picture puzzles on the built game with pictures of our own: in every puzzle picture each
// 95 x 95 cell has a plain colour of its own, so a test can tell by one pixel which tile is
// drawn where and whether it is drawn grey (loose) or white (locked). Thumbnails are plain
// 150 x 110 pictures. The player, Ann, has finished the quest and seen the puzzle's tip.
class PairsTest : public ::testing::Test {
  protected:
    static constexpr int thumbnailWidth = 150, thumbnailHeight = 110;

    // The colour of cell (r, c) of every made-up picture.
    static sqtest::Rgb cellColour(int r, int c) { return {20 + 30 * c, 20 + 40 * r, 200}; }

    // The built game without its puzzle pictures and thumbnails; the test writes its own.
    static std::map<std::string, std::optional<std::string>> withoutPuzzlePictures() {
        std::map<std::string, std::optional<std::string>> changes;
        for (int n = 1; n <= 10; ++n) {
            changes[gameFiles::pairsPicture(n)] = std::nullopt;
            changes[gameFiles::pairsThumbnail(n)] = std::nullopt;
        }
        return changes;
    }

    static sqtest::Harness::Options harnessOptions(const sqtest::GameVariant& game) {
        sqtest::Harness::Options o;
        o.gameDir = game.path();
        // What plays is counted: a fly or a chime must not end before a busy frame looks.
        o.holdAudio = true;
        return o;
    }

    PairsTest() : variant(withoutPuzzlePictures()), h(harnessOptions(variant)) {
        for (const std::string folder : {"gfx/gui/puzzles/levels", "gfx/gui/puzzlePicker"})
            std::filesystem::create_directories(variant.path() + "/" + folder);
        for (int n = 1; n <= 10; ++n) {
            writePicture(n, 760, 570);
            sqtest::writePng(variant.path() + "/" + gameFiles::pairsThumbnail(n), thumbnailWidth,
                             thumbnailHeight, [](int, int) { return 0xff806040u; });
        }
        prepareShell();
        userDir = h.userDir();
        std::filesystem::create_directories(userDir + "/Data");
        std::filesystem::create_directories(userDir + "/Profiles");
        sound->setup();
        options->setup();
        tutorial->setup();
        TParticle::setup();
        profileManager->loadProfiles();
        currentProfile = profileManager->CreateNewProfile("ANN");
        currentProfile->PlayedOnce = 1;
        currentProfile->ShowedPuzzleTutorial = 1;
    }

    ~PairsTest() override {
        currentProfile = nullptr;
        cheatsEnabled = 0;
        ClearParticles();
    }

    // Puzzle picture n at the given size, each cell in its own colour.
    void writePicture(int n, int width, int height) {
        sqtest::writePng(variant.path() + "/" + gameFiles::pairsPicture(n), width, height, [](int x, int y) {
            const sqtest::Rgb colour = cellColour(y / TMiniPuzzle::tileSize, x / TMiniPuzzle::tileSize);
            return 0xff000000u | static_cast<unsigned>(colour.r) << 16 |
                   static_cast<unsigned>(colour.g) << 8 | static_cast<unsigned>(colour.b);
        });
    }

    // The middle of the cell (r, c) on screen.
    static double cellX(int c) { return TMiniPuzzle::gridLeft + TMiniPuzzle::tileSize * c + 47; }
    static double cellY(int r) { return TMiniPuzzle::gridTop + TMiniPuzzle::tileSize * r + 47; }

    // The tile standing in cell (r, c).
    static const MiniPuzelPtr& tileAt(int r, int c) {
        return miniPuzzle->puzzles[static_cast<size_t>(r)][static_cast<size_t>(c)];
    }

    // How many tiles the shuffle left in their home cells.
    static int tilesAtHome() {
        int home = 0;
        for (const auto& row : miniPuzzle->puzzles)
            for (const MiniPuzelPtr& tile : row)
                home += tile->r == tile->corectR && tile->c == tile->corectC ? 1 : 0;
        return home;
    }

    // Instances of an effect playing now.
    static int playing(const std::string& effect) {
        const auto data = sound->getSoundData(effect);
        int count = 0;
        if (data)
            for (const engine::Channel channel : data->chn)
                count += channel != -1 && engine::channelPlaying(channel) ? 1 : 0;
        return count;
    }

    sqtest::GameVariant variant;
    sqtest::Harness h;
};
