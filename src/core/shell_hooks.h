#pragma once
#include <functional>

// The services of the layers above that the per-frame step and the screens call, installed by
// the shell when it makes the sound manager and the screens. An empty hook does nothing, so a
// screen run on its own (tests, benchmarks, tools) needs none of them.
struct ShellHooks {
    // The sound manager's per-frame step: cross-fades, finished effects.
    std::function<void()> updateSound;
    // Alt+Enter: toggles full-screen and windowed display and saves that setting.
    std::function<void()> switchDisplay;
    // Writes the settings, the profile list and every profile.
    std::function<void()> saveAll;
    // The window is closing (or Alt+F4): writes what a quit from the menu writes, with a level
    // that was won counted as finished, just before the program ends.
    std::function<void()> saveOnClose;
};

ShellHooks& shellHooks();
