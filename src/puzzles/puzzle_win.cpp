/*
 * The closing panel of the final jigsaw. mainloop slides it in over the jigsaw, darkening the
 * screen to three quarters, and runs frames until it has slid away. Each drawn frame shows the
 * jigsaw and calls its Generate, then the panel and its text. Clicking ok sends the dimming and
 * the panel's alpha back to 0 while the panel lowers.
 */
#include "puzzles/puzzle_win.h"

#include "core/game_file.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "datafile/txt_file.h"
#include "engine/draw.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "gui/text_box.h"
#include "puzzles/art_puzzle.h"

namespace {

// The panel's handle: its middle, this far below its top edge; drawn at the screen's bottom.
constexpr float handleFromTop = 715;
constexpr float restX = 512, restY = 768;
constexpr int textLeft = 221, textTop = 200, textWidth = 600;

} // namespace

void TPuzzleWin::setup() {
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::artifactTexts));
    txtYouFound = getTextLine(texts, 4);
    panel = engine::loadImage(gameFile(gameFiles::artifactPanel));
    // Handle at the middle, 715 pixels below the top; drawPanelPicture(restX, restY) puts that
    // point at 512, 768.
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, handleFromTop);
    font = getFont(gameFile(gameFiles::gameFont), 52);
    gui = loadGui(gameFile(gameFiles::artifactAwardLayout));
}

void TPuzzleWin::prepare() {
    slideIn();
    fade = 0;
    // The fade stops at 0.75, so the jigsaw stays visible under the dimming.
    dFade = 0.75f;
    alpha = dAlpha = 1;
}

int TPuzzleWin::mainloop(TArtPuzzle& jigsaw) {
    puzzle = &jigsaw;
    ekran = &jigsaw;
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        // The layout's button is found by the lower-case name "ok".
        if (gui && gui->clickedItem("ok")) {
            dFade = 0;
            dAlpha = 0;
            slideOut();
        }
    } while (!slidAway());
    puzzle = nullptr;
    ekran = nullptr;
    forgetPendingInput();
    return 0;
}

void TPuzzleWin::draw() {
    if (puzzle) {
        puzzle->draw();
        // Called on every drawn frame, so the jigsaw keeps making glitter while the panel is up.
        puzzle->Generate();
    }
    _drawPanel();
    _drawGui();
}

void TPuzzleWin::_drawPanel() {
    engine::setPlainDrawing();
    engine::setAlpha(alpha);
    drawPanelPicture(restX, restY);
    engine::setAlpha(1);
    setTextStyle(shadowTextStyle);
    // The text moves with the panel through CountY, one pixel lower.
    drawStyledTextBox(txtYouFound, textLeft, static_cast<int>(textTop + CountY() + 1), textWidth, "CENTER", 0,
                      font, 1);
    engine::setPlainDrawing();
}
