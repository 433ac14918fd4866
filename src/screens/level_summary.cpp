#include "screens/level_summary.h"

#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "datafile/txt_file.h"
#include "effects/particle.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "match3/main_game.h"
#include "screens/panel_helpers.h"

namespace {

// One row of the result table: a label and its value, the value 250 ms after its label.
struct ResultRow {
    const std::string* label;
    int value;
    int delay;
    float y;
    bool total;
};

} // namespace

void TLevelSummary::setup() {
    const TTxtFile texts = loadTextFile(gameDir + "/txt/#LANG#/summary.txt");
    txtTimeBonus = getTextLine(texts, 1);
    txtTiles = getTextLine(texts, 2);
    txtScore = getTextLine(texts, 3);
    txtTotal = getTextLine(texts, 4);
    panel = engine::loadImage(gameDir + "gfx/gui/levelSummary/panel.png");
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, 580);
    font1 = getFont(gameDir + "gfx/fonts/font1.ttf", 32);
    font2 = getFont(gameDir + "gfx/fonts/font1.ttf", 42);
    gui = loadGui(gameDir + "gfx/gui/levelSummary/#LANG#/levelSummary.gui");
}

float TLevelSummary::panelHeight() const {
    return static_cast<float>(engine::imageHeight(panel));
}

void TLevelSummary::prepare(TMainGame& screen) {
    game = &screen;
    // The victory caption plays on over the panel.
    actCaption = screen.actCaption;
    screen.actCaption = nullptr;
    _prepareSelf();
    _prepareInfo();
    _prepareDelta();
}

void TLevelSummary::_prepareSelf() {
    alpha = 0;
    dAlpha = 1;
    fade = dFade = 0;
    showPer = 0;
    dShowPer = 1;
    wynik = SCREEN_NONE;
}

void TLevelSummary::_prepareInfo() {
    infoTexts.clear();
    const auto& level = game->level;
    const int bonus = level ? level->CountTimeBonus() : 0;
    const int score = level ? level->score : 0;
    game->payLevelEarnings();
    const ResultRow rows[] = {{&txtTimeBonus, bonus, 500, 300, false},
                              {&txtTiles, level ? level->tilesAtStart : 0, 750, 350, false},
                              {&txtScore, score, 1000, 400, false},
                              {&txtTotal, score + bonus, 1500, 450, true}};
    for (const ResultRow& row : rows) {
        // The total stands out: larger, in the game's mint green.
        const auto& font = row.total ? font2 : font1;
        const int r = row.total ? 7 : 255, b = row.total ? 182 : 255;
        infoTexts.append(CreateInfoText(*row.label, font, row.delay, 530, row.y, -1, r, 255, b));
        infoTexts.append(
            CreateInfoText(std::to_string(row.value), font, row.delay + 250, 554, row.y, 1, r, 255, b));
    }
    if (sound) sound->playMySound("moveUp");
}

int TLevelSummary::mainloop(TMainGame& screen) {
    prepare(screen);
    do {
        frameStep();
        if (gui && gui->clickedItem("OK")) dFade = 1;
    } while (!fadedOut());
    actCaption = nullptr;
    forgetPendingInput();
    return SCREEN_NONE;
}

void TLevelSummary::update() {
    updateSystem();
    if (actCaption) actCaption->update();
    _updateAlpha();
    _updateShow();
    _updateFade();
    _updateGui();
    for (const auto& line : infoTexts.members())
        line->update();
    if (gui) gui->VectorMe(0, panelHeight(), static_cast<float>(engine::sinDeg(90.0 * showPer)));
}

void TLevelSummary::_updateShow() {
    easeToward(showPer, dShowPer, 0.05f);
}

void TLevelSummary::draw() {
    if (game) game->draw();
    dimBehind(showPer);
    engine::setPlainDrawing();
    engine::drawImage(panel, 512, 768 + slideOffset(panelHeight(), showPer));
    for (const auto& line : infoTexts.members())
        line->draw();
    _drawGui();
    UpdateDrawParticles();
    if (actCaption) actCaption->draw();
    _drawFade();
}
