#pragma once
#include <string>

#include "shell/ekran.h"

// The options: the four settings kept for the whole run (full-screen display, the game's own
// cursor, sound and music volume), the settings file that holds them, the display they open,
// and the panel that slides up over the screen that opened it to change them.
class TOptions : public TEkran {
  public:
    // Size of the display last opened.
    int SCREEN_WIDTH = 0;
    int SCREEN_HEIGHT = 0;
    int screenType = 0;
    // 1 full-screen; anything else windowed.
    int fullscreen = 1;
    int numerReversu = 0;
    // Volume steps 0 to 10 as set by the panel; a value read from the file is used as it is.
    int soundVol = 5;
    int musicVol = 5;
    // 1 draws the game's cursor image, 0 shows the system pointer.
    int customCursor = 1;

    // Reads the settings file, writing the defaults first when it is missing.
    void LoadSettings();
    // Writes the four settings to the settings file.
    void SaveSettings();
    // Opens the display at the design size, full-screen or windowed per the setting.
    void initScreen();
    void OpenScreen(int width, int height);
    // Toggles between full-screen and windowed display and writes the settings at once.
    void SwitchScreen();

    float CountSoundVol() const { return soundVol / 10.0f; }
    float CountMusicVol() const { return musicVol / 10.0f; }
    // Hands the music volume to the sound manager; sound effects read soundVol as they play.
    void SetVolumes();

    void SwitchCursor();
    void SoundVolDown();
    void SoundVolUp();
    void MusicVolDown();
    void MusicVolUp();
    void goFullscreen();
    void goWindowed();
};

// The settings file under the user folder.
std::string settingsPath();
