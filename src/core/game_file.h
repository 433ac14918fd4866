#pragma once
#include <string>

#include "core/game_files.h"

// Where a file of the game's table (core/game_files.h) lies: under the game folder, with
// "#LANG#" turned into the language's folder.
std::string gameFile(const std::string& relative);
