/*
 * Runs the final jigsaw screen, from scattering the pieces to the closing panel. setup loads
 * pictures, texts and layout once. mainloop prepares a fresh scatter each visit and runs frames
 * until the fade-out ends, returning wynik. Each frame updateScreen first checks for a finished
 * stone. While unsolved, the keys or the pointer pick, carry and drop pieces; once solved, gold
 * rains until waitTime, then the closing panel runs. clickedPuzel being set is what marks
 * carrying: it locks the buttons and draws that piece last.
 */
#include "puzzles/art_puzzle.h"

#include <cmath>

#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "datafile/txt_file.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "screens/options.h"
#include "screens/profile.h"
#include "screens/story_screen.h"

namespace {

constexpr int keyW = 87;
constexpr int finalStory = 11;
// Milliseconds between the solved stone and the closing panel.
constexpr int panelDelay = 1000;
constexpr float ghostLeft = 305, ghostTop = 105;
// The golden rain: a burst of drops at most this often, this many a burst.
constexpr int rainEvery = 50;
constexpr int dropsPerBurst = 10;

// Where the pieces start, in catalogue order.
const std::vector<TDim> scatter = {{777, 21},  {22, 482},  {199, 337}, {44, 337}, {863, 299},
                                   {756, 560}, {199, 518}, {756, 337}, {706, 94}, {68, 46}};

float randomIn(int low, int high) {
    return static_cast<float>(engine::randInt(low, high));
}

void makeRainDrop() {
    // Each drop falls straight down at one random x, from 50 pixels above the screen to y 600 to
    // 730.
    const float x = randomIn(0, 1024);
    const float top = -50;
    const float bottom = top + randomIn(650, 780);
    const TRGB colour{randomIn(220, 255), randomIn(150, 200), randomIn(45, 80)};
    CreateParticle(engine::randInt(5, 7), x, top, x, bottom, x, top, colour, 1, 0, 1, 1, randomIn(0, 360),
                   randomIn(-360, 360), engine::BLEND_LIGHT, engine::randInt(0, 50),
                   engine::randInt(2000, 2500));
}

} // namespace

int TArtPuzzle::SortFunc(const TPuzel& a, const TPuzel& b) {
    return TArtifact::rankOf(a.art->id) - TArtifact::rankOf(b.art->id);
}

void TArtPuzzle::setup() {
    back = engine::loadImage(gameFile(gameFiles::artifactBackground));
    ghost = engine::loadImage(gameFile(gameFiles::artifactGhost));
    // A copy, indexed by catalogue place in scatterPieces.
    dim = scatter;
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::jigsawTexts));
    txtTitle = getTextLine(texts, 1);
    font = engine::loadFont(gameFile(gameFiles::gameFont), 36, engine::FONT_SMOOTH);
    gui = loadGui(gameFile(gameFiles::jigsawLayout));
    // Tab, the arrows, Enter and Space play with the pieces; Escape still presses menu.
    gui->keys.steer = 0;
    puzzleWin.setup();
}

void TArtPuzzle::prepare() {
    // Every visit starts over: a new glitter list, no chosen or carried piece, and wynik
    // SCREEN_NONE until the stone is solved or the menu answers.
    fade = 1;
    dFade = 0;
    alpha = dAlpha = 1;
    dontShowCredits = 0;
    overPuzzel = clickedPuzel = keyPuzzel = nullptr;
    myParticles = std::make_shared<ParticleList>();
    scatterPieces();
    waitTime = 0;
    partTime = 0;
    ClearParticles();
    wynik = SCREEN_NONE;
    if (currentProfile) currentProfile->actScreen = SCREEN_PUZZLE;
    if (gui) gui->Unlock();
    _prepareDelta();
}

void TArtPuzzle::scatterPieces() {
    puzzle.clear();
    listedOrder.clear();
    size_t k = 0;
    for (const auto& shard : catalogue().members()) {
        // Shards past the tenth catalogue entry have no starting place and are left out.
        if (k >= dim.size()) break;
        auto piece = std::make_shared<TPuzel>();
        piece->art = shard;
        piece->x = dim[k].x;
        piece->y = dim[k].y;
        if (shard->width() == 0) placeUnseen(*piece);
        puzzle.append(piece);
        ++k;
    }
    // With no pieces, _updateWinOrLose finds nothing loose and calls Win on the first frame.
    if (puzzle.empty()) engine::debugLog("The jigsaw has no pieces: it is solved as it opens");
}

// A piece without a picture could never be taken hold of: it starts in its slot, so the stone
// can still be completed.
void TArtPuzzle::placeUnseen(TPuzel& piece) {
    engine::debugLog("The artifact " + std::to_string(piece.art->id) +
                     " has no picture: its piece starts in its slot");
    const TDim slot = TArtifact::slotOf(piece.art->id);
    piece.x = slot.x;
    piece.y = slot.y;
    piece.onPosition = 1;
}

int TArtPuzzle::mainloop() {
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        // The cheat acts only before solving, so it cannot push the panel back.
        if (cheatsEnabled && engine::keyHit(keyW) && waitTime == 0) Win();
        if (gui && gui->clickedItem("menu")) goMenu();
    } while (!fadedOut());
    // Clearing here keeps the rain and glitter from running into the next screen.
    ClearParticles();
    myParticles = std::make_shared<ParticleList>();
    return wynik;
}

void TArtPuzzle::updateScreen() {
    // A stone finished this frame switches straight to the rain branch below.
    _updateWinOrLose();
    if (waitTime == 0)
        _updatePuzzles();
    else
        _updateWin();
    // Buttons do not react under a carried piece.
    if (gui) {
        if (clickedPuzel)
            gui->Lock();
        else
            gui->Unlock();
    }
    _updateGui();
}

void TArtPuzzle::SortPuzzles() {
    puzzle.sort([](const TPuzel& a, const TPuzel& b) { return SortFunc(a, b) < 0; }, false);
    logOrderWhenChanged();
}

// The drawing order on the log, for finding a piece drawn under another; only when it changed,
// not on every one of the three sorts a frame.
void TArtPuzzle::logOrderWhenChanged() {
    std::vector<int> order;
    for (const auto& piece : puzzle.members())
        order.push_back(piece->art->id);
    // Equal orders write nothing, so the log gets one listing per change.
    if (order == listedOrder) return;
    listedOrder = order;
    engine::debugLog(std::string(25, '='));
    for (int id : order)
        engine::debugLog(std::to_string(id) + " - C: " + std::to_string(TArtifact::rankOf(id)));
}

void TArtPuzzle::_updatePuzzles() {
    SortPuzzles();
    // The pointer acts only when the keys decline the frame.
    const bool keysSteer = steerWithKeys();
    if (!keysSteer && clickedPuzel)
        carry();
    else if (!keysSteer)
        pickUnderPointer();
    SortPuzzles();
    for (const auto& piece : puzzle.members())
        piece->update(piece == overPuzzel);
    SortPuzzles();
}

void TArtPuzzle::pickUnderPointer() {
    overPuzzel = nullptr;
    // Of several pieces under the pointer, the last in the list wins.
    for (const auto& piece : puzzle.members())
        if (piece->isOver()) overPuzzel = piece;
    // The press that lifts a piece is not seen by carry until the next frame, so a second press is
    // needed to drop it.
    if (overPuzzel && mouse.leftPressed != 0) pickUp(overPuzzel);
}

void TArtPuzzle::pickUp(const PuzelPtr& piece) {
    piece->PutUp();
    clickedPuzel = piece;
    liftedX = piece->x;
    liftedY = piece->y;
    // The grab offset keeps the piece from jumping to the pointer. Example: piece at x 200,
    // pointer at 230 gives -30; with the pointer at 300 the piece sits at 270.
    uchwytX = static_cast<int>(piece->x - mouse.x);
    uchwytY = static_cast<int>(piece->y - mouse.y);
    puzzle.remove(piece);
    puzzle.append(piece);
}

void TArtPuzzle::carry() {
    clickedPuzel->x = static_cast<float>(uchwytX) + mouse.x;
    clickedPuzel->y = static_cast<float>(uchwytY) + mouse.y;
    if (mouse.leftPressed != 0) putDown();
}

void TArtPuzzle::putDown() {
    clickedPuzel->PutDown(myParticles);
    letGo();
}

void TArtPuzzle::putBack() {
    clickedPuzel->x = liftedX;
    clickedPuzel->y = liftedY;
    clickedPuzel->dPutPer = 0;
    letGo();
}

// A piece let go goes to the bottom of the pile, under the loose pieces still to be placed.
void TArtPuzzle::letGo() {
    puzzle.remove(clickedPuzel);
    puzzle.prepend(clickedPuzel);
    clickedPuzel = nullptr;
}

void TArtPuzzle::_updateWinOrLose() {
    // Nothing is won while leaving. Every piece must be both in its slot and settled, so a piece
    // still snapping holds the win back.
    if (waitTime != 0 || dFade == 1) return;
    for (const auto& piece : puzzle.members())
        if (!piece->onPosition || !piece->settled()) return;
    Win();
}

void TArtPuzzle::Win() {
    waitTime = engine::millisecs() + panelDelay;
}

void TArtPuzzle::_updateWin() {
    Generate();
    // The rain keeps falling while waiting; dFade 1 stops this part from running a second time.
    if (engine::millisecs() < waitTime || dFade == 1) return;
    puzzleWin.mainloop(*this);
    wynik = SCREEN_STORY;
    // The quest is over: nothing is left to resume. Set before the last chapter is loaded,
    // which saves the profile at once.
    if (currentProfile) currentProfile->actScreen = SCREEN_NONE;
    if (storyScreen) storyScreen->LoadStory(finalStory);
    dFade = 1;
}

void TArtPuzzle::Generate() {
    const int now = engine::millisecs();
    // Example: ten drops per burst at most every 50 ms is at most about 200 drops a second.
    if (now <= partTime) return;
    partTime = now + rainEvery;
    for (int i = 0; i < dropsPerBurst; ++i)
        makeRainDrop();
}

void TArtPuzzle::draw() {
    _drawBack();
    _drawPuzzels();
    _drawGui();
    UpdateDrawParticles();
    _drawFade();
}

void TArtPuzzle::_drawBack() {
    engine::setPlainDrawing();
    engine::drawImage(back, 0, 0);
}

void TArtPuzzle::_drawPuzzels() {
    engine::setPlainDrawing();
    // The silhouette lies under every piece.
    engine::drawImage(ghost, ghostLeft, ghostTop);
    for (const auto& piece : puzzle.members())
        if (piece != clickedPuzel) piece->draw();
    if (clickedPuzel) clickedPuzel->draw();
    _drawKeyChoice();
    UpdateDrawParticles(myParticles);
    engine::setFont(font);
    // Centred on the 1024-wide screen, with a black half-alpha shadow 2 pixels right and down.
    const int x = 512 - engine::textWidth(txtTitle) / 2;
    engine::setColor(0, 0, 0);
    engine::setAlpha(0.5);
    engine::drawText(txtTitle, x + 2, 12);
    engine::setPlainDrawing();
    engine::drawText(txtTitle, x, 10);
}

void TArtPuzzle::goMenu() {
    // Without an options screen the menu button does nothing.
    if (!options) return;
    options->fade = 0;
    options->dFade = 0;
    wynik = options->mainloop(*this, TOptions::OVER_PUZZLE);
    // Only the main menu ends the jigsaw; fade and dFade 1 start the fade-out, and dontShowCredits
    // records the early exit.
    if (wynik != SCREEN_MAIN_MENU) return;
    fade = dFade = 1;
    dontShowCredits = 1;
}
