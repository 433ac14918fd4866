#pragma once
#include <string>

#include "core/sliding_panel.h"
#include "engine/font.h"
#include "engine/image.h"

// The options: the four settings kept for the whole run (full-screen display, the game's own
// cursor, sound and music volume), the settings file that holds them, the display they open,
// and the panel that slides up over the screen that opened it to change them.
class TOptions : public TSlidingPanel {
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
    // The language the settings file names ("" when none); written back only when it names one,
    // so the default file stays as it is.
    std::string languageSetting;
    engine::FontPtr font1;
    engine::FontPtr font2;
    engine::FontPtr font3;
    std::string txtVideo;
    std::string txtAudio;
    std::string txtMusic;
    std::string txtSound;
    std::string txtMisc;
    std::string txtDisplay;
    std::string txtAreYou;
    std::string txtCustomCursor;

    // Reads the settings file, writing the defaults first when it is missing.
    void LoadSettings();
    // Writes the four settings to the settings file.
    void SaveSettings();
    // Opens the display at the design size, full-screen or windowed per the setting.
    void initScreen();
    void OpenScreen(int width, int height);
    // Toggles between full-screen and windowed display and writes the settings at once.
    void SwitchScreen();

    // Loads the panel's captions, fonts, picture and layout.
    void setup() override;
    void _drawPanel();
    void _drawSettings();
    void draw() override;
    // Where the panel is opened, which decides the ways out it offers: over the main menu none
    // (it only closes), over a puzzle the main menu, over the game also the map and the help.
    enum Opener { OVER_MAIN_MENU, OVER_GAME, OVER_PUZZLE };

    void prepare();
    // Runs the panel over caller until it slides away or the caller's next screen is chosen;
    // returns that code: 0 stay, SCREEN_MAIN_MENU or SCREEN_MAP.
    int mainloop(TEkran& caller, Opener opener);

    float CountSoundVol() const { return soundVol / 10.0f; }
    float CountMusicVol() const { return musicVol / 10.0f; }
    // Hands the volumes to the sound manager (through the player's settings).
    void SetVolumes();

    void SwitchCursor();
    void goMap();
    void goHelp();
    void goMenu();
    void SoundVolDown();
    void SoundVolUp();
    void MusicVolDown();
    void MusicVolUp();
    void goFullscreen();
    void goWindowed();

  protected:
    void updateScreen() override;

  private:
    Opener opener = OVER_GAME;

    // Fills the record the layers below read the settings from.
    void publishSettings();
    // The buttons the caller may use, and the switches that show the settings' state.
    void updateButtonStates();
    // Slides the panel away (OK or Escape).
    void closePanel();
    void handleClicks();
    bool finished() const;
};

// The settings file under the user folder.
std::string settingsPath();
