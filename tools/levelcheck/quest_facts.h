#pragma once
#include <string>

// What the quest makes of a level number: its region (ten levels a region, in the order of the
// world's stages), whether a story part follows it on the way from the map, and whether it pays
// an artifact (every tenth level).
struct QuestFacts {
    int stage = 0;
    std::string region;
    // The background the level file names: its region's picture.
    std::string background;
    bool story = false;
    bool artifact = false;
};

QuestFacts questFacts(int levelNumber);
