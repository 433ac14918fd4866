#pragma once
#include <utility>

#include "support/harness.h"

// What a player's hand does on a picture puzzle of pairs.
namespace sqtest {

// The puzzle has faded in, no swap is in flight, and neither its closing popup nor a tip is over it.
bool pairsPuzzlePlays();

// The middle of thumbnail id on the resting picker; (-1, -1) when there is none.
std::pair<double, double> thumbnailCentre(int id);

// The cell a player who brings the tiles home one by one presses next: with nothing selected
// the first loose tile, else the home cell of the selected tile, which it then swaps into.
// (-1, -1) when no tile is loose.
std::pair<int, int> nextPairsCell();

// That player with the mouse: one click every few frames, once the last swap has landed.
class PairsPlayer {
  public:
    explicit PairsPlayer(Harness& harness);

    int swaps() const { return swaps_; }

  private:
    void act();
    void click(int r, int c) const;

    Harness& h_;
    int swaps_ = 0;
    long nextMove_ = 0;
};

// That player with the keyboard only: the arrow keys walk the cursor to the cell, one key every
// other frame, and Enter presses there.
class PairsKeysPlayer {
  public:
    explicit PairsKeysPlayer(Harness& harness);

    int swaps() const { return swaps_; }
    int keys() const { return keys_; }

  private:
    void act();
    void press(int key);

    Harness& h_;
    int swaps_ = 0;
    int keys_ = 0;
    long nextKey_ = 0;
};

} // namespace sqtest
