/*
 * Drives the options panel, which slides in over a calling screen. mainloop records the caller and
 * the opener, prepares and then steps frames until the panel has slid away or a fade-out to the
 * menu or map has completed. The settings live in TOptions: sound and music volume from 0 to 10,
 * the fullscreen switch and the custom cursor. They are read from and written to the user's
 * settings file. Every change is passed to the shared player settings, and music changes also go
 * to the sound system. Screen switches reopen the display but keep a 1024 by 768 virtual screen.
 */
#include "screens/options.h"

#include "screens/panel_helpers.h"

#include <algorithm>

#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/player_settings.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "core/virtual_screen.h"
#include "datafile/rcm_file.h"
#include "datafile/text_style.h"
#include "datafile/txt_file.h"
#include "datafile/whole_number.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/maths.h"
#include "gui/gui.h"
#include "screens/tutorial.h"

namespace {

constexpr int volumeSteps = 10;

// The panel's own drawing once it is up, in design pixels. The layout file puts the volume
// buttons and the check boxes on the same rows, and the generator draws the bar slots under the
// bars. Each volume caption sits just above its row, clear of the row above it.
constexpr float barLeft = 407;
constexpr float soundCaptionTop = 202, soundBarTop = 262;
constexpr float musicCaptionTop = 312, musicBarTop = 372;
// The switch captions beside their check boxes (rows centred on y 466 and 522): the letters of a
// 30 pixel line run from 3 to 27 pixels below its top, so its top lies 15 pixels above the row's
// middle.
constexpr float switchCaptionLeft = 424;
constexpr float fullscreenCaptionTop = 451, cursorCaptionTop = 507;

// Centred on x 512, the half width truncated.
void drawCentred(const std::string& text, float y) {
    // The text is drawn with the current text style and font, so callers set those first.
    drawStyledText(text, 512 - engine::textWidth(text) / 2, y);
}

// A volume bar: a black frame and the coloured level inside it, as long as the volume's fraction.
void drawVolumeBar(float fraction, float y) {
    // A negative volume from an edited settings file draws an empty bar.
    const float level = fraction > 0 ? fraction : 0;
    engine::setColor(0, 0, 0);
    // A full volume draws a frame 210 pixels wide and a fill 208 pixels wide. Half volume gives
    // 105 and 104.
    engine::drawRect(barLeft, y, 210 * level, 16);
    engine::setColor(7, 255, 182);
    engine::drawRect(barLeft + 1, y + 1, 208 * level, 14);
}

} // namespace

std::string settingsPath() {
    // The file sits under the user's directory, not the game's.
    return userDir + "/data/settings.txt";
}

void TOptions::LoadSettings() {
    // A missing file is first written from the current values. When it still cannot be found
    // afterwards, the current values stay.
    if (engine::fileType(settingsPath()) == engine::FILE_MISSING) SaveSettings();
    if (engine::fileType(settingsPath()) == engine::FILE_MISSING) return;
    const auto file = loadDataFile(settingsPath());
    fullscreen = readWholeNumber(*file, "settings::fullscreen");
    soundVol = readWholeNumber(*file, "settings::soundVolume");
    musicVol = readWholeNumber(*file, "settings::musicVolume");
    customCursor = readWholeNumber(*file, "settings::customCursor");
    // A file without a language setting gives whatever getString returns for a missing key.
    languageSetting = file->getString("settings::language");
    // The loaded volumes reach the shared settings and the music at once.
    SetVolumes();
}

void TOptions::SaveSettings() {
    auto file = createDataFile();
    file->setFloat("settings::fullscreen", fullscreen);
    file->setFloat("settings::soundVolume", soundVol);
    file->setFloat("settings::musicVolume", musicVol);
    file->setFloat("settings::customCursor", customCursor);
    // The language is written only when one is set.
    if (!languageSetting.empty()) file->setString("settings::language", languageSetting);
    file->save(settingsPath());
}

void TOptions::initScreen() {
    OpenScreen(1024, 768);
}

void TOptions::OpenScreen(int width, int height) {
    SCREEN_WIDTH = width;
    SCREEN_HEIGHT = height;
    // Fullscreen asks for depth 32 and windowed for 0, at 60 Hz.
    engine::openDisplay(width, height, fullscreen == 1 ? 32 : 0, 60);
    // Drawing always uses 1024 by 768 design coordinates, whatever size the display has.
    setupVirtualScreen(1024, 768, 0);
}

void TOptions::SwitchScreen() {
    if (fullscreen == 1)
        goWindowed();
    else
        goFullscreen();
    // Only this switch saves. The panel's own fullscreen buttons go through goFullscreen and
    // goWindowed, which do not save.
    SaveSettings();
}

void TOptions::goFullscreen() {
    fullscreen = 1;
    initScreen();
}

void TOptions::goWindowed() {
    fullscreen = 0;
    initScreen();
}

void TOptions::SwitchCursor() {
    // Any value other than 0 turns the custom cursor off.
    customCursor = customCursor == 0 ? 1 : 0;
    publishSettings();
}

void TOptions::SetVolumes() {
    publishSettings();
    if (sound) sound->setMusicVol(CountMusicVol());
}

void TOptions::publishSettings() {
    // The three values are copied as a whole into the shared settings.
    playerSettings() = PlayerSettings{soundVol, musicVol, customCursor};
}

void TOptions::SoundVolDown() {
    // Each step changes the volume by one, held to 0..10.
    soundVol = std::max(soundVol - 1, 0);
    SetVolumes();
}

void TOptions::SoundVolUp() {
    soundVol = std::min(soundVol + 1, volumeSteps);
    SetVolumes();
}

void TOptions::MusicVolDown() {
    musicVol = std::max(musicVol - 1, 0);
    SetVolumes();
}

void TOptions::MusicVolUp() {
    musicVol = std::min(musicVol + 1, volumeSteps);
    SetVolumes();
}

void TOptions::setup() {
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::optionsTexts));
    txtVideo = getTextLine(texts, 4);
    txtAudio = getTextLine(texts, 1);
    txtMusic = getTextLine(texts, 3);
    txtSound = getTextLine(texts, 2);
    txtMisc = getTextLine(texts, 9);
    txtDisplay = getTextLine(texts, 7);
    txtAreYou = getTextLine(texts, 10);
    txtCustomCursor = getTextLine(texts, 27);
    font1 = engine::loadFont(gameFile(gameFiles::gameFont), 30);
    font2 = engine::loadFont(gameFile(gameFiles::gameFont), 24);
    font3 = engine::loadFont(gameFile(gameFiles::gameFont), 30);
    panel = engine::loadImage(gameFile(gameFiles::optionsPanel));
    // The panel's handle sits at its horizontal middle and 650 pixels down. That point is what
    // drawPanelPicture places at 512, 768 while the panel slides.
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2.0, 650);
    gui = loadGui(gameFile(gameFiles::optionsLayout));
}

void TOptions::_drawPanel() {
    drawPanelPicture(512, 768);
    setTextStyle(shadowTextStyle);
    engine::setFont(font1);
    // Every caption adds CountY, so it moves with the sliding panel.
    drawCentred(txtSound, soundCaptionTop + CountY());
    drawCentred(txtMusic, musicCaptionTop + CountY());
    engine::setFont(font3);
    drawStyledText(txtDisplay, switchCaptionLeft, fullscreenCaptionTop + CountY());
    drawStyledText(txtCustomCursor, switchCaptionLeft, cursorCaptionTop + CountY());
}

void TOptions::_drawSettings() {
    // The draw state is reset so that the bars are not drawn rotated, scaled or faded.
    engine::setAlpha(1);
    engine::setRotation(0);
    engine::setScale(1, 1);
    engine::setBlend(engine::BLEND_ALPHA);
    drawVolumeBar(CountSoundVol(), soundBarTop + CountY());
    drawVolumeBar(CountMusicVol(), musicBarTop + CountY());
    engine::setColor(255, 255, 255);
}

void TOptions::draw() {
    _drawBack();
    _drawPanel();
    _drawSettings();
    _drawGui();
    _drawFade();
}

void TOptions::updateScreen() {
    TSlidingPanel::updateScreen();
    updateButtonStates();
}

void TOptions::updateButtonStates() {
    const bool windowed = fullscreen == 0;
    // Each pair shows the opposite state of the other. For example, in windowed mode
    // FULLSCREEN_OFF gets 1 and FULLSCREEN_ON gets 0.
    setButtonState(gui, "FULLSCREEN_OFF", windowed ? 1 : 0);
    setButtonState(gui, "FULLSCREEN_ON", windowed ? 0 : 1);
    const bool systemPointer = customCursor == 0;
    setButtonState(gui, "CURSOR_OFF", systemPointer ? 1 : 0);
    setButtonState(gui, "CURSOR_ON", systemPointer ? 0 : 1);
    const bool fromMenu = opener == OVER_MAIN_MENU;
    const bool fromPuzzle = opener == OVER_PUZZLE;
    // Opened from the main menu, HELP, MENU and MAP all get 0. Opened from a puzzle, only MENU
    // gets 1. From elsewhere, all three get 1.
    setButtonState(gui, "HELP", fromMenu || fromPuzzle ? 0 : 1);
    setButtonState(gui, "MENU", fromMenu ? 0 : 1);
    setButtonState(gui, "MAP", fromMenu || fromPuzzle ? 0 : 1);
}

void TOptions::prepare() {
    alpha = dAlpha = 1;
    dFade = 0;
    slideIn();
    wynik = SCREEN_NONE;
    // The settings are saved once as the panel opens, and mainloop saves them again on leaving.
    saveAll();
    updateButtonStates();
    if (sound) sound->playMySound("moveUp");
}

void TOptions::closePanel() {
    slideOut();
    if (sound) sound->playMySound("moveDown");
}

void TOptions::handleClicks() {
    // Escape closes the panel as OK does.
    if (engine::keyHit(engine::KEY_ESCAPE) > 0) closePanel();
    if (!gui) return;
    if (gui->clickedItem("OK")) closePanel();
    if (gui->clickedItem("MENU")) goMenu();
    if (gui->clickedItem("HELP")) goHelp();
    if (gui->clickedItem("MAP")) goMap();
    if (gui->clickedItem("SOUNDMINUS")) SoundVolDown();
    if (gui->clickedItem("SOUNDPLUS")) SoundVolUp();
    if (gui->clickedItem("MUSICMINUS")) MusicVolDown();
    if (gui->clickedItem("MUSICPLUS")) MusicVolUp();
    // Each check box goes to the other state: clicking the windowed box turns fullscreen on.
    if (gui->clickedItem("FULLSCREEN_OFF")) goFullscreen();
    if (gui->clickedItem("FULLSCREEN_ON")) goWindowed();
    if (gui->clickedItem("CURSOR_ON") || gui->clickedItem("CURSOR_OFF")) SwitchCursor();
}

bool TOptions::finished() const {
    // The loop ends when the fade of alpha has finished, when the panel has slid away, or when a
    // fade-out started by goMenu or goMap has reached full.
    return (alpha == 0 && dAlpha == 0) || slidAway() || (fade == 1 && dFade == 1);
}

int TOptions::mainloop(TEkran& caller, Opener openedOver) {
    // The caller is recorded before prepare.
    ekran = &caller;
    opener = openedOver;
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        handleClicks();
    } while (!finished());
    saveAll();
    // Pending input is discarded before control returns to the caller.
    forgetPendingInput();
    return wynik;
}

void TOptions::goMenu() {
    dFade = 1;
    wynik = SCREEN_MAIN_MENU;
}

void TOptions::goMap() {
    dFade = 1;
    wynik = SCREEN_MAP;
}

// The tutorial's help pages, browsable from the first tip, open over the panel.
void TOptions::goHelp() {
    // The tutorial is run with 1 and 1, against 8 and 0 on the map.
    if (tutorial) tutorial->mainloop(*this, 1, 1);
}
