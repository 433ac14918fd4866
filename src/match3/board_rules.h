#pragma once
#include <vector>

class TChip;
class TM3Pair;
class TTile;

// The rules that play a level, as the level's own pieces reach them: a cell asks for the lines
// through it, a fired chip for its blast, a finished swap for its lines and its leaving, a board
// bomb for its hits, and the drawing for the hovered cell and the picked chip. The rules link
// themselves to the level they play (TLevel::rules), so a piece needs nothing above the board.
class BoardRules {
  public:
    // Cell under the mouse this frame, or null.
    TTile* over = nullptr;
    // Selected cell, or null.
    TTile* picked = nullptr;
    // Wobble of the picked chip, swinging between -1 and 1.
    float pickPer = 0;

    // The chips in lines of three or more through the cell. The list is reused by the next call.
    virtual std::vector<TChip*>& CheckMatch(const TTile* cell) = 0;
    virtual void MatchChips(const std::vector<TChip*>& chips) = 0;
    // Clears the lines through the cell, if any.
    virtual void CheckMatchSpec(TTile* cell) = 0;
    // Turns the cell's chip into a bomb chip, or a lightning chip for a line of four.
    virtual void PutPowerUp(TTile* cell, int count) = 0;
    virtual void FirePowerUp(int id, TTile* cell) = 0;
    virtual void Bomb(TTile* cell) = 0;
    virtual void Lightning(TTile* cell) = 0;
    // The end of the board bomb at cell (r, c).
    virtual void BombBig(int r, int c) = 0;
    // Drops a swap that has ended from the swaps in progress.
    virtual void swapEnded(TM3Pair& swap) = 0;

  protected:
    BoardRules() = default;
    BoardRules(const BoardRules&) = default;
    BoardRules& operator=(const BoardRules&) = default;
    ~BoardRules() = default;
};
