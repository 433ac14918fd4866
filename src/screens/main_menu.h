#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"
#include "gui/records.h"

// The main menu, the hub of the game: a slowly settling dusk scene with the wizard, the title
// logo that dropped in during loading with glints appearing on it, a greeting to the current
// player, and the buttons to play, change the player, open the options, see the credits, play
// the picture puzzles and quit. It makes sure a player profile exists.
class TMainMenu : public TEkran {
  public:
    engine::ImagePtr back;
    // The frame drawn over the background.
    engine::ImagePtr panel;
    engine::ImagePtr hero;
    // 1 while the loading screen still shows behind the menu's first fade-in.
    int showLoading = 1;
    engine::FontPtr font1;
    std::string txtProfileText;
    std::array<std::string, 3> txtProfile;
    std::string txtAreYouSure;
    // The question before a new quest replaces one in progress.
    std::string txtAreYou2;
    std::string txtCantPlayPuzzlesYet;
    // Zoom progress of the background, 0 to 1, and its target.
    float per = 0.0f;
    float dPer = 0.0f;
    // Glint points on the logo.
    std::array<TDim, 5> logoPoint{};
    int logoTime = 0;
    int lastPoint = 0;
    // Draws the loading screen's picture, connected by the shell.
    std::function<void()> drawLoadingPicture;

    void setup() override;
    void draw() override;
    void updateScreen() override;

    void _drawBack();
    void _drawPanels();
    void _drawLogo();
    void _updateLogo();
    void _updatePer();
    // Makes the start profile when there is none, and the greeting of the current player.
    void _prepareProfileText();
    void prepare();
    // Runs the menu until the player leaves it; returns the next screen.
    int mainLoop();
    void GoPuzzle();
    void goCredits();
    void goManager();
    void goPlay();
    void goSettings();
    void goExit();
    // The puzzles button opens the puzzles once the quest was finished; before that its locked
    // twin explains why they are closed.
    void CheckPuzzlesUnlock();

  private:
    void handleClicks();
};
