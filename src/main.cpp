/*
 * Entry point: returns what the game shell's run gives for the command line.
 */
#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell::runGame(argc, argv);
}
