/*
 * The win popup over a solved pairs puzzle. mainloop keeps a pointer to the puzzle screen and its
 * whole picture, prepare starts the popup's fade-in and the win music, and frames run until OK's
 * fade has reached black. Each drawn frame shows the puzzle beneath, the panel and the title, then
 * the picture scaled down and lowered as alpha climbs from 0 to 1. prepare calls
 * setupWaitingPictures only while setUp is still false, and setup sets it.
 */
#include "puzzles/mini_win.h"

#include "audio/global_snd.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "engine/draw.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "puzzles/mini_puzzle.h"

namespace {

// The picture ends at a little under half its size, set a little lower than on the board, in
// the popup's frame.
constexpr float shrinkBy = 0.525f;
// At full alpha the picture's centre sits 36 pixels lower; at alpha 0.5, 18.
constexpr float sinkBy = 36;
// The popup's picture comes in over about 100 frames.
constexpr float popupSpeed = 0.01f;

} // namespace

void TMiniWin::setup() {
    panel = engine::loadImage(gameFile(gameFiles::pairsPopUp));
    engine::midHandleImage(panel);
    font = getFont(gameFile(gameFiles::gameFont), 24);
    gui = loadGui(gameFile(gameFiles::pairsWinLayout));
    setUp = true;
}

void TMiniWin::prepare() {
    fade = dFade = 0;
    alpha = 0;
    dAlpha = 1;
    // alpha rises from 0 toward dAlpha 1 at this speed, driving both the shrink and the sink.
    aSpeed = popupSpeed;
    if (!setUp) setupWaitingPictures();
    if (sound) sound->playMyMusic("win");
}

int TMiniWin::mainloop(TEkran& puzzle, const engine::ImagePtr& wholePicture) {
    ekran = &puzzle;
    picture = wholePicture;
    // Kept in a named local so whatever showPictures returns lives until mainloop returns.
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        if (gui && gui->clickedItem("OK")) goOk();
    } while (!fadedOut());
    // Both pointers are cleared so the popup holds nothing of the puzzle after it returns.
    ekran = nullptr;
    picture = nullptr;
    forgetPendingInput();
    return 0;
}

void TMiniWin::goOk() {
    dFade = 1;
}

void TMiniWin::updateScreen() {
    _updateGui();
}

void TMiniWin::draw() {
    if (ekran) ekran->draw();
    engine::setPlainDrawing();
    // The panel's handle is at its middle, so it is centred on the point 512, 384.
    engine::drawImage(panel, 512, 384);
    _drawGui();
    const TextStylePtr previous = currentTextStyle();
    engine::setFont(font);
    setTextStyle(shadowTextStyle);
    drawStyledText(txtGreat, 512 - engine::textWidth(txtGreat) / 2, 190);
    setTextStyle(previous);
    drawShrinkingPicture();
    _drawFade();
}

void TMiniWin::drawShrinkingPicture() const {
    engine::setPlainDrawing();
    // alpha 0 gives scale 1; alpha 1 gives 1 - 0.525 = 0.475.
    const float scale = 1 - shrinkBy * alpha;
    engine::setScale(scale, scale);
    // Centre of the picture as laid on the grid from its top-left at gridLeft, gridTop.
    const double centreX = TMiniPuzzle::gridLeft + engine::imageWidth(picture) / 2.0;
    const double centreY = TMiniPuzzle::gridTop + engine::imageHeight(picture) / 2.0 + sinkBy * alpha;
    engine::drawImage(picture, centreX, centreY);
    // Clears the scale again so it does not reach _drawFade.
    engine::setPlainDrawing();
}
