/*
 * Drives the match-three game through its board fixture. Each test loads a board from text rows,
 * then does one of two things: it runs the game's own main loop under the harness with clicks,
 * drags, keys and checks scheduled at frame numbers, or it steps single frames by hand. It then
 * reads state, profile cash, hints and shuffle sounds. SetUp gives every test a fresh shared
 * profile and a frame timer, and TearDown drops both before the base fixture tears down. The last
 * two tests use no fixture and check the pure rules for the time bonus and for the clock and cash
 * texts.
 */
#include <algorithm>
#include <memory>

#include "board_fixture.h"
#include "core/delta_time.h"
#include "core/screen_code.h"
#include "engine/log.h"
#include "screens/profile.h"

namespace {

class GameLoop : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Reset in every SetUp so a value left by one test never carries into the next.
        assumeAMove = false;
        currentProfile = std::make_shared<TProfile>();
        currentProfile->questLevelId = 5;
        // Created at 60 per second, which makes harness frame 150 equal to 2.5 s and 360 frames
        // equal to 6 s in the tests below.
        frameTimer = TDeltaTime::Create(60.0f);
    }
    void TearDown() override {
        // Released in the reverse of the order SetUp built them, before the base fixture's own
        // TearDown.
        currentProfile = nullptr;
        frameTimer = nullptr;
        BoardTest::TearDown();
    }
};

// Worked example: chips 1121 with (0,3) dragged left onto (0,2) give 1112, a line of three 1s over
// columns 0 to 2. That line clears exactly the three '2' cells under it, so tilesCount goes from 3
// to 0 and the level is won.
TEST_F(GameLoop, AWonLevelIsPlayedFromItsIntroToItsEndThroughTheRunLoop) {
    BoardText board;
    board.chips = {"1121", "3434"};
    board.cells = {"2221", "1111"};
    board.available = "1 2 3 4";
    load(board);
    ASSERT_EQ(game->board.tilesCount, 3);
    // Screen position of cell (0,3); the drag below ends 30 units to its left, on (0,2).
    const float x = static_cast<float>(cell(0, 3)->drawX), y = static_cast<float>(cell(0, 3)->drawY);
    int stateAtDrag = -1;
    // Registered before the drag at the same frame, so it records the state the drag meets.
    harness.at(150).call([&] { stateAtDrag = game->state; });
    harness.at(150).drag(x, y, x - 30, y, 4);
    int summaries = 0;
    // Replaces the screen that follows a win; it counts its calls and checks that all pieces
    // finished before it was reached.
    game->openSummary = [&](TMainGame& won) {
        ++summaries;
        EXPECT_TRUE(AllFantomsFinished()) << "the board has vanished first";
        EXPECT_EQ(won.state, TMainGame::STATE_WIN);
    };
    int result = 0;
    // endProgram after mainLoop returns stops the harness; run itself reports whether the program
    // finished.
    EXPECT_TRUE(harness.run([&] {
        result = game->mainLoop();
        engine::endProgram();
    }));
    EXPECT_EQ(stateAtDrag, TMainGame::STATE_NORMAL) << "the intro is over after 2.5 seconds";
    EXPECT_EQ(result, 102);
    EXPECT_EQ(game->board.tilesCount, 0);
    EXPECT_EQ(game->state, TMainGame::STATE_WIN);
    EXPECT_EQ(summaries, 1);
    // The match paid 45 at once; the rest is the summary's to pay.
    EXPECT_EQ(currentProfile->cash, 45);
    // Cash equal to the level score shows that the only payment so far came from the score.
    EXPECT_EQ(currentProfile->cash, game->board.level->score);
    EXPECT_EQ(currentProfile->actScreen, 2);
}

// Two boards with no cell: the default empty BoardText and one made only of '0' holes. For each,
// mainLoop must return SCREEN_MAIN_MENU before a single frame.
TEST_F(GameLoop, ABoardWithoutACellIsNeitherPlayedNorWonButLeftForTheMenu) {
    BoardText holesOnly;
    holesOnly.chips = {"000", "000"};
    holesOnly.cells = {"000", "000"};
    for (const BoardText& board : {BoardText{}, holesOnly}) {
        load(board);
        // Set after load, so any bonus or saved screen the loop wrote would show in the checks
        // below.
        currentProfile->cash = 100;
        currentProfile->actScreen = 0;
        // Equality after the run proves the loop returned before its first frame.
        const long frameBefore = harness.frame();
        int result = -1;
        EXPECT_TRUE(harness.run([&] {
            result = game->mainLoop();
            engine::endProgram();
        }));
        EXPECT_EQ(result, SCREEN_MAIN_MENU);
        EXPECT_EQ(harness.frame(), frameBefore) << "not a frame of it is played";
        EXPECT_NE(game->state, TMainGame::STATE_WIN);
        EXPECT_EQ(currentProfile->cash, 100) << "no time bonus";
        EXPECT_EQ(currentProfile->actScreen, 0) << "nothing to continue";
    }
    // Checked once after both boards, so one matching log line from either run is enough.
    EXPECT_TRUE(harness.logContains("No cell on the board: the level is not played, back to the menu"));
}

// Gold cells 2222 under 1121 leave one gold cell after the only match, so the level never ends by
// itself and the run is stopped at frame 705.
TEST_F(GameLoop, APressAnywhereDismissesTheHintAndDebugKeyCAddsCash) {
    BoardText board;
    board.chips = {"1121", "3434"};
    board.cells = {"2222", "1111"};
    load(board);
    // A global, so it is set back to 0 after the run to keep later tests unaffected.
    cheatsEnabled = 1;
    currentProfile->cash = 45;
    float hintAlphaBefore = -1, hintTargetAfter = -1;
    std::string cashBefore, cashAfter;
    // Frame 700 is about 11.7 s at 60 per second, well past the hint delay, so the hint's da is
    // expected to be 1 here.
    harness.at(700).call([&] {
        ASSERT_TRUE(game->board.hint) << "shown 6 s after the intro";
        hintAlphaBefore = game->board.hint->da;
    });
    // The click lands far from any cell, yet two frames later da reads 0, so a press anywhere
    // clears the hint.
    harness.at(700).click(512, 20); // on the top panel, far from the board
    harness.at(702).call([&] { hintTargetAfter = game->board.hint ? game->board.hint->da : 0; });
    harness.at(702).call([&] { cashBefore = game->CountProfileCashString(); });
    // Read before and after the key: 00000000045 becomes 00000010045, which means 10000 was added.
    harness.at(702).key('C');
    harness.at(704).call([&] { cashAfter = game->CountProfileCashString(); });
    harness.at(705).end();
    harness.run([&] { game->mainLoop(); });
    cheatsEnabled = 0;
    EXPECT_EQ(hintAlphaBefore, 1);
    EXPECT_EQ(hintTargetAfter, 0);
    EXPECT_EQ(cashBefore, "00000000045");
    EXPECT_EQ(cashAfter, "00000010045");
}

// No cells rows means no gold goal, so the level is won as soon as the board rests after the
// forced swap of (0,2) and (0,3).
TEST_F(GameLoop, ALevelWithoutGoalsIsWonInTheFirstFrameTheBoardRests) {
    BoardText board;
    board.chips = {"1121", "3434"};
    load(board);
    // Set directly, which skips the intro that mainLoop would play.
    game->state = TMainGame::STATE_NORMAL;
    game->board.SwapTiles(cell(0, 2), cell(0, 3));
    // The gliding swap, the match and the refill all come before the win.
    int frames = 0;
    // Capped at 600 frames, so a board that never wins fails the test instead of hanging.
    while (game->state == TMainGame::STATE_NORMAL && frames < 600) {
        // Sampled before step: if the board already rested with no pairs in the previous frame, a
        // win now would have come a frame late.
        const bool wasResting = frames > 0 && game->board.nothingHappens && game->board.pairsList.empty();
        step();
        ++frames;
        if (game->state == TMainGame::STATE_NORMAL) continue;
        EXPECT_FALSE(wasResting) << "won only in the frame the board came to rest";
    }
    EXPECT_EQ(game->state, TMainGame::STATE_WIN);
    EXPECT_EQ(game->board.nothingHappens, 1);
    EXPECT_GT(frames, 20) << "the swap and its match came first";
}

// toCollect 1 0 0 0 asks for one chip of the first kind. With that still owed, one frame leaves
// gemsFree at 0 and the state normal.
TEST_F(GameLoop, CollectGoalsHoldTheWinAndTheirCountersStopAtZero) {
    BoardText board;
    board.chips = {"1121", "3434"};
    board.available = "1 2 3 4";
    board.toCollect = "1 0 0 0";
    load(board);
    step();
    EXPECT_EQ(game->board.gemsFree, 0);
    EXPECT_EQ(game->state, TMainGame::STATE_NORMAL);
    // Three collects against a count of 1 must stop at 0, not -2. The next frame then sets
    // gemsFree to 1.
    for (int i = 0; i < 3; ++i)
        game->board.level->AddCollect(*game->board.level->availableChips[0]);
    EXPECT_EQ(game->board.level->availableChips[0]->Collect, 0);
    step();
    EXPECT_EQ(game->board.gemsFree, 1);
}

TEST_F(GameLoop, AHintAppearsSixSecondsAfterTheLastSwapAndNotBefore) {
    BoardText board;
    board.chips = {"1121", "3434"};
    board.cells = {"2222", "1111"}; // a gold cell stays, so the level goes on
    load(board);
    // Restarts the hint clock from now, so the frame counts below measure from here.
    game->board.ResetHint();
    // 355 frames at 60 per second is about 5.92 s, just short of six seconds.
    step(355); // 5.9 seconds
    EXPECT_FALSE(game->board.hint);
    // Six more frames make 361, about 6.02 s, just past the delay.
    step(6);
    ASSERT_TRUE(game->board.hint);
    // count reads the recorded sounds, and the hint sound is played once.
    EXPECT_EQ(count("hint"), 1);
    // The first move in row order: (0, 2) with its right neighbour, arrows pointing at each other.
    EXPECT_EQ(game->board.hint->tile1, cell(0, 2));
    EXPECT_EQ(game->board.hint->tile2, cell(0, 3));
    EXPECT_EQ(game->board.hint->rot1, 0);
    EXPECT_EQ(game->board.hint->rot2, -180);
    EXPECT_EQ(game->board.hint->posY1, cell(0, 2)->drawY + 12);
    // Fading out drops it and pushes the next one six seconds ahead.
    game->board.hint->da = 0;
    for (int i = 0; i < 40 && game->board.hint; ++i)
        game->board._drawHint();
    EXPECT_FALSE(game->board.hint);
    // The next hint is due no sooner than 5.9 s after the current clock.
    EXPECT_GE(game->board.hintTime, engine::millisecs() + 5900);
}

// Only swaps the player can make count as moves: chips on chained or chest cells stay put, while
// a bomb or lightning chip the player can pick always counts (a swap or a click fires it).
TEST_F(GameLoop, OnlyABoardWithoutAMoveThePlayerCanMakeIsShuffled) {
    // Each case gives chip rows, optional chain and chest rows, and whether one frame must
    // shuffle. The cells 1112 keep a gold cell under (0,3), so a match never wins the level.
    struct Case {
        const char* what;
        std::vector<std::string> chips, chains, chests;
        bool shuffled;
    };
    // For the free chip case, the chain sits on (0,0): swapping (0,2) and (0,3) still makes 1112
    // and uses the chained chip without moving it, so no shuffle is needed.
    const Case cases[] = {
        {"no move", {"1212", "3434"}, {}, {}, true},
        {"a plain move", {"1121", "3434"}, {}, {}, false},
        {"the only move moves a chained chip", {"1121", "3434"}, {"0001", "0000"}, {}, true},
        {"the only move moves a chip under a chest", {"1121", "3434"}, {}, {"0001", "0000"}, true},
        {"a free chip lines up with a chained one", {"1121", "3434"}, {"1000", "0000"}, {}, false},
        {"a bomb chip to swap", {"1212", "34B4"}, {}, {}, false},
        {"a lightning chip held by a chain", {"1212", "34L4"}, {"0000", "0010"}, {}, true},
        {"a bomb chip with no neighbour to swap, fired by a click",
         {"1212", "34B4"},
         {"0010", "0101"},
         {},
         false},
    };
    for (const auto& test : cases) {
        sounds.clear();
        BoardText board;
        board.chips = test.chips;
        board.chains = test.chains;
        board.chests = test.chests;
        board.cells = {"1112", "1111"};
        load(board);
        step();
        EXPECT_EQ(count("shuffle"), test.shuffled ? 1 : 0) << test.what;
        // A shuffle leaves the board empty in that frame, so cell (1,0) has no chip; without a
        // shuffle it keeps its chip.
        EXPECT_EQ(cell(1, 0)->chip == nullptr, test.shuffled) << test.what;
        // tempHint holds the move that was found, and it must be set exactly when no shuffle
        // happened. Both of its tiles must hold movable chips.
        ASSERT_EQ(game->board.tempHint != nullptr, !test.shuffled) << test.what;
        if (test.shuffled) continue;
        EXPECT_TRUE(game->board.tempHint->tile1->holdsMovableChip()) << test.what;
        EXPECT_TRUE(game->board.tempHint->tile2->holdsMovableChip()) << test.what;
    }
}

// Right after a shuffle the board is empty; the check for moves waits until the creators and
// the falls have filled it again instead of shuffling the new chips away frame after frame.
TEST_F(GameLoop, AShuffledBoardIsRefilledBeforeItIsCheckedAgain) {
    // Rows 1212, 3434 and 5656 contain no move, so the first frame shuffles. After that the loop
    // steps until no tile is free, checking the shuffle count stays 1 each frame.
    BoardText board;
    board.chips = {"1212", "3434", "5656"};
    board.cells = {"1112", "1111", "1111"};
    load(board);
    step();
    ASSERT_EQ(count("shuffle"), 1);
    int frames = 0;
    const auto anyCellEmpty = [&] {
        return std::any_of(game->board.level->tiles.begin(), game->board.level->tiles.end(),
                           [](const TilePtr& tile) { return tile->isFree() != 0; });
    };
    // The 600-frame cap turns a board that never refills into a failure instead of an endless
    // loop.
    while (anyCellEmpty() && frames < 600) {
        step();
        ++frames;
        EXPECT_EQ(count("shuffle"), 1) << "shuffled again at frame " << frames << " of the refill";
    }
    EXPECT_FALSE(anyCellEmpty());
    EXPECT_GT(frames, 3) << "the three rows came in one after another";
}

// Level 12's trouble on the game's own run loop: the only line needs the chip under a chest.
// The board is shuffled once it rests after the intro, and no hint ever points at a chip the
// player cannot move.
TEST_F(GameLoop, OnTheRunLoopABoardWhoseOnlyLineNeedsAChestChipIsShuffledAndHintsOnlyMovableChips) {
    // The chest on (0,3) blocks the swap that makes the only line. The 99s keep the level from
    // being won while the hints are watched.
    BoardText board;
    board.chips = {"1121", "3434"};
    board.chests = {"0001", "0000"};
    board.available = "1 2 3 4";
    board.toCollect = "99 99 99 99"; // the level goes on
    load(board);
    int hintsSeen = 0, hintsAtImmovableChips = 0;
    HintPtr lastHint;
    harness.onFrame([&](long) {
        if (!game->board.hint || game->board.hint == lastHint) return; // each hint once, as it appears
        lastHint = game->board.hint;
        ++hintsSeen;
        if (!game->board.hint->tile1->holdsMovableChip() || !game->board.hint->tile2->holdsMovableChip())
            ++hintsAtImmovableChips;
    });
    // 1500 frames is 25 s at 60 per second, room for the intro, a shuffle and at least one hint,
    // as the checks below require.
    harness.at(1500).end();
    harness.run([&] { game->mainLoop(); });
    EXPECT_GE(count("shuffle"), 1);
    EXPECT_GT(hintsSeen, 0);
    EXPECT_EQ(hintsAtImmovableChips, 0);
}

// The bonus steps only with m: 0:59 gives 5000, while 1:00 gives 2000 and 7:59 gives 10. From m 8
// on it is 0, and g of 1 gives 0 even with m at 0.
TEST(GameRules, TheTimeBonusFallsByWholeMinutes) {
    struct Case {
        int g, m, s, bonus;
    };
    TLevel level;
    for (const Case& c : {Case{0, 0, 59, 5000}, Case{0, 1, 0, 2000}, Case{0, 2, 30, 1000}, Case{0, 3, 0, 500},
                          Case{0, 4, 0, 250}, Case{0, 5, 0, 100}, Case{0, 6, 0, 50}, Case{0, 7, 59, 10},
                          Case{0, 8, 0, 0}, Case{0, 59, 59, 0}, Case{1, 0, 0, 0}}) {
        level.g = c.g;
        level.m = c.m;
        level.s = c.s;
        EXPECT_EQ(level.CountTimeBonus(), c.bonus) << c.g << ":" << c.m << ":" << c.s;
    }
}

// With g at 0 the text has two fields, and s always has two digits, so 3 and 7 give "3:07". A
// nonzero g pads all three fields, so 1, 3 and 7 give "01:03:07". Cash is zero-padded to 11
// digits, so 1234567890 gets one leading 0.
TEST(GameRules, ClockAndCashTexts) {
    TMainGame game;
    game.board.level = std::make_shared<TLevel>();
    struct Case {
        int g, m, s;
        const char* text;
    };
    for (const Case& c : {Case{0, 3, 7, "3:07"}, Case{0, 0, 0, "0:00"}, Case{0, 59, 10, "59:10"},
                          Case{1, 3, 7, "01:03:07"}}) {
        game.board.level->g = c.g;
        game.board.level->m = c.m;
        game.board.level->s = c.s;
        EXPECT_EQ(game.CountTimeString(), c.text);
    }
    currentProfile = std::make_shared<TProfile>();
    // The plain TEST has no fixture TearDown, so the global profile it sets is cleared by hand at
    // the end.
    game.player = currentProfile;
    for (const auto& [cash, text] :
         {std::pair{45, "00000000045"}, {0, "00000000000"}, {1234567890, "01234567890"}}) {
        currentProfile->cash = cash;
        EXPECT_EQ(game.CountProfileCashString(), text);
    }
    currentProfile = nullptr;
}

} // namespace
