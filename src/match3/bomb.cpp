/*
 * Flies bombs onto the board along quadratic curves and sets off their blast on landing.
 * CreateChipBomb and CreateTileBomb fill in start, control and end points and append to bombList;
 * UpdateDrawBombs moves every bomb and then draws every bomb, once per frame. A bomb waits until
 * its time, advances per from 0 to 1 along the curve, and at 1 calls Destroy, which triggers the
 * blast through the level and removes the bomb from bombList. Chip bombs aim at a chip no other
 * bomb targets, while board bombs aim at a given cell.
 */
#include "match3/bomb.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "engine/random.h"
#include "match3/board_effects.h"
#include "match3/level.h"

engine::List<TBomb> bombList;
engine::ImagePtr explosiveImage;

namespace {

// Screen position board bombs start from.
constexpr float boardBombStartX = 880, boardBombStartY = 700;
// Milliseconds between trail effects of a board bomb.
constexpr int trailInterval = 100;

// Moves a flight's progress on by a step, not past 1. Float steps such as 0.01 add up to just
// under 1 after their count of frames; the last bit is taken as arrival so the flight keeps its length.
float advance(float per, float step) {
    const float next = per + step;
    return next > 1 - 1e-4f ? 1.0f : next;
}

} // namespace

void TBomb::draw() {
    // Only chip bombs past their launch time are drawn here; board bombs draw nothing of their
    // own.
    if (engine::millisecs() < time || dChip == nullptr) return;
    engine::setColor(255, 255, 255);
    engine::setRotation(rot);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setScale(1, 1);
    engine::setAlpha(alpha);
    engine::drawImage(explosiveImage, x, y);
    engine::setRotation(0);
}

void TBomb::moveAlongCurve() {
    // Quadratic Bézier with control point (mx, my): per 0 gives (x1, y1), per 1 gives (x2, y2),
    // and per 0.5 gives a quarter of x1 plus half of mx plus a quarter of x2.
    x = x1 + 2 * per * (mx - x1) + per * per * (x1 - 2 * mx + x2);
    y = y1 + 2 * per * (my - y1) + per * per * (y1 - 2 * my + y2);
}

void TBomb::_updateChipBomb() {
    // Scaled by frameDelta, a chip bomb lands in 40 frames at frameDelta 1, while a board bomb
    // steps a fixed 0.01 and always takes 100 frames.
    per = advance(per, 0.025f * frameDelta);
    alpha = std::min(alpha + 0.1f * frameDelta, 1.0f);
    rot = 0;
    moveAlongCurve();
    if (per >= 1) Destroy();
}

void TBomb::_updateTileBomb() {
    per = advance(per, 0.01f);
    alpha = std::min(alpha + 0.1f, 1.0f);
    // sin(90 * per) rises fast and flattens, so the spin is quick at first and slows to reach 360
    // degrees on arrival.
    rot = 360 * engine::sinDegf(90 * per);
    moveAlongCurve();
    generateSpecParticles();
    if (per >= 1) Destroy();
}

void TBomb::update() {
    if (engine::millisecs() < time) return;
    if (dChip)
        _updateChipBomb();
    else
        _updateTileBomb();
}

void TBomb::generateSpecParticles() {
    if (engine::millisecs() < partTIme) return;
    partTIme = engine::millisecs() + trailInterval;
    if (boardEffects().bombTrail) boardEffects().bombTrail(x, y);
    lastX = x;
    lastY = y;
}

void TBomb::Destroy() {
    if (dChip) {
        // The target may have fallen since launch: the blast follows it to its cell now. A chip
        // already gone from the board leaves its link on the cell it last sat on.
        if (dChip->tile && dChip->tile->level) dChip->tile->level->BombMeSmall(*dChip->tile);
    } else if (tile && tile->level && tile->level->boardBombLanded) {
        tile->level->boardBombLanded(*tile);
    }
    bombList.remove(shared_from_this());
    playBoardSound("bomb");
}

bool TBomb::GetRandomChip(const TLevel& level) {
    auto chips = level.GetAllChipsList();
    // Chips already targeted by a bomb are dropped; once none are left, further bombs find no
    // target and CreateChipBomb discards them.
    std::erase_if(chips, [](const ChipPtr& chip) { return isChipAtBomb(*chip) != 0; });
    if (chips.empty()) return false;
    dChip = chips[static_cast<size_t>(engine::randInt(0, static_cast<int>(chips.size()) - 1))];
    return true;
}

int TBomb::isChipAtBomb(const TChip& chip) {
    int found = 0;
    bombList.forEach([&](const BombPtr& bomb) {
        if (bomb->dChip.get() == &chip) found = 1;
    });
    return found;
}

void CreateChipBomb(const TLevel& level, int delay) {
    auto bomb = std::make_shared<TBomb>();
    if (!bomb->GetRandomChip(level)) return;
    bomb->time = engine::millisecs() + delay;
    // The end point is the target's cell at launch, while the blast in Destroy uses the chip's
    // cell at landing.
    bomb->x2 = static_cast<float>(bomb->dChip->tile->drawX);
    bomb->y2 = static_cast<float>(bomb->dChip->tile->drawY);
    // The start is 1024 right and 768 down from the target, with the control point halfway, so the
    // path is straight: a target at (300, 200) starts at (1324, 968) with its control point at
    // (812, 584).
    bomb->x1 = bomb->x2 + 1024;
    bomb->y1 = bomb->y2 + 768;
    bomb->x = bomb->x1;
    bomb->y = bomb->y1;
    bomb->iMustGo = 1;
    bomb->mx = (bomb->x1 + bomb->x2) / 2;
    bomb->my = (bomb->y1 + bomb->y2) / 2;
    bombList.append(bomb);
}

void CreateTileBomb(TTile* tile) {
    if (!tile) return;
    auto bomb = std::make_shared<TBomb>();
    bomb->tile = tile;
    bomb->time = engine::millisecs();
    bomb->x1 = bomb->x = boardBombStartX;
    bomb->y1 = bomb->y = boardBombStartY;
    bomb->x2 = static_cast<float>(tile->drawX);
    bomb->y2 = static_cast<float>(tile->drawY);
    // The control point sits at the top (my 0), swung 100 to 500 px left of the start for targets
    // on the left half and right otherwise, and held to 0..1024; a swing of 300 toward a target at
    // x 400 gives mx 580.
    const float swing = static_cast<float>(engine::randInt(100, 500));
    bomb->mx = bomb->x2 <= 512 ? std::max(boardBombStartX - swing, 0.0f)
                               : std::min(boardBombStartX + swing, 1024.0f);
    bomb->my = 0;
    bombList.append(bomb);
}

void UpdateDrawBombs() {
    bombList.forEach([](const BombPtr& bomb) { bomb->update(); });
    bombList.forEach([](const BombPtr& bomb) { bomb->draw(); });
}
