/*
 * Particle bursts for chips. The helpers round the centre to whole pixels, pick random directions,
 * ends and spins, and every burst goes through CreateParticle with light blending into the default
 * list. The public functions each make one burst and keep no state, except spawnLightDestroy,
 * which throttles itself through a time value the caller owns.
 */
#include "effects/chip_bursts.h"

#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/maths.h"
#include "engine/random.h"

namespace {

const TRGB white{255, 255, 255};

struct Point {
    float x, y;
};

// Truncates toward zero: 3.7 becomes 3 and -3.7 becomes -3.
float whole(float v) {
    return static_cast<float>(static_cast<int>(v));
}

bool coin() {
    return engine::randInt(0, 1) == 1;
}

// Used as a particle's end rotation: up to one full turn either way.
float randomTurn() {
    return static_cast<float>(engine::randInt(-360, 360));
}

// The point at distance from c in direction degrees, on whole pixels.
Point toward(Point c, float distance, float degrees) {
    // For example, c = (100, 100), distance 24 and 0 degrees give (124, 100).
    return {whole(static_cast<float>(c.x + distance * engine::cosDeg(degrees))),
            whole(static_cast<float>(c.y + distance * engine::sinDeg(degrees)))};
}

// A straight flight from c out to distance in a random direction, control point halfway.
void straightOut(Point c, float distance, int kind, const TRGB& rgb, float startS, float endS, int delay,
                 int life) {
    const Point end = toward(c, distance, static_cast<float>(engine::randInt(0, 360)));
    CreateParticle(kind, c.x, c.y, end.x, end.y, (c.x + end.x) / 2, (c.y + end.y) / 2, rgb, 1, 0, startS,
                   endS, 0, randomTurn(), engine::BLEND_LIGHT, delay, life);
}

// A spark whose start, end and control point each lie within spread pixels of c.
void scattered(Point c, int spread, int kind, const TRGB& rgb, float startS, float endS, int maxDelay = 500) {
    // Each of the six coordinates gets its own offset from -spread to spread, so start, end and
    // bend are independent.
    auto near = [&](float v) { return v + static_cast<float>(engine::randInt(-spread, spread)); };
    const float x1 = near(c.x), y1 = near(c.y), x2 = near(c.x), y2 = near(c.y), mx = near(c.x),
                my = near(c.y);
    const int delay = engine::randInt(0, maxDelay);
    // Each spark lives between 240 and 500 ms after its own random delay.
    const int life = engine::randInt(240, 500);
    CreateParticle(kind, x1, y1, x2, y2, mx, my, rgb, 1, 0, startS, endS, 0, randomTurn(),
                   engine::BLEND_LIGHT, delay, life);
}

Point wholePoint(float x, float y) {
    return {whole(x), whole(y)};
}

} // namespace

void spawnStandardDestroy(float x, float y) {
    const Point c = wholePoint(x, y);
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(engine::randInt(0, 360));
        const Point end = toward(c, 24, angle);
        // The control point sits 45 degrees behind the end at the same distance, so the spark
        // flies on a curve instead of a straight line.
        const Point control = toward(c, 24, angle - 45);
        const int kind = coin() ? 2 : 1;
        const float v = static_cast<float>(engine::randInt(200, 250));
        // Red (v, 0, 0) or yellow (v, v, 0), with v from 200 to 250.
        const TRGB rgb = coin() ? TRGB{v, 0, 0} : TRGB{v, v, 0};
        const float endR = randomTurn();
        CreateParticle(kind, c.x, c.y, end.x, end.y, control.x, control.y, rgb, 1, 0, 1, 1.5f, 0, endR,
                       engine::BLEND_LIGHT, engine::randInt(0, 100), 250);
        // About one in three sparks gets a white twin on the same path, with the same spin, size
        // and life, so they overlap.
        if (engine::randInt(0, 2) == 0)
            CreateParticle(1, c.x, c.y, end.x, end.y, control.x, control.y, white, 1, 0, 1, 1.5f, 0, endR,
                           engine::BLEND_LIGHT, engine::randInt(0, 100), 250);
    }
}

void spawnBombDestroy(float x, float y) {
    const float v = static_cast<float>(engine::randInt(150, 255));
    const TRGB rgb = coin() ? TRGB{v, 0, v} : TRGB{0, v, v};
    // The spark starts up to half a second late and lives 500 ms.
    straightOut(wholePoint(x, y), 32, 9, rgb, 2, 3, engine::randInt(0, 500), 500);
}

bool spawnLightDestroy(float x, float y, int& nextTime) {
    const int now = engine::millisecs();
    // nextTime belongs to the caller's chip. For example, at now = 1000 with nextTime 1030 nothing
    // is made; at 1030 one spark is made and nextTime becomes 1080.
    if (now < nextTime) return false;
    nextTime = now + 50;
    const TRGB rgb = coin() ? TRGB{250, 0, 0} : TRGB{250, 120, 0};
    straightOut(wholePoint(x, y), 16, 9, rgb, 2, 3, 0, 500);
    return true;
}

void spawnLineDestroy(float x, float y) {
    const Point c = wholePoint(x, y);
    for (int i = 0; i < 10; ++i) {
        // The end stays on the chip's row and the control point is halfway, so the path is a
        // straight horizontal line.
        const float endX = c.x + static_cast<float>(engine::randInt(-24, 24));
        const float v = static_cast<float>(engine::randInt(200, 250));
        const int delay = engine::randInt(0, 300);
        CreateParticle(1, c.x, c.y, endX, c.y, (c.x + endX) / 2, c.y, TRGB{v, 0, v}, 1, 0, 1, 1, 0, 360,
                       engine::BLEND_LIGHT, delay, 400);
        // About one in four sparks gets a white twin with its own delay, so the twin may trail
        // behind.
        if (engine::randInt(0, 3) == 0)
            CreateParticle(1, c.x, c.y, endX, c.y, (c.x + endX) / 2, c.y, white, 1, 0, 1, 1, 0, 360,
                           engine::BLEND_LIGHT, engine::randInt(0, 300), 400);
    }
}

void spawnBombPulse(float x, float y) {
    for (int i = 0; i < 4; ++i)
        scattered({x, y}, 12, 4, TRGB{250, 0, 255}, 2, 3);
}

void spawnLightPulse(float x, float y) {
    for (int i = 0; i < 2; ++i)
        scattered({x, y}, 5, 4, coin() ? TRGB{250, 0, 0} : TRGB{250, 120, 30}, 0.5f, 1);
}

void spawnLinePreview(float x, float y) {
    // maxDelay 0 makes the preview spark appear at once.
    scattered({x, y}, 24, 1, TRGB{250, 0, 255}, 0.5f, 1, 0);
}

void spawnChipTypePreview(float x, float y) {
    for (int i = 0; i < 4; ++i)
        scattered({x, y}, 24, 1, TRGB{220, 120, 255}, 0.5f, 1, 0);
}
