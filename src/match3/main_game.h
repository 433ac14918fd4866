#pragma once
#include "shell/ekran.h"

// The match-3 game screen: the board of the current level, its panel and its rules.
class TMainGame : public TEkran {};
