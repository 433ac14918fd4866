/*
 * Draws and animates the level markers on the map. Player progress comes from currentProfile, with
 * 0 when there is none. Scroll and visibility come from the LevelPointMap. update advances per on
 * reached points; the point one before the quest level also emits the trail toward nextPoint and
 * tells the map when its per reaches 1. draw shows only the wizard on the quest level's point,
 * walking in from lastPoint while per is below 1. Other reached points fade in their stage icon
 * with per.
 */
#include "screens/level_point.h"

#include <algorithm>
#include <array>

#include "core/globals.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/maths.h"
#include "engine/random.h"
#include "screens/profile.h"

namespace {

constexpr int keyD = 68;
constexpr int trailInterval = 20;
constexpr int trailKind = 4;

int questLevel() {
    return currentProfile ? currentProfile->questLevelId : 0;
}

int highestLevel() {
    return currentProfile ? currentProfile->highestLevel : 0;
}

// The story goes on at these levels, and the quest ends at the last.
constexpr std::array<int, 11> specialLevels = {1, 10, 24, 34, 50, 60, 70, 80, 90, 96, 100};

} // namespace

std::vector<engine::ImagePtr> TLevelPoint::stageImages;
engine::ImagePtr TLevelPoint::defaultStageImage;
engine::ImagePtr TLevelPoint::wizardImage;

float TLevelPoint::screenX() const {
    return static_cast<float>(x) + map.scrollX();
}

float TLevelPoint::screenY() const {
    return static_cast<float>(y) + map.scrollY();
}

// Only a point the player can see, under a pointer that is on the map itself, is over.
bool TLevelPoint::isOver() const {
    // Levels beyond the highest reached never respond.
    if (n > highestLevel()) return false;
    // Both the point and the pointer must lie where the map shows through its frame, so a point
    // under the frame, or a pointer on the frame, is not over.
    if (!map.showsMapAt(screenX(), screenY()) || !map.showsMapAt(mouse.x, mouse.y)) return false;
    // A 50 by 50 pixel box centred on the point.
    return mouse.inRect(screenX() - 25, screenY() - 25, 50, 50) == 1;
}

bool TLevelPoint::isSpecial() const {
    return std::find(specialLevels.begin(), specialLevels.end(), n) != specialLevels.end();
}

void TLevelPoint::update() {
    // Only reached points whose per is below 1 animate; the early return also keeps the arrival
    // report below from repeating.
    if (n > highestLevel() || per >= 1.0f) return;
    // 0.01 per frame unit: 100 frames at frameDelta 1.
    per = std::min(1.0f, per + 0.01f * frameDelta);
    // Only the level just left makes the trail and reports the arrival.
    if (n != questLevel() - 1) return;
    if (nextPoint) Generate();
    if (per >= 1.0f) map._updateNewArtifact();
}

void TLevelPoint::Generate() {
    const int now = engine::millisecs();
    // At most one round of sparks every 20 ms.
    if (now <= partTime) return;
    partTime = now + trailInterval;
    // Sparks use map-picture coordinates, not screen ones.
    const float ax = static_cast<float>(x), ay = static_cast<float>(y);
    const float bx = static_cast<float>(nextPoint->x), by = static_cast<float>(nextPoint->y);
    // Integer division truncates: x 100 and next 205 give a midpoint of 152.
    const float mx = static_cast<float>(x + (nextPoint->x - x) / 2);
    const float my = static_cast<float>(y + (nextPoint->y - y) / 2);
    // Mostly orange, now and then yellow.
    const auto colour = [] {
        return engine::randInt(1, 5) <= 4 ? std::array{250, 150, 0} : std::array{255, 255, 0};
    };
    // In each burst, one colour bulges to one side on the first half and to the other side on the
    // second half, and the second colour mirrors it. The two paths cross at the midpoint.
    // Second-half sparks start 1000 ms later, so 24 sparks come from every call.
    for (int burst = 0; burst < 6; ++burst) {
        const auto c1 = colour();
        GenerateBetween(ax, ay, mx, my, -90, 25, 0, c1[0], c1[1], c1[2]);
        GenerateBetween(mx, my, bx, by, 90, 25, 1000, c1[0], c1[1], c1[2]);
        const auto c2 = colour();
        GenerateBetween(ax, ay, mx, my, 90, 25, 0, c2[0], c2[1], c2[2]);
        GenerateBetween(mx, my, bx, by, -90, 25, 1000, c2[0], c2[1], c2[2]);
    }
}

void TLevelPoint::GenerateBetween(float x1, float y1, float x2, float y2, float angle, float distance,
                                  int delay, int r, int g, int b) const {
    // The angle is absolute, so with 90 or -90 the control point sits 25 px straight along y from
    // the segment's middle, whatever way the segment runs.
    const float cx = (x1 + x2) / 2 + distance * static_cast<float>(engine::cosDeg(angle));
    const float cy = (y1 + y2) / 2 + distance * static_cast<float>(engine::sinDeg(angle));
    const TRGB colour{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
    // Up to 20 ms of random jitter on top of the given delay.
    const int start = engine::randInt(0, 20) + delay;
    auto spark = CreateParticle(trailKind, x1, y1, x2, y2, cx, cy, colour, 0, 0.5f, 0.5f, 0.5f, 0, 360,
                                engine::BLEND_LIGHT, start, 1000);
    // CreateParticle can return no particle; there is then nothing to set.
    if (!spark) return;
    spark->toMap = 1;
    spark->deadAlpha = 0.5f;
}

void TLevelPoint::drawWizard() const {
    const float sx = screenX(), sy = screenY();
    // Once arrived, the wizard stands on this point.
    if (per >= 1.0f) {
        engine::drawImage(wizardImage, sx, sy);
    } else if (!lastPoint) {
        // With no previous point, only level 1 shows the wizard while its animation runs.
        if (n == 1) engine::drawImage(wizardImage, sx, sy);
    } else {
        // The walk is eased: at per 0.5, sin 45 is about 0.71, so the wizard is 71% of the way.
        const float walked = engine::sinDegf(90 * per);
        const float lx = lastPoint->screenX(), ly = lastPoint->screenY();
        engine::drawImage(wizardImage, lx + (sx - lx) * walked, ly + (sy - ly) * walked);
    }
}

void TLevelPoint::draw() {
    engine::setAlpha(1);
    // The quest level's point shows the wizard and no stage icon.
    if (n == questLevel()) return drawWizard();
    const bool reached = n <= highestLevel();
    // With the debug keys on, D shows the levels ahead with their numbers.
    const bool peek = cheatsEnabled && engine::keyDown(keyD);
    if (!reached && !peek) return;
    // Reached points fade in with per; peeked ones are drawn at full alpha with their number.
    if (reached) engine::setAlpha(per);
    const auto& stages = stageImages;
    // A stageN outside 1 to the number of stage icons falls back to the default icon.
    const bool staged = stageN >= 1 && stageN <= static_cast<int>(stages.size());
    engine::drawImage(staged ? stages[static_cast<size_t>(stageN - 1)] : defaultStageImage, screenX(),
                      screenY());
    if (!reached) engine::drawText(std::to_string(n), screenX(), screenY());
    engine::setAlpha(1);
}
