// The tiles of the pairs puzzle and the swap that carries two of them across the board.
#include <algorithm>
#include <utility>

#include "audio/global_snd.h"
#include "core/globals.h"
#include "effects/particle_spawns.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "puzzles/mini_puzzle.h"

namespace {

constexpr int sparklesPerTile = 50;
// Grey of a loose tile and of the unsolved picture under the tiles.
constexpr int looseGrey = 150;
// A flight lasts 40 frames.
constexpr float flightStep = 0.025f;
constexpr float landingSlack = 1e-4f;

// A point of the quadratic curve from a through m to b at t.
float curvePoint(float a, float m, float b, float t) {
    return (b - 2 * m + a) * t * t + 2 * (m - a) * t + a;
}

// How high the flying tiles are lifted: up over the first fifth of the flight, down over the last.
float lift(float per) {
    if (per < 0.2f) return per / 0.2f;
    if (per <= 0.8f) return 1.0f;
    return (per - 0.8f) / 0.2f;
}

} // namespace

bool TMiniPuzel::update() {
    if (state == 1) return false;
    if (r == corectR && c == corectC) {
        Put();
        return false;
    }
    return isOver();
}

bool TMiniPuzel::isOver() const {
    const float size = TMiniPuzzle::tileSize;
    return mouse.inRect(x, y, size, size) != 0;
}

void TMiniPuzel::Put() {
    state = 1;
    for (int i = 0; i < sparklesPerTile; ++i)
        CreatePairSparkle(x + static_cast<float>(engine::randInt(0, TMiniPuzzle::tileSize)),
                          y + static_cast<float>(engine::randInt(0, TMiniPuzzle::tileSize)));
    if (sound) sound->playMySound("puzzle-ok");
}

void TMiniPuzel::draw(bool selected, bool hovered, const engine::ImagePtr& selectionFrame) const {
    if (!pair.expired()) return;
    engine::setPlainDrawing();
    if (state == 1)
        engine::setColor(255, 255, 255);
    else
        engine::setColor(looseGrey, looseGrey, looseGrey);
    drawPicture(x, y);
    engine::setColor(255, 255, 255);
    if (selected) {
        engine::setAlpha(0.5);
        engine::drawImage(selectionFrame, x, y);
    }
    if (hovered) {
        engine::setBlend(engine::BLEND_LIGHT);
        engine::setAlpha(0.25);
        drawPicture(x, y);
    }
    engine::setPlainDrawing();
}

void TMiniPuzel::drawPicture(float atX, float atY) const {
    constexpr int size = TMiniPuzzle::tileSize;
    engine::drawSubImageRect(image, atX, atY, size, size, corectC * size, corectR * size, size, size);
}

TMPair::TMPair(TMiniPuzzle& owner, MiniPuzelPtr first, MiniPuzelPtr second)
    : p1(std::move(first)), p2(std::move(second)), puzzle(owner) {
    x1 = p1->x;
    y1 = p1->y;
    x2 = p2->x;
    y2 = p2->y;
    mx1 = x1;
    my1 = y2;
    mx2 = x2;
    my2 = y1;
    CountPositions();
}

void TMPair::update() {
    per = std::min(per + flightStep * frameDelta, 1.0f);
    // Forty steps of 0.025 in floating point fall short of 1 by a rounding error; the flight
    // still ends on its fortieth frame.
    if (per > 1 - landingSlack) per = 1;
    CountPositions();
    if (per >= 1) Destroy();
}

void TMPair::CountPositions() {
    xa = curvePoint(x1, mx1, x2, per);
    ya = curvePoint(y1, my1, y2, per);
    xb = curvePoint(x2, mx2, x1, per);
    yb = curvePoint(y2, my2, y1, per);
}

void TMPair::Destroy() {
    std::swap(puzzle.puzzles[static_cast<size_t>(p1->r)][static_cast<size_t>(p1->c)],
              puzzle.puzzles[static_cast<size_t>(p2->r)][static_cast<size_t>(p2->c)]);
    p1->pair.reset();
    p2->pair.reset();
    puzzle.pair = nullptr;
    puzzle.CountPositions();
}

void TMPair::draw() const {
    const float h = lift(per);
    engine::setPlainDrawing();
    engine::setColor(0, 0, 0);
    engine::setAlpha(0.5 * h);
    p1->drawPicture(xa + 4 * h, ya + 4 * h);
    p2->drawPicture(xb + 4 * h, yb + 4 * h);
    engine::setPlainDrawing();
    p1->drawPicture(xa, ya);
    p2->drawPicture(xb, yb);
}
