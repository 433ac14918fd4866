/*
 * Runs the main menu and returns the chosen screen code. setup loads texts, pictures, layout and
 * the five logo glint points. mainLoop plays the title music, sets the puzzle buttons and the
 * profile caption, then steps frames. It handles clicks only while a profile exists and returns
 * wynik once faded out. Some actions open a dialog over the menu and come back to the loop; others
 * set wynik and start the fade. draw layers the zooming backdrop, the profile caption sliding in
 * with the logo, the layout, the logo with its glints, particles and the fade.
 */
#include "screens/main_menu.h"

#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "datafile/txt_file.h"
#include "effects/particle.h"
#include "effects/particle_spawns.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/maths.h"
#include "engine/random.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "puzzles/artifact_screen.h"
#include "puzzles/puzzle_picker.h"
#include "screens/continue_quest.h"
#include "screens/logo.h"
#include "screens/options.h"
#include "screens/panel_helpers.h"
#include "screens/pop_up.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"

namespace {

constexpr int keyD = 68;
constexpr int glintInterval = 500;

float sine90(float progress) {
    return static_cast<float>(engine::sinDeg(90.0 * progress));
}

} // namespace

void TMainMenu::setup() {
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::menuTexts));
    for (size_t i = 0; i < txtProfile.size(); ++i)
        txtProfile[i] = getTextLine(texts, 5 + static_cast<int>(i));
    txtAreYouSure = getTextLine(texts, 8);
    txtAreYou2 = getTextLine(texts, 11);
    txtCantPlayPuzzlesYet = getTextLine(texts, 14);
    back = engine::loadImage(gameFile(gameFiles::menuBackdrop));
    engine::midHandleImage(back);
    panel = engine::loadImage(gameFile(gameFiles::menuFrame));
    hero = engine::loadImage(gameFile(gameFiles::menuHero), engine::IMG_FILTERED);
    engine::setImageHandle(hero, 148, 530);
    gui = loadGui(gameFile(gameFiles::menuLayout));
    font1 = getFont(gameFile(gameFiles::gameFont), 24);
    // The five places where glints appear once the logo has arrived.
    logoPoint = {TDim{333, 78}, TDim{736, 221}, TDim{445, 166}, TDim{686, 120}, TDim{562, 227}};
}

void TMainMenu::prepare() {
    fade = dFade = 0;
    alpha = 0;
    dAlpha = 1;
    aSpeed = 0.02f;
    per = 0;
    dPer = 1;
    wynik = SCREEN_NONE;
    if (sound) sound->playMyMusic("title");
    CheckPuzzlesUnlock();
    _prepareProfileText();
    _prepareDelta();
}

void TMainMenu::_prepareProfileText() {
    if (!currentProfile && profileManager) {
        // With no profile, a starting one is made and saved at once, so clicks can be handled.
        currentProfile = profileManager->CreateStartProfile();
        saveAll();
    }
    txtProfileText =
        currentProfile ? txtProfile[0] + " " + currentProfile->name + txtProfile[1] : txtProfile[2];
}

void TMainMenu::CheckPuzzlesUnlock() {
    const bool unlocked = currentProfile && currentProfile->PlayedOnce != 0;
    // One of the two puzzle buttons gets state 1: PUZZLES1 once the profile has played, PUZZLES2
    // otherwise, whose click only shows a pop-up.
    setButtonState(gui, "PUZZLES1", unlocked ? 1 : 0);
    setButtonState(gui, "PUZZLES2", unlocked ? 0 : 1);
}

int TMainMenu::mainLoop() {
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        // Without a profile, clicks are ignored.
        if (currentProfile) handleClicks();
    } while (!fadedOut());
    return wynik;
}

void TMainMenu::handleClicks() {
    if (gui) {
        if (gui->clickedItem("START")) goPlay();
        if (gui->clickedItem("EXIT")) goExit();
        if (gui->clickedItem("SETTINGS")) goSettings();
        if (gui->clickedItem("PLAYER")) goManager();
        if (gui->clickedItem("CREDITS")) goCredits();
        if (gui->clickedItem("PUZZLES1")) GoPuzzle();
        if (gui->clickedItem("PUZZLES2")) showPopUp(*this, txtCantPlayPuzzlesYet);
    }
    // Escape asks whether to leave the game, as the quit button does.
    if (engine::keyHit(engine::KEY_ESCAPE) && dFade == 0) goExit();
    // Debug keys: D opens the artifact screen over the menu.
    if (cheatsEnabled && engine::keyHit(keyD) && artifactScreen) artifactScreen->mainloop(*this, 1);
}

void TMainMenu::goPlay() {
    // With nothing to continue, a new quest starts without asking.
    if (currentProfile->CanContinue() == 0) {
        wynik = QUEST_START_NEW;
        dFade = 1;
        return;
    }
    const int answer = continueQuest ? continueQuest->mainloop(*this) : SCREEN_NONE;
    // Any other answer, or no dialog at all, leaves the menu open.
    if (answer == QUEST_START_NEW || answer == QUEST_CONTINUE) {
        wynik = answer;
        fade = dFade = 1;
    }
}

void TMainMenu::goExit() {
    // Only answer 1 quits, and everything is saved first.
    if (askPopUp(*this, txtAreYouSure) != 1) return;
    saveAll();
    engine::showPointer();
    engine::endProgram();
}

void TMainMenu::goSettings() {
    if (!options) return;
    if (options->mainloop(*this, TOptions::OVER_MAIN_MENU) == SCREEN_CREDITS) {
        wynik = SCREEN_CREDITS;
        fade = dFade = 1;
    }
}

void TMainMenu::goManager() {
    if (profileManager) profileManager->mainloop(*this);
    // The manager may have switched or renamed the profile, so the caption and puzzle lock are
    // refreshed.
    _prepareProfileText();
    CheckPuzzlesUnlock();
}

void TMainMenu::goCredits() {
    wynik = SCREEN_CREDITS;
    dFade = 1;
}

void TMainMenu::GoPuzzle() {
    if (!puzzlePicker) return;
    puzzlePicker->mainloop(*this);
    // A puzzle played its own music; back on the menu, the menu's plays again.
    if (sound && sound->newMusicData != sound->getMusicData("title")) sound->playMyMusic("title");
}

void TMainMenu::updateScreen() {
    _updatePer();
    _updateGui();
}

void TMainMenu::_updatePer() {
    easeToward(per, dPer, 0.005f);
}

void TMainMenu::draw() {
    _drawBack();
    _drawPanels();
    _drawGui();
    _drawLogo();
    UpdateDrawParticles();
    _drawFade();
}

void TMainMenu::_drawBack() {
    // Until the menu is fully faded in, the loading picture is drawn beneath it.
    if (alpha >= 1) showLoading = 0;
    if (showLoading == 1 && drawLoadingPicture) drawLoadingPicture();
    engine::setPlainDrawing();
    engine::setAlpha(alpha);
    // At per 0 the backdrop is at 1.25 and the hero at 1.1; at per 1 they are at 1 and 0.9.
    const float backScale = 1 + 0.25f * (1 - sine90(per));
    engine::setScale(backScale, backScale);
    engine::drawImage(back, 512, 384);
    const float heroScale = 1.1f - 0.2f * sine90(per);
    engine::setScale(heroScale, heroScale);
    engine::drawImage(hero, 260, 768);
    engine::setAlpha(1);
    engine::setScale(1, 1);
    engine::drawImage(panel, 0, 0);
}

void TMainMenu::_drawPanels() {
    const float logoProgress = logo ? logo->p : 1.0f;
    // The caption's centre follows the logo: 1510 at p 0, about 944 at p 0.5, 710 at p 1.
    const int centre = static_cast<int>(1510 - 800 * sine90(logoProgress));
    engine::setFont(font1);
    const int x = centre - engine::textWidth(txtProfileText) / 2;
    constexpr int y = 260;
    engine::setColor(0, 0, 0);
    // Shadow: black, 3 px down and right, at half alpha.
    engine::setAlpha(0.5);
    engine::drawText(txtProfileText, x + 3, y + 3);
    engine::setAlpha(1);
    drawOutlinedText(txtProfileText, x, y, StyleColor{7, 255, 180});
    engine::setColor(255, 255, 255);
}

void TMainMenu::_drawLogo() {
    if (!logo) return;
    _updateLogo();
    logo->draw();
}

void TMainMenu::_updateLogo() {
    logo->update();
    const int now = engine::millisecs();
    // Glints appear only after the logo has arrived, at most every 500 ms.
    if (logo->per != 1.0f || now <= logoTime) return;
    logoTime = now + glintInterval;
    int k = engine::randInt(0, 4);
    // A point is never picked twice in a row.
    while (k == lastPoint)
        k = engine::randInt(0, 4);
    lastPoint = k;
    const TDim& point = logoPoint[static_cast<size_t>(k)];
    // The point's index is also passed to CreateMenuParticle.
    CreateMenuParticle(k, point.x, point.y);
}
