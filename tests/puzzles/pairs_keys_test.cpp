/*
 * Plays the picker and the picture puzzle with the keyboard only, scheduling keys on numbered
 * frames and reading the game's state between them. The fixture clears the focus flag before and
 * after each test, so in every test the first key only shows the cursor or the ring. `walk` turns
 * a move from one cell to another into arrow keys: rows first, then columns. `looseCell` finds a
 * tile that is neither locked nor in its place. The tests cover a whole keyboard visit, cursor
 * movement and edges, Enter and Space acting like a click, the cursor's glow, and the picker's key
 * order.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "gui/gui_context.h"
#include "pairs_fixture.h"
#include "puzzles/mini_win.h"
#include "puzzles/puzzle_picker.h"
#include "screens/main_menu.h"
#include "support/key_hands.h"
#include "support/pairs_hands.h"
#include "support/state_script.h"

// The picture puzzles played with the keyboard alone: the picker's choice, the cursor over the
// tiles, Enter and Space as the click.
namespace {

using Cell = std::pair<int, int>;

// The puzzle has faded in 20 frames after it opens.
constexpr long fadedIn = 22;

// Same condition as the menu check in the journey tests: the menu is fully up and still, and the
// picker's panel is hidden.
bool menuShown() {
    return mainMenu->alpha == 1 && mainMenu->dFade == 0 && puzzlePicker->showPer == 0;
}

// True only when the picker's panel is up and settled, with no slide or fade under way.
bool pickerUp() {
    return puzzlePicker->showPer == 1 && puzzlePicker->dShowPer == 1 && puzzlePicker->fade == 0 &&
           puzzlePicker->dFade == 0;
}

// The puzzle's key cursor as (row, column).
Cell cursor() {
    return {miniPuzzle->cursorR, miniPuzzle->cursorC};
}

// Every test starts with `keysInUse` at 0, so the first key pressed only makes the cursor visible.
class PairsKeysTest : public PairsTest {
  protected:
    // Keyboard focus lives in the shared GUI context; resetting it in both places keeps one test's
    // keys from leaking into the next.
    PairsKeysTest() { guiContext().keysInUse = 0; }
    ~PairsKeysTest() override { guiContext().keysInUse = 0; }

    // Schedules the arrow keys that walk the cursor from one cell to another, one a frame from
    // frame on; returns the first frame after them.
    long walk(long frame, Cell from, Cell to) {
        // One arrow key per frame, rows before columns; for example, going from (3,4) to (1,6)
        // schedules Up, Up, Right, Right on frames f to f+3, and the call returns f+4.
        for (; from.first < to.first; ++from.first)
            h.at(frame++).key(engine::KEY_DOWN);
        for (; from.first > to.first; --from.first)
            h.at(frame++).key(engine::KEY_UP);
        for (; from.second < to.second; ++from.second)
            h.at(frame++).key(engine::KEY_RIGHT);
        for (; from.second > to.second; --from.second)
            h.at(frame++).key(engine::KEY_LEFT);
        return frame;
    }

    // The first loose cell in row order.
    static Cell looseCell() {
        // Scans in row order and skips locked tiles (state not 0) as well as tiles already at
        // their correct row and column.
        for (const auto& row : miniPuzzle->puzzles)
            for (const MiniPuzelPtr& tile : row)
                if (tile->state == 0 && !(tile->r == tile->corectR && tile->c == tile->corectC))
                    return {tile->r, tile->c};
        // (-1, -1) means no loose tile is left.
        return {-1, -1};
    }
};

// Same seed as the mouse journey; `PairsKeysPlayer` solves the board with keys, and its counts are
// checked below.
TEST_F(PairsKeysTest, FromTheMenuAPuzzleIsChosenSolvedAndLeftWithTheKeysAlone) {
    mainMenu->setup();
    engine::seedRandom(2026);
    sqtest::PairsKeysPlayer player(h);
    int lockedWhenPopup = -1;
    int pickedPuzzle = 0;
    h.onFrame([&](long) {
        // Taken on the popup's first frame only: 48 if every tile was home then, otherwise 0.
        if (miniWin->ekran && lockedWhenPopup < 0) lockedWhenPopup = miniPuzzle->allHome() ? 48 : 0;
    });
    sqtest::StateScript script(h);
    sqtest::pressWithKeysWhen(
        script, h, "menu", menuShown, [] { return mainMenu->gui; }, "PUZZLES1");
    // From the first thumbnail, Right goes across the panel to the tenth.
    sqtest::keyWhen(script, h, "picker", pickerUp, engine::KEY_RIGHT);
    sqtest::keyWhen(
        script, h, "tenth chosen", [] { return puzzlePicker->keyChoice == 9; }, engine::KEY_ENTER);
    sqtest::keyWhen(
        script, h, "popup", [] { return miniWin->ekran && miniWin->alpha == 1; }, engine::KEY_ENTER);
    sqtest::keyWhen(
        script, h, "picker faded back in",
        [&] {
            // `pickedN` counts from 1 while `keyChoice` counts from 0, so choosing index 9 is
            // expected to give 10 below.
            pickedPuzzle = puzzlePicker->pickedN;
            return miniWin->ekran == nullptr && pickerUp();
        },
        engine::KEY_ESCAPE);
    script.when(
        "menu again", [] { return menuShown() && puzzlePicker->ekran == nullptr; },
        [] { engine::endProgram(); });
    EXPECT_TRUE(h.run([] { mainMenu->mainLoop(); }));
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_EQ(pickedPuzzle, 10);
    EXPECT_EQ(lockedWhenPopup, 48);
    EXPECT_GT(player.swaps(), 30) << "solved swap by swap";
    EXPECT_LE(player.swaps(), 48);
    // More than two keys a swap means the cursor moved between tiles, instead of Enter being
    // pressed in place.
    EXPECT_GT(player.keys(), 2 * player.swaps()) << "the cursor was walked, not only pressed";
}

// Each key goes on an even frame and the cursor is read on the next one; the board has rows 0 to 5
// and columns 0 to 7.
TEST_F(PairsKeysTest, TheFirstKeyOnlyShowsTheCursorAndTheArrowsStopAtTheEdges) {
    engine::seedRandom(3);
    // Keys are only sent once the puzzle has faded in.
    const long start = h.frame() + fadedIn;
    // The first Up only shows the cursor at (3,4). Each direction is then pressed once more than
    // it can move, to check that the cursor stays on the edge cell.
    const std::vector<std::pair<int, Cell>> steps = {
        {engine::KEY_UP, {3, 4}}, // shows the cursor in the middle
        {engine::KEY_UP, {2, 4}},    {engine::KEY_UP, {1, 4}},    {engine::KEY_UP, {0, 4}},
        {engine::KEY_UP, {0, 4}},    {engine::KEY_LEFT, {0, 3}},  {engine::KEY_LEFT, {0, 2}},
        {engine::KEY_LEFT, {0, 1}},  {engine::KEY_LEFT, {0, 0}},  {engine::KEY_LEFT, {0, 0}},
        {engine::KEY_DOWN, {1, 0}},  {engine::KEY_DOWN, {2, 0}},  {engine::KEY_DOWN, {3, 0}},
        {engine::KEY_DOWN, {4, 0}},  {engine::KEY_DOWN, {5, 0}},  {engine::KEY_DOWN, {5, 0}},
        {engine::KEY_RIGHT, {5, 1}}, {engine::KEY_RIGHT, {5, 2}}, {engine::KEY_RIGHT, {5, 3}},
        {engine::KEY_RIGHT, {5, 4}}, {engine::KEY_RIGHT, {5, 5}}, {engine::KEY_RIGHT, {5, 6}},
        {engine::KEY_RIGHT, {5, 7}}, {engine::KEY_RIGHT, {5, 7}},
    };
    std::vector<Cell> seen;
    for (size_t i = 0; i < steps.size(); ++i) {
        h.at(start + 2 * static_cast<long>(i)).key(steps[i].first);
        h.at(start + 2 * static_cast<long>(i) + 1).call([&] { seen.push_back(cursor()); });
    }
    // Ending one frame after the last read keeps the run just long enough for every step.
    h.at(start + 2 * static_cast<long>(steps.size())).end();
    h.run([] { miniPuzzle->mainLoop(1); });
    ASSERT_EQ(seen.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(seen[i], steps[i].second) << "after key " << i;
    EXPECT_FALSE(miniPuzzle->picked) << "walking selects nothing";
}

// Enter and Space do on the cursor's cell what a click does there: select, let go, swap with
// the sound and the flight, lock a tile that comes home; a locked tile takes no press, and a
// press during a flight is dropped, not kept for after the landing.
TEST_F(PairsKeysTest, EnterAndSpaceActOnTheCursorsTileExactlyAsAClick) {
    // Key Down at start only shows the cursor, so the walk at start+2 begins from the middle cell.
    engine::seedRandom(11);
    const long start = h.frame() + fadedIn;
    Cell a, home;
    MiniPuzelPtr tileA, afterSelect, afterLetGo, afterLockedPress, kept;
    bool flewAfterLockedPress = true;
    int flySounds = 0, chimesAtLanding = 0;
    h.at(start).key(engine::KEY_DOWN);
    // The rest of the schedule is built inside this call because the loose tile and its home are
    // only known after the puzzle is dealt.
    h.at(start + 1).call([&] {
        a = looseCell();
        tileA = miniPuzzle->puzzles[static_cast<size_t>(a.first)][static_cast<size_t>(a.second)];
        home = {tileA->corectR, tileA->corectC};
        long f = walk(start + 2, cursor(), a);
        h.at(f).key(engine::KEY_ENTER);
        // Reads come two frames after each key, so the press has been handled before the read.
        h.at(f + 2).call([&] { afterSelect = miniPuzzle->picked; });
        h.at(f + 3).key(engine::KEY_SPACE);
        h.at(f + 5).call([&] { afterLetGo = miniPuzzle->picked; });
        // The second Space selects tile A again before the cursor walks to A's home.
        h.at(f + 6).key(engine::KEY_SPACE);
        f = walk(f + 8, a, home);
        // Enter at A's home swaps A with the tile there, which starts a flight and its sound.
        h.at(f).key(engine::KEY_ENTER);
        h.at(f + 2).call([&] { flySounds = playing("puzzle-fly"); });
        // Pressed on a loose tile while the pair flies: dropped.
        h.at(f + 4).key(engine::KEY_LEFT);
        h.at(f + 6).key(engine::KEY_ENTER);
        h.at(f + 8).key(engine::KEY_RIGHT);
        // By f+47 the flight is checked to have landed: the pair is cleared, A is locked, and the
        // cursor is back home after Left and Right.
        h.at(f + 47).call([&] {
            chimesAtLanding = playing("puzzle-ok");
            EXPECT_FALSE(miniPuzzle->pair);
            EXPECT_FALSE(miniPuzzle->picked) << "the press during the flight was dropped";
            EXPECT_EQ(tileA->state, 1) << "home and locked";
            EXPECT_EQ(cursor(), home);
        });
        // Enter on the locked tile selects nothing.
        h.at(f + 48).key(engine::KEY_ENTER);
        // Scheduled from inside a call, so its walk starts at the current frame; it selects loose
        // tile B, then presses Enter on the locked home cell.
        h.at(f + 50).call([&] {
            afterLockedPress = miniPuzzle->picked;
            const Cell b = looseCell();
            const long g = walk(h.frame() + 1, home, b);
            h.at(g).key(engine::KEY_ENTER);
            const long back = walk(g + 2, b, home);
            h.at(back).key(engine::KEY_ENTER);
            h.at(back + 2).call([&] {
                kept = miniPuzzle->picked;
                // A null pair means no swap started with the locked tile.
                flewAfterLockedPress = miniPuzzle->pair != nullptr;
            });
            h.at(back + 3).end();
        });
    });
    h.run([] { miniPuzzle->mainLoop(1); });
    ASSERT_TRUE(tileA);
    EXPECT_EQ(afterSelect, tileA);
    EXPECT_EQ(afterLetGo, nullptr) << "a second press on the selected tile lets go";
    EXPECT_EQ(flySounds, 1);
    EXPECT_GE(chimesAtLanding, 1);
    EXPECT_EQ(afterLockedPress, nullptr);
    EXPECT_TRUE(kept) << "the selection stays after a press on a locked tile";
    EXPECT_FALSE(flewAfterLockedPress) << "no swap with a locked tile";
}

TEST_F(PairsKeysTest, TheCursorGlowsAroundItsCellFromTheFirstKeyUntilTheMouseMoves) {
    engine::seedRandom(3);
    // Seed 3 makes the board the same as in the cursor-edges test.
    const long start = h.frame() + fadedIn;
    // Just left of the middle cell (3, 4), on the bright line.
    const int x = TMiniPuzzle::gridLeft + 4 * TMiniPuzzle::tileSize - 1;
    const int y = TMiniPuzzle::gridTop + 3 * TMiniPuzzle::tileSize + 47;
    sqtest::Rgb before, lit, after;
    h.at(start).call([&] { before = h.pixel(x, y); });
    h.at(start).key(engine::KEY_RIGHT);
    h.at(start + 2).call([&] { lit = h.pixel(x, y); });
    // Moving the mouse ends key use, so the pixel is read again to check that the glow is gone.
    h.at(start + 3).move(20, 20);
    h.at(start + 5).call([&] { after = h.pixel(x, y); });
    h.at(start + 6).end();
    h.run([] { miniPuzzle->mainLoop(1); });
    EXPECT_GT(lit.r, 215) << lit;
    EXPECT_GT(lit.g, 190) << lit;
    // Red at least 40 above blue tells the warm glow apart from plain white.
    EXPECT_GT(lit.r, lit.b + 40) << "warm gold-white, not plain white: " << lit;
    EXPECT_GT(lit.r, before.r + 60) << before << " -> " << lit;
    EXPECT_EQ(after, before) << "the mouse moved: the cursor is gone";
}

TEST_F(PairsKeysTest, TheKeysWalkRoundThePickersThumbnailsAndOk) {
    mainMenu->setup();
    std::vector<size_t> choices;
    int slidingAway = 0;
    long upAt = -1;
    // Keys are scheduled once, on the first frame the panel is up; `upAt` keeps later frames from
    // scheduling them again.
    h.onFrame([&](long frame) {
        if (upAt >= 0 || !pickerUp()) return;
        upAt = frame;
        // Traced on the expected list: Down only shows the ring (0), Down (1), Right across to the
        // same height (8), Left (1), Tab (2), Up (1), Left at the edge (1).
        const std::vector<int> keys = {engine::KEY_DOWN, engine::KEY_DOWN, engine::KEY_RIGHT,
                                       engine::KEY_LEFT, engine::KEY_TAB,  engine::KEY_UP,
                                       engine::KEY_LEFT};
        for (size_t i = 0; i < keys.size(); ++i) {
            h.at(frame + 1 + 2 * static_cast<long>(i)).key(keys[i]);
            h.at(frame + 2 + 2 * static_cast<long>(i)).call([&] {
                choices.push_back(puzzlePicker->keyChoice);
            });
        }
        // Shift+Tab goes back, from the first thumbnail round to OK; Enter there slides the panel away.
        long f = frame + 1 + 2 * static_cast<long>(keys.size());
        // Each Shift+Tab takes three frames: Shift down, Tab, Shift up. Two of them go 1 to 0,
        // then round to OK (10).
        for (int back = 0; back < 2; ++back, f += 3) {
            h.at(f).keyDown(engine::KEY_SHIFT);
            h.at(f + 1).key(engine::KEY_TAB);
            h.at(f + 2).keyUp(engine::KEY_SHIFT).call([&] { choices.push_back(puzzlePicker->keyChoice); });
        }
        h.at(f).key(engine::KEY_ENTER);
        h.at(f + 2).call([&] {
            // `dShowPer` at 0 means Enter on OK set the panel to slide down.
            slidingAway = puzzlePicker->dShowPer == 0 ? 1 : 0;
            engine::endProgram();
        });
    });
    h.run([] { puzzlePicker->mainloop(*mainMenu); });
    // Thumbnails by place: 0 to 3 down the left side, 4 to 6 along the bottom, 7 to 9 up the
    // right side; 10 is OK.
    EXPECT_EQ(choices, (std::vector<size_t>{0, 1, 8, 1, 2, 1, 1, 0, 10}))
        << "the first key shows the ring; Down goes down the side, Right across, Left back, Tab on, "
           "Up back up, Left at the edge stays";
    EXPECT_EQ(slidingAway, 1);
}

} // namespace
