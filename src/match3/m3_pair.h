#pragma once
#include <memory>

class BoardRules;
class TChip;

// One swap of two neighbouring chips in progress: both glide to the other's cell over 20
// frames; on arrival the cells are tested for lines, and without a line the chips glide back.
class TM3Pair : public std::enable_shared_from_this<TM3Pair> {
  public:
    std::shared_ptr<TChip> chip1, chip2;
    int vx1 = 0, vy1 = 0;
    int vx2 = 0, vy2 = 0;
    float p = 0;
    int byloCheck = 0;
    // The rules whose swaps in progress hold this swap.
    BoardRules* board = nullptr;

    void update();
    void Swap();
    void Reverse();
    float GetXVector(const TChip& chip) const;
    float GetYVector(const TChip& chip) const;
    void CountVectors();
    void MatchByPowerUp();
    void CheckMatch();
    void Destroy();
};
