/*
 * Runs the level browser panel over the map. prepare slides the panel in, loads the level's
 * miniature and clears the fade. mainloop then steps frames and reacts to BACK and PLAY until the
 * panel has slid away or faded out, and returns numerLevelu. BACK sets that result to 0 and slides
 * out, while PLAY only raises the fade target and leaves the level number as it is. Each frame
 * draws the background, the panel with its title and miniature, the gui, then the fade on top.
 */
#include "screens/show_levels.h"

#include <cmath>

#include "core/easing.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "screens/map_screen.h"
#include "screens/panel_helpers.h"

void TShowLevels::setup() {
    font = getFont(gameFile(gameFiles::gameFont), 32);
    gui = loadGui(gameFile(gameFiles::browserLayout));
    panel = engine::loadImage(gameFile(gameFiles::browserPanel));
    // The handle sits at the picture's horizontal centre, 110 pixels below its bottom edge.
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, engine::imageHeight(panel) + 110);
}

void TShowLevels::prepare(int level) {
    slideIn();
    mini = loadLevelMini(gameFile(gameFiles::questLevelFile(level)));
    numerLevelu = level;
    fade = dFade = 0;
    _prepareDelta();
}

int TShowLevels::mainloop(TMapScreen& behind, int level) {
    map = &behind;
    ekran = &behind;
    const auto shown = showPictures();
    prepare(level);
    do {
        frameStep();
        // Buttons count only while fade is 0 and the panel is fully up, so they do nothing
        // mid-slide or once a fade has begun.
        if (fade == 0 && fullyUp() && gui) {
            if (gui->clickedItem("BACK")) goBack();
            if (gui->clickedItem("PLAY")) goPlay();
        }
    } while (!slidAway() && !fadedOut());
    forgetPendingInput();
    return numerLevelu;
}

void TShowLevels::goBack() {
    // 0 is the result that sends the player back to the map.
    numerLevelu = 0;
    slideOut();
}

void TShowLevels::goPlay() {
    dFade = 1;
}

void TShowLevels::draw() {
    _drawBack();
    _drawPanel();
    _drawGui();
    _drawFade();
}

void TShowLevels::_drawPanel() {
    drawPanelPicture(512, 768);
    engine::setFont(font);
    setTextStyle(outlinedTextStyle);
    // For example, txtLevel "LEVEL" and level 7 give "LEVEL 7"; without a map the title is " 7".
    const std::string title = (map ? map->txtLevel : "") + " " + std::to_string(numerLevelu);
    drawStyledText(title, 512 - engine::textWidth(title) / 2, 170 + CountY());
    if (mini) mini->draw(512, static_cast<int>(std::round(384 + CountY())));
    engine::setPlainDrawing();
}
