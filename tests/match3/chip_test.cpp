/*
 * Tests single chips on tiny boards through the BoardTest fixture. It covers copying from a
 * prototype, the cross-fade of a kind change, which states and cells allow a move, and the frame
 * timings of falling, creation, landing and destruction. It also covers chains and chests
 * absorbing hits, flights handed to boardEffects hooks, power-up chips firing, and the cheat keys.
 * Timings count 60 Hz frames of the virtual clock, so each step() adds about 16.7 ms and twenty
 * frames make a third of a second. Effects are seen by replacing boardEffects callbacks, which the
 * fixture restores after each test, and by counting recorded sounds.
 */
#include "board_fixture.h"
#include "engine/input.h"

namespace {

using Chip = BoardTest;

TEST_F(Chip, CopyHasTheKindAndNothingElse) {
    auto proto = GetChipPrototype(3);
    ASSERT_NE(proto, nullptr);
    auto chip = proto->Copy();
    chip->state = TChip::STATE_DESTROY;
    chip->vy = -20;
    chip->Collect = 4;
    // The source chip is pushed away from its prototype's defaults, so each field compared below
    // shows whether Copy carries it over. rgb must be a new object with the same red value.
    auto copy = chip->Copy();
    EXPECT_EQ(copy->id, 3);
    EXPECT_EQ(copy->img, proto->img);
    EXPECT_NE(copy->rgb, chip->rgb);
    EXPECT_EQ(copy->rgb->r, chip->rgb->r);
    EXPECT_EQ(copy->state, TChip::STATE_IDLE);
    EXPECT_EQ(copy->vy, 0);
    EXPECT_EQ(copy->Collect, 0);
    EXPECT_EQ(copy->scale, 1);
    EXPECT_EQ(copy->alpha, 1);
}

TEST_F(Chip, ChangeCrossFadesOverTwentyDrawsAndIsRefusedWhileDestroyed) {
    BoardText board;
    board.chips = {"12"};
    load(board);
    TChip& chip = *cell(0, 0)->chip;
    chip.ChangeTo(GetChipPrototype(101));
    chip.ChangeTo(GetChipPrototype(102)); // a change already under way is kept
    ASSERT_EQ(chip.changeChipTo, GetChipPrototype(101));
    // The change advances only in draw, not in step: after 19 draws changeA is 19 / 20 = 0.95. The
    // 20th draw switches the kind to 101 and resets changeA and changeChipTo.
    for (int i = 0; i < 19; ++i)
        chip.draw(false, 0);
    EXPECT_EQ(chip.id, 1);
    EXPECT_NEAR(chip.changeA, 0.95f, 1e-5);
    chip.draw(false, 0);
    EXPECT_EQ(chip.id, 101);
    EXPECT_EQ(chip.changeChipTo, nullptr);
    EXPECT_EQ(chip.changeA, 0);

    TChip& other = *cell(0, 1)->chip;
    // Once Destroy has been called, even before any frame runs, ChangeTo is refused.
    other.Destroy(0, TChip::DESTROY_MATCH);
    other.ChangeTo(GetChipPrototype(101));
    EXPECT_EQ(other.changeChipTo, nullptr);
}

TEST_F(Chip, CanMoveOnlyWhenFreeOfChestChainAndMotion) {
    struct Case {
        int state, chain, chest, canMove;
    };
    // Only IDLE and LAND chips may move, and only on a cell with no chain and no chest. A chain of
    // either strength, or a chest, blocks even an idle chip.
    const Case cases[] = {{TChip::STATE_IDLE, 0, 0, 1},    {TChip::STATE_LAND, 0, 0, 1},
                          {TChip::STATE_FALLING, 0, 0, 0}, {TChip::STATE_DESTROY, 0, 0, 0},
                          {TChip::STATE_CREATE, 0, 0, 0},  {TChip::STATE_IDLE, 1, 0, 0},
                          {TChip::STATE_IDLE, 2, 0, 0},    {TChip::STATE_IDLE, 0, 1, 0}};
    BoardText board;
    board.chips = {"1"};
    load(board);
    // The same chip and cell are reused, so each case sets all three fields it depends on.
    for (const auto& test : cases) {
        cell(0, 0)->chip->state = test.state;
        cell(0, 0)->chain = test.chain;
        cell(0, 0)->chest = test.chest;
        EXPECT_EQ(cell(0, 0)->chip->CanMove(), test.canMove)
            << test.state << " " << test.chain << " " << test.chest;
    }
}

TEST_F(Chip, AFallingChipArrivesAfterSixFramesThenHopsOnce) {
    BoardText board;
    board.chips = {"1", "."};
    load(board);
    game->board.level->creators.clear(); // no refill: watch this one chip
    // The first frame hands the chip to the empty cell below and draws it 48 units above that cell
    // (vy -48). Six more frames close the gap, 48 / 6 = 8 units a frame.
    step();
    TChip* chip = cell(1, 0)->chip.get();
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(cell(0, 0)->chip, nullptr);
    EXPECT_EQ(chip->state, TChip::STATE_FALLING);
    EXPECT_EQ(chip->vy, -48);
    step(5);
    EXPECT_EQ(chip->state, TChip::STATE_FALLING);
    step();
    EXPECT_EQ(chip->state, TChip::STATE_LAND);
    EXPECT_EQ(count("cash"), 1);
    float highest = 0;
    int frames = 0;
    // The hop shows as a negative vy. The loop keeps its lowest value, which must fall between -10
    // and -6, and the 60-frame cap stops a chip that never comes to rest.
    while (chip->state == TChip::STATE_LAND && frames < 60) {
        step();
        highest = std::min(highest, chip->vy);
        ++frames;
    }
    EXPECT_EQ(chip->state, TChip::STATE_IDLE);
    EXPECT_EQ(chip->vy, 0);
    EXPECT_LT(highest, -6);
    EXPECT_GT(highest, -10);
}

TEST_F(Chip, ACreatedChipWithRoomBelowFallsOnWithoutAHop) {
    BoardText board;
    board.chips = {".", ".", "."};
    load(board);
    std::shared_ptr<TChip> first;
    for (int frame = 0; frame < 40; ++frame) {
        step();
        if (!first) first = cell(0, 0)->chip;
        ASSERT_NE(first, nullptr);
        // While the first chip still has a cell below it, it must pass through without landing;
        // only at row 2 may it hop.
        if (first->tile->r < 2) {
            EXPECT_NE(first->state, TChip::STATE_LAND) << "frame " << frame;
        }
    }
    EXPECT_EQ(first->tile, cell(2, 0));
    EXPECT_EQ(first->alpha, 1);
    expectBoardConsistent();
    EXPECT_EQ(game->board.level->GetAllChipsList().size(), 3u);
}

TEST_F(Chip, CreationFadesInWhileSlidingDown) {
    BoardText board;
    board.chips = {".", "1"};
    board.available = "2";
    load(board);
    step();
    TChip* chip = cell(0, 0)->chip.get();
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->state, TChip::STATE_CREATE);
    EXPECT_EQ(chip->vy, -48);
    EXPECT_EQ(chip->alpha, 0);
    step();
    // Creation moves 8 units a frame, and alpha follows the distance covered: 8 of 48 after one
    // frame. After six frames in all the chip is fully shown and lands.
    EXPECT_EQ(chip->vy, -40);
    EXPECT_NEAR(chip->alpha, 8.0f / 48.0f, 1e-5);
    step(5);
    EXPECT_EQ(chip->alpha, 1);
    EXPECT_EQ(chip->state, TChip::STATE_LAND);
}

TEST_F(Chip, AnArrivingChipThatCompletesALineIsMatchedInsteadOfLanding) {
    BoardText board;
    board.chips = {"..1", "11."};
    board.available = "1";
    board.cells = {"001", "111"};
    load(board);
    game->board.level->creators.clear();
    // One frame hands the chip from (0, 2) to (1, 2), and six more bring it down, the same timing
    // as a plain fall. It then completes 1 1 1 in row 1; with the creators cleared, nothing
    // refills (0, 2).
    step(7);
    EXPECT_EQ(cell(1, 2)->chip->id, 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(cell(1, c)->chip->state, TChip::STATE_DESTROY) << c;
    EXPECT_EQ(count("cash"), 0);
    EXPECT_EQ(game->board.level->score, 45);
}

TEST_F(Chip, DestructionWaitsForItsDelayThenTakesTwentyFrames) {
    BoardText board;
    board.chips = {"123"};
    board.cells = {"121"};
    auto level = load(board);
    auto chip = cell(0, 1)->chip;
    chip->Destroy(100, TChip::DESTROY_MATCH);
    step(5); // 83 ms
    EXPECT_EQ(chip->destrPer, 0);
    EXPECT_EQ(cell(0, 1)->id, 2);
    step(1);                      // 100 ms: due
    EXPECT_EQ(cell(0, 1)->id, 1); // the hit cleared the gold at once
    EXPECT_EQ(cell(0, 1)->TileDestroying, 1);
    EXPECT_EQ(count("match"), 1);
    EXPECT_EQ(count("mark1") + count("mark2"), 1);
    // frames starts at 1 for the frame that made the hit. The loop counts until the chip leaves
    // the cell, 20 frames, while its scale swells to about 1.25 and shrinks to 0; the cap of 40
    // stops a chip that never leaves.
    float biggest = 0;
    int frames = 1;
    while (cell(0, 1)->chip && frames < 40) {
        biggest = std::max(biggest, chip->scale);
        step();
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_NEAR(biggest, 1.25f, 0.02f);
    EXPECT_NEAR(chip->scale, 0, 1e-4);
    EXPECT_EQ(cell(0, 1)->chip, nullptr);
    EXPECT_EQ(count("mark1") + count("mark2"), 1); // the cell was hit once
}

TEST_F(Chip, AChainAbsorbsHitsUntilItIsGone) {
    BoardText board;
    board.chips = {"4"};
    board.cells = {"2"};
    board.chains = {"2"};
    load(board);
    auto chip = cell(0, 0)->chip;
    for (int expectedChain : {1, 0}) {
        chip->Destroy(0, TChip::DESTROY_MATCH);
        step();
        EXPECT_EQ(cell(0, 0)->chain, expectedChain);
        EXPECT_EQ(chip->state, TChip::STATE_IDLE);
        EXPECT_EQ(cell(0, 0)->chip, chip);
        EXPECT_EQ(chip->id, 4);
        EXPECT_EQ(cell(0, 0)->id, 2); // the gold stays under a chain
    }
    EXPECT_EQ(count("chain"), 2);
    // With the chain gone, the third hit destroys the chip. 21 frames cover the hit frame and the
    // 20 frames of destruction, and the gold turns plain.
    chip->Destroy(0, TChip::DESTROY_MATCH);
    step(21);
    EXPECT_EQ(cell(0, 0)->chip, nullptr);
    EXPECT_EQ(cell(0, 0)->id, 1);
}

TEST_F(Chip, ABoardBombHitLeavesGoldAndForgetsItsFlag) {
    BoardText board;
    board.chips = {"12"};
    board.cells = {"22"};
    load(board);
    step(); // a pending time of 0 means none: start the clock
    cell(0, 0)->BombMe(0, 1);
    step(2);
    EXPECT_EQ(cell(0, 0)->chip->state, TChip::STATE_DESTROY);
    EXPECT_EQ(cell(0, 0)->id, 2);
    EXPECT_EQ(cell(0, 0)->bombingSpec, 0);
    step(20);
    EXPECT_EQ(cell(0, 0)->chip, nullptr);
    // An ordinary match hit on the other gold cell clears it to plain, unlike the board-bomb hit
    // above.
    cell(0, 1)->chip->Destroy(0, TChip::DESTROY_MATCH);
    step();
    EXPECT_EQ(cell(0, 1)->id, 1);
}

TEST_F(Chip, AChestOpensWhenItsNeighbourIsDestroyedAndThenMatches) {
    BoardText board;
    board.chips = {"3113"};
    board.chests = {"0100"};
    load(board);
    // While (0, 1) is in a chest, isMatched of (0, 2) and (0, 1) is false and the chip cannot
    // move.
    EXPECT_FALSE(game->board.isMatched(cell(0, 2), cell(0, 1)));
    EXPECT_FALSE(cell(0, 1)->chip->CanMove());
    cell(0, 3)->chip->Destroy(0, TChip::DESTROY_MATCH);
    step();
    EXPECT_EQ(cell(0, 1)->chest, 1); // (0, 3) is not a neighbour of (0, 1)
    // (0, 0) touches (0, 1), so destroying it opens the chest within one frame.
    cell(0, 0)->chip->Destroy(0, TChip::DESTROY_MATCH);
    step();
    EXPECT_EQ(cell(0, 1)->chest, 0);
    EXPECT_EQ(count("skull"), 1);
    EXPECT_TRUE(game->board.isMatched(cell(0, 2), cell(0, 1)));
    EXPECT_TRUE(cell(0, 1)->chip->CanMove());
}

TEST_F(Chip, ACollectedChipCountsOnArrivalOfItsFlight) {
    BoardText board;
    board.chips = {"12"};
    board.available = "1 2";
    board.toCollect = "2 0";
    auto level = load(board);
    struct Flight {
        float tx, ty, mx, my, speed;
        std::function<void()> arrive;
    };
    std::vector<Flight> flights;
    boardEffects().collectFlight = [&](TChip&, float, float, float tx, float ty, float mx, float my,
                                       float speed, std::function<void()> arrive) {
        flights.push_back({tx, ty, mx, my, speed, std::move(arrive)});
    };
    cell(0, 0)->chip->Destroy(0, TChip::DESTROY_MATCH);
    cell(0, 1)->chip->Destroy(0, TChip::DESTROY_MATCH);
    step();
    ASSERT_EQ(flights.size(), 1u); // kind 2 has nothing to collect
    // The counter drops only when arrive runs, not when the chip is destroyed.
    EXPECT_EQ(level->availableChips[0]->Collect, 2);
    // The target is x 531 - 100 / 2 = 481, y 40. The bend point sits at y 190, and 200 to the
    // right (681) when the chip is drawn at x 512 or more, otherwise 200 to the left (281).
    const float counterX = 531 - 100 / 2;
    EXPECT_EQ(flights[0].tx, counterX);
    EXPECT_EQ(flights[0].ty, 40);
    EXPECT_EQ(flights[0].mx, cell(0, 0)->drawX >= 512 ? counterX + 200 : counterX - 200);
    EXPECT_EQ(flights[0].my, 190);
    EXPECT_GE(flights[0].speed, 0.01f);
    EXPECT_LT(flights[0].speed, 0.02f);
    flights[0].arrive();
    EXPECT_EQ(level->availableChips[0]->Collect, 1);

    game->SetData(nullptr, nullptr);
    level.reset();
    flights[0].arrive(); // the level is gone: nothing to count, nothing to crash
}

TEST_F(Chip, PowerUpChipsFireWhenTheirDestructionEnds) {
    BoardText board;
    board.chips = {"11111", "11B11", "11111", "11L11", "11111"};
    load(board);
    game->board.level->creators.clear();
    std::weak_ptr<TChip> bombChip = cell(1, 2)->chip;
    cell(1, 2)->chip->Destroy(0, TChip::DESTROY_MATCH);
    // A Destroy with no delay takes hold on the first frame and its destruction lasts 20 frames,
    // so the bomb fires only on the 20th.
    step(19);
    EXPECT_EQ(count("bomb"), 0);
    step();
    EXPECT_TRUE(bombChip.expired()); // off the board; the chip above has fallen in
    EXPECT_EQ(count("bomb"), 1);
    EXPECT_NE(cell(3, 2)->bombTime, 0); // the bomb reaches two cells down
    EXPECT_EQ(cell(3, 4)->bombTime, 0); // but not the corner of its square
    // Cells farther away are hit later: two rows down comes 320 ms after the bomb's own cell.
    EXPECT_EQ(cell(3, 2)->bombTime - cell(1, 2)->bombTime, 320);
}

TEST_F(Chip, APowerUpChipPulsesEveryTwentyFrames) {
    BoardText board;
    board.chips = {"L"};
    int sparks = 0;
    boardEffects().powerUpSparks = [&](TChip&, int n) { sparks += n; };
    load(board);
    TChip& chip = *cell(0, 0)->chip;
    step(); // at rest on its target: the first frame only turns it toward 1
    EXPECT_EQ(chip.pwrP, 0);
    // pwrP moves 1 / 20 a frame and turns around at each end, so 20 frames take it from 0 to 1 and
    // 20 more bring it back.
    step(20);
    EXPECT_NEAR(chip.pwrP, 1.0f, 1e-5);
    step(20);
    EXPECT_NEAR(chip.pwrP, 0.0f, 1e-5);
    // 2 sparks once more than 50 ms have passed: every fourth frame at 60 Hz.
    EXPECT_EQ(sparks, 2 * 11);
}

TEST_F(Chip, EachWayOfDestructionHasItsBurstAndLightningAtMostOnePer50Ms) {
    struct Case {
        int type;
        int bursts;
    };
    // Bursts come once more than 50 ms have passed: every fourth frame of the 20.
    const Case cases[] = {{TChip::DESTROY_MATCH, 5},
                          {TChip::DESTROY_BOMB, 5},
                          {TChip::DESTROY_LINE, 5},
                          {TChip::DESTROY_LIGHTNING, 5},
                          {TChip::DESTROY_SMALL_BOMB, 5}};
    // Each case loads a fresh one-chip board and sets its own destroyBurst hook, since the
    // previous case's chip is gone.
    for (const auto& test : cases) {
        BoardText board;
        board.chips = {"1"};
        load(board);
        std::vector<int> seen;
        boardEffects().destroyBurst = [&](TChip& chip) { seen.push_back(chip.destroyType); };
        cell(0, 0)->chip->Destroy(0, test.type);
        step(20);
        EXPECT_EQ(cell(0, 0)->chip, nullptr);
        EXPECT_EQ(static_cast<int>(seen.size()), test.bursts) << test.type;
        for (int type : seen)
            EXPECT_EQ(type, test.type);
    }
    BoardText board;
    board.chips = {"1"};
    load(board);
    int bursts = 0;
    boardEffects().destroyBurst = [&](TChip&) { ++bursts; };
    // Only destroyType is set; the chip is never destroyed. Every burst counted therefore comes
    // from the five direct calls below, which fall in a single frame and yield one.
    TChip& chip = *cell(0, 0)->chip;
    chip.destroyType = TChip::DESTROY_LIGHTNING;
    step();
    for (int i = 0; i < 5; ++i)
        chip.GenerateDestroyParticles(); // asked again and again in one frame
    EXPECT_EQ(bursts, 1);
}

TEST_F(Chip, FlyOutLeavesTheCellAndFallsAwayOffTheBoard) {
    BoardText board;
    board.chips = {"12"};
    load(board);
    struct Flight {
        float x, y, tx, mx, my, speed;
    };
    std::vector<Flight> flights;
    boardEffects().flyOutFlight = [&](TChip&, float x, float y, float tx, float mx, float my, float speed) {
        flights.push_back({x, y, tx, mx, my, speed});
    };
    // FlyOut empties the cell, so every round after the first puts a fresh kind-1 chip there; 40
    // rounds sample the random ranges of the flight.
    for (int i = 0; i < 40; ++i) {
        auto chip = cell(0, 0)->chip ? cell(0, 0)->chip : CopyChipById(1);
        cell(0, 0)->PutChip(chip);
        chip->FlyOut();
        EXPECT_EQ(cell(0, 0)->chip, nullptr);
    }
    ASSERT_EQ(flights.size(), 40u);
    // Each flight starts at the cell's drawn position, lands within 100 to either side, and bends
    // halfway across.
    for (const auto& flight : flights) {
        EXPECT_EQ(flight.x, cell(0, 0)->drawX);
        EXPECT_EQ(flight.y, cell(0, 0)->drawY);
        EXPECT_LE(std::abs(flight.tx - flight.x), 100);
        EXPECT_EQ(flight.mx, (flight.x + flight.tx) / 2);
        EXPECT_GE(flight.y - flight.my, -50); // the top of the curve lies up to 80 pixels higher
        EXPECT_LE(flight.y - flight.my, 80);
        EXPECT_GE(flight.speed, 0.01f);
        EXPECT_LT(flight.speed, 0.03f);
    }
}

TEST_F(Chip, DebugKeysDestroyOrPowerUpTheChipUnderTheMouseOnlyWithCheats) {
    BoardText board;
    board.chips = {"123", "231"};
    load(board);
    game->board.level->creators.clear();
    // Unlike pressKey, hitKey runs no frame, so the mouse can be placed before the step that
    // handles the key.
    auto hitKey = [&](int key) {
        engine::injectKey(key, true);
        engine::injectKey(key, false);
        engine::pollEvents();
    };
    moveTo(static_cast<float>(cell(1, 0)->drawX), static_cast<float>(cell(1, 0)->drawY));
    cheatsEnabled = 0;
    hitKey(72);
    step();
    EXPECT_EQ(cell(1, 0)->chip->state, TChip::STATE_IDLE);
    cheatsEnabled = 1;
    hitKey(72);
    step();
    EXPECT_EQ(cell(1, 0)->chip->state, TChip::STATE_DESTROY);
    moveTo(static_cast<float>(cell(1, 1)->drawX), static_cast<float>(cell(1, 1)->drawY));
    hitKey(112);
    step();
    // Key 112 starts a change to the lightning chip (102) and key 113 a change to the bomb chip
    // (101). A change completes only in draw, so changeChipTo is what shows it here.
    EXPECT_EQ(cell(1, 1)->chip->changeChipTo, GetChipPrototype(102));
    moveTo(static_cast<float>(cell(1, 2)->drawX), static_cast<float>(cell(1, 2)->drawY));
    hitKey(113);
    step();
    EXPECT_EQ(cell(1, 2)->chip->changeChipTo, GetChipPrototype(101));
    // cheatsEnabled is a global, so it is switched off again for the tests that follow.
    cheatsEnabled = 0;
}

} // namespace
