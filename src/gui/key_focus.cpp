#include "gui/key_focus.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/input.h"
#include "gui/focus_glow.h"
#include "gui/gui_context.h"
#include "gui/properties.h"

namespace {

bool canTakeFocus(const TGuiObject& element) {
    const bool button =
        element.GetPropertiesByAction(ACTION_OVER) || element.GetPropertiesByAction(ACTION_CLICK);
    return element.visible == 1 && element.active == 1 && button && element.dim.w > 0 && element.dim.h > 0;
}

// Two buttons share a row when their middles lie within half the lower one's height.
bool sameRow(const TGuiObject& a, const TGuiObject& b) {
    const float ay = a.dim.y + a.dim.h / 2, by = b.dim.y + b.dim.h / 2;
    return std::abs(ay - by) < std::min(a.dim.h, b.dim.h) / 2;
}

int stepOfKeys() {
    int step = 0;
    const bool shift = engine::keyDown(engine::KEY_SHIFT);
    for (int hit = engine::keyHit(engine::KEY_TAB); hit > 0; --hit)
        step += shift ? -1 : 1;
    return step;
}

int stepOfArrows() {
    return engine::keyHit(engine::KEY_RIGHT) + engine::keyHit(engine::KEY_DOWN) -
           engine::keyHit(engine::KEY_LEFT) - engine::keyHit(engine::KEY_UP);
}

} // namespace

std::vector<GuiObjectPtr> focusOrder(const std::vector<GuiObjectPtr>& elements) {
    std::vector<GuiObjectPtr> order;
    for (const GuiObjectPtr& element : elements)
        if (canTakeFocus(*element)) order.push_back(element);
    std::stable_sort(order.begin(), order.end(),
                     [](const GuiObjectPtr& a, const GuiObjectPtr& b) { return a->dim.y < b->dim.y; });
    // Rows gather from the top; within a row the buttons go from left to right.
    for (size_t rowStart = 0; rowStart < order.size();) {
        size_t rowEnd = rowStart + 1;
        while (rowEnd < order.size() && sameRow(*order[rowStart], *order[rowEnd]))
            ++rowEnd;
        std::stable_sort(order.begin() + static_cast<long>(rowStart),
                         order.begin() + static_cast<long>(rowEnd),
                         [](const GuiObjectPtr& a, const GuiObjectPtr& b) { return a->dim.x < b->dim.x; });
        rowStart = rowEnd;
    }
    return order;
}

GuiObjectPtr escapeButton(const std::vector<GuiObjectPtr>& elements) {
    // A cancel before a back, a back before the button that closes a panel (OK), the menu of
    // a screen after those, and going on (a story page) last.
    static constexpr std::array<std::string_view, 6> names = {"CANCEL", "BACK", "EXIT",
                                                              "OK",     "MENU", "CONTINUE"};
    for (std::string_view name : names)
        for (const GuiObjectPtr& element : elements)
            if (element->id == name && canTakeFocus(*element)) return element;
    return nullptr;
}

GuiObjectPtr KeyFocus::focused(const std::vector<GuiObjectPtr>& elements) const {
    GuiObjectPtr current = focus.lock();
    if (current && canTakeFocus(*current)) return current;
    std::vector<GuiObjectPtr> order = focusOrder(elements);
    return order.empty() ? nullptr : order.front();
}

void KeyFocus::move(const std::vector<GuiObjectPtr>& elements, int step) {
    std::vector<GuiObjectPtr> order = focusOrder(elements);
    if (order.empty() || step == 0) return;
    const auto at = std::find(order.begin(), order.end(), focused(elements));
    const long count = static_cast<long>(order.size());
    const long index = ((at - order.begin() + step) % count + count) % count;
    focus = order[static_cast<size_t>(index)];
}

GuiObjectPtr KeyFocus::update(const std::vector<GuiObjectPtr>& elements) {
    GuiContext& context = guiContext();
    // Escape stays in the queue for the screen when the layout has nothing to press with it.
    GuiObjectPtr back = escape ? escapeButton(elements) : nullptr;
    if (back && engine::keyHit(engine::KEY_ESCAPE) > 0) return back;
    context.keyLayout = this;
    if (!steer) return nullptr;
    const int step = stepOfKeys() + stepOfArrows();
    const bool enter = engine::keyHit(engine::KEY_ENTER) > 0;
    if (step == 0 && !enter) return nullptr;
    // The first key only shows where the focus stands, so nothing is pressed unseen.
    const bool firstKey = !context.keysInUse;
    context.keysInUse = 1;
    if (firstKey && !(enter && enterAtOnce)) return nullptr;
    move(elements, step);
    return enter ? focused(elements) : nullptr;
}

void KeyFocus::draw(const std::vector<GuiObjectPtr>& elements) const {
    const GuiContext& context = guiContext();
    if (!steer || !context.keysInUse || context.keyLayout != this) return;
    GuiObjectPtr button = focused(elements);
    if (!button) return;
    const TDim& d = button->dim;
    drawFocusGlow(d.cx - d.w / 2, d.cy - d.h / 2, d.w, d.h, button->alpha);
}
