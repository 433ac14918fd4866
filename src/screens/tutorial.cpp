#include "screens/tutorial.h"

#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "datafile/txt_file.h"
#include "effects/caption.h"
#include "engine/draw.h"
#include "engine/log.h"
#include "engine/maths.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "match3/main_game.h"
#include "screens/panel_helpers.h"

namespace {

// The panel's resting centre and the title's top line.
constexpr int panelX = 512, panelY = 410;
constexpr int titleY = 156;

} // namespace

void TTutorial::setup() {
    panel = engine::loadImage(gameDir + "gfx/gui/tutorial/panel.png");
    engine::midHandleImage(panel);
    const std::string fontPath = gameDir + "gfx/fonts/font1.ttf";
    fontTitle = getFont(fontPath, 36);
    font = getFont(fontPath, 20);
    font2 = getFont(fontPath, 18);
    gui = loadGui(gameDir + "gfx/gui/tutorial/#LANG#/tutorial.gui");
    const TTxtFile texts = loadTextFile(gameDir + "txt/#LANG#/tutorial.txt");
    tips.clear();
    for (const auto& tip : loadTips(gameDir + "data/tips.txt", texts, font, font2))
        tips.append(tip);
}

TipPtr TTutorial::getTipById(int tipId) const {
    for (const auto& tip : tips.members())
        if (tip->id == tipId) return tip;
    return nullptr;
}

void TTutorial::prepare(TEkran& screen, int tip, int browse) {
    showAll = browse;
    ekran = &screen;
    dShowPer = 1;
    showPer = 0;
    setButtonState(gui, "PREV", showAll ? 1 : 0);
    setButtonState(gui, "NEXT", showAll ? 1 : 0);
    actTip = getTipById(tip);
    if (sound) sound->playMySound("moveUp");
}

int TTutorial::mainloop(TEkran& screen, int tip, int browse) {
    if (noTutorial) return 0;
    if (!getTipById(tip)) {
        engine::debugLog("There is no tip " + std::to_string(tip) + ": the tutorial stays closed");
        return 0;
    }
    prepare(screen, tip, browse);
    do {
        frameStep();
        // The buttons answer only while the panel is fully up.
        if (showPer != 1 || !gui) continue;
        if (gui->clickedItem("OK")) goOk();
        if (gui->clickedItem("PREV")) goPrev();
        if (gui->clickedItem("NEXT")) goNext();
    } while (!slidAway());
    ekran = nullptr;
    forgetPendingInput();
    return 0;
}

TMainGame* TTutorial::gameBehind() const {
    return ekran && ekran == mainGame.get() ? mainGame.get() : nullptr;
}

// Over the game screen the ready-set-go caption starts again, so it plays as the panel leaves.
void TTutorial::goOk() {
    dShowPer = 0;
    if (sound) sound->playMySound("moveDown");
    if (TMainGame* game = gameBehind()) game->actCaption = CreateCaption(0, 512, 400, TCaption::START, 0);
}

void TTutorial::goPrev() {
    const int id = actTip->id - 1;
    actTip = getTipById(id == 0 ? tips.count() : id);
}

void TTutorial::goNext() {
    const int id = actTip->id + 1;
    actTip = getTipById(id > tips.count() ? 1 : id);
}

void TTutorial::update() {
    updateSystem();
    _updateShow();
    _updateGui();
    // The game stands still behind the panel, but its caption plays on while the panel leaves.
    if (TMainGame* game = gameBehind(); game && dShowPer == 0 && showPer != 0) game->_updateCaptions();
}

float TTutorial::panelHeight() const {
    return static_cast<float>(engine::imageHeight(panel));
}

void TTutorial::_updateShow() {
    easeToward(showPer, dShowPer, 0.05f);
    if (gui) gui->VectorMe(0, panelHeight(), static_cast<float>(engine::sinDeg(90.0 * showPer)));
}

float TTutorial::CountY() const {
    return slideOffset(panelHeight(), showPer);
}

void TTutorial::draw() {
    _drawBack();
    _drawPanel();
    _drawTip();
    _drawGui();
}

void TTutorial::_drawBack() {
    if (ekran) ekran->draw();
    dimBehind(showPer);
}

void TTutorial::_drawPanel() {
    engine::drawImage(panel, panelX, panelY + CountY());
}

void TTutorial::_drawTip() {
    if (!actTip) return;
    const float y = CountY();
    drawTitle(titleY + y);
    engine::setColor(255, 255, 255);
    for (const TTipText& text : actTip->texts)
        text.txt->Draw(text.x, static_cast<int>(text.y + y), 0);
    for (const TTipImg& picture : actTip->images)
        engine::drawImage(picture.img, picture.x, picture.y + y);
}

// The title centred on the panel in white with a one-pixel black outline.
void TTutorial::drawTitle(float y) const {
    static const TextStylePtr titleStyle = makeTextStyle({255, 255, 255}, 0, 0, 0, StyleColor{0, 0, 0});
    const TextStylePtr previous = currentTextStyle();
    engine::setFont(fontTitle);
    setTextStyle(titleStyle);
    drawStyledText(actTip->title, panelX - engine::textWidth(actTip->title) / 2, y);
    setTextStyle(previous);
}
