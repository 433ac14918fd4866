#include "shell/control.h"

#include <utility>

#include "core/globals.h"
#include "engine/log.h"
#include "match3/main_game.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/story_screen.h"

namespace {

// The story part told when the quest reaches these levels after the map.
constexpr std::pair<int, int> storyLevels[] = {{1, 1},  {10, 2}, {24, 3}, {34, 4}, {50, 5},
                                               {60, 6}, {70, 7}, {80, 8}, {90, 9}, {96, 10}};

[[noreturn]] void screenChangeFailed() {
    engine::debugLog("zwrocono wartosc 0 z ekranu " + lastScreen);
    engine::messageBox("Some bug with screen changing - lastScreen:" + lastScreen);
    engine::endProgram();
}

} // namespace

int where = SCREEN_MAIN_MENU;
std::string lastScreen;

std::vector<Control::Route>& Control::routes() {
    static std::vector<Route> table = {
        {SCREEN_MAIN_MENU, "mainMenu", nullptr},
        {SCREEN_GAME, "mainGame", nullptr},
        {SCREEN_STORY, "StoryScreen", nullptr},
        {SCREEN_MAP, "MapScreen", nullptr},
        {SCREEN_CREDITS, "CREDITS", nullptr},
        {SCREEN_PUZZLE, "Puzzle", nullptr},
        {QUEST_START_NEW, "StartNewGame", nullptr},
        {QUEST_NEXT_LEVEL, "QuestNextLevel", nullptr},
        {QUEST_AFTER_MAP, "Continuing after map", [] { return CHECK_AfterMap(); }},
        {QUEST_CONTINUE, "Continueing game", nullptr},
    };
    return table;
}

void Control::mainloop() {
    for (;;)
        dispatchOnce();
}

void Control::dispatchOnce() {
    engine::debugLog("where = " + std::to_string(where));
    const Route* route = nullptr;
    for (const auto& row : routes())
        if (row.code == where) route = &row;
    // Codes outside the table never come from a finished screen: treat one like a missing destination.
    if (!route) screenChangeFailed();
    lastScreen = route->label;
    where = route->action ? route->action() : interimQuestRoute(where);
    if (where == SCREEN_NONE) screenChangeFailed();
}

int Control::CHECK_AfterMap() {
    const int level = currentProfile ? currentProfile->questLevelId : 0;
    for (const auto& [storyLevel, part] : storyLevels)
        if (level == storyLevel) {
            storyScreen->LoadStory(part);
            return SCREEN_STORY;
        }
    return SCREEN_GAME;
}

// Until the menus, the map, the story and the level summary exist, every code whose screen is
// missing leads straight into the quest: a won level (102) first moves the profile on (or, with
// no playable next level, to the menu's code), then the game screen plays the current profile's
// level (the start profile when none is chosen yet).
int Control::interimQuestRoute(int code) {
    if (!currentProfile && profileManager) currentProfile = profileManager->CreateStartProfile();
    if (!mainGame || !currentProfile) {
        engine::debugLog("The screen " + lastScreen + " is not built yet: the game ends here.");
        engine::endProgram();
    }
    // Without a playable next level the player goes to the menu, never onward.
    if (code == QUEST_NEXT_LEVEL && currentProfile->QUEST_NextLevel() == SCREEN_MAIN_MENU)
        return SCREEN_MAIN_MENU;
    if (currentProfile->questLevelId < 1) {
        currentProfile->questLevelId = 1;
        currentProfile->questLevel = nullptr;
    }
    if (!currentProfile->questLevel) currentProfile->QUEST_LoadActLevel();
    if (!currentProfile->questLevel) {
        engine::debugLog("The quest has no level " + std::to_string(currentProfile->questLevelId) +
                         ": the game ends here.");
        engine::endProgram();
    }
    mainGame->SetData(currentProfile->questLevel, currentProfile);
    return mainGame->mainLoop();
}
