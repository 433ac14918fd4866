#pragma once
// Every screen of the game with its own loop, for runs that visit them all: a player in the
// middle of the quest who has seen every tip, so nothing pops up over a screen.
#include <functional>
#include <vector>

namespace sqtest {

struct Screen {
    const char* name;
    std::function<void()> run; // the screen's own loop, ended from outside
};

// Needs the game started (shell::startUp).
std::vector<Screen> everyScreen();
void makeMidQuestPlayer();

} // namespace sqtest
