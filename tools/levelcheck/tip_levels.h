#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "match3/level.h"

// Where the quest first shows each thing a level tip tells of, and whether the tip comes with
// that level.
struct TipLevel {
    std::string feature;
    int tip = 0;
    // The first level that has the feature (0: none has it), and the level the tip opens on
    // (0: none).
    int firstLevel = 0;
    int tipLevel = 0;

    bool agrees() const { return firstLevel == tipLevel; }
};

// The tips that come with a level's board and power-ups, checked against levels 1 to lastLevel
// as levelAt loads them; powerUpOn holds the level each power-up shows up at.
std::vector<TipLevel> checkTipLevels(const std::function<LevelPtr(int)>& levelAt, int lastLevel,
                                     const std::array<int, 4>& powerUpOn);
