#include "gui/focus_glow.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"

namespace {

constexpr int glowWidth = 7;
constexpr int cornerCut = 5;

// One outline of the glow, offset pixels outside the rectangle, its corners cut diagonally.
void drawOutline(float x, float y, float w, float h, float offset) {
    const float left = x - offset, top = y - offset;
    const float right = x + w + offset, bottom = y + h + offset;
    const float cut = cornerCut + offset / 2;
    engine::drawRect(left + cut, top, right - left - 2 * cut, 1);
    engine::drawRect(left + cut, bottom - 1, right - left - 2 * cut, 1);
    engine::drawRect(left, top + cut, 1, bottom - top - 2 * cut);
    engine::drawRect(right - 1, top + cut, 1, bottom - top - 2 * cut);
    engine::drawLine(left, top + cut, left + cut, top);
    engine::drawLine(right - cut - 1, top, right - 1, top + cut);
    engine::drawLine(left, bottom - cut - 1, left + cut, bottom - 1);
    engine::drawLine(right - 1, bottom - cut - 1, right - cut - 1, bottom - 1);
}

} // namespace

void drawFocusGlow(float x, float y, float w, float h, float alpha) {
    const double breath =
        0.8 + 0.2 * engine::sinDeg(static_cast<double>(engine::millisecs() % 1600) * 360.0 / 1600.0);
    engine::setPlainDrawing();
    engine::setBlend(engine::BLEND_LIGHT);
    for (int ring = 0; ring < glowWidth; ++ring) {
        const double fall = 1.0 - static_cast<double>(ring) / glowWidth;
        // The inner lines warm white-gold, the outer ones deep amber.
        engine::setColor(255, 200 + 30 * (ring == 0 ? 1 : 0), 90 + 60 * (ring == 0 ? 1 : 0));
        engine::setAlpha(alpha * breath * fall * fall * 0.9);
        drawOutline(x, y, w, h, static_cast<float>(ring));
    }
    engine::setPlainDrawing();
}
