/*
 * Runs scenario steps in the order they were added. A single harness frame callback checks only
 * the next step's condition and runs at most one action per frame. The click helpers wrap when and
 * schedule a click for the following frame. elementCentre turns a layout element into coordinates,
 * and waitingFor names the step a stalled run never reached.
 */
#include "support/state_script.h"

#include <gtest/gtest.h>

#include "gui/gui.h"

namespace sqtest {

std::pair<double, double> elementCentre(const std::shared_ptr<TGui>& gui, const std::string& id) {
    // A null layout is handled like a missing element.
    const auto object = gui ? gui->GetObject(id) : nullptr;
    if (!object) {
        // A test that clicks an element the layout lacks would wait for nothing to happen.
        ADD_FAILURE() << "no element " << id << " on the layout";
        return {-1, -1};
    }
    // For an element at x 100 with width 50, the click lands at x 125.
    return {object->dim.x + object->dim.w / 2, object->dim.y + object->dim.h / 2};
}

StateScript::StateScript(Harness& harness) : harness_(harness) {
    harness_.onFrame([this](long) {
        if (finished() || !steps_[next_].condition()) return;
        // The action is copied out before it runs. It then stays valid if the action adds steps
        // and steps_ grows.
        const auto action = steps_[next_++].action;
        action();
    });
}

StateScript& StateScript::when(const std::string& name, std::function<bool()> condition,
                               std::function<void()> action) {
    steps_.push_back({name, std::move(condition), std::move(action)});
    return *this;
}

StateScript& StateScript::clickWhen(const std::string& name, std::function<bool()> condition, double x,
                                    double y) {
    return when(name, std::move(condition), [this, x, y] { harness_.at(harness_.frame() + 1).click(x, y); });
}

StateScript& StateScript::clickElementWhen(const std::string& name, std::function<bool()> condition,
                                           std::function<std::shared_ptr<TGui>()> gui,
                                           const std::string& id) {
    // gui is called only when the action runs, so the layout is read at that frame.
    return when(name, std::move(condition), [this, gui = std::move(gui), id] {
        const auto [x, y] = elementCentre(gui(), id);
        harness_.at(harness_.frame() + 1).click(x, y);
    });
}

StateScript& StateScript::clickElementUnlessGone(const std::string& name, std::function<bool()> there,
                                                 std::function<bool()> gone,
                                                 std::function<std::shared_ptr<TGui>()> gui,
                                                 const std::string& id) {
    return when(
        name, [there, gone] { return there() || gone(); },
        [this, there, gui = std::move(gui), id] {
            if (!there()) return;
            const auto [x, y] = elementCentre(gui(), id);
            harness_.at(harness_.frame() + 1).click(x, y);
        });
}

std::string StateScript::waitingFor() const {
    return finished() ? "" : steps_[next_].name;
}

} // namespace sqtest
