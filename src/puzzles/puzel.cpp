/*
 * One piece of the final jigsaw. update eases the lift and the hover highlight toward their
 * targets, draw shows them as a shadow under the piece and a light-blended copy over it, isOver
 * tests the pointer against the piece's opaque pixels, and PutUp and PutDown set the lift target.
 * PutDown snaps a piece dropped near its slot, marks it placed so isOver ignores it from then on,
 * and fills the glitter list through Generate.
 */
#include "puzzles/puzel.h"

#include <cmath>

#include "core/easing.h"
#include "core/globals.h"
#include "engine/draw.h"
#include "engine/pixmap.h"

namespace {

constexpr float liftSpeed = 0.05f;
constexpr float shadowOffset = 5.0f;
constexpr int glitterAttempts = 50;
constexpr int glitterDelayMax = 1500;

} // namespace

void TPuzel::draw() const {
    engine::setScale(1, 1);
    engine::setRotation(rot);
    if (putPer != 0) {
        engine::setColor(0, 0, 0);
        engine::setAlpha(0.5 * putPer);
        // The shadow grows with the lift: at putPer 1 it is 5 pixels down and right at alpha 0.5;
        // at 0.5, 2.5 pixels at 0.25.
        art->drawTopLeft(x + shadowOffset * putPer, y + shadowOffset * putPer);
        engine::setColor(255, 255, 255);
        engine::setAlpha(1);
    }
    art->drawTopLeft(x, y);
    if (oA != 0) {
        // The hover highlight is a second copy with light blending, at most 0.35 strong.
        engine::setAlpha(0.35 * oA);
        engine::setBlend(engine::BLEND_LIGHT);
        art->drawTopLeft(x, y);
        engine::setBlend(engine::BLEND_ALPHA);
        engine::setAlpha(1);
    }
}

void TPuzel::update(bool hovered) {
    easeToward(putPer, dPutPer, liftSpeed);
    // The target is set on every update, so the highlight fades out as soon as the pointer leaves.
    dOA = hovered ? 1.0f : 0.0f;
    easeToward(oA, dOA, liftSpeed);
}

bool TPuzel::isOver() const {
    // A placed piece never reports the pointer, so it cannot be lifted again.
    if (onPosition) return false;
    engine::resetCollisions();
    engine::setRotation(rot);
    engine::setScale(1, 1);
    // x, y is the top-left corner while the image is placed by its handle, so the handle's offset
    // is added.
    engine::writeImageCollision(art->img, x + static_cast<float>(engine::imageHandleX(art->img)),
                                y + static_cast<float>(engine::imageHandleY(art->img)));
    return engine::imageCollides(pointImage, mouse.x, mouse.y);
}

void TPuzel::PutUp() {
    dPutPer = 1;
}

void TPuzel::PutDown(const ParticleListPtr& glitter) {
    dPutPer = 0;
    const TDim slot = TArtifact::slotOf(art->id);
    // Example: 10 and 12 pixels off gives 15.6, which snaps; 12 and 12 gives 17.0, and the piece
    // is only lowered where it is.
    if (std::hypot(x - slot.x, y - slot.y) >= snapDistance) return;
    x = slot.x;
    y = slot.y;
    onPosition = 1;
    Generate(glitter);
}

void TPuzel::Generate(const ParticleListPtr& glitter) const {
    const TDim slot = TArtifact::slotOf(art->id);
    // Fifty calls, each placing glitter on the shard at its slot with glitterDelayMax.
    for (int i = 0; i < glitterAttempts; ++i)
        glitterOnShard(*art, slot.x, slot.y, glitterDelayMax, glitter);
}
