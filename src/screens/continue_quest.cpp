#include "screens/continue_quest.h"

#include "audio/global_snd.h"
#include "core/easing.h"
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
    const TTxtFile texts = loadTextFile(gameDir + "txt/#LANG#/resume.txt");
    txtTitle = getTextLine(texts, 4);
    txtInfo = getTextLine(texts, 5);
    panel = engine::loadImage(gameDir + "gfx/gui/continueQuest/panel.png");
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, 640);
    font1 = getFont(gameDir + "gfx/fonts/font1.ttf", 56);
    font2 = getFont(gameDir + "gfx/fonts/font1.ttf", 32);
    gui = loadGui(gameDir + "gfx/gui/continueQuest/" + language + "/continueQuest.gui");
}

float TContinueQuest::panelHeight() const {
    return static_cast<float>(engine::imageHeight(panel));
}

float TContinueQuest::CountY() const {
    return slideOffset(panelHeight(), showPer);
}

void TContinueQuest::prepare() {
    fade = dFade = 0;
    showPer = 0;
    dShowPer = 1;
    wynik = SCREEN_NONE;
    if (sound) sound->playMySound("moveUp");
}

int TContinueQuest::mainloop(TMainMenu& opener) {
    menu = &opener;
    prepare();
    do {
        frameStep();
        if (fade == 0 && dFade == 0 && showPer == 1) handleClicks();
    } while (!fadedOut() && !(showPer == 0 && dShowPer == 0));
    forgetPendingInput();
    return wynik;
}

void TContinueQuest::handleClicks() {
    if (!gui) return;
    if (gui->clickedItem("NEW") && askPopUp(*this, menu->txtAreYou2) == 1) {
        dFade = 1;
        wynik = QUEST_START_NEW;
    }
    if (gui->clickedItem("RESUME")) {
        dFade = 1;
        wynik = QUEST_CONTINUE;
    }
    if (gui->clickedItem("MENU")) {
        dShowPer = 0;
        if (sound) sound->playMySound("moveDown");
        wynik = SCREEN_NONE;
    }
}

void TContinueQuest::update() {
    updateSystem();
    _updateShow();
    _updateGui();
    _updateFade();
    if (gui) gui->VectorMe(0, panelHeight(), static_cast<float>(engine::sinDeg(90.0 * showPer)));
}

void TContinueQuest::_updateShow() {
    easeToward(showPer, dShowPer, 0.05f);
}

void TContinueQuest::draw() {
    if (menu) menu->draw();
    dimBehind(showPer);
    engine::setPlainDrawing();
    engine::drawImage(panel, 512, 768 + CountY());
    _drawInfo();
    _drawGui();
    _drawFade();
}

void TContinueQuest::_drawInfo() {
    engine::setFont(font1);
    setTextStyle(outlinedTextStyle);
    drawStyledText(txtTitle, 520 - engine::textWidth(txtTitle) / 2, 220 + CountY());
    setTextStyle(shadowTextStyle);
    // Comfortaa's lines sit closer than the spacing the panel was laid out for, so they are drawn
    // 4 pixels tighter rather than 10.
    drawStyledTextBox(txtInfo, 325, static_cast<int>(320 + CountY()), 380, "CENTER", 0, font2, -4);
    engine::setColor(255, 255, 255);
    engine::setAlpha(1);
}
