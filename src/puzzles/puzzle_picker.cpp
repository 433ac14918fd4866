/*
 * The picker of the ten picture puzzles on a sliding panel. mainloop slides the panel in and runs
 * frames until it has slid away. A thumbnail released after a press, or Enter on a keyboard
 * choice, stores pickedN and starts a fade to black. Once the screen is black, playPickedWhenDark
 * runs that puzzle's own loop inside the frame and then sets the fade back to clear. OK slides the
 * panel out. Thumbnails and OK answer only while the panel rests fully up.
 */
#include "puzzles/puzzle_picker.h"

#include <array>

#include "core/game_file.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "datafile/txt_file.h"
#include "engine/draw.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "gui/text_box.h"
#include "puzzles/mini_puzzle.h"

namespace {

// Where the ten thumbnails stand on the resting panel, in the order of their puzzles: down the
// left side, along the bottom, up the right side.
constexpr std::array<std::array<int, 2>, 10> pickPlaces = {{{164, 86},
                                                            {164, 222},
                                                            {164, 358},
                                                            {164, 494},
                                                            {348, 494},
                                                            {524, 494},
                                                            {718, 494},
                                                            {718, 358},
                                                            {718, 222},
                                                            {718, 86}}};

// The panel hangs from this point of its picture, which rests at the bottom middle of the screen.
constexpr double panelHandleY = 726;

} // namespace

void TPuzzlePicker::setup() {
    panel = engine::loadImage(gameFile(gameFiles::pickerPanel));
    // The handle is the horizontal middle, 726 pixels down, so drawPanelPicture(512, 768) hangs
    // that point at the bottom middle.
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2.0, panelHandleY);
    shadow = engine::loadImage(gameFile(gameFiles::pickerShadow));
    over = engine::loadImage(gameFile(gameFiles::pickerHover));
    font = getFont(gameFile(gameFiles::gameFont), 32);
    font2 = getFont(gameFile(gameFiles::gameFont), 24);
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::pickerTexts));
    txtTitle = getTextLine(texts, 1);
    txtOpis = getTextLine(texts, 2);
    gui = loadGui(gameFile(gameFiles::pickerLayout));
    // The picker steers its thumbnails and OK itself; Escape still presses OK.
    gui->keys.steer = 0;
    // Built in setup only, so the thumbnails are loaded once for all openings.
    makePicks();
    setUp = true;
}

void TPuzzlePicker::makePicks() {
    const TTxtFile names = loadTextFile(gameFile(gameFiles::puzzleNames));
    picks.clear();
    // Ids 1 to 10 follow pickPlaces; id picks the thumbnail file and the names line, and id - 1
    // picks the place.
    for (int id = 1; id <= static_cast<int>(pickPlaces.size()); ++id) {
        auto pick = std::make_shared<TPuzzlePick>();
        pick->id = id;
        pick->img = engine::loadImage(gameFile(gameFiles::pairsThumbnail(id)));
        pick->name = getTextLine(names, id);
        pick->x = pickPlaces[static_cast<size_t>(id - 1)][0];
        pick->y = pickPlaces[static_cast<size_t>(id - 1)][1];
        picks.append(pick);
    }
}

void TPuzzlePicker::prepare() {
    slideIn();
    // Each opening starts the keyboard choice on the first thumbnail.
    keyChoice = 0;
    alpha = dAlpha = 1;
    fade = dFade = 0;
    if (!setUp) setupWaitingPictures();
    _prepareDelta();
}

int TPuzzlePicker::mainloop(TEkran& screen) {
    ekran = &screen;
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        // The panel answers only while it rests, as the thumbnails do.
        if (gui && fullyUp() && atRest() && gui->clickedItem("OK")) goOk();
        playPickedWhenDark();
    } while (!slidAway());
    ekran = nullptr;
    forgetPendingInput();
    return 0;
}

void TPuzzlePicker::playPickedWhenDark() {
    if (!fadedOut()) return;
    // mainLoop runs the whole puzzle before this frame ends; with no miniPuzzle the picker only
    // fades back in.
    if (miniPuzzle) miniPuzzle->mainLoop(pickedN);
    dFade = 0;
}

void TPuzzlePicker::goOk() {
    slideOut();
}

void TPuzzlePicker::goPlayPuzzle(const TPuzzlePick& pick) {
    // The fade starts here; pickedN is read once it has reached black.
    dFade = 1;
    pickedN = pick.id;
}

void TPuzzlePicker::updateScreen() {
    TSlidingPanel::updateScreen();
    // Order: the panel's own update, then the thumbnails' pointer state, then the keys.
    _updateOver();
    _updateKeys();
}

void TPuzzlePicker::_updateOver() {
    const bool rest = atRest();
    picks.forEach([&](const std::shared_ptr<TPuzzlePick>& pick) {
        // update returns true on the frame of the release, once per pick.
        if (pick->update(rest)) goPlayPuzzle(*pick);
    });
}

void TPuzzlePicker::draw() {
    _drawBack();
    engine::setPlainDrawing();
    // The panel fades in and out with its slide, as the thumbnails do through picker.showPer.
    engine::setAlpha(showPer);
    drawPanelPicture(512, 768);
    drawTexts();
    picks.forEach([&](const std::shared_ptr<TPuzzlePick>& pick) { pick->draw(*this); });
    engine::setPlainDrawing();
    _drawGui();
    _drawKeyChoice();
    _drawFade();
}

void TPuzzlePicker::drawTexts() const {
    const TextStylePtr previous = currentTextStyle();
    engine::setFont(font);
    setTextStyle(outlinedTextStyle);
    drawStyledText(txtTitle, 512 - engine::textWidth(txtTitle) / 2, 84 + CountY());
    setTextStyle(shadowTextStyle);
    // A box 320 wide from x 356, centred, moving with the panel through CountY.
    drawStyledTextBox(txtOpis, 356, static_cast<int>(234 + CountY()), 320, "CENTER", 0, font2, 1);
    setTextStyle(previous);
    engine::setColor(255, 255, 255);
}

bool TPuzzlePick::update(bool panelAtRest) {
    // Example: a frame with the press on the thumbnail sets isClicked; the next frame with the
    // button up returns true.
    if (isClicked != 0 && mouse.leftHolded == 0) {
        isClicked = 0;
        return true;
    }
    // Cleared every frame: a press dragged off the thumbnail leaves isClicked at 0, so the release
    // picks nothing.
    isOver = isClicked = 0;
    // While the panel moves, no thumbnail shows hover or press.
    if (!panelAtRest) return false;
    isOver = mouse.inRect(static_cast<float>(x), static_cast<float>(y),
                          static_cast<float>(engine::imageWidth(img)),
                          static_cast<float>(engine::imageHeight(img)));
    // A click quicker than a frame is pressed and released between two frames: its press still counts.
    isClicked = isOver != 0 && (mouse.leftHolded != 0 || mouse.leftPressed != 0) ? 1 : 0;
    return false;
}

void TPuzzlePick::draw(const TPuzzlePicker& picker) const {
    engine::setPlainDrawing();
    engine::setAlpha(picker.showPer);
    // CountY lowers the thumbnails together with the panel as it slides.
    const float drop = picker.CountY();
    if (isClicked == 0) {
        engine::drawImage(img, x, y + drop);
        engine::drawImage(picker.shadow, x - 1, y + drop);
        if (isOver != 0) engine::drawImage(picker.over, x - 10, y - 10 + drop);
        return;
    }
    // Pressed: shifted 6 pixels down and right with no shadow, and the hover frame shifted to
    // match.
    engine::drawImage(img, x + 6, y + 6 + drop);
    if (isOver != 0) engine::drawImage(picker.over, x - 4, y - 4 + drop);
}
