/*
 * Spawns the particle bursts of board events: bomb and lightning blasts, a big bomb's flashes, a
 * power-up flash and a bomb's trail. Each spawner calls CreateParticle directly or through one of
 * two helpers. flash makes stationary particles of kind 3, and swellingSpark makes moving
 * particles of kind 9. Nothing is kept here after spawning.
 */
#include "effects/board_bursts.h"

#include "effects/particle.h"
#include "engine/maths.h"
#include "engine/random.h"

namespace {

const TRGB white{255, 255, 255};
const TRGB flameRing{250, 100, 50};
constexpr int sparkCount = 128;

// A ring or flash of kind 3 that stays on the spot, fading out while it scales.
void flash(float x, float y, const TRGB& rgb, float startS, float endS, int life) {
    CreateParticle(3, x, y, x, y, x, y, rgb, 1, 0, startS, endS, 0, 0, engine::BLEND_LIGHT, 0, life);
}

// A spark that swells in and out on its way: alpha 0 up to 1 at mid-life and back to 0.
void swellingSpark(float x, float y, float x2, float y2, const TRGB& rgb, float startS, float endS, int delay,
                   int life) {
    const float endR = static_cast<float>(engine::randInt(-360, 360));
    auto spark = CreateParticle(9, x, y, x2, y2, x, y, rgb, 0, 0, startS, endS, 0, endR, engine::BLEND_LIGHT,
                                delay, life);
    // The particle is only touched when CreateParticle returned one.
    if (spark) spark->deadAlpha = 1.0f;
}

void flameRings(float x, float y) {
    flash(x, y, flameRing, 0.2f, 1.0f, 1000);
    flash(x, y, flameRing, 0.1f, 2.0f, 2000);
}

} // namespace

void spawnBombBlast(float x, float y) {
    flameRings(x, y);
    for (int i = 0; i < sparkCount; ++i) {
        // Each of the 128 sparks heads for a point 120 to 170 away at a random angle in degrees.
        // It is coloured red plus blue or green plus blue, at one random strength from 200 to 250.
        const double distance = engine::randInt(120, 170);
        const double angle = engine::randInt(0, 360);
        const float v = static_cast<float>(engine::randInt(200, 250));
        const TRGB rgb = engine::randInt(0, 1) == 1 ? TRGB{v, 0, v} : TRGB{0, v, v};
        swellingSpark(x, y, static_cast<float>(x + distance * engine::cosDeg(angle)),
                      static_cast<float>(y + distance * engine::sinDeg(angle)), rgb, 0.2f, 2.0f,
                      engine::randInt(0, 100), 1200);
    }
}

void spawnLightningBlast(float x, float y) {
    static constexpr int axes[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    flameRings(x, y);
    for (int i = 0; i < sparkCount; ++i) {
        // Sparks travel only along the four axes, which gives the strike its cross shape.
        const auto& axis = axes[engine::randInt(0, 3)];
        const float distance = static_cast<float>(engine::randInt(120, 170));
        const int v = engine::randInt(200, 250);
        // The second colour divides v as whole numbers: v = 210 gives 210, 105, 70.
        const TRGB rgb = engine::randInt(0, 1) == 1 ? TRGB{static_cast<float>(v), static_cast<float>(v), 0}
                                                    : TRGB{static_cast<float>(v), static_cast<float>(v / 2),
                                                           static_cast<float>(v / 3)};
        const int delay = engine::randInt(0, 250);
        // Some sparks get no positive life and leave unseen, which thins the strike irregularly.
        const int life = engine::randInt(-500, 500);
        swellingSpark(x, y, x + axis[0] * distance, y + axis[1] * distance, rgb, 0.5f, 1.5f, delay, life);
    }
}

void spawnBigBombBlast(float x, float y) {
    const TRGB pale{250, 255, 255};
    // Four stacked flashes, each ending larger and living longer than the one before.
    flash(x, y, white, 0.2f, 2.0f, 1000);
    flash(x, y, pale, 0.2f, 3.0f, 1500);
    flash(x, y, pale, 0.5f, 4.0f, 2000);
    flash(x, y, pale, 0.25f, 5.0f, 2500);
}

void spawnPowerUpFlash(float x, float y) {
    // Both flashes start large and shrink to nothing over the same life.
    flash(x, y, white, 2.0f, 0.0f, 500);
    flash(x, y, white, 1.0f, 0.0f, 500);
}

void spawnBombTrail(float x, float y) {
    static const TRGB fire[3] = {{255, 230, 0}, {255, 140, 0}, {255, 30, 0}};
    for (int i = 0; i < 9; ++i) {
        // Each of the nine particles gets its own three points and colour, with every coordinate
        // within 10 of the bomb.
        auto near = [](float v) { return v + static_cast<float>(engine::randInt(-10, 10)); };
        const float x1 = near(x), y1 = near(y), x2 = near(x), y2 = near(y), mx = near(x), my = near(y);
        const TRGB& rgb = fire[engine::randInt(0, 2)];
        const float endR = static_cast<float>(engine::randInt(-360, 360));
        CreateParticle(1, x1, y1, x2, y2, mx, my, rgb, 1, 0, 0.5f, 2.0f, 0, endR, engine::BLEND_LIGHT,
                       engine::randInt(0, 20), 500);
    }
}
