/*
 * Moves the title logo along a curve. Setup loads one picture centred on its handle and shared by
 * every logo. update waits for startTime, then eases p into per. It grows the scale from 0.75 to 1
 * and places the logo on the curve from (x1, y1) past (mx, my) to (x2, y2). draw paints a black
 * shadow 5 px off at 0.45 alpha, then the logo.
 */
#include "screens/logo.h"

#include "core/game_file.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"

namespace {

engine::ImagePtr logoImage;

// A quadratic Bézier: t 0 gives from, t 1 gives to, and t 0.5 gives (from + 2 control + to) / 4.
float onCurve(float from, float control, float to, float t) {
    return (to - 2 * control + from) * t * t + 2 * (control - from) * t + from;
}

} // namespace

void TLogo::Setup() {
    logoImage = engine::loadImage(gameFile(gameFiles::titleLogo));
    engine::midHandleImage(logoImage);
}

const engine::ImagePtr& TLogo::image() {
    return logoImage;
}

void TLogo::update() {
    if (engine::millisecs() < startTime) return;
    p += 0.01f * frameDelta;
    if (p > 1) p = 1;
    per = static_cast<float>(engine::sinDeg(90.0 * p));
    s = 0.75f + 0.25f * per;
    rot = 0;
    x = onCurve(x1, mx, x2, per);
    y = onCurve(y1, my, y2, per);
}

void TLogo::draw() {
    engine::setScale(s, s);
    engine::setRotation(rot);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setColor(0, 0, 0);
    engine::setAlpha(0.45);
    engine::drawImage(logoImage, x + 5, y + 5);
    engine::setColor(255, 255, 255);
    engine::setAlpha(1);
    engine::drawImage(logoImage, x, y);
}
