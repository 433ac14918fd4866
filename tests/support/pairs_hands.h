#pragma once
#include <utility>

#include "support/harness.h"

// What a player's hand does on a picture puzzle of pairs.
namespace sqtest {

// The puzzle has faded in, no swap is in flight, and neither its closing popup nor a tip is over it.
bool pairsPuzzlePlays();

// The middle of thumbnail id on the resting picker; (-1, -1) when there is none.
std::pair<double, double> thumbnailCentre(int id);

// A player who brings the tiles home one by one: select the first loose tile, then the tile
// standing in its home cell; the first lands at home and locks. One decision every few frames,
// once the last swap has landed.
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

} // namespace sqtest
