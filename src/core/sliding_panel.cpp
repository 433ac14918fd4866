#include "core/sliding_panel.h"

#include "core/easing.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "gui/gui.h"

void TSlidingPanel::_updateShow() {
    easeToward(showPer, dShowPer, 0.05f);
    if (gui) gui->VectorMe(0, panelHeight(), shown());
}

float TSlidingPanel::CountY() const {
    return panelHeight() - panelHeight() * shown();
}

void TSlidingPanel::_drawBack() {
    if (ekran) ekran->draw();
    engine::setPlainDrawing();
}

void TSlidingPanel::updateScreen() {
    _updateGui();
    _updateShow();
}

void TSlidingPanel::slideIn() {
    showPer = 0;
    dShowPer = 1;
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
