/*
 * Tests of the board's turn cycle. Pure rule checks come first: drag direction and neighbours,
 * which need no board. The rest use the board fixture to follow a swap's glide and return,
 * matching and scoring, chains and chests, power-up chips, gravity and refill, several swaps at
 * once, and long random play. Each board is loaded from rows of text and advanced one frame at a
 * time, and the tests count the sounds played.
 */
#include "board_fixture.h"
#include "engine/maths.h"
#include "screens/profile.h"

namespace {

using TurnCycle = BoardTest;

// Direction codes from the cases: 0 left, 1 up, 2 right, 3 down, 4 none. ±5 px gives none, while
// ±5.5 and ±6 already count. The larger axis decides, so (7,-6) is right, and equal sizes such as
// (6,6) or (-9,9) give none.
TEST(TurnCycleRules, DragDirectionNeedsSixPixelsAlongTheDominantAxis) {
    struct Case {
        float dx, dy;
        int direction;
    };
    const Case cases[] = {{-6, 0, 0},   {-5, 0, 4}, {6, 2, 2},  {5, 0, 4},    {0, -6, 1},
                          {3, -6, 1},   {0, 6, 3},  {0, 5, 4},  {6, 6, 4},    {-9, 9, 4},
                          {30, -30, 4}, {0, 0, 4},  {7, -6, 2}, {6.5f, 0, 2}, {-5.5f, 0, 0}};
    for (const auto& test : cases)
        EXPECT_EQ(Board::CheckDistance(100, 100, 100 + test.dx, 100 + test.dy), test.direction)
            << test.dx << "," << test.dy;
}

TEST(TurnCycleRules, NeighboursShareASideOnly) {
    TTile a, b;
    // Each row holds the row and column of a, the row and column of b, and the expected result.
    // Only a side shared with one of the four neighbours counts: a diagonal, a gap of two or the
    // same cell gives 0.
    const int cases[][5] = {{1, 1, 1, 2, 1}, {1, 1, 2, 1, 1}, {1, 1, 0, 1, 1},
                            {1, 1, 2, 2, 0}, {1, 1, 1, 3, 0}, {1, 1, 1, 1, 0}};
    for (const auto& test : cases) {
        a.r = test[0], a.c = test[1], b.r = test[2], b.c = test[3];
        EXPECT_EQ(Board::TilesAreNeighbors(&a, &b), test[4]);
    }
    EXPECT_EQ(TMainGame::CountVX(48, 0), 48);
    EXPECT_EQ(TMainGame::CountVY(48, 1), 0);
}

// A drag of 10 px picks the chip, starts one swap with "moveUp" and clears the pick. After the
// first leg the chips have traded cells and "no" plays, but the swap stays listed while they glide
// back. A new swap through a held chip is ignored. Twenty frames later the chips are home and
// nothing is scored.
TEST_F(TurnCycle, ASwapWithoutALineGlidesBackAndPlaysNo) {
    BoardText board;
    board.chips = {"123", "456", "123"};
    load(board);
    auto left = cell(0, 0)->chip, right = cell(0, 1)->chip;
    drag(0, 0, 10, 0);
    ASSERT_EQ(game->board.pairsList.count(), 1);
    EXPECT_EQ(count("moveUp"), 1);
    EXPECT_EQ(game->board.picked, nullptr);
    step(18); // the first leg has taken 20 frames
    EXPECT_EQ(cell(0, 1)->chip, left);
    EXPECT_EQ(cell(0, 0)->chip, right);
    EXPECT_EQ(count("no"), 1);
    ASSERT_EQ(game->board.pairsList.count(), 1);
    // Both chips are held by the swap until it ends: no match, no new swap.
    EXPECT_FALSE(left->isFree());
    game->board.SwapTiles(cell(0, 1), cell(1, 1));
    EXPECT_EQ(game->board.pairsList.count(), 1);
    step(19);
    EXPECT_EQ(game->board.pairsList.count(), 1);
    step();
    EXPECT_TRUE(game->board.pairsList.empty());
    EXPECT_EQ(cell(0, 0)->chip, left);
    EXPECT_EQ(cell(0, 1)->chip, right);
    EXPECT_EQ(left->pair, nullptr);
    EXPECT_EQ(game->board.level->score, 0);
    EXPECT_EQ(count("no"), 1);
}

// At frame 10 of a 20-frame leg the glide is at 45°: with cells 48 px apart, x is start + 48·sin
// 45° ≈ start + 33.94, and y does not change.
TEST_F(TurnCycle, TheSwappedChipGlidesAlongASineToTheOtherCell) {
    BoardText board;
    board.chips = {"123", "456", "123"};
    load(board);
    auto moved = cell(0, 0)->chip;
    game->board.SwapTiles(cell(0, 0), cell(0, 1));
    step(10);
    moved->CountPosition();
    EXPECT_NEAR(moved->drawX, cell(0, 0)->drawX + 48 * engine::sinDeg(45), 1e-3);
    EXPECT_EQ(moved->drawY, cell(0, 0)->drawY);
}

// Each case rebuilds the fixture by hand and clears the sounds, so counts start fresh. Cash
// follows score one to one. A four makes a lightning chip (102) and a five, in a line or a T, a
// bomb chip (101). It appears where the moved chip arrived, which stays idle while the others
// clear.
TEST_F(TurnCycle, LongLinesMakePowerUpChipsOfTheMovedChip) {
    struct Case {
        std::vector<std::string> chips;
        int r, c, dr, dc;       // the dragged cell and the direction
        int powerR, powerC, id; // where the power-up chip appears (id 0: none)
        int score;
    };
    const Case cases[] = {
        {{"1121", "3434", "4343"}, 0, 2, 0, 1, 0, 0, 0, 45},        // three
        {{"1121", "3414", "4343"}, 1, 2, -1, 0, 0, 2, 102, 45},     // four: lightning, three cleared
        {{"11211", "34143", "43434"}, 1, 2, -1, 0, 0, 2, 101, 120}, // five in a line: bomb
        {{"213", "141", "315", "213"}, 0, 1, 1, 0, 1, 1, 101, 120}, // T of five: bomb
    };
    for (const auto& test : cases) {
        SetUp();
        BoardText board;
        board.chips = test.chips;
        currentProfile = std::make_shared<TProfile>();
        load(board);
        drag(test.r, test.c, static_cast<float>(test.dc * 10), static_cast<float>(test.dr * 10));
        ASSERT_EQ(game->board.pairsList.count(), 1) << test.chips[0];
        while (!game->board.pairsList.empty())
            step();
        EXPECT_EQ(game->board.level->score, test.score) << test.chips[0];
        EXPECT_EQ(currentProfile->cash, test.score) << test.chips[0];
        if (test.id != 0) {
            TChip& chip = *cell(test.powerR, test.powerC)->chip;
            EXPECT_EQ(chip.changeChipTo, GetChipPrototype(test.id)) << test.chips[0];
            EXPECT_EQ(chip.state, TChip::STATE_IDLE) << "the moved chip stays";
            EXPECT_EQ(count("createBomb"), 1);
        } else {
            EXPECT_EQ(count("createBomb"), 0);
        }
        settle();
        expectBoardConsistent();
        EXPECT_EQ(game->board.level->GetAllChipsList().size(), game->board.level->tiles.size()) << "refilled";
        currentProfile = nullptr;
        TearDown();
        sounds.clear();
    }
}

// The three chips are marked for destruction and 45 is scored in the same frame that the swap
// leaves the list; the chip at (0,3) is left alone.
TEST_F(TurnCycle, AThreeMatchScoresFortyFiveInTheFrameOfArrival) {
    BoardText board;
    board.chips = {"1121", "3434", "4343"};
    load(board);
    drag(0, 2, 10, 0);
    int frames = 0;
    while (game->board.level->score == 0 && frames < 30) {
        step();
        ++frames;
    }
    EXPECT_EQ(game->board.level->score, 45);
    EXPECT_TRUE(game->board.pairsList.empty());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(cell(0, c)->chip->state, TChip::STATE_DESTROY);
    EXPECT_EQ(cell(0, 3)->chip->id, 2);
}

// Dragging (1,2) up turns row 0 into 111 and row 1 into 222 at once. All six chips are scored in
// one list: 360.
TEST_F(TurnCycle, BothSwappedChipsMakingLinesAreClearedAsOneList) {
    BoardText board;
    board.chips = {"112", "221", "343"};
    load(board);
    drag(1, 2, 0, -10);
    while (!game->board.pairsList.empty())
        step();
    EXPECT_EQ(game->board.level->score, 360); // six chips scored together
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cell(r, c)->chip->state, TChip::STATE_DESTROY) << r << c;
}

// A chained chip refuses a pick but still completes the line. Instead of leaving, it loses its
// chain (1 to 0) and plays "chain".
TEST_F(TurnCycle, AChainedChipMatchesButCannotBePickedAndKeepsItsPlace) {
    BoardText board;
    board.chips = {"1121", "3434", "4343"};
    board.chains = {"1000", "0000", "0000"};
    load(board);
    auto chained = cell(0, 0)->chip;
    game->board.PickTile(cell(0, 0));
    EXPECT_EQ(game->board.picked, nullptr);
    drag(0, 2, 10, 0);
    while (!game->board.pairsList.empty())
        step();
    EXPECT_EQ(game->board.level->score, 45);
    step(3);
    EXPECT_EQ(cell(0, 0)->chip, chained);
    EXPECT_EQ(chained->state, TChip::STATE_IDLE);
    EXPECT_EQ(cell(0, 0)->chain, 0);
    EXPECT_EQ(count("chain"), 1);
}

// A chip under a chest is not picked and does not count in a line, so the swap scores 0 and plays
// "no".
TEST_F(TurnCycle, AChipUnderAChestNeitherMatchesNorMoves) {
    BoardText board;
    board.chips = {"1121", "3434", "4343"};
    board.chests = {"1000", "0000", "0000"};
    load(board);
    game->board.PickTile(cell(0, 0));
    EXPECT_EQ(game->board.picked, nullptr);
    drag(0, 2, 10, 0);
    while (!game->board.pairsList.empty())
        step();
    EXPECT_EQ(game->board.level->score, 0);
    EXPECT_EQ(count("no"), 1);
}

// An exact diagonal never has a larger axis, so even 40 px causes no swap. One more pixel up, at
// (40,-41), swaps with the cell above.
TEST_F(TurnCycle, AnExactDiagonalDragNeverSwaps) {
    BoardText board;
    board.chips = {"123", "456", "123"};
    load(board);
    pressAt(static_cast<float>(cell(1, 1)->drawX), static_cast<float>(cell(1, 1)->drawY));
    step();
    EXPECT_EQ(game->board.picked, cell(1, 1));
    for (int d = 1; d <= 40; ++d) {
        moveTo(static_cast<float>(cell(1, 1)->drawX + d), static_cast<float>(cell(1, 1)->drawY - d));
        step();
    }
    EXPECT_TRUE(game->board.pairsList.empty());
    moveTo(static_cast<float>(cell(1, 1)->drawX + 40), static_cast<float>(cell(1, 1)->drawY - 41));
    step();
    ASSERT_EQ(game->board.pairsList.count(), 1);
    EXPECT_EQ(game->board.pairsList.first()->chip2, cell(0, 1)->chip);
}

// Clicking the picked cell again keeps it. A cell that is not a neighbour becomes the new pick,
// and a neighbour starts a swap and clears the pick.
TEST_F(TurnCycle, ClickThenClickANeighbourSwapsAndANonNeighbourRepicks) {
    BoardText board;
    board.chips = {"123", "456", "123"};
    load(board);
    auto click = [&](int r, int c) {
        pressAt(static_cast<float>(cell(r, c)->drawX), static_cast<float>(cell(r, c)->drawY));
        step();
        release();
        step();
    };
    click(0, 0);
    EXPECT_EQ(game->board.picked, cell(0, 0));
    click(0, 0); // the picked cell again: nothing
    EXPECT_EQ(game->board.picked, cell(0, 0));
    click(2, 2);
    EXPECT_EQ(game->board.picked, cell(2, 2));
    EXPECT_TRUE(game->board.pairsList.empty());
    click(1, 2);
    EXPECT_EQ(game->board.picked, nullptr);
    EXPECT_EQ(game->board.pairsList.count(), 1);
}

// pickPer reaches 1 after 20 frames and -1 forty frames later.
TEST_F(TurnCycle, ThePickedChipWobblesBetweenMinusOneAndOne) {
    BoardText board;
    board.chips = {"123"};
    load(board);
    game->board.PickTile(cell(0, 1));
    step(20);
    EXPECT_NEAR(game->board.pickPer, 1, 1e-5);
    step(40);
    EXPECT_NEAR(game->board.pickPer, -1, 1e-5);
}

// The lightning chip at (1,1), once picked, fires on the next press anywhere. It lights cells in
// its row (1,3) and column (3,1) but not the diagonal (2,2), and is itself destroyed.
TEST_F(TurnCycle, APickedPowerUpChipFiresOnTheNextPress) {
    BoardText board;
    board.chips = {"1234", "2L12", "3412", "1234"};
    load(board);
    pressAt(static_cast<float>(cell(1, 1)->drawX), static_cast<float>(cell(1, 1)->drawY));
    step();
    release();
    step();
    EXPECT_EQ(game->board.picked, cell(1, 1));
    pressAt(900, 700); // anywhere
    step();
    EXPECT_EQ(game->board.picked, nullptr);
    EXPECT_EQ(count("bomb"), 1);
    EXPECT_NE(cell(1, 3)->lightTime, 0);
    EXPECT_NE(cell(3, 1)->lightTime, 0);
    EXPECT_EQ(cell(2, 2)->lightTime, 0);
    EXPECT_EQ(cell(1, 1)->chip->state, TChip::STATE_DESTROY);
}

// With the creators cleared, nothing refills the board. The lightning chip makes no line, yet
// stays in its new cell instead of going back. It fires when it arrives (logged pwrId 102) and
// once more when it is destroyed 21 frames later.
TEST_F(TurnCycle, ASwappedPowerUpChipFiresOnArrivalAndAgainWhenItIsGone) {
    BoardText board;
    board.chips = {"123", "4L5", "612"};
    load(board);
    game->board.level->creators.clear();
    auto lightning = cell(1, 1)->chip;
    game->board.SwapTiles(cell(1, 1), cell(1, 2));
    step(20);
    EXPECT_TRUE(game->board.pairsList.empty());
    EXPECT_EQ(cell(1, 2)->chip, lightning); // not swapped back
    EXPECT_TRUE(harness.logContains("pwrId = 102"));
    EXPECT_EQ(count("bomb"), 1);
    EXPECT_EQ(count("no"), 0);
    step(21);
    EXPECT_EQ(count("bomb"), 2); // its own destruction fires it once more
}

// After the first frame nothing has moved yet. Six frames later each chip is one cell lower and
// still falling. Each of the three chips stops twice, so "cash" plays six times.
TEST_F(TurnCycle, GravityMovesAWholeColumnOneCellPerArrival) {
    BoardText board;
    board.chips = {"1", "2", "3", ".", "."};
    load(board);
    game->board.level->creators.clear();
    step();
    EXPECT_EQ(chipId(0, 0), 0);
    EXPECT_EQ(chipId(1, 0), 1);
    EXPECT_EQ(chipId(2, 0), 2);
    EXPECT_EQ(chipId(3, 0), 3);
    step(5);
    EXPECT_EQ(chipId(3, 0), 3); // still gliding into its cell
    step();
    EXPECT_EQ(chipId(4, 0), 3);
    EXPECT_EQ(chipId(3, 0), 2);
    EXPECT_EQ(chipId(2, 0), 1);
    for (int r = 2; r < 5; ++r)
        EXPECT_EQ(cell(r, 0)->chip->state, TChip::STATE_FALLING);
    settle();
    // Landing sounds also when a new fall replaces the hop at once: two stops for each chip.
    EXPECT_EQ(count("cash"), 6);
}

// Cell (1,0) is a hole, so the chip above it stays put. The chip from (2,0) falls into the cleared
// (3,0), and (2,0) is refilled with kind 5, the only one available.
TEST_F(TurnCycle, ChipsNeverFallIntoAHoleAndTheCellBelowIsRefilledByItsOwnCreator) {
    BoardText board;
    board.chips = {"2", ".", "3", "4"};
    board.cells = {"1", "0", "1", "1"};
    board.available = "5";
    load(board);
    auto top = cell(0, 0)->chip;
    cell(3, 0)->chip->Destroy(0, TChip::DESTROY_MATCH);
    settle();
    EXPECT_EQ(cell(0, 0)->chip, top);
    EXPECT_EQ(cell(1, 0)->chip, nullptr);
    EXPECT_EQ(chipId(3, 0), 3);
    EXPECT_EQ(chipId(2, 0), 5);
    expectBoardConsistent();
}

// The second swap starts five frames after the first, and both are still gliding together 16
// frames later. Neither makes a line, so each returns home with its own "no".
TEST_F(TurnCycle, SeveralSwapsGlideAtOnce) {
    BoardText board;
    board.chips = {"123456", "456123", "123456"};
    load(board);
    game->board.SwapTiles(cell(0, 0), cell(0, 1));
    step(5);
    game->board.SwapTiles(cell(2, 4), cell(2, 5));
    EXPECT_EQ(game->board.pairsList.count(), 2);
    step(16);
    EXPECT_EQ(game->board.pairsList.count(), 2);
    settle();
    EXPECT_TRUE(game->board.pairsList.empty());
    EXPECT_EQ(count("no"), 2);
    EXPECT_EQ(chipId(0, 0), 1);
    EXPECT_EQ(chipId(2, 5), 6);
}

// A chip destroyed mid-swap ends the swap. The survivor stays at (0,1) and is released from the
// pair, and the emptied cell stays empty because the creators are cleared.
TEST_F(TurnCycle, AChipBlownAwayDuringItsSwapEndsTheSwap) {
    BoardText board;
    board.chips = {"123", "456"};
    load(board);
    game->board.level->creators.clear();
    auto survivor = cell(0, 1)->chip;
    game->board.SwapTiles(cell(0, 0), cell(0, 1));
    cell(0, 0)->chip->Destroy(0, TChip::DESTROY_BOMB);
    step(25);
    EXPECT_TRUE(game->board.pairsList.empty());
    EXPECT_EQ(cell(0, 1)->chip, survivor);
    EXPECT_EQ(survivor->pair, nullptr);
    EXPECT_EQ(cell(0, 0)->chip, nullptr);
    expectBoardConsistent();
}

// Seed 99 makes the 400 swaps repeatable. Each swap gets seven frames, with the board checked
// after every one; the test stops at the first failure so errors don't pile up. GetTileByVector
// takes the row step, then the column step.
TEST_F(TurnCycle, ARandomPlayerNeverBreaksTheBoard) {
    engine::seedRandom(99);
    load(obstacleBoard("1 2 3 4", 4));
    for (int move = 0; move < 400; ++move) {
        const int r = engine::randInt(0, 8), c = engine::randInt(0, 8);
        const int dir = engine::randInt(0, 3);
        static constexpr int vectors[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        game->board.SwapTiles(cell(r, c),
                              game->board.GetTileByVector(cell(r, c), vectors[dir][0], vectors[dir][1]));
        for (int f = 0; f < 7; ++f) {
            step();
            expectBoardConsistent();
            if (HasFailure()) return;
        }
    }
    settle(2000);
    EXPECT_GT(game->board.level->score, 0)
        << "the random swaps made no line at all " << count("moveUp") << " " << count("no");
    expectBoardConsistent();
    expectEveryCellFilled();
}

// A pick, a running swap and a hover (over) are set up first. Loading another level must clear all
// three and leave a board of 2 cells.
TEST_F(TurnCycle, ANewLevelForgetsThePickAndTheSwapsOfTheOldOne) {
    BoardText board;
    board.chips = {"123", "456"};
    load(board);
    game->board.PickTile(cell(1, 1));
    game->board.SwapTiles(cell(0, 0), cell(0, 1));
    mouse.x = static_cast<float>(cell(0, 0)->drawX);
    mouse.y = static_cast<float>(cell(0, 0)->drawY);
    step();
    ASSERT_NE(game->board.over, nullptr);
    board.chips = {"12"};
    board.cells = {"22"};
    load(board, "other.txt");
    EXPECT_EQ(game->board.picked, nullptr);
    EXPECT_EQ(game->board.over, nullptr);
    EXPECT_TRUE(game->board.pairsList.empty());
    EXPECT_EQ(game->board.tilesCount, 2);
    step(5);
    expectBoardConsistent();
}

} // namespace
