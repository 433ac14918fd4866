#include "shell/control.h"

#include <utility>

#include "core/globals.h"
#include "core/system_step.h"
#include "engine/log.h"
#include "match3/main_game.h"
#include "puzzles/art_puzzle.h"
#include "screens/credits.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/profile.h"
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

// A quest step of the current profile; when it leads on, everything it changed is saved before
// the next screen starts, so the cash a won level paid is on disk. A step that finds nothing to
// play leads to the menu and leaves the save as it was. Without a profile the menu makes one.
int questStep(int (TProfile::*step)()) {
    if (!currentProfile) return SCREEN_MAIN_MENU;
    const int next = (*currentProfile.*step)();
    if (next != SCREEN_MAIN_MENU) saveAll();
    return next;
}

// A new quest opens with the first part of the story.
int startNewQuest() {
    const int next = questStep(&TProfile::QUEST_StartNew);
    if (next == SCREEN_STORY) storyScreen->LoadStory(0);
    return next;
}

// The game screen plays the current profile's quest level for it.
int playQuestLevel() {
    if (!currentProfile) return mainGame->mainLoop(nullptr, nullptr);
    return mainGame->mainLoop(currentProfile->questLevel, currentProfile);
}

} // namespace

int where = SCREEN_MAIN_MENU;
std::string lastScreen;

std::vector<Control::Route>& Control::routes() {
    static std::vector<Route> table = {
        {SCREEN_MAIN_MENU, "mainMenu", [] { return mainMenu->mainLoop(); }},
        {SCREEN_GAME, "mainGame", [] { return playQuestLevel(); }},
        {SCREEN_STORY, "StoryScreen", [] { return storyScreen->mainLoop(); }},
        {SCREEN_MAP, "MapScreen", [] { return mapScreen->mainloop(); }},
        {SCREEN_CREDITS, "CREDITS", [] { return credits->mainloop(); }},
        {SCREEN_PUZZLE, "Puzzle", [] { return artPuzzle->mainloop(); }},
        {QUEST_START_NEW, "StartNewGame", [] { return startNewQuest(); }},
        {QUEST_NEXT_LEVEL, "QuestNextLevel", [] { return questStep(&TProfile::QUEST_NextLevel); }},
        {QUEST_AFTER_MAP, "Continuing after map", [] { return CHECK_AfterMap(); }},
        {QUEST_CONTINUE, "Continueing game", [] { return questStep(&TProfile::QUEST_Continue); }},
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
    where = route->action();
    if (where == SCREEN_NONE) screenChangeFailed();
}

int Control::CHECK_AfterMap() {
    const int level = currentProfile ? currentProfile->questLevelId : 0;
    const int part = storyPartBefore(level);
    if (part == 0) return SCREEN_GAME;
    storyScreen->LoadStory(part);
    return SCREEN_STORY;
}

int Control::storyPartBefore(int level) {
    for (const auto& [storyLevel, part] : storyLevels)
        if (level == storyLevel) return part;
    return 0;
}

void Control::finishWonLevel() {
    if (where != SCREEN_GAME || !mainGame || mainGame->state != TMainGame::STATE_WIN) return;
    mainGame->payLevelEarnings();
    if (!currentProfile) return;
    if (mainGame->screenAfterWin() == QUEST_NEXT_LEVEL)
        currentProfile->QUEST_NextLevel();
    else
        currentProfile->actScreen = SCREEN_PUZZLE;
}

void Control::saveWonLevel(const TMainGame& game) {
    if (!currentProfile || game.player != currentProfile) return;
    TProfile won = *currentProfile;
    won.addCash(game.levelEarnings());
    // After the last level the quest resumes on the jigsaw, never on the won board.
    if (game.screenAfterWin() == QUEST_NEXT_LEVEL)
        won.moveOnFromWonLevel();
    else
        won.actScreen = SCREEN_PUZZLE;
    won.save();
}
