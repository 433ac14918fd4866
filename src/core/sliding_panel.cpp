/*
 * Slides a panel by easing showPer toward dShowPer. A quarter sine of that progress gives the
 * panel's offset, the layout's offset and the darkness behind it. updateScreen moves the layout
 * before the slide each frame.
 */
#include "core/sliding_panel.h"

#include <algorithm>

#include "core/easing.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "gui/gui.h"

void dimBehind(float showPer) {
    // Half dark at most: the screen behind stays recognisable.
    constexpr float deepest = 0.5f;
    engine::setPlainDrawing();
    engine::setColor(0, 0, 0);
    // The quarter sine gives alpha 0 at showPer 0, about 0.35 at 0.5, and 0.5 at 1.
    engine::setAlpha(deepest * static_cast<float>(engine::sinDeg(90.0 * std::clamp(showPer, 0.0f, 1.0f))));
    engine::drawRect(0, 0, 1024, 768);
    engine::setPlainDrawing();
}

void TSlidingPanel::_updateShow() {
    easeToward(showPer, dShowPer, 0.05f);
    if (gui) gui->VectorMe(0, panelHeight(), shown());
}

float TSlidingPanel::CountY() const {
    // For a 300-pixel panel at showPer 0.5, shown is about 0.707, so the panel sits about 88
    // pixels below its rest.
    return panelHeight() - panelHeight() * shown();
}

void TSlidingPanel::_drawBack() {
    if (ekran) ekran->draw();
    dimBehind(showPer);
}

void TSlidingPanel::updateScreen() {
    _updateGui();
    _updateShow();
}

void TSlidingPanel::slideIn() {
    showPer = 0;
    dShowPer = 1;
    // Each opening starts with the focus on the first button, also when nothing came between.
    if (gui) gui->keys.forget();
}

void TSlidingPanel::slideOut() {
    dShowPer = 0;
}

float TSlidingPanel::panelHeight() const {
    return static_cast<float>(engine::imageHeight(panel));
}

float TSlidingPanel::shown() const {
    return static_cast<float>(engine::sinDeg(90.0 * showPer));
}

void TSlidingPanel::drawPanelPicture(float x, float restY) const {
    engine::drawImage(panel, x, restY + CountY());
}
