#pragma once
#include <array>
#include <memory>

#include "effects/fantom.h"
#include "engine/image.h"
#include "match3/chip.h"

class TLevel;
class TTile;

using TilePtr = std::shared_ptr<TTile>;

// One cell of a level's grid. id 0 is no cell (a hole or outside the field), 1 a plain cell,
// 2 a gold cell the player must clear. A cell may hold a chip, a chain of strength 1 or 2 and
// a chest; it also keeps its shine and the timers of hits that reach it later. A cell knows
// nothing of its neighbours: what reaches across cells is the level's (falling, refill, the
// small bomb) or the board's (lines, chests opening). While an appear or
// vanish animation holds the cell (_fantom), the animation draws it instead of the cell itself.
class TTile : public TFantomCell, public ChipSeat {
  public:
    enum Kind { KIND_NONE = 0, KIND_PLAIN = 1, KIND_GOLD = 2 };

    // The owning level (it owns the cell, so this is only a link back).
    TLevel* level = nullptr;
    // Appear/vanish animation that draws the cell while it is set.
    std::shared_ptr<TFantom> _fantom;
    int id = KIND_NONE;
    // drawX, drawY, chip, chain and chest are the seat's (ChipSeat).
    int r = 0, c = 0;
    int isCreator = 0;
    int blaskTime = 0;
    float blaskP = 0, dBlaskP = 0;
    int TileDestroying = 0;
    float destrP = 0;
    int bombTime = 0, bombingSpec = 0;
    int lightTime = 0, lightningSpec = 0;
    int lineTime = 0;
    int myPartTime = 0;

    void PutChip(const ChipPtr& newChip);
    // The chip on the cell; a picked chip wobbles with the board's pickPer.
    void _drawChip(bool picked, float pickPer);
    void _drawBorder();
    void _drawBasic();
    void _drawBlask();
    void _drawOver(bool hovered);
    void _drawChests();
    void _drawChains();
    void _drawDestroying();
    // The cell, lit up while the pointer is over it (hovered).
    void draw(bool hovered);
    int _updateOver();
    void _updateBlask();
    void _updateBomb();
    void _updateLightning();
    void _updateLine();
    int update();
    // A chain on the cell takes a hit: it breaks a link, with its particles and sound.
    int DestroyChain();
    void BombMe(int delay, int spec);
    void LightMe(int delay, int spec);
    void LineMe(int delay);
    // The sparks that preview the row power-up over this cell (one at most every 25 ms) and the
    // chip-kind power-up over its chip (four at most every 50 ms).
    void GeneratePowerUp_Line();
    void GeneratePowerUp_DeleteChipType();
    int isFree() const { return chip == nullptr && id != KIND_NONE; }
    int isHappening() const { return chip ? chip->isHappening() : 0; }
    // The player may pick the chip on this cell and swap it: there is one, and neither a chain
    // nor a chest holds it.
    int holdsMovableChip() const { return chip != nullptr && chain == 0 && chest == 0; }

    void fantomPosition(float& x, float& y) const override;
    std::array<engine::ImagePtr, 4> fantomLayers() const override;
    void setFantom(const FantomPtr& fantom) override;

  private:
    void destroyChipWhenDue(int& time, int type);
    // True at most once per interval ms; paces the preview sparks.
    bool previewDue(int interval);
};

// A new cell of that kind.
TilePtr CreateTile(int id);

// The board images shared by every cell; loaded once by loadTileImages.
extern std::array<engine::ImagePtr, 2> tileImages;
extern engine::ImagePtr tileFrameImage;
extern std::array<engine::ImagePtr, 2> chainImages;
extern engine::ImagePtr chestImage;

void loadTileImages();
