#include "gui/focus_glow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"

namespace {

constexpr int cornerCut = 5;
// How far the amber glow reaches beyond the bright line, in pixels.
constexpr int glowWidth = 8;
// One slow pulse of the glow, in milliseconds.
constexpr int pulsePeriod = 1400;
// The dusky shade's outlines by offset and depth: deepest next to the bright line.
constexpr std::array<std::pair<float, double>, 5> shadeRings = {
    {{-1.0f, 0.85}, {-2.0f, 0.6}, {-3.0f, 0.3}, {2.0f, 0.6}, {3.0f, 0.3}}};

// One outline, offset pixels outside the rectangle (inside when negative), its corners cut
// diagonally.
void drawOutline(float x, float y, float w, float h, float offset) {
    const float left = x - offset, top = y - offset;
    const float right = x + w + offset, bottom = y + h + offset;
    const float cut = std::max(1.0f, cornerCut + offset / 2);
    engine::drawRect(left + cut, top, right - left - 2 * cut, 1);
    engine::drawRect(left + cut, bottom - 1, right - left - 2 * cut, 1);
    engine::drawRect(left, top + cut, 1, bottom - top - 2 * cut);
    engine::drawRect(right - 1, top + cut, 1, bottom - top - 2 * cut);
    engine::drawLine(left, top + cut, left + cut, top);
    engine::drawLine(right - cut - 1, top, right - 1, top + cut);
    engine::drawLine(left, bottom - cut - 1, left + cut, bottom - 1);
    engine::drawLine(right - 1, bottom - cut - 1, right - cut - 1, bottom - 1);
}

// 0 to 1 and back once a pulse.
double pulse() {
    const double phase = static_cast<double>(engine::millisecs() % pulsePeriod) * 360.0 / pulsePeriod;
    return 0.5 + 0.5 * engine::sinDeg(phase);
}

// A dusky violet shade just inside and just outside the bright line: it parts the line from a
// light or golden ground and vanishes on the dark panels.
void drawShade(float x, float y, float w, float h, double alpha) {
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setColor(34, 14, 46);
    for (const auto& [offset, depth] : shadeRings) {
        engine::setAlpha(alpha * depth);
        drawOutline(x, y, w, h, offset);
    }
}

// The amber light spreading outwards, stronger at the pulse's height.
void drawGlow(float x, float y, float w, float h, double alpha) {
    engine::setBlend(engine::BLEND_LIGHT);
    engine::setColor(255, 176, 60);
    const double strength = 0.7 + 0.3 * pulse();
    for (int ring = 2; ring < 2 + glowWidth; ++ring) {
        const double fall = 1.0 - static_cast<double>(ring - 2) / glowWidth;
        engine::setAlpha(alpha * strength * fall * fall);
        drawOutline(x, y, w, h, static_cast<float>(ring));
    }
}

// The two-pixel line itself, warm white, always nearly opaque.
void drawBrightLine(float x, float y, float w, float h, double alpha) {
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setColor(255, 236, 160);
    engine::setAlpha(alpha * (0.85 + 0.15 * pulse()));
    drawOutline(x, y, w, h, 0);
    drawOutline(x, y, w, h, 1);
    engine::setBlend(engine::BLEND_LIGHT);
    engine::setColor(255, 255, 235);
    engine::setAlpha(alpha * 0.5 * pulse());
    drawOutline(x, y, w, h, 0);
}

} // namespace

void drawFocusGlow(float x, float y, float w, float h, float alpha) {
    engine::setPlainDrawing();
    drawGlow(x, y, w, h, alpha);
    drawShade(x, y, w, h, alpha);
    drawBrightLine(x, y, w, h, alpha);
    engine::setPlainDrawing();
}
