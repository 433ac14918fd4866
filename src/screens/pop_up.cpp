/*
 * Implements the modal message box. A caller hands over a screen and text, the text is measured so
 * it sits centred on the panel, and the panel slides in. Each frame reads clicks and keys until
 * the panel has slid out again. The answer given last is what the caller gets back. The opening
 * key presses are flushed first, so the key that opened the dialog cannot answer it.
 */
#include "screens/pop_up.h"

#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/maths.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "gui/text_box.h"
#include "screens/panel_helpers.h"

namespace {

constexpr int textLeft = 340;
constexpr float textWidth = 340;
// The message block is centred vertically on this line of the panel.
constexpr int textMiddle = 345;

// Without a pop-up object this answers 0, as if cancelled. Otherwise it aims the shared pop-up at
// screen and text, measures the text and runs it.
int ask(TEkran& screen, const std::string& text, int cancel) {
    if (!popUp) return 0;
    popUp->ekran = &screen;
    popUp->text = text;
    popUp->CountTextSizes();
    return popUp->mainloop(cancel);
}

} // namespace

int askPopUp(TEkran& screen, const std::string& text) {
    return ask(screen, text, 1);
}

int showPopUp(TEkran& screen, const std::string& text) {
    return ask(screen, text, 0);
}

void TPopUp::setup() {
    panel = engine::loadImage(gameFile(gameFiles::popUpPanel));
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, 640);
    font = getFont(gameFile(gameFiles::gameFont), 30);
    gui = loadGui(gameFile(gameFiles::popUpLayout));
    // Escape answers Cancel even when the question offers only OK; Enter answers at once.
    gui->keys.escape = 0;
    gui->keys.enterAtOnce = 1;
}

void TPopUp::CountTextSizes() {
    engine::setScale(1, 1);
    engine::setRotation(0);
    // Measuring draws the box far off-screen at -1000, so nothing shows. A block 100 high gives
    // drawY = 345 − 50 = 295.
    const int height = drawTextBox(text, -1000, -1000, textWidth, "CENTER", 0, font, 1);
    drawY = textMiddle - height / 2;
}

void TPopUp::prepare(int cancel) {
    slideIn();
    alpha = dAlpha = 1;
    // The answer starts as OK, so a dialog that closes without any choice reports 1.
    odpowiedz = 1;
    if (sound) sound->playMySound("moveUp");
    setButtonState(gui, "CANCEL", cancel == 1 ? 1 : 0);
    // Flushing the keys keeps the press that opened the dialog from counting as Enter or Escape.
    engine::flushKeys();
}

int TPopUp::mainloop(int cancel) {
    const auto shown = showPictures();
    prepare(cancel);
    do {
        frameStep();
        // Both checks run every frame. If OK and Cancel arrive in the same frame, Cancel runs
        // second and its 0 wins.
        if ((gui && gui->clickedItem("OK")) || engine::keyHit(engine::KEY_ENTER)) goOk();
        if ((gui && gui->clickedItem("CANCEL")) || engine::keyHit(engine::KEY_ESCAPE)) goCancel();
    } while (!slidAway());
    forgetPendingInput();
    return odpowiedz;
}

void TPopUp::goOk() {
    if (sound) sound->playMySound("moveDown");
    slideOut();
    odpowiedz = 1;
}

void TPopUp::goCancel() {
    if (sound) sound->playMySound("moveDown");
    slideOut();
    odpowiedz = 0;
}

void TPopUp::draw() {
    _drawBack();
    _drawPanel();
    _drawGui();
}

void TPopUp::_drawPanel() {
    drawPanelPicture(512, 768);
    engine::setFont(font);
    setTextStyle(shadowTextStyle);
    drawStyledTextBox(text, textLeft, drawY + static_cast<int>(CountY()), textWidth, "CENTER", 0, font, 1);
    // Leaves white as the drawing colour after the styled text, for whatever draws next.
    engine::setColor(255, 255, 255);
}
