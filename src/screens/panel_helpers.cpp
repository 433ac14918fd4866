/*
 * Helpers for panels that slide up over a screen: a sine-eased offset for how far a panel still
 * sits below its resting place, a black veil that deepens as it rises, and a setter for a layout
 * element's state.
 */
#include "screens/panel_helpers.h"

#include <algorithm>

#include "engine/draw.h"
#include "engine/maths.h"
#include "gui/gui.h"

// Sine easing: at showPer 0.5, sin 45° ≈ 0.707, so a panel 400 high still sits about 117 below its
// place.
float slideOffset(float panelHeight, float showPer) {
    return panelHeight - panelHeight * static_cast<float>(engine::sinDeg(90.0 * showPer));
}

void dimBehind(float showPer) {
    // Half dark at most: the screen behind stays recognisable.
    constexpr float deepest = 0.5f;
    engine::setPlainDrawing();
    engine::setColor(0, 0, 0);
    // The clamp keeps the veil between clear and half dark even when progress overshoots.
    engine::setAlpha(deepest * static_cast<float>(engine::sinDeg(90.0 * std::clamp(showPer, 0.0f, 1.0f))));
    engine::drawRect(0, 0, 1024, 768);
    engine::setPlainDrawing();
}

void setButtonState(const std::shared_ptr<TGui>& gui, const std::string& id, int state) {
    if (!gui) return;
    if (const auto object = gui->GetObject(id)) object->SetState(state, state);
}
