#pragma once
#include <memory>

#include "engine/image.h"
#include "engine/list.h"
#include "match3/chip.h"

class TLevel;
class TTile;
class TBomb;

using BombPtr = std::shared_ptr<TBomb>;

// A bomb flying in from outside the board. A chip bomb (random bombs power-up) dives fast at one
// chip and blows up the cross around wherever that chip is when it lands; a board bomb spins in a
// wide arc to a cell and then hits every cell of the board, leaving gold cells gold.
class TBomb : public std::enable_shared_from_this<TBomb> {
  public:
    int time = 0;
    float x = 0, y = 0;
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;
    float mx = 0, my = 0;
    float per = 0;
    float alpha = 0;
    float rot = 0;
    int iMustGo = 0;
    ChipPtr dChip;
    // The target cell of a board bomb; the level owns it.
    TTile* tile = nullptr;
    int partTIme = 0;
    float lastX = 0, lastY = 0;

    void draw();
    void _updateChipBomb();
    void _updateTileBomb();
    void update();
    void generateSpecParticles();
    void Destroy();
    // Picks a chip of the level no other bomb aims at; returns false if there is none.
    bool GetRandomChip(const TLevel& level);
    static int isChipAtBomb(const TChip& chip);

  private:
    void moveAlongCurve();
};

// Every bomb in flight, in launch order.
extern engine::List<TBomb> bombList;
// The chip bomb's picture, centred; loaded with the game screen.
extern engine::ImagePtr explosiveImage;

void CreateTileBomb(TTile* tile);
// A chip bomb aimed at a chip of the level, launched after delay ms.
void CreateChipBomb(const TLevel& level, int delay);
// Moves every bomb one frame, then draws them all.
void UpdateDrawBombs();
