/*
 * Cell appear and vanish animations. createFantom registers a TFantom both with its cell through
 * setFantom and in the shared fantoms() list. UpdateFantoms copies the cell's position and moves
 * per toward 1 after the start delay, then calls Destroy at the end. DrawFantoms and
 * DrawFantomBorders set the drawing state and draw the cell's layers. The cell is held only
 * weakly, so an animation whose cell is gone removes itself on its next update.
 */
#include "effects/fantom.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"

namespace {

FantomPtr createFantom(const std::shared_ptr<TFantomCell>& tile, int delay, int typ) {
    auto fantom = std::make_shared<TFantom>();
    fantom->tile = tile;
    fantom->typ = typ;
    fantom->time = engine::millisecs() + delay;
    // A vanish starts at full size and opacity; an appear starts from the zero defaults.
    if (typ == TFantom::VANISH) fantom->scale = fantom->alpha = 1;
    if (tile) {
        // The position is copied at once, so a draw before the first update already lands on the
        // cell.
        tile->fantomPosition(fantom->x, fantom->y);
        tile->setFantom(fantom);
    }
    fantoms().append(fantom);
    return fantom;
}

} // namespace

engine::List<TFantom>& fantoms() {
    static engine::List<TFantom> list;
    return list;
}

FantomPtr CreateFantomAppear(const std::shared_ptr<TFantomCell>& tile, int delay) {
    return createFantom(tile, delay, TFantom::APPEAR);
}

FantomPtr CreateFantomVanish(const std::shared_ptr<TFantomCell>& tile, int delay) {
    return createFantom(tile, delay, TFantom::VANISH);
}

bool TFantom::waiting() const {
    return engine::millisecs() < time;
}

// Copies the cell's drawing position; false when the cell is gone.
bool TFantom::followCell() {
    auto cell = tile.lock();
    if (!cell) return false;
    cell->fantomPosition(x, y);
    return true;
}

void TFantom::_update_STATE_Begin() {
    if (waiting()) return;
    // 0.05 per frame unit finishes in 20 units. The sine ease makes the growth fast at first and
    // slow at the end.
    per = std::min(1.0f, per + 0.05f * frameDelta);
    scale = alpha = engine::sinDegf(90 * per);
    rotation = 360 * engine::sinDegf(90 * per);
    if (per == 1.0f) Destroy();
}

void TFantom::_update_STATE_END() {
    if (waiting()) return;
    // 0.02 per frame unit: the vanish takes 50 units, shrinking and fading out while it spins.
    per = std::min(1.0f, per + 0.02f * frameDelta);
    scale = alpha = 1 - engine::sinDegf(90 * per);
    rotation = 1 - 360 * engine::sinDegf(90 * per);
    if (per == 1.0f) Destroy();
}

void TFantom::update() {
    // A cell dropped with its level takes its animation with it.
    if (!followCell()) {
        // per is marked finished before removal, so anyone still holding the pointer sees it as
        // done.
        per = 1.0f;
        fantoms().remove(shared_from_this());
        return;
    }
    if (typ == APPEAR)
        _update_STATE_Begin();
    else
        _update_STATE_END();
}

void TFantom::Destroy() {
    if (typ == APPEAR)
        if (auto cell = tile.lock()) cell->setFantom(nullptr);
    fantoms().remove(shared_from_this());
}

void TFantom::applyState() const {
    engine::setScale(scale, scale);
    engine::setAlpha(alpha);
    engine::setRotation(rotation);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setColor(255, 255, 255);
}

void TFantom::drawBorder() {
    // A waiting vanish still sets its state, at full scale and alpha, so the cell keeps showing
    // until the vanish starts.
    if (typ == APPEAR && waiting()) return;
    applyState();
}

void TFantom::draw() {
    if (typ == APPEAR && waiting()) return;
    auto cell = tile.lock();
    if (!cell) return;
    applyState();
    // The layers are drawn bottom-up at the animation's position, all with the same scale, alpha
    // and rotation.
    for (const auto& layer : cell->fantomLayers())
        engine::drawImage(layer, x, y);
}

void UpdateFantoms() {
    fantoms().forEach([](const FantomPtr& fantom) { fantom->update(); });
}

void DrawFantoms() {
    fantoms().forEach([](const FantomPtr& fantom) { fantom->draw(); });
}

void DrawFantomBorders() {
    fantoms().forEach([](const FantomPtr& fantom) { fantom->drawBorder(); });
}

bool AllFantomsFinished() {
    bool finished = true;
    // Starts true, so an empty list counts as finished.
    fantoms().forEach([&](const FantomPtr& fantom) { finished = finished && fantom->per == 1.0f; });
    return finished;
}
