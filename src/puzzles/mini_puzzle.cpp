#include "puzzles/mini_puzzle.h"

#include <utility>

#include "audio/global_snd.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "datafile/txt_file.h"
#include "effects/particle.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "gui/gui.h"
#include "puzzles/mini_win.h"
#include "screens/options.h"
#include "screens/profile.h"
#include "screens/tutorial.h"

namespace {

constexpr int keyW = 87;
// Random swaps of two cells that shuffle a new puzzle.
constexpr int shuffleSwaps = 1000;

} // namespace

void TMiniPuzzle::setup() {
    back = engine::loadImage(gameFile(gameFiles::pairsBackground));
    frameImage = engine::loadImage(gameFile(gameFiles::pairsFrame));
    gui = loadGui(gameFile(gameFiles::pairsLayout));
    // The arrows, Enter and Space play on the tiles; Escape still presses MENU.
    gui->keys.steer = 0;
    txtGreat = getTextLine(loadTextFile(gameFile(gameFiles::pairsTexts)), 2);
    if (miniWin) miniWin->txtGreat = txtGreat;
    setUp = true;
}

bool TMiniPuzzle::LoadPuzzles(int n) {
    const std::string path = gameFile(gameFiles::pairsPicture(n));
    // One picture, decoded once, is both the grey picture under the tiles and the tiles' cells.
    wholeImage = engine::loadImage(path);
    // A missing picture has its line on the log already.
    if (!wholeImage) return false;
    if (engine::imageWidth(wholeImage) < columns * tileSize ||
        engine::imageHeight(wholeImage) < rows * tileSize) {
        engine::debugLog("Puzzle picture " + path + " is smaller than 760 x 570: the puzzle stays closed");
        wholeImage = nullptr;
        return false;
    }
    engine::midHandleImage(wholeImage);
    // The picture is given back when the puzzle is left; the next puzzle loads its own.
    pictures.add(wholeImage);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto tile = std::make_shared<TMiniPuzel>();
            tile->image = wholeImage;
            tile->corectR = tile->r = r;
            tile->corectC = tile->c = c;
            tile->frame = r * columns + c;
            puzzles[static_cast<size_t>(r)][static_cast<size_t>(c)] = tile;
        }
    shuffle();
    CountPositions();
    return true;
}

// A cell may be swapped with itself.
void TMiniPuzzle::shuffle() {
    for (int i = 0; i < shuffleSwaps; ++i) {
        const int r1 = engine::randInt(0, rows - 1), c1 = engine::randInt(0, columns - 1);
        const int r2 = engine::randInt(0, rows - 1), c2 = engine::randInt(0, columns - 1);
        std::swap(puzzles[static_cast<size_t>(r1)][static_cast<size_t>(c1)],
                  puzzles[static_cast<size_t>(r2)][static_cast<size_t>(c2)]);
    }
}

void TMiniPuzzle::CountPositions() {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            TMiniPuzel& tile = *puzzles[static_cast<size_t>(r)][static_cast<size_t>(c)];
            tile.r = r;
            tile.c = c;
            tile.x = static_cast<float>(gridLeft + tileSize * c);
            tile.y = static_cast<float>(gridTop + tileSize * r);
        }
}

void TMiniPuzzle::prepare() {
    alpha = dAlpha = 1;
    dFade = 0;
    fade = 1;
    pair = nullptr;
    over = picked = nullptr;
    cursorR = rows / 2;
    cursorC = columns / 2;
    if (!setUp) setupWaitingPictures();
    if (sound && currentProfile) sound->playLevelMusic(currentProfile->musicN);
    _prepareDelta();
}

bool TMiniPuzzle::mainLoop(int n) {
    if (!LoadPuzzles(n)) return false;
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        handleKeysAndButtons();
    } while (!fadedOut());
    // Sparkles still waiting to start belong to this picture, not to the screens after it.
    ClearParticles();
    pair = nullptr;
    over = picked = nullptr;
    forgetPendingInput();
    return true;
}

void TMiniPuzzle::handleKeysAndButtons() {
    if (gui && gui->clickedItem("MENU")) goMenu();
    // A developer's shortcut to the closing picture.
    if (cheatsEnabled && engine::keyHit(keyW) && dFade == 0) Win();
}

void TMiniPuzzle::goMenu() {
    if (!options) return;
    options->fade = options->dFade = 0;
    const int answer = options->mainloop(*this, TOptions::OVER_PUZZLE);
    engine::debugLog("w = " + std::to_string(answer));
    if (answer == SCREEN_MAIN_MENU) fade = dFade = 1;
}

void TMiniPuzzle::Win() {
    if (miniWin) miniWin->mainloop(*this, wholeImage);
    fade = dFade = 1;
}

void TMiniPuzzle::updateScreen() {
    _updateGui();
    _updatePuzzels();
    showTipOnce();
}

void TMiniPuzzle::showTipOnce() {
    if (fade != 0 || !currentProfile || currentProfile->ShowedPuzzleTutorial != 0) return;
    if (tutorial) tutorial->mainloop(*this, tipNumber, 0);
    currentProfile->ShowedPuzzleTutorial = 1;
    saveAll();
}

void TMiniPuzzle::_updatePuzzels() {
    over = nullptr;
    _updateKeys();
    if (pair) {
        // The swap may land and end itself: hold it until it is done.
        const std::shared_ptr<TMPair> flying = pair;
        flying->update();
        return;
    }
    for (const auto& row : puzzles)
        for (const MiniPuzelPtr& tile : row)
            if (tile->update()) over = tile;
    if (allHome()) {
        Win();
        return;
    }
    // A click where the pointer stands wins over the keys' cursor.
    if (mouse.leftPressed == 0) takeOverFromCursor();
    if (over && (mouse.leftPressed != 0 || keyPress)) Click();
}

bool TMiniPuzzle::allHome() const {
    for (const auto& row : puzzles)
        for (const MiniPuzelPtr& tile : row)
            if (tile->state != 1) return false;
    return true;
}

void TMiniPuzzle::Click() {
    if (!picked) {
        picked = over;
    } else if (over == picked) {
        picked = nullptr;
    } else {
        CreateSwap(picked, over);
        picked = nullptr;
    }
}

void TMiniPuzzle::CreateSwap(const MiniPuzelPtr& first, const MiniPuzelPtr& second) {
    pair = std::make_shared<TMPair>(*this, first, second);
    first->pair = second->pair = pair;
    if (sound) sound->playMySound("puzzle-fly");
}

void TMiniPuzzle::draw() {
    _drawBack();
    // Before its first picture is cut the puzzle has no tiles, only its background.
    for (const auto& row : puzzles)
        for (const MiniPuzelPtr& tile : row)
            if (tile) tile->draw(tile == picked, tile == over, frameImage);
    _drawCursor();
    _drawGui();
    if (pair) pair->draw();
    UpdateDrawParticles();
    _drawFade();
}

void TMiniPuzzle::_drawBack() {
    engine::setPlainDrawing();
    engine::drawImage(back, 0, 0);
    engine::setColor(150, 150, 150);
    engine::drawImage(wholeImage, gridLeft + engine::imageHandleX(wholeImage),
                      gridTop + engine::imageHandleY(wholeImage));
    engine::setColor(255, 255, 255);
}
