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

// A chip on a board cell: a copy of one of the kinds read from "data/chips.txt". It carries
// its own small state machine (idle, falling, landing, being destroyed, being created), its
// vertical offset from its cell while it moves, its part in a swap and its drawing. Ids above
// 100 are power-up chips: 101 the bomb chip, 102 the lightning chip.
class TChip : public std::enable_shared_from_this<TChip> {
  public:
    enum State { STATE_IDLE = 0, STATE_FALLING = 1, STATE_LAND = 2, STATE_DESTROY = 3, STATE_CREATE = 4 };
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
    // The cell holding the chip; the cell owns the chip, so this is only a link back.
    TTile* tile = nullptr;
    // The swap in progress; the board's pair list owns it.
    TM3Pair* pair = nullptr;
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
    void draw();
    void _GenerateStandardDestroy();
    void _GenerateBombDestroy();
    void _GenerateLightDestroy();
    void _GenerateLineDestroy();
    void GenerateDestroyParticles();
    void _update_STATE_Falling();
    void _update_STATE_Land();
    void BombTile();
    void LightTile();
    void _update_STATE_Destroy();
    void _update_STATE_Create();
    void _updatePowerUp_BombAnim();
    void _updatePowerUp_LightAnim();
    void update();
    void CountPosition();
    void Destroy(int delay, int type);
    int CanMove() const;
    int isPowerUp() const { return id > 100; }
    int isFree() const { return pair == nullptr && state != STATE_DESTROY; }
    int isHappening() const { return state; }
    int CheckIfToCollect();
    void ChangeTo(const ChipPtr& proto);
    void KILL();

  private:
    void arrivalCheck();
    void updatePowerUpPulse(int sparks);
    bool isPicked() const;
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
