/*
 * Flying chest lids. CreateFlyingChest throws a chest upward with a random sideways speed into the
 * shared flyingChests() list. Each frame, UpdateDrawFlyingChests moves it by its velocity times
 * frameDelta, pulls it down, turns it and draws it, and the chest removes itself once it falls
 * below y = 800.
 */
#include "effects/flying_chest.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/draw.h"
#include "engine/random.h"

engine::List<TFlyingChest>& flyingChests() {
    static engine::List<TFlyingChest> list;
    return list;
}

FlyingChestPtr CreateFlyingChest(const engine::ImagePtr& img, float x, float y) {
    auto chest = std::make_shared<TFlyingChest>();
    chest->img = img;
    chest->x = x;
    chest->y = y;
    chest->vy = -5;
    // Sideways speed from 1 to 2, to the left or right by coin flip.
    chest->vx = static_cast<float>(engine::randFloat(1, 2));
    if (engine::randInt(0, 1) == 1) chest->vx = -chest->vx;
    flyingChests().append(chest);
    return chest;
}

void TFlyingChest::update() {
    x += vx * frameDelta;
    y += vy * frameDelta;
    // Gravity of 0.2 per frame unit, capped at a falling speed of 5. From -5 the chest rises for
    // about 25 units before falling.
    vy = std::min(5.0f, vy + 0.2f * frameDelta);
    rot += frameDelta;
    if (y > 800) destroy();
}

void TFlyingChest::draw() {
    engine::setRotation(rot);
    engine::setScale(1, 1);
    engine::setAlpha(1);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setColor(255, 255, 255);
    engine::drawImage(img, x, y);
}

void TFlyingChest::destroy() {
    flyingChests().remove(shared_from_this());
}

void UpdateDrawFlyingChests() {
    flyingChests().forEach([](const FlyingChestPtr& chest) {
        chest->update();
        chest->draw();
    });
}
