/*
 * Animated on-screen captions. CreateCaption builds a TCaption whose start is delayed, and puts
 * only the notice types into the shared caption list. UpdateDrawCaptions then calls update() and
 * draw() on each listed caption every frame. update() does nothing until the start time, then
 * picks the animation by typ. Each animation moves p from 0 to 1 through advance(), uses count as
 * its phase number and resets p for the next phase. The notices call destroy() at their end, while
 * the start and victory captions stay with whoever holds them. Pictures come from the slots that
 * LoadCaptionImages fills once.
 */
#include "effects/caption.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/game_file.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/log.h"
#include "engine/maths.h"

namespace {

std::array<engine::ImagePtr, TCaption::imageCount> captionImages;

// The picture of each slot: the four messages, none in slot 4, then the five combos.
std::string captionFile(int number) {
    // Slots 0 to 3 are the messages, slot 4 has none, and slots 5 to 9 are combos 1 to 5. For
    // example, number 7 gives comboCaption(7 - 5 + 1) = comboCaption(3). Anything else gives an
    // empty name.
    constexpr const char* messages[] = {gameFiles::readySetGoCaption, gameFiles::victoryCaption,
                                        gameFiles::noCashCaption, gameFiles::noMovesCaption};
    constexpr int firstCombo = 5;
    if (number >= 0 && number < firstCombo - 1) return messages[number];
    if (number >= firstCombo && number < TCaption::imageCount)
        return gameFiles::comboCaption(number - firstCombo + 1);
    return "";
}

// True only for 0 to 3 and 5 to imageCount - 1, so image(), LoadCaptionImages and CreateCaption
// all share one rule for valid numbers.
bool hasSlot(int number) {
    return !captionFile(number).empty();
}

} // namespace

engine::List<TCaption>& captionList() {
    static engine::List<TCaption> list;
    return list;
}

void LoadCaptionImages() {
    for (int i = 0; i < TCaption::imageCount; ++i) {
        // Every slot is cleared first, so slot 4 ends up null instead of keeping an earlier
        // picture.
        captionImages[i].reset();
        if (!hasSlot(i)) continue;
        auto image =
            engine::loadImage(gameFile(captionFile(i)), engine::IMG_FILTERED | engine::IMG_MIPMAPPED);
        engine::midHandleImage(image);
        captionImages[i] = image;
    }
}

engine::ImagePtr TCaption::image(int number) {
    // The slot check comes before indexing, so a negative or too-large number returns null and
    // never reads outside the array.
    return hasSlot(number) ? captionImages[number] : nullptr;
}

CaptionPtr CreateCaption(int number, float x, float y, int typ, int delay) {
    if (!hasSlot(number)) {
        engine::debugLog("Caption image " + std::to_string(number) + " has no picture: no caption made");
        return nullptr;
    }
    auto caption = std::make_shared<TCaption>();
    caption->n = number;
    caption->x = x;
    caption->y = y;
    caption->typ = typ;
    // startTime lies delay ms ahead, and waiting() keeps both update() and draw() idle until then.
    caption->startTime = engine::millisecs() + delay;
    // Only the notices remove themselves; anything else would stay in the list for good.
    if (typ == TCaption::INFO || typ == TCaption::INFO2 || typ == TCaption::SPECIAL)
        captionList().append(caption);
    return caption;
}

void UpdateDrawCaptions() {
    captionList().forEach([](const CaptionPtr& caption) {
        caption->update();
        caption->draw();
    });
}

bool TCaption::waiting() const {
    return engine::millisecs() < startTime;
}

bool TCaption::advance(float speed) {
    // With speed 0.02 and a frame factor of 1, p reaches 1 after 50 frames. The min stops it
    // exactly at 1, which is why the == 1 tests elsewhere can be exact.
    p = std::min(1.0f, p + speed * frameDelta);
    return p >= 1.0f;
}

void TCaption::driftUp(float speed) {
    y -= speed * frameDelta;
}

void TCaption::_update_START() {
    const bool done = advance(0.02f);
    driftUp(0.25f);
    // Phase 0 grows, fades in and spins one turn. Phase 1 holds still for another run of p. Phase
    // 2 shrinks, fades and spins away. Phase 2 returns before the done check, so count stays at 2
    // and p stays at 1, which is what isEnd() reports.
    switch (count) {
    case 0:
        sx = sy = a = engine::sinDegf(90 * p);
        rot = 360 * engine::sinDegf(90 * p);
        break;
    case 1:
        sx = sy = 1;
        rot = 0;
        break;
    default:
        a = engine::sinDegf(90 * (1 - p));
        rot = 360 * engine::sinDegf(90 * p);
        sx = sy = 1 - engine::sinDegf(90 * p);
        return;
    }
    if (done) {
        ++count;
        p = 0;
    }
}

void TCaption::_update_END() {
    switch (count) {
    case 0: {
        const bool done = advance(0.02f);
        sx = sy = a = engine::sinDegf(90 * p);
        rot = 360 * engine::sinDegf(90 * p);
        driftUp(0.25f);
        if (done) {
            count = 1;
            // The height where the final glide begins, captured once phase 0 has drifted the
            // caption up.
            startY = static_cast<int>(y);
            p = 0;
        }
        break;
    }
    case 1: {
        const bool done = advance(0.025f);
        sx = sy = 1;
        // A single sine swing that tips to -10 degrees, back through zero to +10 and ends at 0
        // when p = 1.
        rot = -10 * engine::sinDegf(360 * p);
        driftUp(0.25f);
        if (done) {
            count = 2;
            p = 0;
        }
        break;
    }
    default:
        advance(0.02f);
        // y moves from startY to 200 as p eases to 1. For example, startY 400 gives 400 at p = 0
        // and 200 at p = 1, while the scale goes from 1 to 0.5. This phase never destroys the
        // caption; its owner checks isEnd().
        y = 200 + (startY - 200) * (1 - engine::sinDegf(90 * p));
        rot = 360 * engine::sinDegf(90 * p);
        sx = sy = 0.5f + 0.5f * engine::sinDegf(90 * (1 - p));
        break;
    }
}

// Shared by both info types. Alpha goes from 1 to 0 while the caption drifts up, and it leaves the
// list when p hits 1. INFO at 0.02 takes 50 frame units; INFO2 at 0.005 takes 200.
void TCaption::fadeAway(float speed, float drift) {
    const bool done = advance(speed);
    sx = sy = 1;
    rot = 0;
    driftUp(drift);
    a = 1 - engine::sinDegf(90 * p);
    if (done) destroy();
}

void TCaption::_update_INFO() {
    fadeAway(0.02f, 0.2f);
}

void TCaption::_update_INFO2() {
    fadeAway(0.005f, 0.1f);
}

void TCaption::_update_SPECIAL() {
    if (count == 0) {
        const bool done = advance(0.05f);
        rot = -180 + 180 * engine::sinDegf(90 * p);
        // Width stretches and narrows: p = 0.5 gives 0.5 + 0.5·sin 135° ≈ 0.85, p = 2/3 gives 0.5,
        // and p = 1 gives 0.5 + |−0.5| = 1.
        sx = 0.5f + std::fabs(0.5f * engine::sinDegf(270 * p));
        sy = engine::sinDegf(90 * p);
        a = engine::sinDegf(90 * p);
        if (done) {
            count = 1;
            p = 0;
        }
    } else if (count == 1) {
        const bool done = advance(0.02f);
        a = engine::sinDegf(90 * (1 - p));
        sx = sy = 1 + 0.2f * engine::sinDegf(90 * p);
        if (done) {
            // After removal, count 2 matches neither branch, so any further update() by a
            // remaining holder does nothing.
            destroy();
            count = 2;
            p = 0;
        }
    }
}

void TCaption::update() {
    // A delayed caption neither animates nor moves until its start time.
    if (waiting()) return;
    switch (typ) {
    case START:
        _update_START();
        break;
    case END:
        _update_END();
        break;
    case INFO:
        _update_INFO();
        break;
    case INFO2:
        _update_INFO2();
        break;
    case SPECIAL:
        _update_SPECIAL();
        break;
    default:
        break;
    }
}

bool TCaption::isEnd() const {
    // True once the current phase has run its course. For START and END it stays true in the last
    // phase, because p is held at 1 there.
    return p == 1.0f;
}

void TCaption::destroy() {
    // shared_from_this needs the caption to be owned by a shared_ptr, which CreateCaption's
    // make_shared provides.
    captionList().remove(shared_from_this());
}

void TCaption::draw() {
    if (waiting()) return;
    // Every draw sets the whole drawing state itself, because the engine's state is shared with
    // all other drawing.
    engine::setColor(255, 255, 255);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setRotation(rot);
    engine::setScale(sx, sy);
    engine::setAlpha(a);
    engine::drawImage(image(n), x, y);
}
