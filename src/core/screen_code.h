#pragma once

// Where a top-level screen sends the game next: the codes its run loop returns and the main
// loop dispatches. The quest steps (101 and up) are not screens but decisions the main loop
// takes on the current profile before the next screen runs.
enum ScreenCode : int {
    // No destination: an error that ends the program.
    SCREEN_NONE = 0,
    SCREEN_MAIN_MENU = 1,
    // The game screen with the level already given to it.
    SCREEN_GAME = 2,
    // The story screen with the story already loaded.
    SCREEN_STORY = 3,
    SCREEN_MAP = 4,
    SCREEN_CREDITS = 5,
    // The final artifact jigsaw.
    SCREEN_PUZZLE = 6,
    QUEST_START_NEW = 101,
    QUEST_NEXT_LEVEL = 102,
    // The story of the level the map continues to, or the game.
    QUEST_AFTER_MAP = 103,
    QUEST_CONTINUE = 104,
};
