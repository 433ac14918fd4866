#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/screen_code.h"

class TMainGame;

// The code of the next screen to run (the main menu at first), and the label of the screen that
// ran last, for the log and the error message.
extern int where;
extern std::string lastScreen;

// The outermost control: runs the screen whose code is in `where`, takes the code it returns
// as the next one, and so on until the program ends.
class Control {
  public:
    // One row of the dispatch: a screen code, the label logged and shown on errors, and the
    // action that runs the screen or quest step and returns the next code.
    struct Route {
        ScreenCode code;
        std::string label;
        std::function<int()> action;
    };

    // Runs the dispatch until the program ends (through engine::endProgram).
    [[noreturn]] static void mainloop();
    // Runs the row of `where` once and stores its result in `where`; ends the program when the
    // result is 0.
    static void dispatchOnce();
    // The code to use after the map: the story screen at the story levels, else the game.
    static int CHECK_AfterMap();
    // The part of the story told before the quest level is played, 0 when none is.
    static int storyPartBefore(int level);

    // Before a close saves the game: a level won on the board is finished as the summary and the
    // main loop would finish it. Its earnings are paid (once) and the quest moves past it, to the
    // map or after the last level to the jigsaw, so the next start neither plays nor pays the
    // same board again.
    static void finishWonLevel();
    // As a level is won: the current profile is saved as the summary and the main loop will
    // leave it (paid, the quest moved on, waiting on the map), while the summary still shows the
    // won board; the summary and the next-level step then change nothing the disk does not hold.
    static void saveWonLevel(const TMainGame& game);

    // The dispatch table.
    static std::vector<Route>& routes();
};
