/*
 * Runs the quest map. setup loads the texts, the map picture, the marker pictures and the level
 * list once. prepare then centres the scroll on the player's level and links the markers into a
 * chain. mainloop steps frames until a fade-out ends. Each frame, updateScreen turns presses and
 * arrow keys into scrolling or a marker click, and the hovered marker can start PlayLevel. draw
 * layers water sparkles, map, shard marks, markers, particles, frame, layout and fade. The scroll
 * lives in the current profile's mx and my, so it is kept between visits. The layout buttons and
 * PlayLevel set wynik together with a fade-out.
 */
#include "screens/map_screen.h"

#include <algorithm>
#include <cmath>

#include "audio/global_snd.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "datafile/rcm_file.h"
#include "datafile/txt_file.h"
#include "datafile/whole_number.h"
#include "effects/particle.h"
#include "effects/particle_spawns.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "puzzles/give_artefact.h"
#include "screens/map_screen_standing.h"
#include "screens/profile.h"
#include "screens/show_levels.h"
#include "screens/tutorial.h"

namespace {

constexpr int keyG = 71;
constexpr int stageCount = 10;
constexpr int lastLevel = gameFiles::questLevelCount;
// No list the game makes comes near these; a damaged count stops here.
constexpr int maxPoints = 4096;
constexpr int clickMs = 200;
constexpr int clickSlack = 5;
constexpr int waterInterval = 250;
constexpr int sparklesPerBurst = 60;
constexpr int mapHelpTip = 8;
constexpr int bubbleFloor = 680;
// From this alpha on, the frame hides the map beneath it.
constexpr int frameCovers = 128;

// The count of entries numbered from 1 under prefix that the file really holds: the stated
// count, held to what is there and to maxPoints (with one log line).
int listedEntries(const TRCMFile& file, const std::string& countPath, const std::string& prefix) {
    // readCount caps the stated count at maxPoints.
    const int stated = readCount(file, countPath, maxPoints);
    // An entry counts as absent only when it has neither a string nor a non-zero number. For
    // example, a stated count of 5 with entry 4 absent gives 3 entries, and the rest are ignored.
    for (int k = 1; k <= stated; ++k)
        if (file.getString(prefix + std::to_string(k)).empty() &&
            file.getFloat(prefix + std::to_string(k)) == 0) {
            engine::debugLog("The list " + countPath + " ends at entry " + std::to_string(k - 1));
            return k - 1;
        }
    return stated;
}

} // namespace

// Each entry holds x at index 0 and y at index 1, in map picture coordinates.
std::vector<TDim> TMapScreen::LoadDimsArray(const std::string& path) {
    const auto file = loadDataFile(path);
    std::vector<TDim> dims;
    const int count = listedEntries(*file, "points::i", "points::d");
    for (int k = 1; k <= count; ++k) {
        const std::string key = "points::d" + std::to_string(k);
        dims.push_back(
            TDim{static_cast<float>(file->getFloat(key, 0)), static_cast<float>(file->getFloat(key, 1))});
    }
    return dims;
}

void TMapScreen::setup() {
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::optionsTexts));
    txtPlay = getTextLine(texts, 23);
    txtLevel = getTextLine(texts, 24);
    txtTitle = getTextLine(texts, 28);
    txtThousands = getTextLine(texts, 29);
    // The level list must be loaded before anything reads levels; prepare and drawing both walk
    // it.
    loadLevelList();
    waterDims = LoadDimsArray(gameFile(gameFiles::mapWaterPoints));
    image = engine::loadImage(gameFile(gameFiles::mapPicture));
    width = engine::imageWidth(image);
    height = engine::imageHeight(image);
    panel = engine::loadImage(gameFile(gameFiles::mapPanel));
    overPanel = engine::loadImage(gameFile(gameFiles::mapBubble));
    overFont = getFont(gameFile(gameFiles::gameFont), 24);
    titleFont = getFont(gameFile(gameFiles::gameFont), 42);
    smallFont = engine::loadFont("", 10);
    // The stage pictures are static and shared by every marker, so they are cleared first. A
    // second setup would otherwise append another ten.
    TLevelPoint::stageImages.clear();
    for (int k = 1; k <= stageCount; ++k) {
        TLevelPoint::stageImages.push_back(engine::loadImage(gameFile(gameFiles::mapStageIcon(k))));
        engine::midHandleImage(TLevelPoint::stageImages.back());
    }
    TLevelPoint::defaultStageImage = engine::loadImage(gameFile(gameFiles::mapStageMarker));
    // The plain marker is anchored 14 pixels in on both axes, and the wizard at 25, 94. Both are
    // drawn at the level's point.
    engine::setImageHandle(TLevelPoint::defaultStageImage, 14, 14);
    TLevelPoint::wizardImage = engine::loadImage(gameFile(gameFiles::mapWizard));
    engine::setImageHandle(TLevelPoint::wizardImage, 25, 94);
    shardImage = engine::loadImage(gameFile(gameFiles::mapShard));
    engine::midHandleImage(shardImage);
    gui = loadGui(gameFile(gameFiles::mapLayout));
    // The arrows scroll the map and Enter opens the current level; Escape is its way back.
    gui->keys.steer = 0;
    // Sparkles and trail sparks are placed on the map picture and scroll with it.
    setParticleMapOffset([this](float& dx, float& dy) {
        dx = scrollX();
        dy = scrollY();
    });
}

void TMapScreen::loadLevelList() {
    levels.clear();
    const auto file = loadDataFile(gameFile(gameFiles::mapLevelPoints));
    const int count = listedEntries(*file, "levels::i", "levels::level");
    for (int k = 1; k <= count; ++k) {
        const std::string key = "levels::level" + std::to_string(k);
        // Each marker keeps a reference to this screen as its LevelPointMap.
        auto point = std::make_shared<TLevelPoint>(*this);
        // Markers are numbered by their position in the file, from 1, and that number is the level
        // they open.
        point->n = k;
        point->imgN = readWholeNumber(*file, key, 0);
        point->x = readWholeNumber(*file, key, 1);
        point->y = readWholeNumber(*file, key, 2);
        point->stageN = readWholeNumber(*file, key, 3);
        levels.append(point);
    }
}

float TMapScreen::scrollX() const {
    // Without a profile the map is drawn unscrolled.
    return currentProfile ? currentProfile->mx : 0.0f;
}

float TMapScreen::scrollY() const {
    return currentProfile ? currentProfile->my : 0.0f;
}

void TMapScreen::Move(float dx, float dy) {
    // Without a profile the scroll is left alone.
    if (!currentProfile) return;
    // The picture covers the screen; one smaller than the screen stays at its corner.
    currentProfile->mx = std::min(std::max(currentProfile->mx + dx, static_cast<float>(1024 - width)), 0.0f);
    // For a 2048 by 1536 picture, mx stays within -1024..0 and my within -768..0.
    currentProfile->my = std::min(std::max(currentProfile->my + dy, static_cast<float>(768 - height)), 0.0f);
}

TLevelPoint* TMapScreen::GetLevelPointByNumber(int n) const {
    // Linear search; returns null when no marker has that number.
    for (const auto& point : levels.members())
        if (point->n == n) return point.get();
    return nullptr;
}

void TMapScreen::prepare() {
    _prepareSelf();
    _prepareLocation();
    // The music starts only when a sound system exists.
    if (sound) sound->playMyMusic("mapa");
    _prepareDelta();
    // saveAll runs after the scroll has been recentred.
    saveAll();
}

void TMapScreen::_prepareSelf() {
    // The screen starts fully faded and fades in, since dFade is 0.
    fade = 1;
    dFade = 0;
    alpha = dAlpha = 1;
    wynik = SCREEN_NONE;
    currentProfile->actScreen = SCREEN_MAP;
    tipShowed = 0;
    mHolded = 0;
    // The result is discarded here; _updateLevelsPick calls it again each frame.
    currentProfile->CountMaxLevelNumber();
}

void TMapScreen::_prepareLocation() {
    const int current = currentProfile->questLevelId;
    if (const TLevelPoint* here = GetLevelPointByNumber(current)) {
        // The level's point is placed at the screen centre 512, 384. A marker at x 800 gives mx
        // -288, and Move then clamps it to the picture.
        currentProfile->mx = -(static_cast<float>(here->x) - 512);
        currentProfile->my = -(static_cast<float>(here->y) - 384);
    } else {
        // The scroll keeps the profile's last values.
        engine::debugLog("The map has no point for level " + std::to_string(current));
    }
    Move(0, 0);
    TLevelPoint* previous = nullptr;
    for (const auto& point : levels.members()) {
        // The previous and the current level's markers start at 0 and all others at 1. goContinue
        // treats a value strictly between 0 and 1 as an unfinished marker.
        point->per = point->n == current - 1 || point->n == current ? 0.0f : 1.0f;
        // The links follow the order of the list, not the level numbers.
        point->lastPoint = previous;
        point->nextPoint = nullptr;
        if (previous) previous->nextPoint = point.get();
        previous = point.get();
    }
}

int TMapScreen::mainloop() {
    // No profile means nothing to show, so the map returns to the menu at once.
    if (!currentProfile) return SCREEN_MAIN_MENU;
    // The result is kept alive until mainloop returns.
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        handleClicks();
        debugKeys();
    } while (!fadedOut());
    // Particles from this visit are cleared so that none carry over to the next screen.
    ClearParticles();
    return wynik;
}

void TMapScreen::handleClicks() {
    if (!gui) return;
    // Each button is checked in turn, so several results in one frame are possible; the last one
    // to set wynik wins.
    if (gui->clickedItem("CONTINUE")) goContinue();
    if (gui->clickedItem("HELP")) goHelp();
    if (gui->clickedItem("MENU")) goMenu();
    // Enter counts only once the map stands in full view: an Enter pressed again while the
    // previous screen faded out must not skip the map the player has not seen yet.
    if (engine::keyHit(engine::KEY_ENTER) > 0 && fade == 0 && dFade == 0) goContinue();
}

// Held arrow keys glide the map, as fast as a brisk drag.
void TMapScreen::_updateKeyScroll() {
    // Pixels per unit of frameDelta.
    constexpr float speed = 12.0f;
    const auto held = [](int key) { return engine::keyDown(key) ? 1.0f : 0.0f; };
    // Left minus right: holding Left gives dx +12 × frameDelta, which moves the picture right and
    // reveals its left side. Opposite keys cancel out.
    const float dx = held(engine::KEY_LEFT) - held(engine::KEY_RIGHT);
    const float dy = held(engine::KEY_UP) - held(engine::KEY_DOWN);
    if (dx != 0 || dy != 0) Move(dx * speed * frameDelta, dy * speed * frameDelta);
}

void TMapScreen::debugKeys() {
    // Only active when cheatsEnabled is set.
    if (!cheatsEnabled || !engine::keyHit(keyG)) return;
    // Both numbers rise by one and stop at lastLevel. The map then recentres and restarts the
    // trail.
    currentProfile->questLevelId = std::min(currentProfile->questLevelId + 1, lastLevel);
    currentProfile->highestLevel = std::min(currentProfile->highestLevel + 1, lastLevel);
    _prepareLocation();
}

void TMapScreen::updateScreen() {
    // The layout sees the frame's press before a drag of the map takes it.
    _updateGui();
    // Scrolling runs before picking, so a press taken for a drag is already cleared when the
    // markers look at it.
    _updateScroll();
    _updateKeyScroll();
    _updateLevelsPick();
    _updatePoints();
    // A new player is one whose quest level and highest level are both 1.
    const bool newPlayer = currentProfile->questLevelId == 1 && currentProfile->highestLevel == 1;
    // The tip waits for the fade-in to end and shows once per visit; _prepareSelf resets
    // tipShowed.
    if (newPlayer && fade == 0 && dFade == 0 && tipShowed == 0) {
        tipShowed = 1;
        if (tutorial) tutorial->mainloop(*this, mapHelpTip, 0);
    }
}

// A press that moves the pointer drags the map; a short press that barely moved is a click,
// handed on to the markers as a fresh press.
void TMapScreen::_updateScroll() {
    // While Left Control is held, the scroll state and the press are left untouched.
    if (engine::keyDown(engine::KEY_LCONTROL)) return;
    mPressed = 0;
    const int now = engine::millisecs();
    if (mHolded == 0) {
        // mHoldTime follows the clock while nothing is held, so at release it holds the time the
        // press began.
        mHoldTime = now;
        if (mouse.leftHolded) {
            mHolded = 1;
            startX = mouse.x;
            startY = mouse.y;
            // The press is withheld from the markers until the release shows it was a click.
            mouse.leftPressed = 0;
        }
    } else if (mouse.leftHolded) {
        // The map follows the pointer's movement, cut to whole pixels.
        Move(std::trunc(mouse.vx), std::trunc(mouse.vy));
    } else {
        lastTime = now - mHoldTime;
        cond1 = std::fabs(startX - mouse.x) > clickSlack ? 1 : 0;
        cond2 = std::fabs(startY - mouse.y) > clickSlack ? 1 : 0;
        // A release within 200 ms counts as a click unless the pointer moved more than 5 pixels on
        // both axes. For example, 150 ms with a 3 pixel move is a click; 250 ms is not.
        if (lastTime <= clickMs && !(cond1 && cond2)) mPressed = 1;
        mHolded = 0;
    }
    if (mPressed) mouse.leftPressed = 1;
}

bool TMapScreen::showsMapAt(float x, float y) const {
    if (x < 0 || y < 0 || x >= 1024 || y >= 768) return false;
    // An alpha of 128 or more in the frame picture at that pixel hides the map there.
    return engine::imageAlpha(panel, static_cast<int>(x), static_cast<int>(y)) < frameCovers;
}

void TMapScreen::_updateLevelsPick() {
    overLevel = nullptr;
    // A button over the map takes the pointer for itself.
    if (gui && gui->over) return;
    // Markers are walked in list order up to the highest reachable level. Later markers can never
    // be hovered, and when markers overlap the last one wins.
    const int reached = currentProfile->CountMaxLevelNumber();
    for (const auto& point : levels.members()) {
        if (point->isOver()) overLevel = point.get();
        if (point->n == reached) break;
    }
    // The restored click from _updateScroll opens the level chooser for the hovered marker.
    if (mouse.leftPressed > 0 && overLevel) PlayLevel(*overLevel);
}

void TMapScreen::_updatePoints() {
    // Each marker's own update runs every frame, hovered or not.
    for (const auto& point : levels.members())
        point->update();
}

void TMapScreen::draw() {
    // Sparkles are created here and drawn later by UpdateDrawParticles, so they appear above the
    // markers.
    _drawWater();
    _drawBack();
    // Shard marks are drawn before the markers so that the markers cover them.
    mapStanding::drawShardMarks(shardImage, levels, scrollX(), scrollY(), currentProfile.get());
    _drawLevels();
    UpdateDrawParticles();
    _drawPanels();
    _drawGui();
    _drawFade();
}

void TMapScreen::_drawWater() {
    const int now = engine::millisecs();
    // A burst fires at most every 250 ms. With no water points there is nothing to pick from, so
    // nothing fires.
    if (now <= waterTime || waterDims.empty()) return;
    waterTime = now + waterInterval;
    for (int i = 0; i < sparklesPerBurst; ++i) {
        const TDim& place =
            waterDims[static_cast<size_t>(engine::randInt(0, static_cast<int>(waterDims.size()) - 1))];
        CreateWaterSparkle(place.x, place.y);
    }
}

void TMapScreen::_drawBack() {
    engine::setPlainDrawing();
    engine::drawImage(image, scrollX(), scrollY());
}

void TMapScreen::_drawLevels() {
    engine::setFont(smallFont);
    for (const auto& point : levels.members())
        point->draw();
    if (overLevel) _drawOverLevelPopUp();
    engine::setPlainDrawing();
}

void TMapScreen::_drawOverLevelPopUp() {
    const std::string text = engine::trim(txtPlay + " " + std::to_string(overLevel->n));
    const int w = engine::imageWidth(overPanel), h = engine::imageHeight(overPanel);
    // The bubble is centred over the marker, with its top 40 pixels above the marker's point.
    int bx = static_cast<int>(scrollX() + static_cast<float>(overLevel->x) - static_cast<float>(w) / 2);
    int by = static_cast<int>(scrollY() + static_cast<float>(overLevel->y) - 40);
    // Clamped to the screen. With a 200 pixel bubble over a marker at screen x 20, bx is -80 and
    // becomes 0.
    bx = std::min(std::max(bx, 0), 1024 - w);
    by = std::min(std::max(by, 0), bubbleFloor - h);
    engine::setPlainDrawing();
    engine::drawImage(overPanel, bx, by);
    engine::setFont(overFont);
    engine::setColor(255, 180, 0);
    // The text is centred across the bubble and placed 25 pixels above its middle.
    engine::drawText(text, bx + w / 2 - engine::textWidth(text) / 2, by + h / 2 - 25);
    engine::setColor(255, 255, 255);
}

void TMapScreen::_drawPanels() {
    engine::setPlainDrawing();
    engine::drawImage(panel, 0, 0);
    mapStanding::drawStanding(overFont, barLevelText(), barCoinsText());
}

bool TMapScreen::shardAwaits(int n) const {
    return mapStanding::shardAwaits(currentProfile.get(), n);
}

std::string TMapScreen::barLevelText() const {
    return mapStanding::barLevelText(txtLevel, currentProfile.get());
}

std::string TMapScreen::barCoinsText() const {
    return mapStanding::barCoinsText(txtThousands, currentProfile.get());
}

void TMapScreen::_updateNewArtifact() {
    const int level = currentProfile ? currentProfile->questLevelId : 0;
    if (shardAwaits(level)) awardArtifact(mapStanding::shardOfLevel(level), *this);
}

void TMapScreen::PlayLevel(const TLevelPoint& point) {
    // Without a level chooser, or when it returns 0, the map stays as it is.
    const int chosen = showLevels ? showLevels->mainloop(*this, point.n) : 0;
    if (chosen == 0) return;
    // When the profile refuses the chosen level, any fade already begun is cancelled.
    if (!currentProfile->playLevel(chosen)) {
        engine::debugLog("The quest has no level " + std::to_string(chosen) + ": the map stays");
        fade = dFade = 0;
        return;
    }
    fade = dFade = 1;
    wynik = SCREEN_GAME;
}

void TMapScreen::goContinue() {
    // After a replay the quest goes on with its own level, the highest one reached, on the board
    // the player left there.
    if (currentProfile->replaying()) {
        currentProfile->returnToQuestLevel();
    }
    // A marker still between 0 and 1 is completed at once, and the shard of the player's level is
    // offered.
    for (const auto& point : levels.members())
        if (point->per > 0 && point->per < 1) {
            point->per = 1;
            _updateNewArtifact();
        }
    // Leaving goes on with the quest, and the fade-out follows.
    wynik = QUEST_AFTER_MAP;
    dFade = 1;
}

void TMapScreen::goHelp() {
    if (tutorial) tutorial->mainloop(*this, mapHelpTip, 0);
}

void TMapScreen::goMenu() {
    wynik = SCREEN_MAIN_MENU;
    dFade = 1;
}
