#include "screens/story_screen.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "audio/global_snd.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "core/system_step.h"
#include "datafile/rcm_file.h"
#include "datafile/txt_file.h"
#include "datafile/whole_number.h"
#include "engine/draw.h"
#include "engine/log.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "screens/picture_set.h"
#include "screens/profile.h"

namespace {

// The last story, told after the final jigsaw.
constexpr int finalStory = 11;
// The game's stories have at most 4 pages; a damaged file is held to five times that.
constexpr int maxPages = 20;
// Width the page texts wrap to, and their left margin inside the panel.
constexpr int textWidth = 400;
constexpr int textMargin = 46;

// The centre of the text panel for a page's side: three on the left, three on the right, one
// high and one low on the left.
std::optional<std::pair<int, int>> panelCentre(int side) {
    if (side >= 0 && side <= 2) return std::pair{270, 384};
    if (side >= 3 && side <= 5) return std::pair{740, 384};
    if (side == 6) return std::pair{270, 230};
    if (side == 7) return std::pair{270, 510};
    return std::nullopt;
}

int endCode(const std::string& name) {
    if (name == "MAPA") return SCREEN_MAP;
    if (name == "MAIN_GAME") return SCREEN_GAME;
    if (name == "CREDITS") return SCREEN_CREDITS;
    return SCREEN_NONE;
}

// Where the quest goes on after story n when its file cannot say: the opening leads to the map,
// the chapters between the levels to the level waiting after the map, the ending to the credits.
int questEndCode(int n) {
    if (n == 0) return SCREEN_MAP;
    return n == finalStory ? SCREEN_CREDITS : SCREEN_GAME;
}

std::string screenName(int code) {
    if (code == SCREEN_MAP) return "the map";
    return code == SCREEN_CREDITS ? "the credits" : "the level";
}

// The quest has been played to its end: the menu and the map offer more from now on. Saved at
// once, so closing the window during the last chapter does not lose it.
void markPlayedOnce() {
    if (!currentProfile) return;
    currentProfile->PlayedOnce = 1;
    saveAll();
}

} // namespace

std::string storyPath(int n) {
    return gameFile(gameFiles::storyFile(n));
}

void TStoryScreen::setup() {
    gui = loadGui(gameFile(gameFiles::storyLayout));
    font2 = getFont(gameFile(gameFiles::gameFont), 18);
    panel = engine::loadImage(gameFile(gameFiles::storyPanel));
    engine::midHandleImage(panel);
}

void TStoryScreen::LoadStory(int n) {
    if (n == finalStory) markPlayedOnce();
    zaladowane = n;
    const auto file = loadDataFile(storyPath(n));
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::storyTexts));
    story = std::make_shared<TStory>();
    story->atEnd = endCode(file->getString("story::atEnd"));
    PictureSet pagePictures("Story " + std::to_string(n));
    const int pages = readCount(*file, "story::i", maxPages);
    for (int k = 1; k <= pages; ++k) {
        // A count larger than the pages written (a damaged file) stops at the last page there is.
        if (!file->getGroup({"story", "part" + std::to_string(k), ""})) {
            engine::debugLog("Story " + std::to_string(n) + " has no page " + std::to_string(k));
            break;
        }
        story->parts.append(loadPart(*file, k, texts, pagePictures));
        // The page's picture is given back when the story is left.
        pictures.add(story->parts.members().back()->img);
    }
    keepQuestGoing();
}

// A story that cannot be told, or that names no screen after it, must not stop the quest: it goes
// on where this story leads in the quest.
void TStoryScreen::keepQuestGoing() {
    const bool untold = story->parts.empty();
    if (!untold && story->atEnd != SCREEN_NONE) return;
    const int end = story->atEnd != SCREEN_NONE ? story->atEnd : questEndCode(zaladowane);
    engine::debugLog("Story " + std::to_string(zaladowane) +
                     (untold ? " cannot be told: skipped to " + screenName(end)
                             : " names no screen to follow it: " + screenName(end) + " instead"));
    story->atEnd = end;
}

StoryPartPtr TStoryScreen::loadPart(const TRCMFile& file, int k, const TTxtFile& texts,
                                    PictureSet& pictures) const {
    const std::string key = "story::part" + std::to_string(k) + "::";
    auto part = std::make_shared<TStoryPart>();
    part->img = pictures.get(gameDir + file.getString(key + "img"));
    part->panel = panel;
    const int side = readWholeNumber(file, key + "side");
    if (const auto centre = panelCentre(side)) {
        const std::string text = getTextLine(texts, readWholeNumber(file, key + "txt"));
        part->text = createFormattedText(text, font2, textWidth, 0);
        std::tie(part->panelX, part->panelY) = *centre;
        part->textX = part->panelX - engine::imageWidth(panel) / 2 + textMargin;
        part->textY = part->panelY - part->text->Height / 2;
    } else {
        engine::debugLog("Story " + std::to_string(zaladowane) + " page " + std::to_string(k) +
                         " has no panel side " + std::to_string(side) + ": its picture shows without text");
    }
    return part;
}

void TStoryScreen::_prepareSelf() {
    fade = 1;
    dFade = 0;
}

void TStoryScreen::_prepareStory() {
    oldPart = nullptr;
    newPart = story->takeNextPart();
    pa = 1;
}

void TStoryScreen::prepare() {
    _prepareSelf();
    _prepareStory();
    if (sound) sound->playMyMusic("level-2");
    _prepareDelta();
}

int TStoryScreen::mainLoop() {
    // A story without pages (its file missing) has nothing to show either.
    if (noStory || story->parts.empty()) return story->atEnd;
    const auto shown = showPictures();
    prepare();
    do {
        frameStep();
        // The pages turn only once the screen has faded in.
        if (fade == 0 && gui && gui->clickedItem("continue")) goContinue();
    } while (!fadedOut());
    return story->atEnd;
}

void TStoryScreen::goContinue() {
    if (story->parts.empty()) {
        dFade = 1;
        return;
    }
    oldPart = newPart;
    newPart = story->takeNextPart();
    pa = 0;
}

void TStoryScreen::updateScreen() {
    _updateStory();
    _updateGui();
}

void TStoryScreen::_updateStory() {
    pa = std::min(1.0f, pa + 0.05f * frameDelta);
}

void TStoryScreen::draw() {
    _drawBack();
    _drawPanel();
    _drawGui();
    _drawFade();
}

void TStoryScreen::_drawBack() {
    engine::setPlainDrawing();
    if (pa < 1 && oldPart) oldPart->draw(1.0f);
    if (newPart) newPart->draw(pa);
}

// The pages draw their own panels; the layout's button is drawn over them from plain settings.
void TStoryScreen::_drawPanel() {
    engine::setPlainDrawing();
}
