#pragma once
#include <memory>

class TChip;

// One swap of two neighbouring chips in progress: both glide to the other's cell over 20
// frames; on arrival the board tests the cells for lines (Board::checkSwap), and without a line
// the chips glide back.
class TM3Pair : public std::enable_shared_from_this<TM3Pair> {
  public:
    // What a frame of the glide reports to the board.
    enum Step { STEP_GLIDING = 0, STEP_ARRIVED = 1, STEP_BROKEN = 2 };

    std::shared_ptr<TChip> chip1, chip2;
    int vx1 = 0, vy1 = 0;
    int vx2 = 0, vy2 = 0;
    float p = 0;
    int byloCheck = 0;

    // Glides one frame on; on arrival the chips change cells. A chip blown away during the glide
    // has left the board: the swap is broken and the other chip stays where it is.
    Step update();
    void Swap();
    void Reverse();
    float GetXVector(const TChip& chip) const;
    float GetYVector(const TChip& chip) const;
    void CountVectors();
    // Lets go of both chips: they are no longer part of a swap.
    void release();

  private:
    // Hands each chip its glide from its cell (GetXVector, GetYVector) as the swap moves on.
    void glideChips();
};
