/*
 * Checks the story and tutorial layouts against the panels they are drawn on, using integer Boxes
 * built from declared positions and picture sizes. Each language is checked in turn. Story pages
 * place their wrapped text by a side number, and tips place a title, text blocks and images from
 * data entries. All text is measured with the game's own wrapping and font so the checks see the
 * sizes the screens would draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "datafile/formated_text.h"
#include "engine/draw.h"
#include "engine/font.h"
#include "game_folder.h"

// What the story and tutorial screens lay over their panels, measured with the game's own wrapped-text
// code and font, lies inside those panels and clear of the screens' buttons.

using namespace gamefolder;

namespace {

struct Box {
    int x = 0, y = 0, w = 0, h = 0;

    // A margin m demands m free pixels on each side; e.g. for x 0 and width 100 with margin 20,
    // the inner box must start at 20 or later and end at 80 or earlier.
    bool holds(const Box& inner, int margin) const {
        return inner.x >= x + margin && inner.y >= y + margin && inner.x + inner.w <= x + w - margin &&
               inner.y + inner.h <= y + h - margin;
    }
    // Boxes whose edges only touch do not meet.
    bool meets(const Box& other) const {
        return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
}

const Box screen{0, 0, 1024, 768};

Box centredOn(int cx, int cy, Size size) {
    // Integer halving puts an odd extra pixel right and below: a width of 501 centred on 512
    // starts at 262.
    return {cx - size.width / 2, cy - size.height / 2, size.width, size.height};
}

Box elementBox(const LayoutElement& element) {
    Size size = pictureSize(element.picture);
    // Positions are truncated toward zero to whole pixels.
    return {static_cast<int>(element.x), static_cast<int>(element.y), size.width, size.height};
}

engine::FontPtr gameFont(int size) {
    return engine::loadFont((root() / "gfx/fonts/font1.ttf").string(), size);
}

// Wrapping keeps every line within the width unless a single word is wider.
int widestLine(const TFormatedText& block) {
    // textWidth measures with the current font, so the block's own font is set first.
    engine::setFont(block.font);
    int widest = 0;
    for (const std::string& line : block.texts)
        widest = std::max(widest, engine::textWidth(line));
    return widest;
}

// The centre of the story's text panel for a page's side; the panel picture hangs 32 px lower.
bool storyPanelCentre(int side, int& x, int& y) {
    if (side < 0 || side > 7) return false;
    // Only sides 0 to 7 are valid; e.g. side 3 gives (740, 384) and side 7 gives (270, 510).
    x = side <= 2 || side >= 6 ? 270 : 740;
    y = side <= 5 ? 384 : side == 6 ? 230 : 510;
    return true;
}

// One language's story pages.
void expectStoryPagesFit(const std::string& language) {
    engine::FontPtr font = gameFont(18);
    // An ASSERT in this void helper returns from it, so a failure ends the checks for this
    // language only.
    ASSERT_NE(font, nullptr);
    const Size panel = pictureSize(root() / "gfx/gui/storyScreen/panel.png");
    ASSERT_GT(panel.height, 0);
    auto elements = layoutElementsById(root() / "gfx/gui/storyScreen" / language / "storyScreen.gui");
    ASSERT_TRUE(elements.count("CONTINUE")) << language;
    const Box button = elementBox(elements["CONTINUE"]);
    EXPECT_TRUE(screen.holds(button, 0)) << button;
    const std::vector<std::string> texts = textLines(root() / "txt" / language / "story.txt");
    // Story files 0 to 11 are read; a file without story::i makes dataNumber give -1, so its page
    // loop runs no times.
    for (int n = 0; n <= 11; ++n) {
        DataValues story = readDataFile(root() / ("data/story" + std::to_string(n) + ".txt"));
        for (int k = 1; k <= dataNumber(story, "story::i"); ++k) {
            const std::string key = "story::part" + std::to_string(k) + "::";
            const std::string where = language + " story " + std::to_string(n) + " page " + std::to_string(k);
            int line = dataNumber(story, key + "txt"), cx = 0, cy = 0;
            ASSERT_TRUE(storyPanelCentre(dataNumber(story, key + "side"), cx, cy)) << where;
            // Text references are 1-based into the language's story lines.
            ASSERT_TRUE(line >= 1 && line <= int(texts.size())) << where;
            auto block = createFormattedText(texts[line - 1], font, 400, 0);
            const Box frame = centredOn(cx, cy + 32, panel);
            // The words start 46 px in from the panel's left edge, are as wide as the 400 px wrap
            // width, and are centred vertically on cy, not on the frame.
            const Box words{cx - panel.width / 2 + 46, cy - block->Height / 2, 400, block->Height};
            EXPECT_TRUE(frame.holds(words, 20)) << where << ": text " << words << " in panel " << frame;
            EXPECT_LE(widestLine(*block), 400) << where;
            EXPECT_TRUE(screen.holds(frame, 0)) << where << ": panel " << frame;
            EXPECT_FALSE(frame.meets(button)) << where << ": panel " << frame << " and button " << button;
        }
    }
}

} // namespace

TEST(StoryPanel, EveryPageTextFitsInsideItsPanelClearOfTheContinueButton) {
    for (const std::string& language : languages())
        expectStoryPagesFit(language);
}

namespace {

// One language's tips.
void expectTipsFit(const std::string& language) {
    engine::FontPtr titleFont = gameFont(36), textFont = gameFont(20), smallFont = gameFont(18);
    ASSERT_NE(titleFont, nullptr);
    const Box frame = centredOn(512, 410, pictureSize(root() / "gfx/gui/tutorial/panel.png"));
    auto elements = layoutElementsById(root() / "gfx/gui/tutorial" / language / "tutorial.gui");
    std::vector<Box> buttons;
    for (const char* id : {"OK", "PREV", "NEXT"}) {
        ASSERT_TRUE(elements.count(id)) << id;
        buttons.push_back(elementBox(elements[id]));
        EXPECT_TRUE(frame.holds(buttons.back(), 0)) << id << " " << buttons.back();
    }
    const std::vector<std::string> texts = textLines(root() / "txt" / language / "tutorial.txt");
    DataValues tips = readDataFile(root() / "data/tips.txt");
    for (int t = 1; t <= dataNumber(tips, "tips::i"); ++t) {
        const std::string key = "tips::tip" + std::to_string(t) + "::";
        const std::string where = language + " tip " + std::to_string(t);
        std::vector<Box> parts;
        int titleLine = dataNumber(tips, key + "title");
        ASSERT_TRUE(titleLine >= 1 && titleLine <= int(texts.size())) << where;
        engine::setFont(titleFont);
        int titleWidth = engine::textWidth(texts[titleLine - 1]);
        // The title is centred on x 512 at y 156 and is one line of the title font high.
        parts.push_back({512 - titleWidth / 2, 156, titleWidth, engine::textHeight()});
        for (int k = 1; k <= dataNumber(tips, key + "texts"); ++k) {
            const std::string block = key + "txt" + std::to_string(k);
            // A text entry lists its line, x, y and wrap width at indexes 0 to 3.
            int line = dataNumber(tips, block), width = dataNumber(tips, block, 3);
            ASSERT_TRUE(line >= 1 && line <= int(texts.size())) << where << " text " << k;
            // A missing font entry reads as -1, which is not 0, and so also picks the small font.
            bool small = dataNumber(tips, key + "txtfont" + std::to_string(k)) != 0;
            auto words = createFormattedText(texts[line - 1], small ? smallFont : textFont, width, 0);
            EXPECT_LE(widestLine(*words), width) << where << " text " << k;
            parts.push_back({dataNumber(tips, block, 1), dataNumber(tips, block, 2), width, words->Height});
        }
        for (int k = 1; k <= dataNumber(tips, key + "images"); ++k) {
            const std::string image = key + "img" + std::to_string(k);
            // An image entry holds its path relative to the game folder first, then x and y.
            Size size = pictureSize(root() / dataText(tips, image));
            parts.push_back(
                {dataNumber(tips, image, 1), dataNumber(tips, image, 2), size.width, size.height});
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            // Each part must stay 12 px inside the panel and clear of the three buttons; starting
            // j at i + 1 checks each pair of parts once.
            EXPECT_TRUE(frame.holds(parts[i], 12)) << where << " part " << i << " " << parts[i];
            for (const Box& button : buttons)
                EXPECT_FALSE(parts[i].meets(button)) << where << " part " << i << " " << parts[i];
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].meets(parts[j]))
                    << where << " parts " << i << " " << parts[i] << " and " << j << " " << parts[j];
        }
    }
}

} // namespace

TEST(TutorialPanel, EveryTipsTitleTextsAndPicturesLieInsideThePanelApartAndClearOfTheButtons) {
    for (const std::string& language : languages())
        expectTipsFit(language);
}
