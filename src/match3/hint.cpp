/*
 * Places and animates the two arrows of a swap hint. CountDir picks one of the four rows of the
 * layout table. CountPositions copies that row's rotations and swings and adds its offsets to each
 * cell's drawing place. Each frame, draw eases the swing phase p back and forth between 0 and 1
 * and the alpha a toward da before drawing both arrows.
 */
#include "match3/hint.h"

#include "core/easing.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "match3/tile.h"

namespace {

// Per direction: arrow rotations, the swing of each arrow and the sideways offset of each rest
// position from its cell centre.
struct ArrowLayout {
    int rot1, rot2;
    int vx1, vy1, vx2, vy2;
    int ox1, oy1, ox2, oy2;
};

// Row k serves direction k of CountDir. For example, in row 0 (tile2 left of tile1) the first
// arrow swings 24 pixels left and the second 24 right, so they swing toward each other's cells.
constexpr ArrowLayout layouts[4] = {
    {-180, 0, -24, 0, 24, 0, 0, -12, 0, 12},
    {-90, 90, 0, -24, 0, 24, 12, 0, -12, 0},
    {0, -180, 24, 0, -24, 0, 0, 12, 0, -12},
    {90, -90, 0, 24, 0, -24, -12, 0, 12, 0},
};

} // namespace

int THint::CountDir() const {
    if (tile2->c < tile1->c) return 0;
    if (tile2->r < tile1->r) return 1;
    if (tile2->c > tile1->c) return 2;
    return 3;
}

void THint::CountPositions() {
    const ArrowLayout& l = layouts[CountDir()];
    rot1 = l.rot1;
    rot2 = l.rot2;
    vx1 = l.vx1;
    vy1 = l.vy1;
    vx2 = l.vx2;
    vy2 = l.vy2;
    posX1 = tile1->drawX + l.ox1;
    posY1 = tile1->drawY + l.oy1;
    posX2 = tile2->drawX + l.ox2;
    posY2 = tile2->drawY + l.oy2;
}

void THint::update() {
    easeToward(p, dp, 0.05f);
    // When p reaches its target, the target flips between 0 and 1, so the swing runs to and fro
    // for as long as the hint is drawn.
    if (p == dp) dp = dp == 0 ? 1.0f : 0.0f;
    easeToward(a, da, 0.05f);
}

void THint::draw() {
    update();
    engine::setColor(255, 255, 255);
    engine::setScale(1, 1);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setAlpha(a);
    const double s = engine::sinDeg(p * 90.0);
    engine::setRotation(rot1);
    engine::drawImage(arrow, posX1 + vx1 * s, posY1 + vy1 * s);
    engine::setRotation(rot2);
    engine::drawImage(arrow, posX2 + vx2 * s, posY2 + vy2 * s);
    engine::setRotation(0);
}
