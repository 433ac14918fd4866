#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/image.h"
#include "gui/records.h"

class TTile;
class TM3Pair;
class TChip;

using ChipPtr = std::shared_ptr<TChip>;

// A board cell as the chip on it sees it: where the cell is drawn, the chain or chest that locks
// the chip in place, and the chip itself. TTile is such a seat; a chip knows nothing else of it.
struct ChipSeat {
    int drawX = 0, drawY = 0;
    ChipPtr chip;
    int chain = 0;
    int chest = 0;
};

// A chip on a board cell: a copy of one of the kinds read from "data/chips.txt". It carries
// its own small state machine (idle, falling, landing, being destroyed, being created), its
// vertical offset from its cell while it moves, its part in a swap and its drawing. Ids above
// 100 are power-up chips: 101 the bomb chip, 102 the lightning chip. What a step of the state
// machine means for the board (a chip arriving, a chip due to clear, a chip cleared) the board
// decides (Board::updateChip): the chip only reports it.
class TChip : public std::enable_shared_from_this<TChip> {
  public:
    enum State { STATE_IDLE = 0, STATE_FALLING = 1, STATE_LAND = 2, STATE_DESTROY = 3, STATE_CREATE = 4 };
    // What a step of the state machine reports to the board.
    enum Step { STEP_NONE = 0, STEP_ARRIVED = 1, STEP_CLEARED = 2 };
    enum DestroyType {
        DESTROY_MATCH = 0,
        DESTROY_BOMB = 1,
        DESTROY_LINE = 2,
        DESTROY_LIGHTNING = 3,
        DESTROY_SMALL_BOMB = 4
    };

    int id = 0;
    engine::ImagePtr img;
    RGBPtr rgb = std::make_shared<TRGB>();
    int Collect = 0;
    float collectA = 1.0f;
    // The cell holding the chip; the cell owns the chip, so this is only a link back. The chip
    // itself reads only the seat (the same cell).
    TTile* tile = nullptr;
    ChipSeat* seat = nullptr;
    // The swap in progress; the board's pair list owns it.
    TM3Pair* pair = nullptr;
    // How far the swap has glided the chip from its cell, in cells; the swap sets it.
    float glideX = 0, glideY = 0;
    float drawX = 0, drawY = 0;
    float vy = 0;
    int state = STATE_IDLE;
    float destrPer = 0;
    float scale = 1.0f;
    float alpha = 1.0f;
    ChipPtr changeChipTo;
    float changeA = 0;
    float landVY = 0;
    int nextLightDestroy = 0;
    int byloDestroy = 0;
    int destrTime = 0;
    int partTime = 0;
    int destroyType = DESTROY_MATCH;
    int ileRazyBylo = 0;
    int partTime2 = 0;
    float lastDestrPer = 0;
    float pwrP = 0, dPwrP = 0;
    int pTime = 0;

    ChipPtr Copy() const;
    void ChangeMe(const TChip& proto);
    void CreateMe();
    void Fall();
    void Land();
    void FlyOut();
    void drawChanging();
    // Draws the chip at its place; a picked chip wobbles with the board's pickPer.
    void draw(bool picked, float pickPer);
    void _GenerateStandardDestroy();
    void _GenerateBombDestroy();
    void _GenerateLightDestroy();
    void _GenerateLineDestroy();
    void GenerateDestroyParticles();
    Step _update_STATE_Falling();
    void _update_STATE_Land();
    Step _update_STATE_Destroy();
    Step _update_STATE_Create();
    void _updatePowerUp_BombAnim();
    void _updatePowerUp_LightAnim();
    // The pulse of a power-up chip, one frame on.
    void updatePulse();
    // True once a chip being destroyed reaches its moment: the board then lets the cell take the
    // hit (keepAfterHit) or clears the chip (beginClearing) before the state moves on.
    bool clearIsDue() const;
    void keepAfterHit();
    void beginClearing();
    // The state machine, one frame on.
    Step updateState();
    void CountPosition();
    void Destroy(int delay, int type);
    int CanMove() const;
    int isPowerUp() const { return id > 100; }
    int isFree() const { return pair == nullptr && state != STATE_DESTROY; }
    int isHappening() const { return state; }
    void ChangeTo(const ChipPtr& proto);

  private:
    void updatePowerUpPulse(int sparks);
};

// The kinds of "data/chips.txt" in file order, and their images (slot k - 1 for entry k).
inline constexpr int maxChipKinds = 25;
extern std::vector<ChipPtr> chipPrototypes;
extern std::array<engine::ImagePtr, maxChipKinds> chipImages;

// Reads "data/chips.txt" under gameDir into chipPrototypes and chipImages.
void LoadChips();
// The first prototype of that id, or nullptr.
ChipPtr GetChipPrototype(int id);
// A fresh copy of that prototype, or nullptr.
ChipPtr CopyChipById(int id);
