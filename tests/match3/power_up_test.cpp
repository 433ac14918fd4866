/*
 * Tests of the four power-up buttons on the game screen, run over the board fixture. SetUp writes
 * a data file of show-up levels and prices, a text file of button captions and four button
 * pictures, sets a profile and runs _setupPowerUps. Each test then loads a board, calls
 * _preparePowerUps and drives the buttons by clicks or number keys, one fixture step at a time.
 * The profile, the caption list and the bomb list are globals shared with the game, so they are
 * set or cleared on both sides of every test. A soak subclass hooks every frame to check the board
 * through a long session.
 */
#include <iostream>
#include <memory>

#include "board_fixture.h"
#include "effects/caption.h"
#include "engine/log.h"
#include "gui/gui_context.h"
#include "match3/bomb.h"
#include "match3/power_up.h"
#include "screens/profile.h"
#include "support/pictures.h"

namespace {

// The pictures are written at this size, and the tests derive positions from it: buttons stand at
// y = 768 - 120 = 648, and a notice sits at a button's left edge plus 75.
constexpr int buttonWidth = 150, buttonHeight = 120;

// The power-up buttons with prices, levels and texts of their own, over the board fixture.
class PowerUps : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Power-up 2 shows up at level 3, before power-up 1 at level 6, and power-up 3's use cost
        // is negative; the first test expects that price to be read as 0.
        harness.writeFile("game/data/PowerUpsData.txt", "powerUps {\n"
                                                        "\tpowerUp_1_ShowUpAtLevel = 6\n"
                                                        "\tpowerUp_1_UnlockingCost = 3000\n"
                                                        "\tpowerUp_1_UseCost = 400\n"
                                                        "\tpowerUp_2_ShowUpAtLevel = 3\n"
                                                        "\tpowerUp_2_UnlockingCost = 6000\n"
                                                        "\tpowerUp_2_UseCost = 800\n"
                                                        "\tpowerUp_3_ShowUpAtLevel = 16\n"
                                                        "\tpowerUp_3_UnlockingCost = 10000\n"
                                                        "\tpowerUp_3_UseCost = -1200\n"
                                                        "\tpowerUp_4_ShowUpAtLevel = 25\n"
                                                        "\tpowerUp_4_UnlockingCost = 16000\n"
                                                        "\tpowerUp_4_UseCost = 2500\n"
                                                        "}\n");
        // Two lines per power-up, unlock text then use text, and every #VALUE# is replaced by the
        // price: the fourth line becomes "Kind 800 (800)".
        harness.writeFile("game/txt/en/powerUps.txt",
                          "Unlock #VALUE#\nRow #VALUE#\nUnlock #VALUE#\n"
                          "Kind #VALUE# (#VALUE#)\nUnlock #VALUE#\nBombs #VALUE#\n"
                          "Unlock #VALUE#\nBlast #VALUE#\n");
        harness.writeFile("game/gfx/gui/mainGame/.keep", "");
        // Four plain grey pictures, powerUp0.png to powerUp3.png, one for each button.
        for (int n = 0; n < 4; ++n)
            sqtest::writePng(harness.workDir() + "/game/gfx/gui/mainGame/powerUp" + std::to_string(n) +
                                 ".png",
                             buttonWidth, buttonHeight, [](int, int) { return 0xff808080u; });
        // Level 30 is above every show-up level (the highest is 25), so all four buttons are
        // offered unless a test lowers it.
        currentProfile = std::make_shared<TProfile>();
        currentProfile->questLevelId = 30;
        // The game and the global profile point at the same object, so a test can change cash or
        // unlocks through either one.
        game->player = currentProfile;
        // This reads the files written above, so it must come after them.
        game->_setupPowerUps();
        // Both lists outlive the game object; clearing them lets each test count only its own
        // captions and bombs.
        captionList().clear();
        bombList.clear();
    }
    void TearDown() override {
        // The profile is released before the fixture tears the game down, so nothing from one test
        // carries over to the next.
        currentProfile = nullptr;
        captionList().clear();
        bombList.clear();
        BoardTest::TearDown();
    }

    // A 6 x 6 board in play with every power-up offered, unlocked and cash to spend.
    void playBoard(int cash) {
        BoardText board;
        board.chips = {"123456", "234561", "345612", "456123", "561234", "612345"};
        board.cells = {"222222", "111111", "111111", "111111", "111111", "111111"};
        load(board);
        game->_preparePowerUps();
        currentProfile->unlockedPowerUp.fill(1);
        currentProfile->cash = cash;
    }

    // powerUp holds pointers, indexed 0 to 3 in the same order as the data file's powerUp_1 to
    // powerUp_4.
    TPowerUp& button(int n) { return *game->powerUp[static_cast<size_t>(n)]; }

    void clickButton(int n) {
        // 10 px inside the top-left corner always falls within the 150 x 120 picture.
        pressAt(static_cast<float>(button(n).x + 10), static_cast<float>(button(n).y + 10));
        step();
    }

    void clickCell(int r, int c) {
        pressAt(static_cast<float>(cell(r, c)->drawX), static_cast<float>(cell(r, c)->drawY));
        step();
    }

    // Counts the cells in row r whose lineTime is set; after the row power-up fires, all six cells
    // of the chosen row have it.
    int lineHitsInRow(int r) {
        int hits = 0;
        for (int c = 0; c < game->board.level->cols; ++c)
            hits += cell(r, c)->lineTime != 0 ? 1 : 0;
        return hits;
    }
};

TEST_F(PowerUps, PricesPlacesAndTextsComeFromTheDataAndTextFiles) {
    // Arrays are 0-based: index 1 is powerUp_2 (show-up level 3, use cost 800) and index 2 is
    // powerUp_3 (unlock cost 10000).
    EXPECT_EQ(game->PowerUpOn[1], 3);
    EXPECT_EQ(powerUpUnlockCost[2], 10000);
    EXPECT_EQ(powerUpUseCost[1], 800);
    EXPECT_EQ(powerUpUseCost[2], 0) << "a negative price would pay the player";
    EXPECT_EQ(button(1).txtUse, "Kind 800 (800)");
    EXPECT_EQ(button(3).txtUnlock, "Unlock 16000");
    // Fixed left edges of the four buttons; each button also knows its own index and can find it
    // again in the list.
    const int left[] = {97, 314, 536, 755};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(button(n).x, left[n]);
        EXPECT_EQ(button(n).y, 768 - buttonHeight);
        EXPECT_EQ(button(n).n, n);
        EXPECT_EQ(button(n).getMyNumber(game->powerUp), n);
    }
}

// Level 5 shows nothing even though power-up 2's level 3 has passed, because no button appears
// below the first power-up's level 6. From level 6 on, buttons 0 and 1 show together.
TEST_F(PowerUps, ButtonsAreOfferedFromTheirLevelsButNoneBelowTheFirstOnesLevel) {
    struct Case {
        int level;
        int visible[4];
    };
    // The second power-up's level (3) comes before the first one's (6).
    for (const Case& c : {Case{2, {0, 0, 0, 0}}, Case{5, {0, 0, 0, 0}}, Case{6, {1, 1, 0, 0}},
                          Case{16, {1, 1, 1, 0}}, Case{25, {1, 1, 1, 1}}}) {
        currentProfile->questLevelId = c.level;
        game->_preparePowerUps();
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(button(n).visible, c.visible[n]) << "level " << c.level << " button " << n;
    }
    // _preparePowerUps also logs the level, the first show-up level and each button's visibility.
    EXPECT_NE(harness.log().find("Profile.questLevelId = 25  PowerUpOn[0]  = 6"), std::string::npos);
    EXPECT_NE(harness.log().find("Power up[3] = 1"), std::string::npos);
}

// At level 5 every button is hidden, so the click changes nothing: no mode, no bombs, no cash
// taken, even with plenty of cash.
TEST_F(PowerUps, AHiddenButtonCannotBeClicked) {
    playBoard(100000);
    currentProfile->questLevelId = 5;
    game->_preparePowerUps();
    clickButton(2);
    EXPECT_EQ(game->board.gameMode, 0);
    EXPECT_TRUE(bombList.empty());
    EXPECT_EQ(currentProfile->cash, 100000);
}

// 2999 is one short of the 3000 unlock cost. The refusal plays "no" and shows an INFO caption, n =
// 2, centred on button 0 (97 + 75) at y 660. With exactly 3000 the unlock takes all of it.
TEST_F(PowerUps, UnlockingNeedsTheCashAndTakesItOnce) {
    playBoard(2999);
    currentProfile->unlockedPowerUp.fill(0);
    clickButton(0);
    EXPECT_EQ(currentProfile->unlockedPowerUp[0], 0);
    EXPECT_EQ(currentProfile->cash, 2999);
    EXPECT_EQ(count("no"), 1);
    ASSERT_EQ(captionList().count(), 1);
    const auto notice = captionList().first();
    EXPECT_EQ(notice->n, 2);
    EXPECT_EQ(notice->x, 97 + buttonWidth / 2);
    EXPECT_EQ(notice->y, 660);
    EXPECT_EQ(notice->typ, TCaption::INFO);

    currentProfile->cash = 3000;
    clickButton(0);
    EXPECT_EQ(currentProfile->unlockedPowerUp[0], 1);
    EXPECT_EQ(currentProfile->cash, 0);
    EXPECT_EQ(count("unlockPowerUp"), 1);
    EXPECT_EQ(game->board.gameMode, 0) << "unlocking does not use it";
}

// Keys '1' to '4' stand for buttons 0 to 3. Arming the row power-up turns on the cursor on row 3
// of the 6. Up moves the cursor to row 2, and Enter fires there: 1000 - 400 = 600, all six cells
// hit, and row 3 untouched.
TEST_F(PowerUps, NumberKeysPressTheButtonsAndTheCursorAimsTheArmedOne) {
    playBoard(1000);
    guiContext().keysInUse = 0;
    pressKey('1');
    EXPECT_EQ(game->board.gameMode, 1);
    EXPECT_EQ(guiContext().keysInUse, 1) << "the cursor shows, to aim it";
    EXPECT_EQ(game->cursor.r, 3);
    pressKey(engine::KEY_UP);
    EXPECT_EQ(lineHitsInRow(2), 0) << "aiming costs nothing";
    EXPECT_EQ(currentProfile->cash, 1000);
    pressKey(engine::KEY_ENTER);
    EXPECT_EQ(game->board.gameMode, 0);
    EXPECT_EQ(currentProfile->cash, 600);
    EXPECT_EQ(lineHitsInRow(2), 6);
    EXPECT_EQ(lineHitsInRow(3), 0);
    EXPECT_FALSE(game->board.picked) << "the press chose the row, it picked no chip";
}

// Locked, '1' acts like a click on button 0: refused at 2999 and unlocked at 3000. '5' has no
// button, and at level 5 the hidden buttons 2 and 3 ignore their keys.
TEST_F(PowerUps, ANumberKeyBuysALockedPowerUpOnlyWithTheCashAndAHiddenOneIgnoresItsKey) {
    playBoard(2999);
    currentProfile->unlockedPowerUp.fill(0);
    pressKey('1');
    EXPECT_EQ(currentProfile->unlockedPowerUp[0], 0);
    EXPECT_EQ(currentProfile->cash, 2999);
    EXPECT_EQ(count("no"), 1);
    currentProfile->cash = 3000;
    pressKey('1');
    EXPECT_EQ(currentProfile->unlockedPowerUp[0], 1);
    EXPECT_EQ(currentProfile->cash, 0);
    EXPECT_EQ(game->board.gameMode, 0) << "unlocking does not use it";

    currentProfile->cash = 100000;
    currentProfile->unlockedPowerUp.fill(1);
    currentProfile->questLevelId = 5;
    game->_preparePowerUps();
    pressKey('3');
    pressKey('4');
    pressKey('5');
    EXPECT_EQ(game->board.gameMode, 0);
    EXPECT_TRUE(bombList.empty());
    EXPECT_EQ(currentProfile->cash, 100000);
}

// Arming takes no cash and plays no sound. A second button replaces the mode (row = 1, chip kind =
// 2). Only choosing a cell pays the 400 and hits row 2.
TEST_F(PowerUps, ArmingIsFreeUntilACellIsChosenAndAnotherButtonSwitchesTheMode) {
    playBoard(1000);
    clickButton(0);
    EXPECT_EQ(game->board.gameMode, 1);
    clickButton(1);
    EXPECT_EQ(game->board.gameMode, 2);
    EXPECT_EQ(currentProfile->cash, 1000);
    EXPECT_EQ(count("powerUpUse"), 0);

    clickButton(0);
    clickCell(2, 3);
    EXPECT_EQ(game->board.gameMode, 0);
    EXPECT_EQ(currentProfile->cash, 600);
    EXPECT_EQ(count("powerUpUse"), 1);
    EXPECT_EQ(lineHitsInRow(2), 6);
    EXPECT_EQ(lineHitsInRow(1), 0);
    EXPECT_FALSE(game->board.picked) << "the click chose the row, it picked no chip";
}

// The six '1' chips stand on a gold cell, a cell with chain 2, a cell with a chest and plain
// cells. The bomb chip 'B' at (2,1) cannot be chosen, so the mode stays armed and nothing is paid.
// Choosing (1,1) removes all six '1' chips for 800 (1000 to 200), keeps the gold, chain and chest
// as they were, and scores nothing. The two chips still to collect are counted as collected.
TEST_F(PowerUps, TheChipKindPowerUpRemovesEveryChipOfTheKindWithoutHittingCells) {
    BoardText board;
    board.chips = {"1213", "3141", "1B21"};
    board.cells = {"2111", "1112", "1111"};
    board.chains = {"0000", "0200", "0000"};
    board.chests = {"0000", "0000", "0001"};
    board.toCollect = "2 0 0 0 0 0";
    load(board);
    game->_preparePowerUps();
    currentProfile->unlockedPowerUp.fill(1);
    currentProfile->cash = 1000;
    std::vector<ChipPtr> ones;
    for (const auto& [r, c] : {std::pair{0, 0}, {0, 2}, {1, 1}, {1, 3}, {2, 0}, {2, 3}})
        ones.push_back(cell(r, c)->chip);
    const ChipPtr two = cell(0, 1)->chip, bomb = cell(2, 1)->chip;
    const auto onBoard = [this](const ChipPtr& chip) {
        for (const auto& tile : game->board.level->tiles)
            if (tile->chip == chip) return true;
        return false;
    };
    clickButton(1);
    clickCell(2, 1); // the bomb chip cannot be chosen
    EXPECT_EQ(game->board.gameMode, 2);
    EXPECT_EQ(currentProfile->cash, 1000);
    clickCell(1, 1);
    EXPECT_EQ(game->board.gameMode, 0);
    EXPECT_EQ(currentProfile->cash, 200);
    for (const auto& chip : ones)
        EXPECT_FALSE(onBoard(chip)) << "chained and chest cells lose theirs too";
    EXPECT_TRUE(onBoard(two));
    EXPECT_TRUE(onBoard(bomb));
    EXPECT_EQ(cell(0, 0)->id, TTile::KIND_GOLD) << "no cell is hit";
    EXPECT_EQ(cell(1, 1)->chain, 2);
    EXPECT_EQ(cell(2, 3)->chest, 1);
    EXPECT_EQ(game->board.level->score, 0);
    // Two of the six flew to the collect counter (counted at once without the effects).
    EXPECT_EQ(game->board.level->availableChips[0]->Collect, 0);
    expectBoardConsistent();
}

// Power-up 3's price was read as 0, so the first launch is free. With the price set to 800, two
// more launches cost 1600 (2000 to 400). Each launch adds ten bombs, 30 in all. Mode 3 holds, and
// blocks picking, until the last bomb is gone; one frame later it is back to 0.
TEST_F(PowerUps, RandomBombsTwiceLaunchTwentyAndCostTwice) {
    playBoard(2000);
    clickButton(2);
    EXPECT_EQ(game->board.gameMode, 3);
    EXPECT_EQ(currentProfile->cash, 2000) << "the third power-up's price was read as negative, so 0";
    powerUpUseCost[2] = 800;
    clickButton(2);
    clickButton(2);
    EXPECT_EQ(bombList.count(), 30);
    EXPECT_EQ(currentProfile->cash, 400);
    EXPECT_EQ(count("powerUpUse"), 3);
    clickCell(3, 3);
    EXPECT_FALSE(game->board.picked) << "no picks while the bombs fly";
    int frames = 0;
    // The 900-frame limit stops the loop if the bombs never finish.
    for (; frames < 900 && !bombList.empty(); ++frames) {
        step();
        UpdateDrawBombs();
        EXPECT_EQ(game->board.gameMode, 3);
    }
    EXPECT_TRUE(bombList.empty());
    EXPECT_GT(frames, 90) << "the last of ten bombs leaves 1.5 s after the first";
    step();
    EXPECT_EQ(game->board.gameMode, 0);
}

// One bomb aimed at (3,3), the middle of the 6 x 6 board. The mode stays 0, so play goes on, and
// 3000 - 2500 leaves 500. That is too little for a second bomb, which plays "no" and adds nothing.
TEST_F(PowerUps, TheBoardBombAimsAtTheMiddleCellAndLeavesPlayOn) {
    playBoard(3000);
    clickButton(3);
    ASSERT_EQ(bombList.count(), 1);
    EXPECT_EQ(bombList.first()->tile, cell(3, 3));
    EXPECT_EQ(game->board.gameMode, 0);
    EXPECT_EQ(currentProfile->cash, 500);
    clickButton(3);
    EXPECT_EQ(bombList.count(), 1);
    EXPECT_EQ(count("no"), 1);
}

// With 2900, the bomb leaves 400 and the armed row still fires, leaving 0. With 2800, the bomb
// leaves 300, below the row's 400, so choosing a cell disarms the row instead: mode 0, no hits,
// cash kept, one "no".
TEST_F(PowerUps, AnArmedPowerUpNoLongerPaidForIsDisarmedInsteadOfOverdrawing) {
    playBoard(2900);
    clickButton(0);
    clickButton(3); // the board bomb takes 2500 while the row waits
    clickCell(2, 2);
    EXPECT_EQ(currentProfile->cash, 0) << "the row took the 400 left";
    EXPECT_EQ(lineHitsInRow(2), 6);

    currentProfile->cash = 2800;
    clickButton(0);
    clickButton(3);
    clickCell(4, 2);
    EXPECT_EQ(game->board.gameMode, 0);
    EXPECT_EQ(currentProfile->cash, 300);
    EXPECT_EQ(lineHitsInRow(4), 0);
    EXPECT_EQ(count("no"), 1);
}

// The pointer first rests away from every button so the hover time starts from zero. Each frame
// records either when the popup appeared or the last time it had not. The popup must appear after
// more than 500 ms and not before, with overA almost at 1 by then. Button 0 never shows its popup,
// and leaving button 1 hides it at once.
TEST_F(PowerUps, ThePriceShowsAfterHalfASecondOfHovering) {
    playBoard(0);
    moveTo(10, 10);
    step();
    const int leftAt = engine::millisecs();
    moveTo(static_cast<float>(button(1).x + 5), static_cast<float>(button(1).y + 5));
    int before = leftAt, shownAt = 0;
    for (int frame = 1; frame <= 40 && !shownAt; ++frame) {
        step();
        if (button(1).showPopUp)
            shownAt = engine::millisecs();
        else
            before = engine::millisecs();
        EXPECT_EQ(button(0).showPopUp, 0);
    }
    EXPECT_GT(shownAt - leftAt, 500);
    EXPECT_LE(before - leftAt, 500);
    EXPECT_GT(button(1).overA, 0.99f);
    moveTo(10, 10);
    step();
    EXPECT_EQ(button(1).showPopUp, 0);
}

// The whole board under a seeded player for a long session: after every frame, bombs in flight
// move on and the board is checked.
class PowerUpSoak : public PowerUps {
  protected:
    // restingWithoutMove counts the frames in a row in which the board rests with no swaps, no
    // bombs and no hint found; longestStall keeps the highest count.
    int restingWithoutMove = 0, longestStall = 0, frames = 0;

    // Runs after every frame the fixture steps, so bombs in flight keep moving and the board is
    // checked even between a test's own calls.
    void afterStep() override {
        ++frames;
        UpdateDrawBombs();
        expectBoardConsistent();
        const bool resting = game->board.nothingHappens && game->board.pairsList.empty() && bombList.empty();
        restingWithoutMove = resting && !game->board.FindHint() ? restingWithoutMove + 1 : 0;
        longestStall = std::max(longestStall, restingWithoutMove);
    }

    // A click on a random cell until the armed power-up has been spent on one.
    void chooseTarget() {
        // Modes 1 and 2 wait for a cell, so random clicks go on until one is accepted. At most 50
        // tries are made; the other power-ups need no target.
        for (int tries = 0; tries < 50 && (game->board.gameMode == 1 || game->board.gameMode == 2); ++tries)
            clickCell(engine::randInt(0, 8), engine::randInt(0, 8));
    }

    // Picks a random cell and one of four directions and drags 20 px that way. The swap may make
    // no line.
    void randomDrag() {
        static constexpr int vectors[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        const auto& [dr, dc] = vectors[engine::randInt(0, 3)];
        drag(engine::randInt(0, 8), engine::randInt(0, 8), static_cast<float>(dc * 20),
             static_cast<float>(dr * 20));
    }
};

// Every 50th swap fires power-up (swap / 50) % 4. Over 2000 swaps that is 40 firings, ten of each.
// Cash of 1,000,000 is never exhausted, so every firing is paid and must play powerUpUse.
TEST_F(PowerUpSoak, TwoThousandSwapsAndEveryPowerUpNeverBreakTheBoard) {
    assumeAMove = false;
    powerUpUseCost[2] = 800;
    load(obstacleBoard("1 2 3 4 5", 5));
    game->_preparePowerUps();
    currentProfile->unlockedPowerUp.fill(1);
    currentProfile->cash = 1000000;
    int fired[4] = {0, 0, 0, 0};
    for (int swap = 1; swap <= 2000 && !HasFailure(); ++swap) {
        if (swap % 50 == 0) {
            const int n = (swap / 50) % 4;
            clickButton(n);
            chooseTarget();
            fired[n] += 1;
        }
        // Mostly moves that make a line, sometimes any swap; either way the board may still move.
        const HintPtr move = engine::randInt(0, 3) != 0 ? randomMove() : nullptr;
        if (move)
            dragMove(move);
        else
            randomDrag();
        step(engine::randInt(0, 20));
    }
    settle(3000);
    std::cout << "[ soak     ] " << frames << " frames\n";
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(fired[n], 10) << "power-up " << n;
    EXPECT_EQ(game->board.gameMode, 0);
    // At most one resting frame without a move is allowed before the board must be shuffled.
    EXPECT_LE(longestStall, 1) << "a board without a move is shuffled in the frame it comes to rest";
    EXPECT_EQ(count("powerUpUse"), 40) << "every power-up fired was spent on the board";
    EXPECT_GT(game->board.level->score, 0);
    expectEveryCellFilled();
}

TEST_F(PowerUps, TheLevelsThatBringSomethingNewOpenTheirTutorialAndHoldTheReadyCaption) {
    struct Case {
        int level;
        bool readyCaption;
        std::vector<int> tips;
    };
    std::vector<int> tips;
    // Records the tip numbers the game opens instead of showing them.
    game->openTutorial = [&tips](TEkran&, int tip) { tips.push_back(tip); };
    BoardText board;
    board.chips = {"1213", "3141"};
    load(board);
    // Level 1 entered a second time has nothing new left to tell.
    for (const Case& c :
         {Case{1, false, {1, 2}}, Case{3, false, {3, 5}}, Case{4, true, {}}, Case{6, false, {4}},
          Case{7, false, {9}}, Case{12, true, {}}, Case{25, false, {7}}, Case{1, true, {}}}) {
        tips.clear();
        currentProfile->questLevelId = c.level;
        game->_prepareBegin();
        EXPECT_EQ(game->actCaption != nullptr, c.readyCaption) << "level " << c.level;
        // Advances the begin state at 60 frames a second, for at most 300 frames, until play
        // starts.
        for (int i = 0; i < 300 && game->state == TMainGame::STATE_BEGIN; ++i) {
            engine::advanceClock(1000.0 / 60.0);
            game->_update_STATE_Begin();
            UpdateFantoms();
        }
        EXPECT_EQ(game->state, TMainGame::STATE_NORMAL);
        EXPECT_EQ(tips, c.tips) << "level " << c.level;
    }
}

} // namespace
