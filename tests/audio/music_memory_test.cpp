/*
 * Checks that every music piece the built game lists is opened as a stream with no decoded memory,
 * and that the summed decoded music stays under the budget. A harness without a display is set up,
 * the manager's setup loads the sound list, and each piece is then opened by number and its memory
 * read. Effect memory is only printed. The test is skipped while the game has no sound list.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "audio/global_snd.h"
#include "core/globals.h"
#include "engine/files.h"
#include "engine/sound.h"
#include "support/harness.h"

namespace {

// Music pieces are streamed from their files, so opening all of them decodes nothing ahead and
// stays far inside the memory budget.
constexpr size_t musicBudget = 80u * 1000 * 1000;

TEST(MusicMemoryTest, TheGamesMusicDecodedFitsTheBudget) {
    sqtest::Harness::Options harnessOptions;
    harnessOptions.openDisplay = false;
    sqtest::Harness harness(harnessOptions);
    gameDir = "game/";
    noSound = 0;
    if (engine::fileType(gameDir + "data/globalSnd.txt") != engine::FILE_REGULAR)
        GTEST_SKIP() << "the built game has no sound list yet";

    TGlobalSnd manager;
    manager.setup();
    ASSERT_GT(manager.musics.count(), 0);
    size_t music = 0;
    for (int n = 1; n <= manager.musics.count(); ++n) {
        // Pieces are numbered from 1, so piece n sits at index n - 1 of the members list.
        manager._setupExactMusic(n);
        auto piece = manager.musics.members()[n - 1];
        EXPECT_NE(piece->snd, nullptr) << piece->id;
        EXPECT_EQ(engine::soundMemory(piece->snd), 0u) << piece->id << " is streamed, not decoded whole";
        music += engine::soundMemory(piece->snd);
    }
    size_t effects = 0;
    for (const auto& effect : manager.sounds.members())
        effects += engine::soundMemory(effect->snd);
    std::printf("decoded music: %zu bytes (%.1f MB) in %d pieces; decoded effects: %zu bytes\n", music,
                music / 1e6, manager.musics.count(), effects);
    EXPECT_LT(music, musicBudget);
}

} // namespace
