#pragma once
#include <string>

#include "core/globals.h"
#include "shell/startup.h"
#include "support/harness.h"

// Fresh shell globals and screen objects for a scenario run inside a harness, whose working
// folder holds "game".
inline void prepareShell() {
    shell::createGlobals();
    productName = "SunstoneQuest";
    gameDir = "game/";
    shell::constructScreens();
}

inline sqtest::Harness::Options shellFixture(const std::string& name = "shell/game",
                                             std::vector<std::string> flags = {}) {
    sqtest::Harness::Options options;
    options.gameDir = sqtest::Harness::fixture(name);
    options.flagFiles = std::move(flags);
    return options;
}
