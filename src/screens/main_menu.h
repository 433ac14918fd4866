#pragma once
#include "core/ekran.h"

// The main menu: the logo, the greeting and the way into the quest, the puzzles, the options and the credits.
class TMainMenu : public TEkran {};
