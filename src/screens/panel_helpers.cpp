#include "screens/panel_helpers.h"

#include "engine/maths.h"
#include "gui/gui.h"

float slideOffset(float panelHeight, float showPer) {
    return panelHeight - panelHeight * static_cast<float>(engine::sinDeg(90.0 * showPer));
}

void setButtonState(const std::shared_ptr<TGui>& gui, const std::string& id, int state) {
    if (!gui) return;
    if (const auto object = gui->GetObject(id)) object->SetState(state, state);
}
