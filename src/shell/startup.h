#pragma once

namespace shell {

// Starts the game and runs it until the program ends; returns the process exit code.
int runGame(int argc, char** argv);

}  // namespace shell
