/*
 * Builds a fresh headless harness for each test and writes the white particle and caption pictures
 * into its work folder. It then loads those pictures and resets the global effect state: particle
 * and caption lists, frame factor, language, random seed and virtual clock. TearDown clears the
 * same globals, plus the particle map-offset and panel-drop hooks, before dropping the harness, so
 * state set by one test does not reach the next. drawFrameAt and pixel are the helpers the tests
 * use to render a single frame and read the result.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/globals.h"
#include "datafile/txt_file.h"
#include "effects/caption.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "support/harness.h"
#include "support/pictures.h"

// A headless harness over a small game folder of plain white pictures: every particle kind as
// a 10 x 10 square (handle 5, 5) except "rain.png", which is left out on purpose, and every
// caption as a 40 x 20 block. The clock starts at 1000 ms so no time of interest is 0.
class EffectsTest : public ::testing::Test {
  protected:
    // Opaque white, returned for every pixel of every written picture.
    static constexpr unsigned int kWhite = 0xffffffffu;

    void SetUp() override {
        sqtest::Harness::Options options;
        options.gameDir = "/nonexistent-effects-game";
        harness = std::make_unique<sqtest::Harness>(options);
        // The pictures must exist on disk before TParticle::setup and LoadCaptionImages read them,
        // so they are written first.
        writePictures();
        // Set before LoadCaptionImages; the caption pictures are written only under the en folder.
        language = "en";
        frameDelta = 1.0f;
        TParticle::setup();
        LoadCaptionImages();
        ClearParticles();
        captionList().clear();
        // A fixed seed makes the random spawns repeat from run to run, so a failing sample can be
        // reproduced.
        engine::seedRandom(1234);
        setClock(1000);
    }

    void TearDown() override {
        ClearParticles();
        captionList().clear();
        setParticleMapOffset({});
        // Empty hooks, so map and panel offsets set by one test do not shift particles drawn in
        // the next.
        setParticlePanelDrop({});
        frameDelta = 1.0f;
        // The harness is released last, after the effect lists that refer to its pictures are
        // emptied.
        harness.reset();
    }

    static void setClock(int ms) { engine::setVirtualClock(ms); }

    // One presented frame drawing what draw draws, with the clock held at ms meanwhile.
    void drawFrameAt(int ms, const std::function<void()>& draw) {
        // Held at ms before the frame so updates and draws inside it see that time.
        setClock(ms);
        harness->runFrames(1, draw);
        // Set again afterwards so checks made after the frame see ms regardless of what the frame
        // did to the clock.
        setClock(ms);
    }

    sqtest::Rgb pixel(int x, int y) const { return harness->pixel(x, y); }

    std::unique_ptr<sqtest::Harness> harness;

  private:
    void writePng(const std::string& relative, int w, int h) const {
        // Paths go under the harness work folder's game directory, and missing parent folders are
        // created first.
        const std::string path = harness->workDir() + "/game/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        sqtest::writePng(path, w, h, [](int, int) { return kWhite; });
    }

    void writePictures() const {
        const char* particles[] = {"part0",
                                   "part1",
                                   "part2",
                                   "part3",
                                   "part4",
                                   "1",
                                   "2",
                                   "3",
                                   "4",
                                   "5",
                                   "6",
                                   "cloud-1",
                                   "cloud-2",
                                   "chain",
                                   "cloud-3",
                                   "cloud-4",
                                   "ring",
                                   "chest-part-0",
                                   "chest-part-1",
                                   "chest-part-2",
                                   "chest-part-3",
                                   "menu-0",
                                   "menu-1",
                                   "menu-2",
                                   "menu-3",
                                   "menu-4"};
        for (const char* name : particles)
            writePng(std::string("gfx/particles/") + name + ".png", 10, 10);
        const char* captions[] = {"readysetgo", "victory", "noCash", "noMoves", "combo1",
                                  "combo2",     "combo3",  "combo4", "combo5"};
        for (const char* name : captions)
            writePng(std::string("gfx/captions/en/") + name + ".png", 40, 20);
    }
};
