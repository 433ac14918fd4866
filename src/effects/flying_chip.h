#pragma once
#include <functional>
#include <memory>

#include "engine/image.h"
#include "engine/list.h"
#include "gui/records.h"

class TFlyingChip;
using FlyingChipPtr = std::shared_ptr<TFlyingChip>;

// A chip picture travelling along a quadratic curve, fast at first and slowing toward the end,
// turning once and trailing sparks in its colour: either to a collect counter, where its arrival
// is counted, or falling away off the screen uncounted. The board hands over the chip's picture
// and colour and, for a counted flight, what to do on arrival, so this needs no board types.
class TFlyingChip : public std::enable_shared_from_this<TFlyingChip> {
  public:
    engine::ImagePtr img;
    TRGB rgb{255, 255, 255};
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    float x = 0, y = 0;
    float p = 0, pSpeed = 0;
    int time = 0;
    int endMe = 0;
    int partTime = 0;
    // Called once when a counted flight arrives (the level's AddCollect of the chip).
    std::function<void()> onArrival;

    void draw();
    void generate();
    void update();
    void destroy();
};

// A counted flight from (x1, y1) through (mx, my) to (x2, y2), progress pSpeed per frame
// factor unit, starting after delay ms.
FlyingChipPtr CreateFlyingChip(const engine::ImagePtr& img, const TRGB& rgb, float x1, float y1, float x2,
                               float y2, float mx, float my, float pSpeed, int delay,
                               std::function<void()> onArrival);
// An uncounted fall from (x, y) through (mx, my) to (endX, 800), starting now.
FlyingChipPtr CreateFallingChip(const engine::ImagePtr& img, const TRGB& rgb, float x, float y, float endX,
                                float mx, float my, float pSpeed);

engine::List<TFlyingChip>& flyingChips();
void UpdateFlyingChips();
void DrawFlyingChips();
