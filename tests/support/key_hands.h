#pragma once
#include <functional>
#include <memory>
#include <string>

#include "support/state_script.h"

class TGui;

// What a player's hands do on the keyboard alone.
namespace sqtest {

// A step of script: once ready holds, Tab moves the focus ring of the layout that gui returns
// (one key every other frame, the first only showing the ring) until button id has it, and
// Enter presses it.
StateScript& pressWithKeysWhen(StateScript& script, Harness& h, const std::string& name,
                               std::function<bool()> ready, std::function<std::shared_ptr<TGui>()> gui,
                               const std::string& id);

// A step of script: presses key on the next frame once ready holds.
StateScript& keyWhen(StateScript& script, Harness& h, const std::string& name, std::function<bool()> ready,
                     int key);

} // namespace sqtest
