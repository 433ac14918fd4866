#pragma once

#include "support/state_script.h"

// The steps a player takes on the screens between the menu and a level, for whole runs that
// pass through them on the way to what they test.
namespace sqtest {

// The main menu has faded in and takes clicks.
bool menuReady();

// The map has faded in and no tip is over it.
bool mapReady();

// A player with a quest under way: START on the menu, then RESUME on the continue panel.
void resumeTheQuest(StateScript& script, const std::string& name = "menu");

// A new player's first visit of the map shows its tip: once it is up, OK.
void closeTheMapTip(StateScript& script);

// Once the map is ready, CONTINUE.
void continueOnTheMap(StateScript& script, const std::string& name = "map");

} // namespace sqtest
