/*
 * Builds, copies and blends the small value records of property sets, and passes colour and scale
 * records on to the engine's drawing state.
 */
#include "gui/records.h"

#include <algorithm>

#include "engine/draw.h"
#include "engine/random.h"

namespace {
// Keeps a randomised channel in 0..255: 250 moved by +9 gives 255, and 4 moved by -9 gives 0.
float heldToChannel(float value) {
    return std::clamp(value, 0.0f, 255.0f);
}

// The copy is a separate record, so changing it leaves the original alone; an empty pointer stays
// empty.
template <class T> std::shared_ptr<T> copyRecord(const std::shared_ptr<T>& record) {
    return record ? std::make_shared<T>(*record) : nullptr;
}
} // namespace

std::shared_ptr<TRGB> TRGB::GetClose(int spread) const {
    auto close = std::make_shared<TRGB>();
    // The order of these calls decides which random draw each channel gets; reordering them
    // changes the colours for the same random sequence.
    close->b = heldToChannel(b + static_cast<float>(engine::randInt(-spread, spread)));
    close->g = heldToChannel(g + static_cast<float>(engine::randInt(-spread, spread)));
    close->r = heldToChannel(r + static_cast<float>(engine::randInt(-spread, spread)));
    return close;
}

DimPtr newDim(float x, float y) {
    auto dim = std::make_shared<TDim>();
    dim->x = x;
    dim->y = y;
    return dim;
}

RGBPtr newRGB(float r, float g, float b) {
    return std::make_shared<TRGB>(TRGB{r, g, b});
}

AlphaPtr newAlpha(float a) {
    return std::make_shared<TAlpha>(TAlpha{a});
}

ScalePtr newScale(float sx, float sy) {
    return std::make_shared<TScale>(TScale{sx, sy});
}

DimPtr copyDim(const DimPtr& dim) {
    return copyRecord(dim);
}
RGBPtr copyRGB(const RGBPtr& rgb) {
    return copyRecord(rgb);
}
AlphaPtr copyAlpha(const AlphaPtr& alpha) {
    return copyRecord(alpha);
}
ScalePtr copyScale(const ScalePtr& scale) {
    return copyRecord(scale);
}
ShadowPtr copyShadow(const ShadowPtr& shadow) {
    return copyRecord(shadow);
}

// t of 0 gives a and 1 gives b; t outside 0..1 extrapolates, e.g. a 10, b 20, t 1.5 gives 25.
float lerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}

RGBPtr lerpRGB(const TRGB& a, const TRGB& b, float t, RGBPtr target) {
    if (!target) target = std::make_shared<TRGB>();
    target->r = lerpValue(a.r, b.r, t);
    target->g = lerpValue(a.g, b.g, t);
    target->b = lerpValue(a.b, b.b, t);
    return target;
}

void setColorRGB(const TRGB& rgb) {
    engine::setColor(static_cast<int>(rgb.r), static_cast<int>(rgb.g), static_cast<int>(rgb.b));
}

void setScaleLerp(const TScale& a, const TScale& b, float t) {
    engine::setScale(lerpValue(a.sx, b.sx, t), lerpValue(a.sy, b.sy, t));
}
