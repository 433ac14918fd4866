/*
 * Derives a level's fixed facts from its number alone: stages of ten levels, each with a region
 * name and background file, an artifact on every tenth level, and the story flag asked of Control.
 */
#include "quest_facts.h"

#include <array>

#include "shell/control.h"

namespace {

constexpr int levelsPerStage = 10;

const std::array<const char*, 10> regionNames = {
    "dawn meadow",          "whispering forest", "lake of mirrors", "misty mountains", "amber dunes",
    "temple ruins at dusk", "crystal caves",     "ember peaks",     "starlit heights", "the sun temple"};

} // namespace

QuestFacts questFacts(int levelNumber) {
    QuestFacts facts;
    // Levels 1 to 10 are stage 1, 11 to 20 stage 2; stages past the ten names keep the default
    // region.
    facts.stage = (levelNumber - 1) / levelsPerStage + 1;
    if (facts.stage >= 1 && facts.stage <= static_cast<int>(regionNames.size()))
        facts.region = regionNames[static_cast<size_t>(facts.stage - 1)];
    facts.background = "gfx/backgrounds/background-" + std::to_string(facts.stage) + ".jpg";
    facts.story = Control::storyPartBefore(levelNumber) != 0;
    facts.artifact = levelNumber % levelsPerStage == 0;
    return facts;
}
