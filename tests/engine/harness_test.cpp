/*
 * Tests the test harness itself. It provides temporary working, game and user-data folders that
 * are removed when it is destroyed, and a virtual clock that advances one frame per flip. It also
 * provides per-frame observers, calls scheduled at a given frame, and a frame limit that stops a
 * runaway scenario with a nonfatal failure.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "support/harness.h"

namespace {

TEST(Harness, GivesAFreshWorkingFolderGameAndUserFolder) {
    std::string root;
    {
        // Game files come from the "engine" fixture, audio stays closed, and noLogo.txt is created
        // as a flag file in the working folder.
        sqtest::Harness h{
            {.gameDir = sqtest::Harness::fixture("engine"), .openAudio = false, .flagFiles = {"noLogo.txt"}}};
        root = h.workDir();
        EXPECT_EQ(engine::currentDir(), h.workDir());
        EXPECT_EQ(engine::trim(engine::loadText("game/TXT/en/name.txt")), "Sunstone Quest");
        EXPECT_EQ(engine::fileType("noLogo.txt"), engine::FILE_REGULAR);
        EXPECT_EQ(engine::userDataRoot(), h.dataHome());
        EXPECT_EQ(engine::fileType(h.dataHome()), engine::FILE_DIRECTORY);
        engine::debugLog("seen by the harness");
        EXPECT_TRUE(h.logContains("seen by the harness"));
    }
    // The working folder is gone once the harness leaves scope.
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST(Harness, TheVirtualClockAdvancesOneFramePerFlip) {
    sqtest::Harness h;
    EXPECT_EQ(engine::millisecs(), 0);
    h.runFrames(60);
    EXPECT_EQ(h.frame(), 60);
    // Sixty flips give exactly 1000 ms of virtual time.
    EXPECT_EQ(engine::millisecs(), 1000);
}

TEST(Harness, ObserversSeeEveryFrameAndCallsRunAtTheirFrame) {
    sqtest::Harness h;
    std::vector<long> seen;
    long calledAt = -1;
    h.onFrame([&](long frame) { seen.push_back(frame); });
    // Frames are numbered from 1, so at(2) fires after the second flip, as seen gets 1, 2, 3.
    h.at(2).call([&] { calledAt = h.frame(); });
    h.runFrames(3);
    EXPECT_EQ(seen, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(calledAt, 2);
}

TEST(Harness, ARunawayScenarioStopsAtTheFrameLimit) {
    sqtest::Harness h{{.frameLimit = 30}};
    bool ended = true;
    // EXPECT_NONFATAL_FAILURE absorbs the failure the harness reports; the case passes only if
    // that message appears, and run returns false.
    EXPECT_NONFATAL_FAILURE(ended = h.run([] {
        while (true)
            engine::flip();
    }),
                            "did not finish within 30 frames");
    EXPECT_FALSE(ended);
    // The run stops exactly at the limit, not after it.
    EXPECT_EQ(h.frame(), 30);
}

} // namespace
