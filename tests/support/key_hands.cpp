/*
 * Drives a GUI with the keyboard. pressWithKeysWhen presses Tab until the wanted element holds the
 * keyboard focus, then presses Enter. keyWhen presses one key once its condition holds.
 */
#include "support/key_hands.h"

#include <utility>

#include "engine/input.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/gui_context.h"

namespace sqtest {

StateScript& pressWithKeysWhen(StateScript& script, Harness& h, const std::string& name,
                               std::function<bool()> ready, std::function<std::shared_ptr<TGui>()> gui,
                               const std::string& id) {
    // Shared so that the copied lambda keeps this value between checks. After each Tab, checks
    // wait two frames: from frame 50, Tab goes down at 51 and up at 52, and focus is checked again
    // at 52.
    auto nextKey = std::make_shared<long>(0);
    const auto focusedThere = [&h, ready = std::move(ready), gui = std::move(gui), id, nextKey] {
        if (!ready() || h.frame() < *nextKey) return false;
        const std::shared_ptr<TGui> layout = gui();
        const GuiObjectPtr focused = layout ? layout->keys.focused(layout->objects.members()) : nullptr;
        // Focus counts only while keysInUse is set, and ids are compared in upper case.
        if (guiContext().keysInUse && focused && focused->id == engine::upper(id)) return true;
        *nextKey = h.frame() + 2;
        h.at(h.frame() + 1).key(engine::KEY_TAB);
        return false;
    };
    return script.when(name, focusedThere, [&h] { h.at(h.frame() + 1).key(engine::KEY_ENTER); });
}

StateScript& keyWhen(StateScript& script, Harness& h, const std::string& name, std::function<bool()> ready,
                     int key) {
    return script.when(name, std::move(ready), [&h, key] { h.at(h.frame() + 1).key(key); });
}

} // namespace sqtest
