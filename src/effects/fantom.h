#pragma once
#include <array>
#include <memory>

#include "engine/image.h"
#include "engine/list.h"

class TFantom;
using FantomPtr = std::shared_ptr<TFantom>;

// What a cell animation needs of its board cell. The board's cell implements it, so the
// animation can follow, draw and release the cell without knowing the board's types.
class TFantomCell {
  public:
    virtual ~TFantomCell() = default;
    // The cell's drawing position.
    virtual void fantomPosition(float& x, float& y) const = 0;
    // The cell's pictures from the bottom up: the cell by its id, its chip, its chain by
    // strength, its chest; null where the cell has none.
    virtual std::array<engine::ImagePtr, 4> fantomLayers() const = 0;
    // The animation now drawing the cell (null: the cell draws itself again).
    virtual void setFantom(const FantomPtr& fantom) = 0;
};

// The ghost of one board cell: the appear animation (the cell spins once while growing in) or
// the vanish animation (it spins away while shrinking) of the cell with everything on it.
class TFantom : public std::enable_shared_from_this<TFantom> {
  public:
    enum Type { APPEAR = 0, VANISH = 1 };

    std::weak_ptr<TFantomCell> tile;
    int time = 0;
    float per = 0;
    float scale = 0, alpha = 0, rotation = 0;
    float x = 0, y = 0;
    int typ = APPEAR;

    // Sets the animation's drawing state for the caller's cell border.
    void drawBorder();
    void draw();
    void _update_STATE_Begin();
    void _update_STATE_END();
    void update();
    void Destroy();

  private:
    bool waiting() const;
    bool followCell();
    void applyState() const;
};

FantomPtr CreateFantomAppear(const std::shared_ptr<TFantomCell>& tile, int delay);
FantomPtr CreateFantomVanish(const std::shared_ptr<TFantomCell>& tile, int delay);

engine::List<TFantom>& fantoms();
void UpdateFantoms();
void DrawFantoms();
void DrawFantomBorders();
// True when every cell animation has reached its end (also for none).
bool AllFantomsFinished();
