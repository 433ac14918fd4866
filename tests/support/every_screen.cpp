/*
 * Gives each screen that has its own loop a closure that enters it, so a run can visit them one by
 * one. The level screens share restingLevel, level 1 loaded fresh with a set score.
 * makeMidQuestPlayer sets up a player twelve levels into the quest with the puzzle tutorial marked
 * as shown, and is meant to run before the screens are visited.
 */
#include "support/every_screen.h"

#include "core/globals.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "puzzles/art_puzzle.h"
#include "puzzles/mini_puzzle.h"
#include "screens/credits.h"
#include "screens/level_summary.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/story_screen.h"

namespace sqtest {

namespace {

// Each call loads a new level, so the board entry and the summary entry never share one level's
// state.
LevelPtr restingLevel() {
    LevelPtr level = LoadLevel("game/data/levels/level-1.txt");
    level->score = 345;
    return level;
}

} // namespace

std::vector<Screen> everyScreen() {
    return {
        {"main menu", [] { mainMenu->mainLoop(); }},
        {"players panel", [] { profileManager->mainloop(*mainMenu); }},
        {"credits", [] { credits->mainloop(); }},
        {"map", [] { mapScreen->mainloop(); }},
        {"story page",
         [] {
             storyScreen->LoadStory(1);
             storyScreen->mainLoop();
         }},
        {"level at rest", [] { mainGame->mainLoop(restingLevel(), currentProfile); }},
        {"summary over the board",
         [] {
             // SetData gives the game its level and player without entering the game loop, so the
             // summary has a board to draw over.
             mainGame->SetData(restingLevel(), currentProfile);
             levelSummary->mainloop(*mainGame);
         }},
        {"jigsaw", [] { artPuzzle->mainloop(); }},
        {"pairs puzzle", [] { miniPuzzle->mainLoop(1); }},
    };
}

void makeMidQuestPlayer() {
    currentProfile = profileManager->CreateNewProfile("BENCH");
    // Quest level and highest level are both set to 12, so the map and the quest start from the
    // same point.
    currentProfile->questLevelId = currentProfile->highestLevel = 12;
    currentProfile->PlayedOnce = 1;
    currentProfile->ShowedPuzzleTutorial = 1;
    miniPuzzle->setupWaitingPictures();
}

} // namespace sqtest
