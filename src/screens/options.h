#pragma once
#include "shell/ekran.h"

// The options: the settings of the game (display mode, volumes, cursor) and the panel that
// changes them over the screen that opened it.
class TOptions : public TEkran {
  public:
    // 1 draws the game's cursor image, 0 shows the system pointer.
    int customCursor = 1;
    // Volume steps, 0 to 10.
    int soundVol = 5;
    int musicVol = 5;

    // Writes the settings file; there are no settings to write yet.
    void SaveSettings() {}
    // Opens the display at the design size and maps the design screen onto it.
    void initScreen();
    // Toggles between full-screen and windowed display.
    void SwitchScreen();
};
