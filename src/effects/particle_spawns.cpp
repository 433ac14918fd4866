/*
 * Builds single particles for particular scenes by picking random end points, turns, delays and
 * tints and passing them to CreateParticle, which appends them to the default list. A spawner may
 * set a flag on the result afterwards; a refused (null) particle is passed back untouched.
 */
#include "effects/particle_spawns.h"

#include "engine/random.h"

namespace {

const TRGB white{255, 255, 255};

// Truncated toward zero, as the spawners place their particles on whole pixels.
float whole(float v) {
    return static_cast<float>(static_cast<int>(v));
}

// Alpha that rises from 0 to full at mid-life and falls back to 0.
void swellAlpha(const ParticlePtr& particle) {
    if (particle) particle->deadAlpha = 1.0f;
}

} // namespace

ParticlePtr CreateWaterSparkle(float x, float y) {
    // Start, middle and end are one point, so the sparkle stays put; it fades from alpha 1 to 0
    // and shrinks from scale 0.5 to 0 while turning to 90–180 degrees, after a delay of up to 600
    // ms, over 1000 ms.
    const float endR = static_cast<float>(engine::randInt(90, 180));
    const int delay = engine::randInt(1, 600);
    auto particle =
        CreateParticle(5, x, y, x, y, x, y, white, 1, 0, 0.5f, 0, 0, endR, engine::BLEND_LIGHT, delay, 1000);
    if (particle) particle->toMap = 1;
    return particle;
}

ParticlePtr CreatePuff(int kind, float x, float y, int direction, int flip) {
    const float x1 = whole(x), y1 = whole(y);
    float x2 = x1;
    // Any direction other than -1, 0 or 1 leaves x2 at x1, so the fragment lands straight below
    // its start with no sideways jitter.
    if (direction == -1)
        x2 = x1 - static_cast<float>(engine::randInt(15, 30));
    else if (direction == 0)
        x2 = x1 + static_cast<float>(engine::randInt(-10, 10));
    else if (direction == 1)
        x2 = x1 + static_cast<float>(engine::randInt(15, 30));
    const float y2 = y1 + static_cast<float>(engine::randInt(50, 80));
    const float startR = flip != 0 ? -45.0f : 45.0f;
    const float endR = static_cast<float>(engine::randInt(-100, 100));
    const int delay = engine::randInt(0, 250);
    // The middle point (x2, y1) is level with the start and directly above the end.
    return CreateParticle(kind, x1, y1, x2, y2, x2, y1, white, 1, 0, 1, 1, startR, endR, engine::BLEND_ALPHA,
                          delay, 1000);
}

ParticlePtr CreatePairSparkle(float x, float y) {
    const int x1 = static_cast<int>(x), y1 = static_cast<int>(y);
    const int x2 = x1 + engine::randInt(-15, 15);
    const int y2 = y1 + engine::randInt(-15, 15);
    const float tint = static_cast<float>(engine::randInt(0, 60));
    // The tint replaces a single channel: with tint 30, a coin of 1 gives {255, 30, 255},
    // otherwise {30, 255, 255}.
    const TRGB rgb = engine::randInt(0, 1) == 1 ? TRGB{255, tint, 255} : TRGB{tint, 255, 255};
    const int delay = engine::randInt(0, 2000);
    // The middle point is the midpoint by integer division, truncated toward zero: x1 3 and x2 -2
    // give 0.
    auto particle = CreateParticle(2, x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2, rgb, 0, 0, 0.5f, 0.7f, 0,
                                   0, engine::BLEND_LIGHT, delay, 2000);
    swellAlpha(particle);
    return particle;
}

ParticlePtr CreateMenuParticle(int k, float x, float y) {
    // Out-of-range k is refused before anything is created, so only kinds 22 to 26 are ever used.
    if (k < 0 || k > 4) return nullptr;
    auto particle =
        CreateParticle(22 + k, x, y, x, y, x, y, white, 0, 0, 0, 1, 0, 0, engine::BLEND_LIGHT, 0, 1000);
    swellAlpha(particle);
    return particle;
}
