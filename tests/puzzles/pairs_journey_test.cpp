/*
 * Drives the picture puzzles from the main menu the way a player would, through a `StateScript`
 * that waits for a screen state and then clicks or ends the program. Per-frame hooks set with
 * `h.onFrame` record what can only be seen mid-visit: the popup's shrink, the music, the tiles and
 * the tips. The first test goes menu, picker, puzzle, popup, picker and back to the menu. The
 * second starts the whole game twice to check that the puzzle tip stays shut after a restart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/system_step.h"
#include "engine/log.h"
#include "engine/random.h"
#include "gui/gui.h"
#include "pairs_fixture.h"
#include "puzzles/mini_win.h"
#include "puzzles/puzzle_picker.h"
#include "screens/main_menu.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/pairs_hands.h"
#include "support/quest_steps.h"
#include "support/state_script.h"

// Whole visits of the picture puzzles from the main menu, as a player makes them.
namespace {

// True once the menu has fully faded in, is not fading, and the picker's panel is fully hidden.
bool menuShown() {
    return mainMenu->alpha == 1 && mainMenu->dFade == 0 && puzzlePicker->showPer == 0;
}

// True only when the picker's panel is fully up, is not moving towards another position, and is
// not fading.
bool pickerUp() {
    return puzzlePicker->showPer == 1 && puzzlePicker->dShowPer == 1 && puzzlePicker->fade == 0 &&
           puzzlePicker->dFade == 0;
}

// The id of the newest music the sound system was given, or an empty string while none has been
// set.
std::string musicPlaying() {
    return sound->newMusicData ? sound->newMusicData->id : "";
}

TEST_F(PairsTest, ASolvedPuzzleShowsThePopupThenThePickerFadesBackAndOkLeadsToTheMenuWithItsMusic) {
    mainMenu->setup();
    engine::seedRandom(2026);
    sqtest::PairsPlayer player(h);
    float smallestPicture = 2;
    std::string popupMusic, pickerMusicAfter, menuMusic;
    int sparklesLeft = -1;
    int lockedWhenPopup = -1;
    // Does nothing until the win popup exists, so every value below is taken while the popup is
    // shown.
    h.onFrame([&](long) {
        if (miniWin->ekran == nullptr) return;
        // Taken once, on the popup's first frame; 48 stands for "every tile was home" and 0 for
        // "not all".
        if (lockedWhenPopup < 0) lockedWhenPopup = miniPuzzle->allHome() ? 48 : 0;
        // The picture's scale falls as the popup fades in: at alpha 1 it is 1 - 0.525 = 0.475, the
        // value checked below.
        smallestPicture = std::min(smallestPicture, 1 - 0.525f * miniWin->alpha);
        popupMusic = musicPlaying();
    });
    sqtest::StateScript script(h);
    // Each script step waits for its condition, and only then acts; the steps fire in the order
    // they are added.
    script.clickElementWhen(
        "menu", menuShown, [] { return mainMenu->gui; }, "PUZZLES1");
    script.when("picker", pickerUp, [&] {
        const auto [x, y] = sqtest::thumbnailCentre(1);
        // The click goes on the next frame, not the current one, so it lands after the picker has
        // settled.
        h.at(h.frame() + 1).click(x, y);
    });
    script.clickElementWhen(
        "popup", [] { return miniWin->ekran && miniWin->alpha == 1; }, [] { return miniWin->gui; }, "OK");
    // Music and sparkles are read at the moment the picker is back, before OK is clicked and the
    // menu's music starts.
    script.clickElementWhen(
        "picker faded back in", [] { return miniWin->ekran == nullptr && pickerUp(); },
        [&] {
            pickerMusicAfter = musicPlaying();
            sparklesLeft = defaultParticles()->count();
            return puzzlePicker->gui;
        },
        "OK");
    // The picker lets go of the menu once its loop has ended.
    script.when(
        "menu again", [] { return menuShown() && puzzlePicker->ekran == nullptr; },
        [&] {
            menuMusic = musicPlaying();
            engine::endProgram();
        });
    // The program is ended by `endProgram` in the last step, and a true result is expected from
    // that.
    EXPECT_TRUE(h.run([] { mainMenu->mainLoop(); }));
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_EQ(lockedWhenPopup, 48);
    // The player swaps one pair at a time, so a solved board needs more than 30 swaps and no more
    // than 48.
    EXPECT_GT(player.swaps(), 30) << "the player solved it swap by swap";
    EXPECT_LE(player.swaps(), 48);
    EXPECT_EQ(popupMusic, "win");
    EXPECT_NEAR(smallestPicture, 0.475, 1e-4) << "the picture shrank into the popup";
    EXPECT_EQ(pickerMusicAfter, "win");
    EXPECT_EQ(menuMusic, "title") << "the menu's music plays again";
    EXPECT_EQ(sparklesLeft, 0) << "the puzzle's sparkles stayed with the puzzle";
}

// The puzzle's tip opens once for a player: also after the game ended and started again (ended
// without the save that closing the window makes), the mark it saved at once keeps it shut.
TEST_F(PairsTest, ThePuzzleTipOpensOncePerPlayerAlsoAfterARestart) {
    // The flag is cleared and saved so the first start reads a profile that has never seen the
    // tip.
    currentProfile->ShowedPuzzleTutorial = 0;
    saveAll();
    std::vector<int> tipsSeen;
    long lastUp = -10;
    // A tip is counted when it is up on a frame but was not up on the one before; since `lastUp`
    // starts at -10, even a tip up on frame 0 counts.
    h.onFrame([&](long frame) {
        if (tutorial->showPer == 1 && tutorial->actTip) {
            if (frame > lastUp + 1) tipsSeen.push_back(tutorial->actTip->id);
            lastUp = frame;
        }
    });
    // Each visit runs the game from start-up, and ends it after 90 frames on the puzzle through
    // `endProgram` instead of closing the window.
    const auto visitOnePuzzle = [&](bool closeTip) {
        sqtest::StateScript script(h);
        script.clickElementWhen(
            "menu", sqtest::menuReady, [] { return mainMenu->gui; }, "PUZZLES1");
        script.when("picker", pickerUp, [&] {
            const auto [x, y] = sqtest::thumbnailCentre(7);
            h.at(h.frame() + 1).click(x, y);
        });
        // Only the first visit closes the tip; on the second, a tip that opened again would be
        // recorded in `tipsSeen`.
        if (closeTip)
            script.clickElementWhen(
                "tip", [] { return tutorial->showPer == 1; }, [] { return tutorial->gui; }, "OK");
        long playingFrom = 0;
        script.when("puzzle", sqtest::pairsPuzzlePlays, [&] { playingFrom = h.frame(); });
        script.when(
            "a while on the puzzle",
            [&] { return sqtest::pairsPuzzlePlays() && h.frame() > playingFrom + 90; },
            [] { engine::endProgram(); });
        EXPECT_TRUE(h.run([] {
            shell::startUp();
            Control::mainloop();
        }));
        EXPECT_TRUE(script.finished()) << script.waitingFor();
    };
    visitOnePuzzle(true);
    EXPECT_EQ(tipsSeen, std::vector<int>{10});
    visitOnePuzzle(false);
    // A second entry in `tipsSeen` would mean the saved mark did not survive the restart.
    EXPECT_EQ(tipsSeen, std::vector<int>{10}) << "the tip opened again after the restart";
}

} // namespace
