#pragma once
#include <memory>

#include "start_board.h"

class TMainGame;

// How a headless player chooses its swaps.
enum class PlayStyle { greedy, random };

// How much of the game screen a game runs. The whole screen prepares the level and runs the
// screen's update and drawing each frame, as the game's own loop does. The board alone leaves out
// what only dresses the screen: the level starts without its background picture, music and
// saving, and each frame runs the update and the drawing of the chips turning into bomb or
// lightning chips, which is where they take their new kind; the rest of the drawing only paints
// and moves the board's effects on. A game without effect hooks plays the same either way, and
// several times faster on the board alone.
enum class PlayFrame { whole, board };

// How far a game may go, and how it is run.
struct PlayLimits {
    // Swaps the player may make before it gives up.
    int moveCap = 250;
    // Frames of 1/60 s before it gives up (a safety net: a level is decided by the move cap).
    int frameCap = 60 * 60 * 45;
    PlayFrame frame = PlayFrame::whole;
};

// What one headless game of a level came to.
struct PlayResult {
    bool won = false;
    // The board came to rest with a move the game counts (so it does not shuffle) but that no
    // swap can make: only a bomb or lightning chip that no neighbour can be swapped with, which
    // a click would fire and this player, swapping only, never does.
    bool stuck = false;
    int moves = 0;
    int frames = 0;
    // The level clock when the game ended, in seconds.
    int clockSeconds = 0;
    // Gold cells still to clear when the game ended.
    int goldLeft = 0;
    // Times the game replaced the chips for want of a move. The board is tested again once the
    // creators have filled it; a level whose boards kept being replaced for longer than a minute
    // ends there (endless).
    int shuffles = 0;
    bool endlessShuffle = false;
    // Rests at which the player chose a swap, and those of them with open cells left without a
    // chip because a chain or chest above holds the refill back.
    int rests = 0;
    int restsWithEmptyCells = 0;
    int mostEmptyCells = 0;
};

// Plays quest levels headless as a player would: the level comes from the game's own quest
// loader, the game screen runs its own frame (the update with the system step, then the drawing,
// which also finishes chips turning into bomb and lightning chips) on the virtual clock, and
// every swap is a press and a drag of the mouse through the engine's event queue. The player
// waits for the board to rest before each swap and uses no power-up button.
class LevelPlayer {
  public:
    LevelPlayer();
    ~LevelPlayer();
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;

    // Loads quest level n onto the game screen and inspects its start board; false when the
    // quest has no such level.
    bool inspect(int levelNumber, StartBoard& board);

    // Loads quest level n and plays it until it is won, the player is stuck or a limit is
    // reached. The seed drives the game's random refill and the random player's choices.
    PlayResult play(int levelNumber, PlayStyle style, int seed, const PlayLimits& limits = {});

  private:
    class Session;
    std::shared_ptr<TMainGame> game_;
};
