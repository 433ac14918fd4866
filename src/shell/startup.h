#pragma once

namespace shell {

// Starts the game and runs it until the program ends; returns the process exit code.
int runGame(int argc, char** argv);

// The start-up sequence up to the main loop: globals, flags, window title, screens, user folder,
// random seed, display, icon, splash, cursor images and the loading screen, behind whose first
// frame the audio device opens.
void startUp();

// The steps of start-up, for tests that need only part of it.
void createGlobals();
void readFlagFiles();
void setTitleFromFile();
// Makes one object of every screen class, then connects them (connectScreens).
void constructScreens();
// Installs what the layers below the shell reach up for: the display switch, saving
// everything, the game's in-game menu and tutorial.
void connectScreens();
void prepareUserFolder();

} // namespace shell
