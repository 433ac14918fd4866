#pragma once
#include "core/ekran.h"

// The map: the quest's levels as points along a path, scrolled to the player's level.
class TMapScreen : public TEkran {};
