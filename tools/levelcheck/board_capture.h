#pragma once
#include <memory>
#include <string>

class TMainGame;

// Pictures of boards as the player first sees them: the game screen on the software renderer
// at 1024 x 768, with the level's background, panel, counters and power-up buttons, once the
// board has appeared and the ready call has gone.
class BoardCamera {
  public:
    // Opens the display and loads what the loading screen loads for the game screen; false when
    // no display could be opened.
    bool open();
    void close();
    // Plays quest level n's start on the game screen and writes the frame as a PNG.
    bool capture(int levelNumber, const std::string& path);

  private:
    std::shared_ptr<TMainGame> game_;
};
