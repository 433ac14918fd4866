#pragma once
#include <memory>

#include "engine/image.h"

class TTile;
class THint;

using HintPtr = std::shared_ptr<THint>;

// Two arrows that swing toward each other over the two cells of a possible swap. They fade in
// when shown and, once told to fade out (da = 0), report faded so the board drops them.
class THint {
  public:
    // The arrow picture, handed over by the board that shows the hint.
    engine::ImagePtr arrow;
    TTile* tile1 = nullptr;
    TTile* tile2 = nullptr;
    int rot1 = 0, rot2 = 0;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    int posX1 = 0, posY1 = 0, posX2 = 0, posY2 = 0;
    float a = 0, da = 1;
    float p = 0, dp = 0;

    void draw();
    void update();
    // Places and aims both arrows by the direction of tile2 from tile1.
    void CountPositions();
    // 0 tile2 is left of tile1, 1 above, 2 right, 3 below.
    int CountDir() const;
    // True once the arrows have faded out after being told to.
    bool faded() const { return a == 0 && da == 0; }
};
