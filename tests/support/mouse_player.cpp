/*
 * Drives the match-3 board of the game screen with simulated mouse clicks, reading the state of
 * the global mainGame and tutorial objects. MousePlayer hooks a callback into the harness that
 * runs every frame. Each time, act checks that the player is switched on, that its wait since the
 * last move is over, that the level plays and that the board rests with a move. Only then does it
 * pick a move with goldenMove and schedule that move's two clicks through clickTheMove.
 */
#include "support/mouse_player.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "match3/chip.h"
#include "match3/hint.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "match3/tile.h"
#include "screens/tutorial.h"
#include "shell/control.h"

namespace sqtest {

namespace {
// Frames between the clicks on the two cells of a move, and before the next move is looked for:
// by then the swap is under way and the board no longer rests.
constexpr int secondClickAfter = 3;
// A move clicked on frame 100 lands its clicks on frames 101 and 104, and the player looks again
// no earlier than frame 108.
constexpr int nextLookAfter = 8;
} // namespace

bool levelPlaying() {
    return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL && mainGame->fade == 0 &&
           tutorial->showPer == 0;
}

bool boardRestsWithAMove() {
    const Board& board = mainGame->board;
    return board.nothingHappens == 1 && board.pairsList.empty() && board.tempHint != nullptr;
}

std::vector<int> chipIds(const TLevel& level) {
    std::vector<int> ids;
    for (const auto& tile : level.tiles)
        ids.push_back(tile->chip ? tile->chip->id : 0);
    return ids;
}

void clickTheMove(Harness& h, const HintPtr& move) {
    // ASSERT_TRUE leaves this void function on failure, so a null move schedules no click.
    ASSERT_TRUE(move) << "the board rests without a move";
    h.at(h.frame() + 1).click(move->tile1->drawX, move->tile1->drawY);
    h.at(h.frame() + 1 + secondClickAfter).click(move->tile2->drawX, move->tile2->drawY);
}

void clickTheNextMove(Harness& h) {
    clickTheMove(h, mainGame->board.FindHint());
}

HintPtr goldenMove() {
    Board& board = mainGame->board;
    const TLevel& level = *board.level;
    const auto onGold = [](const HintPtr& move) {
        return move && (move->tile1->id == TTile::KIND_GOLD || move->tile2->id == TTile::KIND_GOLD);
    };
    // Each neighbouring pair is tried once, as a cell with the one below it and with the one to
    // its right. The first move that touches a gold tile wins.
    for (int r = 0; r < level.rows; ++r)
        for (int c = 0; c < level.cols; ++c)
            for (const auto& move :
                 {board.FindHint_Move(r, c, r + 1, c), board.FindHint_Move(r, c, r, c + 1)})
                if (onGold(move)) return move;
    return board.FindHint();
}

MousePlayer::MousePlayer(Harness& harness) : h_(harness) {
    // The callback keeps a bare this, so the player must outlive every frame the harness runs.
    h_.onFrame([this](long) { act(); });
}

void MousePlayer::act() {
    if (!playing_ || h_.frame() < nextMove_ || !levelPlaying() || !boardRestsWithAMove()) return;
    clickTheMove(h_, goldenMove());
    ++moves_;
    nextMove_ = h_.frame() + nextLookAfter;
}

} // namespace sqtest
