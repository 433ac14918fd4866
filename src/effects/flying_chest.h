#pragma once
#include <memory>

#include "engine/image.h"
#include "engine/list.h"

class TFlyingChest;
using FlyingChestPtr = std::shared_ptr<TFlyingChest>;

// The lid of an opened chest tumbling off the board: thrown up and sideways, then pulled down
// by gravity while it turns, until it has left the screen.
class TFlyingChest : public std::enable_shared_from_this<TFlyingChest> {
  public:
    engine::ImagePtr img;
    float rot = 0;
    float x = 0, y = 0;
    float vy = 0, vx = 0;

    void draw();
    void update();
    void destroy();
};

// A chest thrown from (x, y), drawn with the board's chest picture.
FlyingChestPtr CreateFlyingChest(const engine::ImagePtr& img, float x, float y);

engine::List<TFlyingChest>& flyingChests();
// update() then draw() of every flying chest.
void UpdateDrawFlyingChests();
