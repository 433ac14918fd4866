#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>

#include "core/game_file.h"
#include "core/globals.h"
#include "datafile/formated_text.h"
#include "datafile/txt_file.h"
#include "engine/draw.h"
#include "engine/font.h"
#include "engine/text.h"
#include "game_folder.h"
#include "gui/gui.h"
#include "gui/gui_object.h"
#include "gui/text_box.h"
#include "screens/profile_name.h"
#include "support/harness.h"

// Every text line each screen draws, in every language the game holds, measured with the game's
// font and compared with the room it is drawn in: a layout's text with its button's picture, a
// line the code writes on a panel with the part of the panel the picture leaves for it, a wrapped
// block with its wrapping width and with the height the panel has for it. The rooms come from the
// pictures and from the places the screens write at (the generator's comments name them).

namespace fs = std::filesystem;

namespace {

// Pixels kept clear between a text and the edge of its room (rim, outline, shadow).
constexpr int margin = 8;

struct Fit {
    std::string where;
    std::string text;
    int used = 0;
    int room = 0;
    // A wrapped line meets its width by the wrapping itself; only the other fits are ranked.
    bool ranked = true;
};

// The measured fits of one run; the tightest are printed at the end.
class FitBook {
  public:
    explicit FitBook(std::string language) : language_(std::move(language)) {}

    void add(const std::string& where, const std::string& text, int used, int room, bool ranked = true) {
        EXPECT_LE(used, room) << language_ << " " << where << ": \"" << text << "\" needs " << used << " of "
                              << room << " px";
        fits_.push_back({language_ + " " + where, text, used, room, ranked});
    }
    void setLanguage(const std::string& language) { language_ = language; }
    const std::vector<Fit>& fits() const { return fits_; }

  private:
    std::string language_;
    std::vector<Fit> fits_;
};

engine::FontPtr gameFont(int size) {
    return engine::loadFont(gameFile(gameFiles::gameFont), size);
}

int widthIn(const engine::FontPtr& font, const std::string& text) {
    engine::setFont(font);
    return engine::textWidth(text);
}

int pictureWidth(const char* file) {
    return gamefolder::pictureSize(gamefolder::root() / file).width;
}

std::string line(const char* file, int n) {
    return getTextLine(loadTextFile(gameFile(file)), n);
}

// A single line of text in a room of the given width.
void fitLine(FitBook& book, const std::string& where, const std::string& text, int size, int room) {
    book.add(where, text, widthIn(gameFont(size), text), room);
}

// A block wrapped at width: its widest line within the width. Returns the wrapped block.
std::shared_ptr<TFormatedText> fitWrapped(FitBook& book, const std::string& where, const std::string& text,
                                          int size, int width) {
    const engine::FontPtr font = gameFont(size);
    auto block = createFormattedText(text, font, width, 0);
    int widest = 0;
    for (const std::string& wrapped : block->texts)
        widest = std::max(widest, widthIn(font, wrapped));
    book.add(where + " (width)", text, widest, width, false);
    return block;
}

// A block the screen draws as a text box: wrapped within the width, and as high as its text box
// with that line spacing measures within heightRoom.
void fitTextBox(FitBook& book, const std::string& where, const std::string& text, int size, int width,
                int heightRoom, int spacing) {
    fitWrapped(book, where, text, size, width);
    const int height =
        drawTextBox(text, -2000, -2000, static_cast<float>(width), "CENTER", 0, gameFont(size), spacing);
    book.add(where + " (height)", text, height, heightRoom);
}

// The text of every layout element, in each of its looks, against the picture it is drawn on.
// The text is centred on the picture, shifted by its offset, so it has the picture's width less
// twice the offset and the margins.
void fitLayoutTexts(FitBook& book, const std::string& language) {
    for (const auto& screen : fs::directory_iterator(fs::path(gameDir) / "gfx/gui")) {
        const fs::path folder = screen.path() / language;
        if (!fs::is_directory(folder)) continue;
        for (const auto& file : fs::directory_iterator(folder)) {
            if (file.path().extension() != ".gui") continue;
            const GuiPtr layout = loadGui(file.path().string());
            for (const auto& element : layout->objects.members()) {
                std::vector<PropertiesPtr> looks{element->standardProps};
                looks.insert(looks.end(), element->properties.begin(), element->properties.end());
                for (const PropertiesPtr& look : looks) {
                    if (!look || look->txt.empty()) continue;
                    const engine::FontPtr font = look->font ? look->font : element->standardProps->font;
                    const ImgPtr picture = look->img ? look->img : element->standardProps->img;
                    const ScalePtr textScale = look->tScale ? look->tScale : element->standardProps->tScale;
                    const float scale = textScale ? textScale->sx : 1.0f;
                    const int shift = look->textAddDim ? static_cast<int>(std::abs(look->textAddDim->x)) : 0;
                    const int room = (picture ? picture->w : 0) - 2 * shift - 2 * margin;
                    const std::string where = screen.path().filename().string() + " " + element->id + " " +
                                              (look->id.empty() ? "STANDARD" : look->id);
                    book.add(where, look->txt, static_cast<int>(widthIn(font, look->txt) * scale), room);
                }
            }
        }
    }
}

// A name as long as a player may type, of letters of middling width.
std::string longestName() {
    return std::string("Annemarie Maximiliane").substr(0, maxProfileNameLength);
}

// The panels that slide up, all centred on x 512: their width on screen.
int panelWidth(const char* picture) {
    return pictureWidth(picture);
}

void fitMenuAndMap(FitBook& book) {
    // The greeting is centred on x 710, right of the hero, and must stay on the screen.
    const std::string greeting =
        line(gameFiles::menuTexts, 5) + " " + longestName() + line(gameFiles::menuTexts, 6);
    fitLine(book, "menu greeting", greeting, 24, 2 * (1024 - 710) - 2 * margin);
    fitLine(book, "menu welcome", line(gameFiles::menuTexts, 7), 24, 2 * (1024 - 710) - 2 * margin);
    // The level bubble over a point, and the level plaque of the bar (122 px, centred on x 331).
    fitLine(book, "map bubble", line(gameFiles::optionsTexts, 23) + " 100", 24,
            pictureWidth(gameFiles::mapBubble) - 2 * margin);
    fitLine(book, "map level plaque", line(gameFiles::optionsTexts, 24) + " 100", 24, 122 - 2 * 4);
    // The level browser's title on its panel.
    fitLine(book, "level browser title", line(gameFiles::optionsTexts, 24) + " 100", 32,
            panelWidth(gameFiles::browserPanel) - 2 * 40);
}

void fitGameScreen(FitBook& book) {
    // The level number in its well of the top panel, 124 px wide.
    fitLine(book, "game level well", line(gameFiles::gameTexts, 4) + " 100", 20, 124 - 2 * 4);
    // The power-up pop-up, with the prices of data/PowerUpsData.txt: the text is centred 5 px
    // right of the picture's middle.
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::powerUpTexts));
    const gamefolder::DataValues prices =
        gamefolder::readDataFile(gamefolder::root() / gameFiles::powerUpData);
    const int popUp = pictureWidth(gameFiles::powerUpPopUp) - 2 * (margin + 5);
    for (int n = 1; n <= 4; ++n) {
        const std::string key = "powerups::powerup_" + std::to_string(n) + "_";
        const std::string unlock =
            engine::replaceAll(getTextLine(texts, 2 * n - 1), "#VALUE#",
                               std::to_string(gamefolder::dataNumber(prices, key + "unlockingcost")));
        const std::string use =
            engine::replaceAll(getTextLine(texts, 2 * n), "#VALUE#",
                               std::to_string(gamefolder::dataNumber(prices, key + "usecost")));
        fitLine(book, "power-up pop-up " + std::to_string(n), unlock, 20, popUp);
        fitLine(book, "power-up pop-up " + std::to_string(n), use, 20, popUp);
    }
    fitLine(book, "pause", line(gameFiles::gameTexts, 1), 72, 1024 - 2 * margin);
    // The loading text lies on the bar.
    fitLine(book, "loading", line(gameFiles::gameTexts, 2), 20,
            pictureWidth(gameFiles::loadingBarEmpty) - 2 * 16);
}

void fitOptions(FitBook& book) {
    // The panel's two dividers run from 60 px inside its left edge to 60 px inside its right one;
    // the captions stay within them.
    const int panel = panelWidth(gameFiles::optionsPanel), dividersEnd = 512 + panel / 2 - 60;
    for (int n : {2, 3})
        fitLine(book, "options volume caption", line(gameFiles::optionsTexts, n), 30, panel - 2 * 60);
    // The switch captions start right of their check boxes, at x 424.
    for (int n : {7, 27})
        fitLine(book, "options switch caption", line(gameFiles::optionsTexts, n), 30, dividersEnd - 424);
}

void fitDialogs(FitBook& book) {
    // The pop-up's message: lines of 340 px in the well of 190 px around y 345.
    const int well = 190 - 2 * margin;
    const std::pair<const char*, int> questions[] = {{gameFiles::menuTexts, 8},
                                                     {gameFiles::menuTexts, 11},
                                                     {gameFiles::menuTexts, 14},
                                                     {gameFiles::optionsTexts, 10},
                                                     {gameFiles::profileManagerTexts, 10}};
    for (const auto& [file, n] : questions) {
        const std::string text = engine::replaceAll(line(file, n), "#NAME#", longestName());
        fitTextBox(book, "pop-up message", text, 30, 340, well, 1);
    }
    // The name entry, 520 px wide: the question centred on x 512, the warning on x 520.
    const int entry = panelWidth(gameFiles::nameEntryPanel);
    fitLine(book, "name entry question", line(gameFiles::profileManagerTexts, 7), 44, entry - 2 * 30);
    fitLine(book, "name entry warning", line(gameFiles::profileManagerTexts, 8), 26,
            2 * (512 + entry / 2 - 30 - 520));
    // The profile manager: the title on its plaque of 300 px, the note under the buttons.
    fitLine(book, "profile manager title", line(gameFiles::profileManagerTexts, 9), 32, 300 - 2 * 24);
    fitLine(book, "profile manager note", line(gameFiles::profileManagerTexts, 11), 20,
            panelWidth(gameFiles::profileManagerPanel) - 2 * 30);
}

// The top of the highest of the buttons of a language's layout.
int buttonsTop(const std::string& layout, std::initializer_list<const char*> ids) {
    auto elements =
        gamefolder::layoutElementsById(gamefolder::root() / engine::replaceAll(layout, "#LANG#", language));
    int top = 768;
    for (const char* id : ids)
        if (elements.count(id)) top = std::min(top, static_cast<int>(elements[id].y));
    return top;
}

void fitQuestPanels(FitBook& book) {
    // The summary: the labels end at x 530 in the well that starts at x 282.
    const int labelRoom = 530 - (282 + 2 * margin);
    for (int n = 1; n <= 3; ++n)
        fitLine(book, "summary label", line(gameFiles::summaryTexts, n), 32, labelRoom);
    fitLine(book, "summary total", line(gameFiles::summaryTexts, 4), 42, labelRoom);
    // The continue question: the title centred on x 520, the words in a column 380 px wide from
    // y 320 down to the first buttons.
    const int continueRight = 512 + panelWidth(gameFiles::continuePanel) / 2 - 30;
    fitLine(book, "continue title", line(gameFiles::continueTexts, 4), 56, 2 * (continueRight - 520));
    const int buttons = buttonsTop(gameFiles::continueLayout, {"RESUME", "NEW", "MENU"});
    fitTextBox(book, "continue words", line(gameFiles::continueTexts, 5), 32, 380, buttons - 320 - margin,
               -4);
}

void fitStoryTipsAndCredits(FitBook& book) {
    const TTxtFile story = loadTextFile(gameFile(gameFiles::storyTexts));
    // The story's words wrap at 400 px, centred on a point 32 px above the middle of their panel,
    // 20 px clear of its edges.
    const int storyHeight =
        gamefolder::pictureSize(gamefolder::root() / gameFiles::storyPanel).height - 2 * (20 + 32);
    for (int n = 2; n <= story.lines(); ++n) {
        const std::string where = "story line " + std::to_string(n);
        const auto block = fitWrapped(book, where, getTextLine(story, n), 18, 400);
        book.add(where + " (height)", getTextLine(story, n), block->Height, storyHeight);
    }
    // The tips: titles centred on the tutorial panel; their texts wrap at the widths of
    // data/tips.txt (the panel test keeps the blocks apart and inside the panel).
    const TTxtFile tutorial = loadTextFile(gameFile(gameFiles::tutorialTexts));
    const int tutorialPanel = panelWidth(gameFiles::tutorialPanel);
    const gamefolder::DataValues tips = gamefolder::readDataFile(gamefolder::root() / gameFiles::tipList);
    for (int t = 1; t <= gamefolder::dataNumber(tips, "tips::i"); ++t) {
        const std::string key = "tips::tip" + std::to_string(t) + "::";
        fitLine(book, "tip title " + std::to_string(t),
                getTextLine(tutorial, gamefolder::dataNumber(tips, key + "title")), 36,
                tutorialPanel - 2 * 40);
        for (int k = 1; k <= gamefolder::dataNumber(tips, key + "texts"); ++k) {
            const std::string block = key + "txt" + std::to_string(k);
            const std::string text = getTextLine(tutorial, gamefolder::dataNumber(tips, block));
            const int size = gamefolder::dataNumber(tips, key + "txtfont" + std::to_string(k)) != 0 ? 18 : 20;
            fitWrapped(book, "tip " + std::to_string(t) + " text " + std::to_string(k), text, size,
                       gamefolder::dataNumber(tips, block, 3));
        }
    }
    const TTxtFile credits = loadTextFile(gameFile(gameFiles::creditsTexts));
    for (int n = 1; n <= credits.lines(); ++n)
        fitLine(book, "credits line " + std::to_string(n), getTextLine(credits, n), 36, 1024 - 2 * 24);
}

void printTightest(const std::vector<Fit>& fits, size_t count) {
    std::vector<Fit> ranked;
    std::copy_if(fits.begin(), fits.end(), std::back_inserter(ranked),
                 [](const Fit& fit) { return fit.ranked; });
    std::sort(ranked.begin(), ranked.end(),
              [](const Fit& a, const Fit& b) { return a.room - a.used < b.room - b.used; });
    std::printf("The %zu tightest fits (room - used, in pixels):\n", count);
    for (size_t k = 0; k < std::min(count, ranked.size()); ++k)
        std::printf("%4d  %4d of %4d  %s: \"%s\"\n", ranked[k].room - ranked[k].used, ranked[k].used,
                    ranked[k].room, ranked[k].where.c_str(), ranked[k].text.c_str());
}

} // namespace

TEST(TextFit, EveryTextEveryScreenDrawsFitsItsRoomInEveryLanguage) {
    sqtest::Harness h;
    gameDir = "game/";
    const std::string before = language;
    FitBook book("");
    for (const std::string& held : gamefolder::languages()) {
        language = held;
        book.setLanguage(held);
        fitLayoutTexts(book, held);
        fitMenuAndMap(book);
        fitGameScreen(book);
        fitOptions(book);
        fitDialogs(book);
        fitQuestPanels(book);
        fitStoryTipsAndCredits(book);
    }
    language = before;
    // Both languages, every kind of room.
    EXPECT_GT(book.fits().size(), 200u);
    printTightest(book.fits(), 10);
}
