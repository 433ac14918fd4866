/*
 * Tests keyboard play of the board through the BoardTest fixture. Each test loads a small text
 * board and drives it with pressKey, which injects a key press and release and then runs one
 * frame. It then checks game->cursor, board.picked, board.pairsList and the recorded sounds.
 * guiContext().keysInUse decides whether a key only shows the cursor or acts on the board. A swap
 * shows up as one entry in pairsList, while an arrow toward an edge, a chained cell or a chest
 * leaves pairsList empty.
 */
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "engine/input.h"
#include "gui/gui_context.h"

// Playing the board from the keyboard: the cursor cell, picking and swapping with Enter, Space
// and the arrow keys.
namespace {

class BoardKeys : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Cleared so that every test starts with the cursor hidden, which means the first key only
        // shows it; cursorTo depends on this flag.
        guiContext().keysInUse = 0;
    }

    // Shows the cursor, then walks it to (r, c) from wherever it stands.
    void cursorTo(int r, int c) {
        // While the cursor is hidden, one key only shows it without moving it, so this DOWN spends
        // that key. After that, each key moves the cursor one cell, rows first and then columns.
        // The target must be reachable by such straight moves, or a loop below never ends.
        if (!guiContext().keysInUse) pressKey(engine::KEY_DOWN);
        while (game->cursor.r > r)
            pressKey(engine::KEY_UP);
        while (game->cursor.r < r)
            pressKey(engine::KEY_DOWN);
        while (game->cursor.c > c)
            pressKey(engine::KEY_LEFT);
        while (game->cursor.c < c)
            pressKey(engine::KEY_RIGHT);
    }

    std::pair<int, int> cursorAt() const { return {game->cursor.r, game->cursor.c}; }
};

TEST_F(BoardKeys, TheFirstKeyShowsTheCursorInTheMiddleThenArrowsStepOverHolesAndStopAtTheEdges) {
    BoardText board;
    board.chips = {"12.3", "3434", "1212"};
    board.cells = {"1101", "1111", "1111"};
    load(board);
    pressKey(engine::KEY_UP);
    EXPECT_EQ(guiContext().keysInUse, 1);
    // On this 3 by 4 board the middle is (1, 2).
    EXPECT_EQ(cursorAt(), std::make_pair(1, 2)) << "the first key only shows it";
    // Each entry is a key and the cell the cursor must stand on afterwards. A move off the board
    // leaves the cursor in place, and a hole is jumped to the next cell beyond it.
    const std::vector<std::pair<int, std::pair<int, int>>> steps = {
        {engine::KEY_UP, {1, 2}}, // a hole above, then the edge: it stays
        {engine::KEY_RIGHT, {1, 3}}, {engine::KEY_RIGHT, {1, 3}}, {engine::KEY_UP, {0, 3}},
        {engine::KEY_LEFT, {0, 1}}, // over the hole at (0, 2)
        {engine::KEY_LEFT, {0, 0}},  {engine::KEY_LEFT, {0, 0}},  {engine::KEY_DOWN, {1, 0}},
        {engine::KEY_DOWN, {2, 0}},  {engine::KEY_DOWN, {2, 0}},
    };
    for (const auto& [code, where] : steps) {
        pressKey(code);
        EXPECT_EQ(cursorAt(), where) << "after key " << code;
    }
    EXPECT_FALSE(game->board.picked) << "moving picks nothing";
    EXPECT_TRUE(game->board.pairsList.empty());
}

TEST_F(BoardKeys, EnterPicksTheChipUnderTheCursorAnArrowSwapsItAndTheLineIsCleared) {
    BoardText board;
    board.chips = {"1121", "3434"};
    board.cells = {"2221", "1111"};
    board.available = "1 2 3 4";
    load(board);
    // Swapping the 1 at (0, 3) with the 2 at (0, 2) turns row 0 into 1112, so the three 1s stand
    // exactly on the three gold cells.
    cursorTo(0, 3);
    pressKey(engine::KEY_ENTER);
    ASSERT_EQ(game->board.picked, cell(0, 3));
    pressKey(engine::KEY_LEFT);
    EXPECT_EQ(cursorAt(), std::make_pair(0, 2)) << "the cursor follows the chip";
    EXPECT_FALSE(game->board.picked);
    EXPECT_EQ(game->board.pairsList.count(), 1);
    // The queued pair plays out over the following frames; settle runs them until the board rests.
    settle();
    EXPECT_EQ(game->board.tilesCount, 0) << "the three 1s cleared the gold cells";
}

TEST_F(BoardKeys, SpaceOnThePickedChipLetsGoOfItAndAnArrowAtTheEdgeSwapsNothing) {
    BoardText board;
    board.chips = {"1121", "3434"};
    load(board);
    cursorTo(0, 3);
    pressKey(engine::KEY_SPACE);
    ASSERT_EQ(game->board.picked, cell(0, 3));
    // (0, 3) is the top right corner, so both RIGHT and UP point off the board.
    pressKey(engine::KEY_RIGHT);
    pressKey(engine::KEY_UP);
    EXPECT_EQ(game->board.picked, cell(0, 3)) << "nothing lies that way";
    EXPECT_EQ(cursorAt(), std::make_pair(0, 3));
    EXPECT_TRUE(game->board.pairsList.empty());
    // A second Space on the same picked chip drops the pick instead of acting.
    pressKey(engine::KEY_SPACE);
    EXPECT_FALSE(game->board.picked);
    pressKey(engine::KEY_LEFT);
    EXPECT_EQ(cursorAt(), std::make_pair(0, 2)) << "free again, the arrow moves the cursor";
    EXPECT_TRUE(game->board.pairsList.empty());
}

TEST_F(BoardKeys, ChainedAndChestCellsCannotBePickedNorSwappedInto) {
    BoardText board;
    board.chips = {"1121", "3434"};
    board.chains = {"0010", "0000"};
    board.chests = {"0000", "0001"};
    load(board);
    cursorTo(0, 2);
    pressKey(engine::KEY_ENTER);
    EXPECT_FALSE(game->board.picked) << "a chained chip";
    cursorTo(1, 3);
    pressKey(engine::KEY_ENTER);
    EXPECT_FALSE(game->board.picked) << "a chip in a chest";
    // (0, 3) is free, and it neighbours both the chained cell on its left and the chest below it.
    cursorTo(0, 3);
    pressKey(engine::KEY_ENTER);
    ASSERT_EQ(game->board.picked, cell(0, 3));
    pressKey(engine::KEY_LEFT);
    EXPECT_TRUE(game->board.pairsList.empty()) << "no swap into a chain";
    pressKey(engine::KEY_DOWN);
    EXPECT_TRUE(game->board.pairsList.empty()) << "no swap into a chest";
}

TEST_F(BoardKeys, APickedBombIsFiredByTheNextPressAsWithTheMouse) {
    BoardText board;
    board.chips = {"1B21", "3434", "1212"};
    load(board);
    cursorTo(0, 1);
    pressKey(engine::KEY_ENTER);
    ASSERT_EQ(game->board.picked, cell(0, 1));
    // A second Enter on a picked bomb fires it and drops the pick, rather than only letting go.
    pressKey(engine::KEY_ENTER);
    EXPECT_FALSE(game->board.picked);
    EXPECT_EQ(count("bomb"), 1) << "the bomb went off";
}

TEST_F(BoardKeys, MovingTheMouseHidesTheCursorAndTheBoardFollowsThePointerAgain) {
    BoardText board;
    board.chips = {"1121", "3434"};
    load(board);
    cursorTo(0, 3);
    guiContext().keysInUse = 0; // what moving the mouse does
    // The press goes to (1, 0) while the hidden cursor still stands at (0, 3).
    pressAt(static_cast<float>(cell(1, 0)->drawX), static_cast<float>(cell(1, 0)->drawY));
    step();
    EXPECT_EQ(game->board.picked, cell(1, 0)) << "the click picks under the pointer, not the cursor";
    release();
    step();
    pressKey(engine::KEY_ENTER);
    EXPECT_EQ(game->board.picked, cell(1, 0)) << "the first key after the mouse only shows the cursor";
}

} // namespace
