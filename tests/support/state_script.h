#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/harness.h"

class TGui;

namespace sqtest {

// The middle of a layout element's rest rectangle; (-1, -1) when the layout or the element is missing.
std::pair<double, double> elementCentre(const std::shared_ptr<TGui>& gui, const std::string& id);

// Steps of a scenario that wait for a state rather than for a frame number: after each
// presented frame the next step's condition is checked, and when it holds its action runs
// (typically scheduling input for the next frame) and the script moves on. A whole run from
// start-up through menus and levels then survives changes of timing.
class StateScript {
  public:
    explicit StateScript(Harness& harness);

    // condition and action of the next step; name is reported for a step never reached.
    StateScript& when(const std::string& name, std::function<bool()> condition, std::function<void()> action);
    // Clicks (x, y) on the next frame once condition holds.
    StateScript& clickWhen(const std::string& name, std::function<bool()> condition, double x, double y);
    // Clicks the middle of element id of the layout that gui returns (asked when condition holds,
    // so a layout that moves is clicked where it is then) on the next frame.
    StateScript& clickElementWhen(const std::string& name, std::function<bool()> condition,
                                  std::function<std::shared_ptr<TGui>()> gui, const std::string& id);
    // As clickElementWhen once there holds; when gone holds first (a key has already left the
    // screen for the next one), the step passes without a click.
    StateScript& clickElementUnlessGone(const std::string& name, std::function<bool()> there,
                                        std::function<bool()> gone,
                                        std::function<std::shared_ptr<TGui>()> gui, const std::string& id);

    // Every step has run.
    bool finished() const { return next_ == steps_.size(); }
    // The name of the first step not reached, or "" when all ran.
    std::string waitingFor() const;

  private:
    struct StepInfo {
        std::string name;
        std::function<bool()> condition;
        std::function<void()> action;
    };
    Harness& harness_;
    std::vector<StepInfo> steps_;
    size_t next_ = 0;
};

} // namespace sqtest
