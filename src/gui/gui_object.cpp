/*
 * Builds a layout element from its property sets and sizes it from its image or text. It then
 * places the element by declared position, alignment or pin, and follows the mouse each frame.
 * update first picks the state set (docProps) from hover and press. It then eases per toward dPer
 * and turns per into the smoothed stepPer. InitObject reads the element's size, and the parent's
 * place for aligned elements, so both must be set before it runs.
 */
#include "gui/gui_object.h"

#include "engine/draw.h"
#include "engine/maths.h"
#include "gui/gui_context.h"

std::shared_ptr<TGuiObject> TGuiObject::create(const PropertiesPtr& standard,
                                               std::vector<PropertiesPtr> states,
                                               const std::string& objectId) {
    auto object = std::make_shared<TGuiObject>();
    object->standardProps = standard;
    object->actProps = standard;
    object->stepDelta = standard->stepP;
    object->id = objectId;
    object->properties = std::move(states);
    // The size is set before any pin or positioning, because aligned placement centres the element
    // using dim.w and dim.h.
    object->InitDim();
    return object;
}

void TGuiObject::VectorMe(float dx, float dy, float t) {
    // The rest centre is captured on the first call only. Example: with start cx 100, dx 40 and t
    // 0.25, cx becomes 100 + 40 × 0.75 = 130, and t = 1 returns the element to 100.
    if (!wasRemembered) {
        startCX = dim.cx;
        startCY = dim.cy;
        wasRemembered = 1;
    }
    dim.cx = startCX + dx * (1.0f - t);
    dim.cy = startCY + dy * (1.0f - t);
}

void TGuiObject::SetState(int isVisible, int isActive) {
    visible = isVisible;
    active = isActive;
}

void TGuiObject::InitDim() {
    // A width that is already set is kept. An element with neither image nor text stays
    // zero-sized.
    if (dim.w != 0) return;
    if (standardProps->img)
        _InitDimByImg();
    else if (!standardProps->txt.empty())
        _InitDimByTxt();
}

void TGuiObject::_InitDimByImg() {
    dim.w = static_cast<float>(imgWidth(standardProps->img));
    dim.h = static_cast<float>(imgHeight(standardProps->img));
}

void TGuiObject::_InitDimByTxt() {
    if (standardProps->font) engine::setFont(standardProps->font);
    dim.w = static_cast<float>(engine::textWidth(standardProps->txt));
    dim.h = static_cast<float>(engine::textHeight());
}

void TGuiObject::InitObject() {
    _InitPosition();
    dim.cx = dim.x + dim.w / 2.0f;
    dim.cy = dim.y + dim.h / 2.0f;
}

namespace {
float offsetX(const DimPtr& offset) {
    return offset ? offset->x : 0.0f;
}
float offsetY(const DimPtr& offset) {
    return offset ? offset->y : 0.0f;
}
} // namespace

void TGuiObject::_InitPosition() {
    const TProperties& own = *standardProps;
    GuiObjectPtr parent = pinTo.lock();
    if (own.dimAlign != ALIGN_NONE) {
        // An aligned element without a parent keeps its current place, and its declared position
        // is not used.
        if (parent) _InitPosByAlign(*parent);
        return;
    }
    dim.x = own.dim->x + offsetX(own.addDim);
    dim.y = own.dim->y + offsetY(own.addDim);
    if (parent) {
        // Only the parent's declared place counts: pins chain one level deep.
        dim.x += parent->standardProps->dim->x + offsetX(parent->standardProps->addDim);
        dim.y += parent->standardProps->dim->y + offsetY(parent->standardProps->addDim);
    }
}

void TGuiObject::_InitPosByAlign(const TGuiObject& parent) {
    const TDim& p = parent.dim;
    float ax = offsetX(standardProps->addDim);
    float ay = offsetY(standardProps->addDim);
    switch (standardProps->dimAlign) {
    case ALIGN_LEFT:
        dim.x = p.x + ax;
        // Example for LEFT: a parent at y 100 with h 60 and an element of h 20 give y = 100 + 30 -
        // 10 = 120, centred vertically.
        dim.y = p.y + p.h / 2.0f - dim.h / 2.0f + ay;
        break;
    case ALIGN_UP:
        dim.x = p.x + p.w / 2.0f - dim.w / 2.0f + ax;
        dim.y = p.y + ay;
        break;
    case ALIGN_DOWN:
        dim.x = p.x + p.w / 2.0f - dim.w / 2.0f + ax;
        dim.y = p.y + p.h - dim.h + ay;
        break;
    case ALIGN_RIGHT:
        dim.x = p.x + p.w - dim.w + ax;
        dim.y = p.y + p.h / 2.0f - dim.h / 2.0f + ay;
        break;
    default:
        break;
    }
}

void TGuiObject::PinMeTo(const std::shared_ptr<TGuiObject>& parent) {
    if (!parent) return;
    pinTo = parent;
    // Each call appends to the parent's list, so pinning twice lists the child twice. The position
    // is recomputed at once.
    parent->objects.push_back(weak_from_this());
    InitObject();
}

PropertiesPtr TGuiObject::GetPropertiesByAction(int action) const {
    for (const auto& set : properties)
        if (set->action == action) return set;
    return nullptr;
}

PropertiesPtr TGuiObject::GetPropertiesById(const std::string& setId) const {
    for (const auto& set : properties)
        if (set->id == setId) return set;
    return nullptr;
}

void TGuiObject::update() {
    _updateOver();
    _updatePer();
}

void TGuiObject::_updateOver() {
    // The previous frame's hold is kept, so that a press ending this frame becomes a click at the
    // end of the method.
    int wasHolded = holded;
    clicked = 0;
    over = 0;
    holded = 0;
    if (!active) {
        // An inactive element shows its UNACTIVE block, if it has one, and ignores the mouse.
        if (PropertiesPtr inactive = GetPropertiesById("UNACTIVE")) {
            actProps = inactive;
            docProps = inactive;
        }
        return;
    }
    if (!guiMouseInRect(dim.x, dim.y, dim.w, dim.h)) {
        // Leaving the element targets per at 0 and falls back to the standard look. docProps stays
        // until per has eased down.
        dPer = 0.0f;
        actProps = standardProps;
    } else {
        over = 1;
        // lastAction holds the state shown last frame, so a change from hover to press restarts
        // the easing from 0.
        if (docProps) lastAction = docProps->action;
        const GuiContext& context = guiContext();
        if (context.mouseLeftHolded || context.mouseLeftPressed) {
            docProps = GetPropertiesByAction(ACTION_CLICK);
            holded = 1;
        } else {
            docProps = GetPropertiesByAction(ACTION_OVER);
        }
        if (docProps && docProps->action != lastAction) per = 0.0f;
        dPer = 1.0f;
    }
    // Released over the element, or left it while still held: either ends the press.
    if (wasHolded && !holded) clicked = 1;
}

void TGuiObject::_updatePer() {
    // Example: a stepDelta of 0.1 at a frameDelta of 2 (a 30 Hz frame) moves per by 0.2 toward
    // dPer, clamped so it never overshoots.
    float step = stepDelta * guiContext().frameDelta;
    if (per < dPer)
        per = per + step >= dPer ? dPer : per + step;
    else if (per > dPer)
        per = per - step <= dPer ? dPer : per - step;
    stepPer = static_cast<float>(engine::sinDeg(90.0 * per));
    // The state set is released only once the fade-out has fully ended.
    if (dPer == 0.0f && per == 0.0f) docProps = nullptr;
}
