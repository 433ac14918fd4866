/*
 * Draws a GUI element in two passes, its image and then its text, each choosing one of three paths
 * from the current state set (actProps), an optional target set (docProps) and the standard set.
 * With no target, the current set is drawn alone with its own offsets. With a target that has its
 * own image or text, both sets are drawn and the target's is faded in by stepPer. Otherwise the
 * current image or text is tweened toward the target's scale, colour, alpha and offset. Each
 * helper sets engine scale, alpha, colour or font just before a draw call, and any record nobody
 * supplies leaves the previous engine value in force.
 */
#include "engine/draw.h"
#include "gui/gui_object.h"

// Drawing of an element. A value "own or standard" is the set's own record when it has
// one, else the standard set's: state sets only name what differs from the standard look.

namespace {
template <class T>
const std::shared_ptr<T>& ownOr(const std::shared_ptr<T>& own, const std::shared_ptr<T>& standard) {
    // The own record wins even when the standard set also has one; the result is null only when
    // both are null.
    return own ? own : standard;
}

// A missing offset counts as zero, so a set without ADDDIM draws at the element's centre.
float offsetX(const DimPtr& offset) {
    return offset ? offset->x : 0.0f;
}
float offsetY(const DimPtr& offset) {
    return offset ? offset->y : 0.0f;
}

// A tween between the base set's record and the target set's: interpolated when both have
// one, otherwise the one that exists, otherwise the standard set's.
void applyTweenScale(const ScalePtr& a, const ScalePtr& d, const ScalePtr& standard, float t, float elementX,
                     float elementY) {
    if (a && d) {
        setScaleLerp(*a, *d, t);
        return;
    }
    // Priority is base set, then target, then standard. For example, a base with no scale, a
    // target with 2 x 2 and element factors 0.5 x 1 give setScale(1, 2).
    const ScalePtr& one = a ? a : d ? d : standard;
    // When no set has a scale, the engine keeps whatever scale was last set.
    if (one) engine::setScale(one->sx * elementX, one->sy * elementY);
}

void applyTweenColour(const RGBPtr& a, const RGBPtr& d, const RGBPtr& standard, float t) {
    if (a && d) {
        setColorRGB(*lerpRGB(*a, *d, t));
        return;
    }
    const RGBPtr& one = a ? a : d ? d : standard;
    if (one) setColorRGB(*one);
}

float tweenAlpha(const AlphaPtr& a, const AlphaPtr& d, const AlphaPtr& standard, float t) {
    if (a && d) return lerpValue(a->a, d->a, t);
    const AlphaPtr& one = a ? a : d ? d : standard;
    // With no alpha in any set the value is fully opaque, 1.
    return one ? one->a : 1.0f;
}

void drawSetImage(const TProperties& set, float x, float y) {
    // A set with no image draws nothing, but the engine state set for it stays in force.
    if (set.img) set.img->draw(x, y);
}
} // namespace

void TGuiObject::draw() {
    // Only the value 1 draws; any other value hides the element and its text.
    if (visible != 1) return;
    // Rotation and blend are reset on each draw, so state left by earlier drawing does not carry
    // over.
    engine::setRotation(0);
    engine::setBlend(engine::BLEND_ALPHA);
    _drawImage();
    // White is set before the text, so a text set with no colour of its own or from the standard
    // set draws white rather than in the image's tint.
    engine::setColor(255, 255, 255);
    _drawText();
}

// ---- image ----

void TGuiObject::_drawImage() {
    // With a target that has no image, the current image is tweened if it has one; if neither set
    // has an image, nothing is drawn.
    if (!docProps)
        _drawOnlyProps(*actProps);
    else if (docProps->img)
        _drawNormalImages();
    else if (actProps->img)
        _drawImageStep();
}

namespace {
void applyImageLook(const TProperties& set, const TProperties& standard, float scaleX, float scaleY,
                    float alphaFactor) {
    if (const ScalePtr& scale = ownOr(set.scale, standard.scale))
        engine::setScale(scale->sx * scaleX, scale->sy * scaleY);
    const AlphaPtr& alpha = ownOr(set.alpha, standard.alpha);
    // The set's alpha is multiplied by the element's; for example, 0.5 and 0.8 give 0.4.
    engine::setAlpha((alpha ? alpha->a : 1.0f) * alphaFactor);
    // Without a colour in either set, the colour from before stays.
    if (const RGBPtr& rgb = ownOr(set.rgb, standard.rgb)) setColorRGB(*rgb);
}
} // namespace

void TGuiObject::_drawOnlyProps(const TProperties& set) {
    applyImageLook(set, *standardProps, scaleX, scaleY, alpha);
    // Only this single-set path adds the set's addDim offset; the two-image path draws both at the
    // bare centre.
    drawSetImage(set, dim.cx + offsetX(set.addDim), dim.cy + offsetY(set.addDim));
}

void TGuiObject::_drawNormalImages() {
    engine::setBlend(engine::BLEND_ALPHA);
    if (actProps->img) {
        applyImageLook(*actProps, *standardProps, scaleX, scaleY, alpha);
        drawSetImage(*actProps, dim.cx, dim.cy);
    }
    // The target image is drawn second so it lies on top, faded in by stepPer; for example,
    // stepPer 0.25 and element alpha 1 give alpha 0.25.
    applyImageLook(*docProps, *standardProps, scaleX, scaleY, alpha * stepPer);
    drawSetImage(*docProps, dim.cx, dim.cy);
}

void TGuiObject::_drawImageStep() {
    const TProperties& a = *actProps;
    const TProperties& d = *docProps;
    const TProperties& s = *standardProps;
    applyTweenScale(a.scale, d.scale, s.scale, stepPer, scaleX, scaleY);
    applyTweenColour(a.rgb, d.rgb, s.rgb, stepPer);
    engine::setAlpha(tweenAlpha(a.alpha, d.alpha, s.alpha, stepPer) * alpha);
    // The image drawn is the current set's, moved part of the way along the offset difference
    // given by CountXStep and CountYStep.
    drawSetImage(a, dim.cx + CountXStep(), dim.cy + CountYStep());
}

float TGuiObject::CountXStep() const {
    // For example, current addDim x 0, target x 10 and stepPer 0.3 give 3. docProps must be set,
    // which holds on the paths that call this.
    return (offsetX(docProps->addDim) - offsetX(actProps->addDim)) * stepPer;
}

float TGuiObject::CountYStep() const {
    return (offsetY(docProps->addDim) - offsetY(actProps->addDim)) * stepPer;
}

// ---- text ----

namespace {
float textX(const TProperties& set, const TDim& dim) {
    return dim.cx + offsetX(set.addDim) + offsetX(set.textAddDim);
}
float textY(const TProperties& set, const TDim& dim) {
    return dim.cy + offsetY(set.addDim) + offsetY(set.textAddDim);
}

void applyTextFont(const TProperties& set, const TProperties& standard) {
    if (const engine::FontPtr& font = ownOr(set.font, standard.font)) engine::setFont(font);
}

void applyTextScaleAndAlpha(const TProperties& set, const TProperties& standard, float scaleX, float scaleY,
                            float alphaFactor) {
    if (const ScalePtr& scale = ownOr(set.tScale, standard.tScale))
        engine::setScale(scale->sx * scaleX, scale->sy * scaleY);
    const AlphaPtr& alpha = ownOr(set.tAlpha, standard.tAlpha);
    engine::setAlpha((alpha ? alpha->a : 1.0f) * alphaFactor);
}
} // namespace

void TGuiObject::_drawMyText(const std::string& text, float x, float y) const {
    // The text is centred on (x, y) using the width and height the engine measures, then its
    // corner is cut to whole pixels.
    float left = x - static_cast<float>(engine::textWidth(text) / 2);
    float top = y - static_cast<float>(engine::textHeight() / 2);
    engine::drawText(text, static_cast<int>(left), static_cast<int>(top));
}

void TGuiObject::_drawTextProps(const TProperties& set, float factor) {
    applyTextScaleAndAlpha(set, *standardProps, scaleX, scaleY, alpha * factor);
    // When neither set has a text colour, the colour from before stays, which is the white set in
    // draw().
    if (const RGBPtr& rgb = ownOr(set.tRgb, standardProps->tRgb)) setColorRGB(*rgb);
    applyTextFont(set, *standardProps);
}

void TGuiObject::_drawTextPropsOutline(const TProperties& set, float shiftX, float shiftY) {
    const RGBPtr& outline = ownOr(set.outRgb, standardProps->outRgb);
    // An outline needs both a colour (own or standard) and text in this set.
    if (!outline || set.txt.empty()) return;
    applyTextScaleAndAlpha(set, *standardProps, scaleX, scaleY, alpha);
    setColorRGB(*outline);
    applyTextFont(set, *standardProps);
    float x = textX(set, dim) + shiftX;
    float y = textY(set, dim) + shiftY;
    // Four copies, one pixel off on each diagonal, form the outline. Callers draw them before the
    // fill, so the fill covers the centre.
    for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        _drawMyText(set.txt, x + static_cast<float>(dx), y + static_cast<float>(dy));
}

void TGuiObject::_drawText() {
    const TProperties& a = *actProps;
    // Without a target, the outline is drawn, then the fill on top.
    if (!docProps) {
        _drawTextPropsOutline(a, 0, 0);
        if (!a.txt.empty()) {
            _drawTextProps(a, 1.0f);
            _drawMyText(a.txt, textX(a, dim), textY(a, dim));
        }
    } else if (!docProps->txt.empty() || docProps->font) {
        _drawNormalTexts();
    } else if (!a.txt.empty()) {
        _drawTextStep();
    }
}

void TGuiObject::_drawNormalTexts() {
    const TProperties& a = *actProps;
    const TProperties& d = *docProps;
    engine::setBlend(engine::BLEND_ALPHA);
    if (!a.txt.empty()) {
        // The current text fades out as the target fades in; for example, stepPer 0.25 gives 0.75
        // and 0.25 of the element alpha.
        _drawTextProps(a, 1.0f - stepPer);
        _drawMyText(a.txt, textX(a, dim), textY(a, dim));
    }
    if (a.txt.empty() && d.txt.empty()) return;
    _drawTextProps(d, stepPer);
    // When the target has a font but no text, the current text is drawn again in the target's
    // look, so the new font fades in.
    if (!d.txt.empty())
        _drawMyText(d.txt, textX(d, dim), textY(d, dim));
    else
        _drawMyText(a.txt, textX(a, dim), textY(a, dim));
}

void TGuiObject::_drawTextStep() {
    const TProperties& a = *actProps;
    const TProperties& d = *docProps;
    const TProperties& s = *standardProps;
    // The same shift as the image tween, so the text moves with its image.
    float shiftX = CountXStep();
    float shiftY = CountYStep();
    _drawTextPropsOutline(a, shiftX, shiftY);
    applyTweenScale(a.tScale, d.tScale, s.tScale, stepPer, scaleX, scaleY);
    applyTweenColour(a.tRgb, d.tRgb, s.tRgb, stepPer);
    engine::setAlpha(tweenAlpha(a.tAlpha, d.tAlpha, s.tAlpha, stepPer) * alpha);
    // The font is not tweened; the current set's font, or the standard one, is used throughout.
    applyTextFont(a, s);
    _drawMyText(a.txt, textX(a, dim) + shiftX, textY(a, dim) + shiftY);
}
