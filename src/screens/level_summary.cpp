/*
 * Runs the level summary. setup loads the texts, panel, fonts and layout once. prepare takes the
 * game screen and moves its caption over. It then resets the panel's fade and slide and builds the
 * result lines; building them also pays the level's earnings. mainloop steps frames until OK
 * starts the fade-out and the fade completes, then drops the caption. updateScreen and draw run
 * the caption and the lines on top of the sliding panel, with the fade drawn last.
 */
#include "screens/level_summary.h"

#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/game_file.h"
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
    // Points at a member text, so the rows use the strings setup loaded.
    const std::string* label;
    int value;
    int delay;
    float y;
    bool total;
};

} // namespace

void TLevelSummary::setup() {
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::summaryTexts));
    txtTimeBonus = getTextLine(texts, 1);
    txtTiles = getTextLine(texts, 2);
    txtScore = getTextLine(texts, 3);
    txtTotal = getTextLine(texts, 4);
    panel = engine::loadImage(gameFile(gameFiles::summaryPanel));
    // Handle at the panel's horizontal middle, 580 px from its top.
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, 580);
    font1 = getFont(gameFile(gameFiles::gameFont), 32);
    font2 = getFont(gameFile(gameFiles::gameFont), 42);
    gui = loadGui(gameFile(gameFiles::summaryLayout));
}

void TLevelSummary::prepare(TMainGame& screen) {
    game = &screen;
    ekran = &screen;
    // The victory caption plays on over the panel.
    actCaption = screen.actCaption;
    // Cleared on the game screen, so from here only the summary holds the caption.
    screen.actCaption = nullptr;
    _prepareSelf();
    _prepareInfo();
    _prepareDelta();
}

void TLevelSummary::_prepareSelf() {
    alpha = 0;
    dAlpha = 1;
    fade = dFade = 0;
    slideIn();
    wynik = SCREEN_NONE;
}

void TLevelSummary::_prepareInfo() {
    infoTexts.clear();
    const auto& level = game->board.level;
    // With no level every figure is 0.
    const int bonus = level ? level->CountTimeBonus() : 0;
    const int score = level ? level->score : 0;
    // Bonus and score are read before the earnings are paid.
    game->payLevelEarnings();
    // Labels start at 500, 750, 1000 and 1500 ms, each value 250 ms after its label. Rows sit 50
    // px apart from y 300. The total is score plus time bonus; tiles are not added.
    const ResultRow rows[] = {{&txtTimeBonus, bonus, 500, 300, false},
                              {&txtTiles, level ? level->tilesAtStart : 0, 750, 350, false},
                              {&txtScore, score, 1000, 400, false},
                              {&txtTotal, score + bonus, 1500, 450, true}};
    for (const ResultRow& row : rows) {
        // The total stands out: larger, in the game's mint green.
        const auto& font = row.total ? font2 : font1;
        const int r = row.total ? 7 : 255, b = row.total ? 182 : 255;
        // Labels end at x 530 and values start at 554, leaving a 24 px gap.
        infoTexts.append(CreateInfoText(*row.label, font, row.delay, 530, row.y, -1, r, 255, b));
        infoTexts.append(
            CreateInfoText(std::to_string(row.value), font, row.delay + 250, 554, row.y, 1, r, 255, b));
    }
    if (sound) sound->playMySound("moveUp");
}

int TLevelSummary::mainloop(TMainGame& screen) {
    // Held until mainloop returns.
    const auto shown = showPictures();
    prepare(screen);
    do {
        frameStep();
        // OK sets dFade to 1, starting the fade-out; the loop ends once it has faded out.
        if (gui && gui->clickedItem("OK")) dFade = 1;
    } while (!fadedOut());
    // The caption is dropped when the summary closes.
    actCaption = nullptr;
    forgetPendingInput();
    return SCREEN_NONE;
}

void TLevelSummary::updateScreen() {
    if (actCaption) actCaption->update();
    TSlidingPanel::updateScreen();
    for (const auto& line : infoTexts.members())
        line->update();
}

void TLevelSummary::draw() {
    _drawBack();
    drawPanelPicture(512, 768);
    for (const auto& line : infoTexts.members())
        line->draw();
    _drawGui();
    UpdateDrawParticles();
    if (actCaption) actCaption->draw();
    // The fade is drawn last, so it covers the caption too.
    _drawFade();
}
