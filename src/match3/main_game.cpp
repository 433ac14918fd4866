// The game screen around the board's rules: loading once, starting a level with its intro, the
// run loop with its debug keys, the frame of play, the win and the top panel.
#include "match3/main_game.h"

#include <algorithm>

#include "audio/global_snd.h"
#include "core/easing.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "datafile/text_style.h"
#include "datafile/txt_file.h"
#include "effects/caption.h"
#include "effects/fantom.h"
#include "effects/flying_chest.h"
#include "effects/flying_chip.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/maths.h"
#include "gui/gui.h"
#include "match3/board_effects.h"
#include "match3/board_effects_wiring.h"
#include "match3/bomb.h"
#include "match3/level_tips.h"

namespace {

// Debug keys, read only while cheatsEnabled is set (loopKeys).
constexpr int keyC = 67;
constexpr int keyS = 83;
constexpr int keyW = 87;

// The bonus for finishing within each whole minute of the first eight.
constexpr int timeBonusByMinute[8] = {5000, 2000, 1000, 500, 250, 100, 50, 10};

// For example, 5 gives "05" and 12 stays "12".
std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    if (value >= 0 && value < 10) text.insert(text.begin(), '0');
    return text;
}

engine::ImagePtr loadGameImage(const std::string& path, bool centred) {
    auto image = engine::loadImage(gameFile(path));
    // A missing file is logged, and the result is passed on as it came back.
    if (!image) engine::debugLog("Napotkano problem : Nie znaleziono pliku : " + gameFile(path));
    if (centred) engine::midHandleImage(image);
    return image;
}

} // namespace

TMainGame::TMainGame() {
    // Power-ups armed on the board are paid for by the game screen, which holds the player's cash.
    board.payForArmedPowerUp = [this](int n) { return payArmedPowerUp(n); };
}

void TMainGame::SetData(const LevelPtr& newLevel, std::shared_ptr<BoardPlayer> newPlayer) {
    player = std::move(newPlayer);
    board.SetData(newLevel, player.get());
    // A level just handed over has not paid its earnings yet; payLevelEarnings checks this flag.
    earningsPaid = false;
}

void TMainGame::updateScreen() {
    _updateState();
    UpdateFantoms();
    UpdateFlyingChips();
    _updateGui();
    _updateCaptions();
    _updateFrameAlpha();
}

void TMainGame::_updateState() {
    if (state == STATE_NORMAL)
        _update_STATE_Normal();
    else if (state == STATE_BEGIN)
        _update_STATE_Begin();
    else if (state == STATE_WIN)
        _update_STATE_Win();
}

void TMainGame::_updateFrameAlpha() {
    easeToward(frameA, dFrameA, 0.05f);
}

void TMainGame::_update_STATE_Normal() {
    if (!board.level) return;
    _updateKeys();
    updateBoardWithKeys();
    _updatePowerUp();
    board.watchForMoves();
    // The win check comes last, after this frame's play, so a move that meets the level's goals
    // wins on the same frame.
    if (board.levelDone()) Win();
}

int TLevel::CountTimeBonus() const {
    // g holds hours and m minutes, so any whole hour gives 0. For example, 2:35 gives
    // timeBonusByMinute[2] = 1000, 7:59 gives 10 and 8:00 gives 0.
    if (g > 0 || m < 0) return 0;
    return m < 8 ? timeBonusByMinute[m] : 0;
}

void TMainGame::setup() {
    connectBoardEffects();
    board.arrow = loadGameImage(gameFiles::hintArrow, true);
    explosiveImage = loadGameImage(gameFiles::explosivePicture, true);
    miniPopUp = loadGameImage(gameFiles::powerUpPopUp, false);
    lockImage = loadGameImage(gameFiles::powerUpLock, true);
    panel = loadGameImage(gameFiles::gameTopPanel, false);
    // The panel's handle is at its top centre, so _drawPanel draws it at x 512 and slides it down
    // from above the screen.
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, 0);
    const std::string fontPath = gameFile(gameFiles::gameFont);
    font1 = engine::loadFont(fontPath, 20);
    font3 = engine::loadFont(fontPath, 18);
    font4 = engine::loadFont(fontPath, 20);
    cashFont = engine::loadFont(fontPath, 20);
    // The level label is entry 4 of the texts file; _drawPanel puts it before the level number.
    txtLevel = getTextLine(loadTextFile(gameFile(gameFiles::gameTexts)), 4);
    gui = loadGui(gameFile(gameFiles::gameLayout));
    // The keys play on the board; Escape opens the in-game menu only while the level is played.
    gui->keys.steer = 0;
    gui->keys.escape = 0;
    _setupPowerUps();
    _setupBackgroundsUrls();
    frame._setupFrames();
}

int TMainGame::mainLoop() {
    // A board without a single cell would count as won at once: it is not played, and nothing
    // is saved or paid for it.
    if (!board.level || !board.level->hasCells()) {
        engine::debugLog("No cell on the board: the level is not played, back to the menu");
        return SCREEN_MAIN_MENU;
    }
    const auto shown = showPictures();
    prepare();
    // The loop runs until the fade-out ends; wynik then holds the screen to go to, as set by the
    // menu or the win.
    while (!fadedOut()) {
        frameStep();
        // A click tells the hint to fade out; the board drops it once faded reports true.
        if (mouse.leftPressed != 0 && board.hint) board.hint->da = 0;
        // Escape opens the in-game menu as the MENU button does; a press during the intro or the
        // win is let go.
        const bool escapePressed = engine::keyHit(engine::KEY_ESCAPE) > 0;
        if (state == STATE_NORMAL && (escapePressed || (gui && gui->clickedItem("MENU")))) goMenu();
        loopKeys();
    }
    return wynik;
}

int TMainGame::mainLoop(const LevelPtr& newLevel, std::shared_ptr<BoardPlayer> newPlayer) {
    SetData(newLevel, std::move(newPlayer));
    return mainLoop();
}

void TMainGame::goMenu() {
    if (!openMenu) return;
    int result = SCREEN_NONE;
    // runPanel keeps the time spent in the menu from counting toward the next hint.
    runPanel([this, &result] { result = openMenu(*this); });
    // Only a choice to leave fades the screen out; any other result goes back to play.
    if (result == SCREEN_MAIN_MENU || result == SCREEN_MAP) {
        fade = dFade = 1;
        wynik = result;
    }
    // Back in play, the shine wave starts over 4 seconds on.
    if (board.level) board.level->ResetBlask();
}

void TMainGame::loopKeys() {
    if (!cheatsEnabled) return;
    if (engine::keyHit(keyW) && state != STATE_WIN) Win();
    if (engine::keyHit(keyC) && player) player->addCash(10000);
    if (engine::keyHit(keyS)) board.Shuffle();
}

void TMainGame::prepare() {
    _prepareSelf();
    _prepareBegin();
    _preparePowerUps();
    _prepareBackGround();
    if (sound) {
        int rotation = 0;
        // Without a player, the music for rotation 0 is played.
        sound->playLevelMusic(player ? player->musicN : rotation);
    }
    _prepareDelta();
    if (board.level) cursor.reset(*board.level);
    // actScreen is set before saveAll, so the save made here records the game screen.
    if (player) player->actScreen = SCREEN_GAME;
    saveAll();
    board.ResetHint();
}

void TMainGame::_prepareSelf() {
    dFade = 0;
    fade = 1;
    alpha = dAlpha = 1;
    wynik = SCREEN_NONE;
    state = STATE_NORMAL;
    frameA = dFrameA = 0;
    flyingChests().clear();
    board.clearPlay();
    earningsPaid = false;
}

void TMainGame::_prepareBegin() {
    const LevelPtr& level = board.level;
    state = STATE_BEGIN;
    const int now = engine::millisecs();
    // The intro brings in the four parts of the panel 200 ms apart: cash, cells, clock, then
    // counters.
    timeCash = now + 200;
    timeTile = now + 400;
    timeTime = now + 600;
    timeCounter = now + 800;
    perCash = perTile = perTime = perCounter = 0;
    fantoms().clear();
    if (level) {
        int k = 0;
        for (auto& cell : level->tiles)
            CreateFantomAppear(cell, k++ * 10);
    }
    actCaption = nullptr;
    // The start caption is shown only when no tip is waiting to open over the level.
    if (isTutorialAwaiting() == 0) actCaption = CreateCaption(0, 512, 400, 0, 500);
}

int TMainGame::isTutorialAwaiting() const {
    if (!openTutorial || !player) return 0;
    return unseenTips().empty() ? 0 : 1;
}

std::vector<int> TMainGame::unseenTips() const {
    std::vector<int> tips = levelTips::tipsOfLevel(player->questLevelId, PowerUpOn);
    // Tips already in the player's record are dropped, so each tip opens at most once per player.
    std::erase_if(tips, [this](int tip) { return player->tipsShown.count(tip) != 0; });
    return tips;
}

void TMainGame::ShowTutorial(int n) {
    if (openTutorial) runPanel([this, n] { openTutorial(*this, n); });
}

void TMainGame::runPanel(const std::function<void()>& panel) {
    const int opened = engine::millisecs();
    panel();
    // Pushes board.hintTime on by the time the panel was open; for example, a panel open for 3000
    // ms moves it 3000 later.
    board.hintTime += engine::millisecs() - opened;
}

// A level that brings something new opens its tips as play begins, the first time the player
// enters it.
void TMainGame::showLevelTutorials() {
    if (!player || !openTutorial) return;
    for (int tip : unseenTips()) {
        // A tip is recorded before it is shown, so it is never offered again even if the tip panel
        // is left early.
        player->tipsShown.insert(tip);
        ShowTutorial(tip);
    }
}

void TMainGame::_update_STATE_Begin() {
    const LevelPtr& level = board.level;
    const int now = engine::millisecs();
    const auto grow = [now](float& per, int startTime) {
        // Each part grows by 0.05 per frame, scaled by frameDelta, once its start time has passed,
        // reaching 1 after about 20 frames.
        if (now > startTime) per = std::min(1.0f, per + 0.05f * frameDelta);
    };
    grow(perCash, timeCash);
    grow(perTile, timeTile);
    grow(perTime, timeTime);
    grow(perCounter, timeCounter);
    // Play begins only when all four parts are fully in and every appear effect has finished.
    if (perCash < 1 || perTile < 1 || perTime < 1 || perCounter < 1 || !fantoms().empty()) return;
    state = STATE_NORMAL;
    dFrameA = 1;
    showLevelTutorials();
    if (level) {
        // The first shine wave comes half a second after play starts, and the clock's first tick
        // one second after.
        level->blaskTime = now + 500;
        level->secondTime = now + 1000;
    }
}

std::string TMainGame::CountTimeString() const {
    const LevelPtr& level = board.level;
    if (!level) return "0:00";
    // Under an hour the clock reads m:ss, for example 3:07; otherwise hh:mm:ss, for example
    // 01:05:09.
    if (level->g == 0) return std::to_string(level->m) + ":" + twoDigits(level->s);
    return twoDigits(level->g) + ":" + twoDigits(level->m) + ":" + twoDigits(level->s);
}

std::string TMainGame::CountProfileCashString() const {
    const std::string digits = std::to_string(player ? player->cash : 0);
    // The cash is padded with zeros to 11 digits; for example, 2500 gives "00000002500".
    if (digits.size() >= 11) return digits;
    return std::string(11 - digits.size(), '0') + digits;
}

void TMainGame::Win() {
    const LevelPtr& level = board.level;
    state = STATE_WIN;
    if (level)
        for (auto& cell : level->tiles)
            CreateFantomVanish(cell, (cell->r + cell->c) * 50);
    dFrameA = 0;
    if (sound) sound->playMyMusic("win");
    actCaption = CreateCaption(1, 512, 400, 1, 500);
    board.ResetHint();
    board.hint = nullptr;
    if (saveWin) saveWin(*this);
}

// Once the board has vanished, the summary runs over the level; then the quest moves on.
void TMainGame::_update_STATE_Win() {
    // Waits for every vanish effect to finish, and runs only once: setting dFade to 1 marks it
    // done.
    if (!AllFantomsFinished() || dFade == 1) return;
    if (openSummary) openSummary(*this);
    actCaption = nullptr;
    fade = 1;
    dFade = 1;
    wynik = screenAfterWin();
}

int TMainGame::screenAfterWin() const {
    // Level 100 leads to the puzzle screen; any other level leads on to the quest's next level.
    return levelNumber() == 100 ? SCREEN_PUZZLE : QUEST_NEXT_LEVEL;
}

void TMainGame::payLevelEarnings() {
    const LevelPtr& level = board.level;
    // Paid at most once per run of a level; SetData and _prepareSelf clear earningsPaid.
    if (earningsPaid || !level) return;
    earningsPaid = true;
    if (player) player->addCash(levelEarnings());
}

// The matches already paid their points one by one during play; the level's whole score is paid
// once more, with the time bonus.
int TMainGame::levelEarnings() const {
    const LevelPtr& level = board.level;
    return level ? level->score + level->CountTimeBonus() : 0;
}

void TMainGame::_updateCaptions() {
    if (!actCaption) return;
    actCaption->update();
    // A caption is dropped only once it has ended and its type is END.
    if (actCaption->isEnd() && actCaption->typ == TCaption::END) actCaption = nullptr;
}

void TMainGame::_drawCaptions() {
    UpdateDrawCaptions();
    if (actCaption) actCaption->draw();
}

void TMainGame::draw() {
    _drawBack();
    DrawFantomBorders();
    _drawLevel();
    _drawBoardCursor();
    UpdateDrawFlyingChests();
    DrawFantoms();
    _drawPanel();
    _drawPowerUps();
    _drawGui();
    DrawFlyingChips();
    UpdateDrawBombs();
    UpdateDrawParticles();
    _drawCaptions();
    _drawFade();
}

void TMainGame::_drawMyText(const std::string& text, int x, int y, int r, int g, int b) {
    engine::setAlpha(1);
    drawOutlinedText(text, x, y,
                     StyleColor{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
}

void TMainGame::_drawPanel() {
    engine::setPlainDrawing();
    const int h = engine::imageHeight(panel);
    // The panel slides in with perCounter: o runs from -h, hidden above the screen, to 0 as
    // sin(90·perCounter) goes from 0 to 1.
    const double o = -h + h * engine::sinDeg(90.0 * perCounter);
    engine::drawImage(panel, 512, o);
    const auto centred = [o](const std::string& text, int x) {
        engine::drawText(text, x - engine::textWidth(text) / 2, 14 + o);
    };
    engine::setFont(font1);
    centred(std::to_string(board.tilesCount), 140);
    centred(CountTimeString(), 270);
    centred(txtLevel + " " + std::to_string(levelNumber()), 764);
    engine::setFont(cashFont);
    centred(CountProfileCashString(), 942);
    _drawCounters();
    engine::setFont(nullptr);
}

void TMainGame::_drawCounters() {
    const LevelPtr& level = board.level;
    if (!level) return;
    const int n = static_cast<int>(level->availableChips.size());
    // The counters slide in along with the panel, from 100 pixels above their rest place.
    const float offset = CountVY(-100, static_cast<float>(engine::sinDeg(90.0 * perCounter)));
    engine::setFont(font3);
    for (int i = 0; i < n; ++i) {
        auto& entry = level->availableChips[static_cast<size_t>(i)];
        // The icon of a kind done collecting fades: collectA drops 0.025 per frame, so over about
        // 40 frames the drawn alpha goes from 1 to 0.5.
        if (entry->Collect == 0) entry->collectA = std::max(0.0f, entry->collectA - 0.025f * frameDelta);
        // Counters sit 45 pixels apart, centred on x 531; with 4 kinds, x runs 441, 486, 531, 576.
        const int x = 531 - (n * 45) / 2 + i * 45;
        engine::setColor(255, 255, 255);
        engine::setAlpha(entry->collectA * 0.5 + 0.5);
        engine::drawImage(entry->img, x, 28 + offset);
        if (entry->Collect == 0) continue;
        // Warm light digits with a dark outline read clearly on the tray's dark violet.
        const std::string text = std::to_string(entry->Collect);
        // The count is centred under its icon at y 49, and a kind done collecting shows no number.
        _drawMyText(text, x - engine::textWidth(text) / 2, static_cast<int>(49 + offset), 255, 236, 170);
    }
    engine::setAlpha(1);
}
