#include <gtest/gtest.h>

#include "effects/particle.h"
#include "engine/display.h"
#include "engine/held_frame.h"
#include "engine/log.h"
#include "shell/startup.h"
#include "support/every_screen.h"
#include "support/harness.h"

namespace {

// Frames each screen runs: its opening, then frames at rest with sparks, water and glints moving.
constexpr long kFramesPerScreen = 300;

// On every screen of the game, each frame drawn by its changed parts is drawn whole as well: the
// two agree pixel for pixel, and at rest most frames are drawn by parts, each a small share of it.
TEST(FramesByParts, EveryScreenDrawnByItsChangedPartsShowsWhatItsWholeFrameShows) {
    sqtest::Harness::Options options;
    options.flagFiles = {"noLogo.txt", "noTutorial.txt"};
    options.openDisplay = false; // start-up opens it as the game does
    sqtest::Harness h(options);
    h.run([] { shell::startUp(); });
    sqtest::makeMidQuestPlayer();
    long framesLeft = 0;
    h.onFrame([&](long) {
        if (--framesLeft == 0) engine::endProgram();
    });
    engine::compareChangedParts(true);
    for (const sqtest::Screen& screen : sqtest::everyScreen()) {
        engine::changedPartsCount() = {};
        framesLeft = kFramesPerScreen;
        EXPECT_TRUE(h.run(screen.run)) << screen.name << " left its loop early";
        ClearParticles();
        const engine::ChangedPartsCount count = engine::changedPartsCount();
        EXPECT_EQ(count.pixelsWrong, 0) << screen.name;
        EXPECT_GT(count.framesByParts, count.frames / 4) << screen.name;
        EXPECT_LT(count.pixelsDrawn, count.framesByParts * 1024LL * 768 / 2) << screen.name;
    }
    engine::compareChangedParts(false);
}

} // namespace
