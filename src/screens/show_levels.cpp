#include "screens/show_levels.h"

#include <cmath>

#include "core/easing.h"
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
    font = getFont(gameDir + "gfx/fonts/font1.ttf", 32);
    gui = loadGui(gameDir + "gfx/gui/showLevels/" + language + "/showLevels.gui");
    panel = engine::loadImage(gameDir + "gfx/gui/showLevels/panel.png");
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, engine::imageHeight(panel) + 110);
}

float TShowLevels::panelHeight() const {
    return static_cast<float>(engine::imageHeight(panel));
}

float TShowLevels::CountY() const {
    return slideOffset(panelHeight(), showPer);
}

void TShowLevels::prepare(int level) {
    showPer = 0;
    dShowPer = 1;
    mini = loadLevelMini(gameDir + "data/levels/level-" + std::to_string(level) + ".txt");
    numerLevelu = level;
    fade = dFade = 0;
    _prepareDelta();
}

int TShowLevels::mainloop(TMapScreen& behind, int level) {
    map = &behind;
    prepare(level);
    do {
        frameStep();
        if (fade == 0 && showPer == 1 && gui) {
            if (gui->clickedItem("BACK")) goBack();
            if (gui->clickedItem("PLAY")) goPlay();
        }
    } while (!(showPer == 0 && dShowPer == 0) && !fadedOut());
    forgetPendingInput();
    return numerLevelu;
}

void TShowLevels::goBack() {
    numerLevelu = 0;
    dShowPer = 0;
}

void TShowLevels::goPlay() {
    dFade = 1;
}

void TShowLevels::update() {
    updateSystem();
    _updateShow();
    _updateGui();
    _updateFade();
    if (gui) gui->VectorMe(0, panelHeight(), static_cast<float>(engine::sinDeg(90.0 * showPer)));
}

void TShowLevels::_updateShow() {
    easeToward(showPer, dShowPer, 0.05f);
}

void TShowLevels::draw() {
    _drawBack();
    _drawPanel();
    _drawGui();
    _drawFade();
}

void TShowLevels::_drawBack() {
    if (map) map->draw();
    dimBehind(showPer);
}

void TShowLevels::_drawPanel() {
    engine::setPlainDrawing();
    engine::drawImage(panel, 512, 768 + CountY());
    engine::setFont(font);
    setTextStyle(outlinedTextStyle);
    const std::string title = (map ? map->txtLevel : "") + " " + std::to_string(numerLevelu);
    drawStyledText(title, 512 - engine::textWidth(title) / 2, 170 + CountY());
    if (mini) mini->draw(512, static_cast<int>(std::round(384 + CountY())));
    engine::setPlainDrawing();
}
