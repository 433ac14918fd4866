#pragma once
#include "core/ekran.h"

// The level browser: levels shown as miniatures, opened from the map.
class TShowLevels : public TEkran {};
