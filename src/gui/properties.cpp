/*
 * Lets a property set inherit from a class: plain values are taken outright, and looks only where
 * the set has none, so a set's own looks win.
 */
#include "gui/properties.h"

namespace {
// The set gets its own copy, so later changes to its look leave the class's record untouched.
template <class T> void copyWhenEmpty(std::shared_ptr<T>& target, const std::shared_ptr<T>& source) {
    if (!target && source) target = std::make_shared<T>(*source);
}

// Image and font are shared, not copied: both sets then point at the same object.
template <class T> void shareWhenEmpty(std::shared_ptr<T>& target, const std::shared_ptr<T>& source) {
    if (!target) target = source;
}
} // namespace

void TProperties::copyFromProperties(const TProperties& source) {
    action = source.action;
    visible = source.visible;
    active = source.active;
    url = source.url;
    fontUrl = source.fontUrl;
    stepP = source.stepP;

    copyWhenEmpty(alpha, source.alpha);
    copyWhenEmpty(shadow, source.shadow);
    copyWhenEmpty(scale, source.scale);
    copyWhenEmpty(rgb, source.rgb);
    copyWhenEmpty(tAlpha, source.tAlpha);
    copyWhenEmpty(tShadow, source.tShadow);
    copyWhenEmpty(tScale, source.tScale);
    copyWhenEmpty(tRgb, source.tRgb);
    copyWhenEmpty(outRgb, source.outRgb);
    copyWhenEmpty(textAddDim, source.textAddDim);
    shareWhenEmpty(img, source.img);
    shareWhenEmpty(font, source.font);
    // An empty text and ALIGN_NONE count as unset, like an empty pointer.
    if (txt.empty()) txt = source.txt;
    if (dimAlign == ALIGN_NONE) dimAlign = source.dimAlign;
}

PropertiesPtr cloneProperties(const PropertiesPtr& source) {
    if (!source) return nullptr;
    auto copy = std::make_shared<TProperties>();
    copy->copyFromProperties(*source);
    return copy;
}
