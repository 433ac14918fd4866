/*
 * The credits screen over the menu's backdrop. mainloop fades in from black, waits for a click or
 * Enter, Space or Escape, fades out and returns the main menu's code. Each frame draws the
 * backdrop, then every line of the credits file centred and outlined in green, then the fade.
 */
#include "screens/credits.h"

#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "datafile/txt_file.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "gui/my_font.h"

void TCredits::setup() {
    back = engine::loadImage(gameFile(gameFiles::menuBackdrop));
    font = getFont(gameFile(gameFiles::gameFont), 36);
    texts = loadTextFile(gameFile(gameFiles::creditsTexts)).txt;
}

int TCredits::mainloop() {
    const auto shown = showPictures();
    // Starts fully black and fades toward clear.
    fade = 1;
    dFade = 0;
    _prepareDelta();
    do {
        frameStep();
        // A click, Enter, Space or Escape goes back to the menu.
        const int keys = engine::keyHit(engine::KEY_ENTER) + engine::keyHit(engine::KEY_SPACE) +
                         engine::keyHit(engine::KEY_ESCAPE);
        // Keys or clicks during the fade-out only set the same target again.
        if (mouse.leftPressed > 0 || keys > 0) dFade = 1;
    } while (!fadedOut());
    return SCREEN_MAIN_MENU;
}

void TCredits::draw() {
    _drawBack();
    _drawInfo();
    _drawFade();
}

void TCredits::_drawBack() {
    engine::setPlainDrawing();
    engine::drawImage(back, 0, 0);
}

void TCredits::_drawInfo() {
    engine::setFont(font);
    // The first line's top is at y 20; each next line one font height lower, with no wrapping or
    // clipping.
    int y = 20;
    for (const std::string& line : texts) {
        // Centred on x 512, in red 0, green 255, blue 60.
        _drawMyText(line, 512 - engine::textWidth(line) / 2, y, 0, 255, 60);
        y += engine::textHeight();
    }
}

void TCredits::_drawMyText(const std::string& text, int x, int y, int r, int g, int b) const {
    engine::setAlpha(1);
    drawOutlinedText(text, x, y,
                     StyleColor{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
    // The colour is put back to white for whatever draws next.
    engine::setColor(255, 255, 255);
}
