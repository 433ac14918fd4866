/*
 * Tests the picture-puzzle picker on its own, over a screen that draws nothing, and checks its
 * thumbnails, its clicks and its text layout. The fixture calls `setup` on the picker, so every
 * test starts from the loaded picks. Mouse input goes on frames counted from when the panel is up,
 * and `pickedN` is read, where 0 means nothing picked and n the nth thumbnail.
 */
#include <gtest/gtest.h>

#include "engine/draw.h"
#include "gui/gui.h"
#include "gui/text_box.h"
#include "pairs_fixture.h"
#include "puzzles/puzzle_picker.h"
#include "support/pairs_hands.h"
#include "support/state_script.h"

namespace {

// The panel is up 20 frames after it opens.
constexpr long panelUp = 24;

// A screen with no drawing of its own, passed to the picker as the screen beneath it.
struct Backdrop : TEkran {};

class PickerTest : public PairsTest {
  protected:
    PickerTest() { puzzlePicker->setup(); }
    Backdrop backdrop;
};

TEST_F(PickerTest, TenThumbnailsStandInTheirFixedPlacesInPuzzleOrder) {
    // Left column top to bottom, bottom row left to right, then right column bottom to top.
    const std::vector<std::pair<int, int>> places = {{164, 86},  {164, 222}, {164, 358}, {164, 494},
                                                     {348, 494}, {524, 494}, {718, 494}, {718, 358},
                                                     {718, 222}, {718, 86}};
    std::vector<std::pair<int, int>> seen;
    std::vector<std::string> names;
    puzzlePicker->picks.forEach([&](const std::shared_ptr<TPuzzlePick>& pick) {
        // Ids run from 1 in the order `forEach` visits the picks.
        EXPECT_EQ(pick->id, static_cast<int>(seen.size()) + 1);
        EXPECT_TRUE(pick->img) << pick->id;
        seen.push_back({pick->x, pick->y});
        names.push_back(pick->name);
    });
    EXPECT_EQ(seen, places);
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "Dawnmeadow");
    EXPECT_EQ(names.back(), "The Sun Temple");
}

TEST_F(PickerTest, APressDraggedOffAThumbnailBeforeTheReleaseOpensNothingAndAClickOpensIt) {
    const auto [x1, y1] = sqtest::thumbnailCentre(1);
    const auto [x2, y2] = sqtest::thumbnailCentre(2);
    // The drag starts on thumbnail 1 and ends off every thumbnail, at (512,160), over 6 steps.
    h.at(panelUp).drag(x1, y1, 512, 160, 6);
    int pickedAfterDrag = -1;
    float fadeAfterDrag = -1;
    h.at(panelUp + 12).call([&] {
        pickedAfterDrag = puzzlePicker->pickedN;
        fadeAfterDrag = puzzlePicker->dFade;
    });
    // Pressed: the thumbnail sinks by 6 pixels while the button is held.
    h.at(panelUp + 14).move(x2, y2).press();
    int pressedBeforeRelease = -1;
    h.at(panelUp + 16).call([&] { pressedBeforeRelease = puzzlePicker->pickedN; });
    h.at(panelUp + 17).release();
    int opened = -1;
    h.at(panelUp + 19).call([&] { opened = puzzlePicker->pickedN; });
    bool puzzleShown = false;
    // Collected on every frame, since the puzzle's fade-in is only seen while it happens.
    h.onFrame([&](long) { puzzleShown |= miniPuzzle->fade < 1 && miniPuzzle->wholeImage != nullptr; });
    h.at(panelUp + 80).end();
    h.run([&] { puzzlePicker->mainloop(backdrop); });
    EXPECT_EQ(pickedAfterDrag, 0);
    EXPECT_EQ(fadeAfterDrag, 0);
    EXPECT_EQ(pressedBeforeRelease, 0) << "nothing fires before the release";
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(puzzleShown) << "the picker faded out and the puzzle faded in";
}

TEST_F(PickerTest, AClickQuickerThanAFrameStillPicks) {
    const auto [x, y] = sqtest::thumbnailCentre(9);
    // Move, press and release are all in one frame, so the picker has to notice a press that is
    // already over.
    h.at(panelUp).move(x, y).press().release();
    int picked = -1;
    h.at(panelUp + 3).call([&] { picked = puzzlePicker->pickedN; });
    h.at(panelUp + 4).end();
    h.run([&] { puzzlePicker->mainloop(backdrop); });
    EXPECT_EQ(picked, 9);
}

TEST_F(PickerTest, ThePickerTakesNoClickWhileItsPanelSlides) {
    const auto [x, y] = sqtest::thumbnailCentre(4);
    const auto [okX, okY] = sqtest::elementCentre(puzzlePicker->gui, "OK");
    // Both clicks come while the panel is still sliding up, and neither should pick nor close.
    h.at(3).click(x, y);
    h.at(8).click(okX, okY);
    float targetWhenUp = -1;
    int pickedWhenUp = -1;
    h.at(panelUp + 2).call([&] {
        targetWhenUp = puzzlePicker->dShowPer;
        pickedWhenUp = puzzlePicker->pickedN;
    });
    // OK starts the slide down; the thumbnail click 5 frames later comes while the panel is
    // moving.
    h.at(panelUp + 4).click(okX, okY);
    // On its way down the panel takes no thumbnail.
    h.at(panelUp + 9).click(x, y);
    // The false result goes with the picker returning by itself after the slide, as the assertion
    // message says.
    const bool ended = h.run([&] { puzzlePicker->mainloop(backdrop); });
    EXPECT_FALSE(ended) << "OK slid the panel away and the picker returned";
    EXPECT_EQ(targetWhenUp, 1);
    EXPECT_EQ(pickedWhenUp, 0);
    EXPECT_EQ(puzzlePicker->pickedN, 0);
    EXPECT_EQ(puzzlePicker->dFade, 0);
}

TEST_F(PickerTest, TheTitleAndTheDescriptionFitBetweenTheThumbnails) {
    h.runFrames(1, [] {
        engine::setFont(puzzlePicker->font);
        // Checked against the centre x of 512: half the title's width on each side must clear both
        // thumbnail columns.
        const int titleWidth = engine::textWidth(puzzlePicker->txtTitle);
        // Between the left column (ending at 164 + thumbnail width) and the right one (at 718).
        EXPECT_GT(512 - titleWidth / 2, 164 + thumbnailWidth) << puzzlePicker->txtTitle;
        EXPECT_LT(512 + titleWidth / 2, 718) << puzzlePicker->txtTitle;
        // The description is laid out in a box 320 wide from (356,234), and its returned height
        // must stop above the bottom row's y of 494.
        const int height =
            drawStyledTextBox(puzzlePicker->txtOpis, 356, 234, 320, "CENTER", 0, puzzlePicker->font2, 1);
        EXPECT_GT(height, 0);
        EXPECT_LT(234 + height, 494) << "the description ends above the bottom row";
    });
}

} // namespace
