/*
 * The panel that rises over the main menu when a quest is in progress. mainloop slides it in, then
 * each frame passes clicks to handleClicks once the panel is fully up and no fade is set. NEW,
 * after a yes in the popup, and RESUME fade to black with their result; MENU slides the panel away
 * with SCREEN_NONE. The loop ends on either the fade-out or the slide-away and returns wynik.
 */
#include "screens/continue_quest.h"

#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "datafile/txt_file.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "gui/text_box.h"
#include "screens/main_menu.h"
#include "screens/panel_helpers.h"
#include "screens/pop_up.h"

void TContinueQuest::setup() {
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::continueTexts));
    txtTitle = getTextLine(texts, 4);
    txtInfo = getTextLine(texts, 5);
    panel = engine::loadImage(gameFile(gameFiles::continuePanel));
    // Handle at the middle, 640 pixels below the top, hung at 512, 768 by draw.
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, 640);
    font1 = getFont(gameFile(gameFiles::gameFont), 56);
    font2 = getFont(gameFile(gameFiles::gameFont), 32);
    gui = loadGui(gameFile(gameFiles::continueLayout));
}

void TContinueQuest::prepare() {
    fade = dFade = 0;
    slideIn();
    // Each opening starts with the result that stays in the menu.
    wynik = SCREEN_NONE;
    if (sound) sound->playMySound("moveUp");
}

int TContinueQuest::mainloop(TMainMenu& opener) {
    menu = &opener;
    ekran = &opener;
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        // Clicks during the rise, or once a fade has begun, are ignored.
        if (fade == 0 && dFade == 0 && fullyUp()) handleClicks();
    } while (!fadedOut() && !slidAway());
    forgetPendingInput();
    return wynik;
}

void TContinueQuest::handleClicks() {
    if (!gui) return;
    // The question is asked only when NEW was clicked; any answer but 1 leaves the panel as it
    // was.
    if (gui->clickedItem("NEW") && askPopUp(*this, menu->txtAreYou2) == 1) {
        dFade = 1;
        wynik = QUEST_START_NEW;
    }
    if (gui->clickedItem("RESUME")) {
        dFade = 1;
        wynik = QUEST_CONTINUE;
    }
    // MENU sets wynik to SCREEN_NONE, so it also overrides a result set earlier in the same frame.
    if (gui->clickedItem("MENU")) {
        slideOut();
        if (sound) sound->playMySound("moveDown");
        wynik = SCREEN_NONE;
    }
}

void TContinueQuest::draw() {
    _drawBack();
    drawPanelPicture(512, 768);
    _drawInfo();
    _drawGui();
    _drawFade();
}

void TContinueQuest::_drawInfo() {
    engine::setFont(font1);
    setTextStyle(outlinedTextStyle);
    // The title is centred on x 520 and moves with the panel.
    drawStyledText(txtTitle, 520 - engine::textWidth(txtTitle) / 2, 220 + CountY());
    setTextStyle(shadowTextStyle);
    // Comfortaa's lines sit closer than the spacing the panel was laid out for, so they are drawn
    // 4 pixels tighter rather than 10.
    drawStyledTextBox(txtInfo, 325, static_cast<int>(320 + CountY()), 380, "CENTER", 0, font2, -4);
    engine::setColor(255, 255, 255);
    engine::setAlpha(1);
}
