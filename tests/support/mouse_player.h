#pragma once
#include <memory>
#include <vector>

#include "support/harness.h"

class TLevel;
class THint;

// A player's hand on the board of the game screen: moves found by the board's own hint search,
// made with real clicks on the two cells.
namespace sqtest {

// The game screen plays a level (its intro is over, nothing has been won) and no tip is over it.
bool levelPlaying();
// The board rests (nothing falls, swaps or vanishes) with a move the board found.
bool boardRestsWithAMove();

// The chip kinds of a board, row by row (0 where a cell holds none).
std::vector<int> chipIds(const TLevel& level);

// Clicks the two cells of a move, the second a few frames after the first.
void clickTheMove(Harness& h, const std::shared_ptr<THint>& move);
// Clicks the two cells of the board's first move.
void clickTheNextMove(Harness& h);
// Of the moves the board's hint search finds, the first that swaps a chip on or off a gold cell
// (its line then clears that cell), or else the board's first move.
std::shared_ptr<THint> goldenMove();

// Plays the board on whenever it rests with a move while it is switched on, golden moves first:
// one move at a time, each waiting for the last to come to rest.
class MousePlayer {
  public:
    explicit MousePlayer(Harness& harness);

    void play(bool on) { playing_ = on; }
    int moves() const { return moves_; }

  private:
    void act();

    Harness& h_;
    bool playing_ = false;
    int moves_ = 0;
    long nextMove_ = 0;
};

} // namespace sqtest
