/*
 * Runs the tutorial panel. setup loads the panel picture, the game font in three sizes, the button
 * layout and every tip in the tips file. mainloop checks that the tip exists, prepares the panel
 * and steps frames until it has slid away. The buttons act only while the panel is fully up: OK
 * slides it out, and PREV and NEXT move through tip ids, wrapping at both ends. gameBehind finds
 * the game screen behind the panel, so its caption restarts on OK and keeps playing as the panel
 * leaves.
 */
#include "screens/tutorial.h"

#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/game_file.h"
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
    panel = engine::loadImage(gameFile(gameFiles::tutorialPanel));
    engine::midHandleImage(panel);
    const std::string fontPath = gameFile(gameFiles::gameFont);
    fontTitle = getFont(fontPath, 36);
    font = getFont(fontPath, 20);
    font2 = getFont(fontPath, 18);
    gui = loadGui(gameFile(gameFiles::tutorialLayout));
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::tutorialTexts));
    // Emptied first so that running setup again does not add every tip a second time.
    tips.clear();
    for (const auto& tip : loadTips(gameFile(gameFiles::tipList), texts, font, font2))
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
    slideIn();
    // PREV and NEXT get state 1 only when browsing and state 0 otherwise.
    setButtonState(gui, "PREV", showAll ? 1 : 0);
    setButtonState(gui, "NEXT", showAll ? 1 : 0);
    actTip = getTipById(tip);
    if (sound) sound->playMySound("moveUp");
}

int TTutorial::mainloop(TEkran& screen, int tip, int browse) {
    if (noTutorial) return 0;
    // Checked before anything is shown or any sound plays, so a missing tip leaves the screen
    // behind untouched.
    if (!getTipById(tip)) {
        engine::debugLog("There is no tip " + std::to_string(tip) + ": the tutorial stays closed");
        return 0;
    }
    const auto shown = showPictures();
    prepare(screen, tip, browse);
    do {
        frameStep();
        // The buttons answer only while the panel is fully up.
        if (!fullyUp() || !gui) continue;
        if (gui->clickedItem("OK")) goOk();
        if (gui->clickedItem("PREV")) goPrev();
        if (gui->clickedItem("NEXT")) goNext();
    } while (!slidAway());
    // Cleared so that gameBehind gives null once the panel is closed.
    ekran = nullptr;
    forgetPendingInput();
    return 0;
}

TMainGame* TTutorial::gameBehind() const {
    return ekran && ekran == mainGame.get() ? mainGame.get() : nullptr;
}

// Over the game screen the ready-set-go caption starts again, so it plays as the panel leaves.
void TTutorial::goOk() {
    slideOut();
    if (sound) sound->playMySound("moveDown");
    if (TMainGame* game = gameBehind()) game->actCaption = CreateCaption(0, 512, 400, TCaption::START, 0);
}

void TTutorial::goPrev() {
    // Ids are taken as 1 to count: with 10 tips, PREV on tip 1 gives id 0, which wraps to tip 10.
    const int id = actTip->id - 1;
    actTip = getTipById(id == 0 ? tips.count() : id);
}

void TTutorial::goNext() {
    const int id = actTip->id + 1;
    // With 10 tips, NEXT on tip 10 gives id 11, which is past the count, so it wraps to tip 1.
    actTip = getTipById(id > tips.count() ? 1 : id);
}

void TTutorial::updateScreen() {
    TSlidingPanel::updateScreen();
    // The game stands still behind the panel, but its caption plays on while the panel leaves.
    if (TMainGame* game = gameBehind(); game && dShowPer == 0 && showPer != 0) game->_updateCaptions();
}

void TTutorial::draw() {
    _drawBack();
    _drawPanel();
    _drawTip();
    _drawGui();
}

void TTutorial::_drawPanel() {
    drawPanelPicture(panelX, panelY);
}

void TTutorial::_drawTip() {
    if (!actTip) return;
    // CountY is the panel's slide offset; the title, every text block and every picture add it, so
    // they move with the panel.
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
    // Built once, on the first call; the style in use before is put back afterwards so that later
    // text keeps its own look.
    static const TextStylePtr titleStyle = makeTextStyle({255, 255, 255}, 0, 0, 0, StyleColor{0, 0, 0});
    const TextStylePtr previous = currentTextStyle();
    engine::setFont(fontTitle);
    setTextStyle(titleStyle);
    // textWidth measures with fontTitle, since it was set just before. A title 200 pixels wide
    // starts at 512 - 100 = 412.
    drawStyledText(actTip->title, panelX - engine::textWidth(actTip->title) / 2, y);
    setTextStyle(previous);
}
