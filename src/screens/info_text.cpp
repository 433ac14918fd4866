/*
 * Builds and animates the timed, sliding result lines. CreateInfoText sets a start time of now
 * plus delay and places the line at its anchor. update does nothing before that time. After it,
 * update advances the progress p, eases it with sin(90 p), slides the drawn position and fades the
 * line in, calling Generate for sparkles until p reaches 1. draw also waits for the start time,
 * then paints a shadow and the coloured text at the eased alpha.
 */
#include "screens/info_text.h"

#include "core/globals.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "engine/random.h"
#include "gui/records.h"

namespace {

constexpr int glitterInterval = 50;
constexpr int sparkleKind = 5;

} // namespace

InfoTextPtr CreateInfoText(const std::string& text, const engine::FontPtr& font, int delay, float x, float y,
                           float direction, int r, int g, int b) {
    auto line = std::make_shared<TInfoText>();
    line->txt = text;
    line->font = font;
    line->time = engine::millisecs() + delay;
    line->x = line->dx = x;
    line->y = line->dy = y;
    line->vx = direction;
    line->r = r;
    line->g = g;
    line->b = b;
    return line;
}

void TInfoText::update() {
    if (engine::millisecs() < time) return;
    // p grows 0.02 per frame unit, so at frameDelta 1 the line takes 50 frames to arrive; it is
    // capped at exactly 1.
    p = std::min(1.0f, p + 0.02f * frameDelta);
    engine::setFont(font);
    const float width = static_cast<float>(engine::textWidth(txt));
    const float eased = engine::sinDegf(90 * p);
    // With width 100 and x 530, a label (vx -1) moves from 330 to 430, ending with its right edge
    // on the anchor. A value moves from 630 to 530, ending with its left edge on it.
    dx = vx < 0 ? x - 2 * width + width * eased : x + width - width * eased;
    dy = y;
    a = eased;
    // Glittering stops on the frame the line arrives.
    if (p < 1) Generate();
}

void TInfoText::Generate() {
    const int now = engine::millisecs();
    // partTime starts at 0, so the first call spawns at once.
    if (now < partTime) return;
    partTime = now + glitterInterval;
    engine::setFont(font);
    const int width = engine::textWidth(txt);
    const float halfHeight = static_cast<float>(engine::textHeight()) / 2;
    for (int i = 0; i < 3; ++i) {
        // A label's glints gather round its right end and a value's round its left end, so both
        // glitter at the anchor side.
        const float px = dx + engine::randInt(-25, 25) + (vx < 0 ? width : 0);
        const float py = dy + halfHeight + engine::randInt(-25, 25);
        const TRGB colour{static_cast<float>(engine::randInt(220, 255)),
                          static_cast<float>(engine::randInt(150, 200)),
                          static_cast<float>(engine::randInt(45, 80))};
        const float fall = static_cast<float>(engine::randInt(15, 25));
        const float startRotation = static_cast<float>(engine::randInt(0, 360));
        const float endRotation = static_cast<float>(engine::randInt(-360, 360));
        const int delay = engine::randInt(0, 50);
        const int life = engine::randInt(1000, 1500);
        CreateParticle(sparkleKind, px, py, px, py + fall, px, py, colour, 1, 0, 0.25f, 0.5f, startRotation,
                       endRotation, engine::BLEND_LIGHT, delay, life);
    }
}

void TInfoText::draw() const {
    if (engine::millisecs() < time) return;
    engine::setFont(font);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setRotation(0);
    engine::setColor(0, 0, 0);
    // Shadow: black, 2 px down and right, at half the line's alpha.
    engine::setAlpha(a * 0.5);
    engine::drawText(txt, dx + 2, dy + 2);
    engine::setColor(r, g, b);
    engine::setAlpha(a);
    engine::drawText(txt, dx, dy);
    // Colour and alpha are reset so later drawing is not tinted.
    engine::setColor(255, 255, 255);
    engine::setAlpha(1);
}
