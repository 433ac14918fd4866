#include "screens/panel_helpers.h"

#include "gui/gui.h"

void setButtonState(const std::shared_ptr<TGui>& gui, const std::string& id, int state) {
    if (!gui) return;
    if (const auto object = gui->GetObject(id)) object->SetState(state, state);
}
