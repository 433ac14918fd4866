#include "quest_facts.h"

#include <array>
#include <memory>

#include "core/globals.h"
#include "core/screen_code.h"
#include "screens/profile.h"
#include "screens/story_screen.h"
#include "shell/control.h"

namespace {

constexpr int levelsPerStage = 10;

const std::array<const char*, 10> regionNames = {
    "dawn meadow",          "whispering forest", "lake of mirrors", "misty mountains", "amber dunes",
    "temple ruins at dusk", "crystal caves",     "ember peaks",     "starlit heights", "the sun temple"};

// Asks the quest's own route whether the story screen comes next after the map at that level.
bool storyFollows(int levelNumber) {
    const auto savedProfile = currentProfile;
    const auto savedStory = storyScreen;
    currentProfile = std::make_shared<TProfile>();
    currentProfile->questLevelId = levelNumber;
    storyScreen = std::make_shared<TStoryScreen>();
    const bool story = Control::CHECK_AfterMap() == SCREEN_STORY;
    currentProfile = savedProfile;
    storyScreen = savedStory;
    return story;
}

} // namespace

QuestFacts questFacts(int levelNumber) {
    QuestFacts facts;
    facts.stage = (levelNumber - 1) / levelsPerStage + 1;
    if (facts.stage >= 1 && facts.stage <= static_cast<int>(regionNames.size()))
        facts.region = regionNames[static_cast<size_t>(facts.stage - 1)];
    facts.background = "gfx/backgrounds/background-" + std::to_string(facts.stage) + ".jpg";
    facts.story = storyFollows(levelNumber);
    facts.artifact = levelNumber % levelsPerStage == 0;
    return facts;
}
