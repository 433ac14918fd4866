/*
 * Chips flying along a quadratic curve. newFlight fills in the path and timing and adds the flight
 * to flyingChips(). update() waits for the start time, moves p toward 1, eases it with a sine into
 * curve position, and spawns a pair of sparks at most every 50 ms. At p = 1 the flight removes
 * itself and, if it is counted, calls onArrival exactly once.
 */
#include "effects/flying_chip.h"

#include <algorithm>

#include "core/globals.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "engine/random.h"

namespace {

// A quadratic Bezier curve in expanded form. t = 0 gives p1, t = 1 gives p2, and t = 0.5 gives (p1
// + 2·control + p2) / 4.
float curve(float p1, float control, float p2, float t) {
    return (p2 - 2 * control + p1) * t * t + 2 * (control - p1) * t + p1;
}

FlyingChipPtr newFlight(const engine::ImagePtr& img, const TRGB& rgb, float x1, float y1, float x2, float y2,
                        float mx, float my, float pSpeed, int delay) {
    auto flight = std::make_shared<TFlyingChip>();
    flight->img = img;
    flight->rgb = rgb;
    flight->x1 = flight->x = x1;
    flight->y1 = flight->y = y1;
    flight->x2 = x2;
    flight->y2 = y2;
    flight->mx = mx;
    flight->my = my;
    flight->pSpeed = pSpeed;
    flight->time = engine::millisecs() + delay;
    flyingChips().append(flight);
    return flight;
}

} // namespace

engine::List<TFlyingChip>& flyingChips() {
    static engine::List<TFlyingChip> list;
    return list;
}

FlyingChipPtr CreateFlyingChip(const engine::ImagePtr& img, const TRGB& rgb, float x1, float y1, float x2,
                               float y2, float mx, float my, float pSpeed, int delay,
                               std::function<void()> onArrival) {
    auto flight = newFlight(img, rgb, x1, y1, x2, y2, mx, my, pSpeed, delay);
    flight->onArrival = std::move(onArrival);
    return flight;
}

FlyingChipPtr CreateFallingChip(const engine::ImagePtr& img, const TRGB& rgb, float x, float y, float endX,
                                float mx, float my, float pSpeed) {
    // A falling chip always ends at y = 800. endMe = 1 makes destroy() skip onArrival.
    auto flight = newFlight(img, rgb, x, y, endX, 800, mx, my, pSpeed, 0);
    flight->endMe = 1;
    return flight;
}

void TFlyingChip::update() {
    const int now = engine::millisecs();
    if (now < time) return;
    p = std::min(1.0f, p + pSpeed * frameDelta);
    // t = sin(90°·p) rises fast and slows at the end; for example, p = 0.5 gives t ≈ 0.707.
    const float t = static_cast<float>(engine::sinDeg(90.0 * p));
    // partTime starts at 0, so the first moving frame already makes sparks; after that they come
    // at most every 50 ms.
    if (now > partTime) generate();
    x = curve(x1, mx, x2, t);
    y = curve(y1, my, y2, t);
    // The final position is set before destroy, and p is clamped, so the flight ends exactly on
    // (x2, y2).
    if (p == 1.0f) destroy();
}

void TFlyingChip::generate() {
    partTime = engine::millisecs() + 50;
    const int d = engine::randInt(0, 1) == 1 ? 1 : -1;
    auto near = [](float v) { return v + static_cast<float>(engine::randInt(-5, 5)); };
    const float sx1 = near(x), sy1 = near(y), sx2 = near(x), sy2 = near(y), smx = near(x), smy = near(y);
    // The spark spins a full turn either way, plus 0 or 90 degrees more.
    const float endR = static_cast<float>(360 * d + 90 * engine::randInt(0, 1));
    CreateParticle(2, sx1, sy1, sx2, sy2, smx, smy, rgb, 1, 0, 0.5f, 1.0f, 0, endR, engine::BLEND_LIGHT, 0,
                   1000);
    if (engine::randInt(0, 1) == 1)
        CreateParticle(2, sx1, sy1, sx2, sy2, smx, smy, TRGB{255, 255, 255}, 1, 0, 0.5f, 1.0f, 0, endR,
                       engine::BLEND_LIGHT, 0, 1000);
}

void TFlyingChip::destroy() {
    // Held by this call so the callback may drop every other reference.
    auto self = shared_from_this();
    flyingChips().remove(self);
    if (endMe == 0 && onArrival) {
        // The callback is moved out and cleared before it is called, so a second destroy() cannot
        // call it again.
        auto arrive = std::move(onArrival);
        onArrival = nullptr;
        arrive();
    }
}

void TFlyingChip::draw() {
    engine::setScale(1, 1);
    engine::setRotation(360 * p);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setColor(255, 255, 255);
    engine::drawImage(img, x, y);
}

void UpdateFlyingChips() {
    flyingChips().forEach([](const FlyingChipPtr& flight) { flight->update(); });
}

void DrawFlyingChips() {
    flyingChips().forEach([](const FlyingChipPtr& flight) { flight->draw(); });
}
