/*
 * Checks text layout with a real 20-pixel font. createFormattedText wraps a string greedily into
 * lines no wider than a given width. It reports the lines, one line's height (text height plus the
 * given gap) and the total height. TFTPTX instead places each word at an x and y from its
 * alignment, width and line gap vy once CountText runs. Expected values come from widths measured
 * with the same font.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "datafile/formated_text.h"
#include "datafile/ftptx.h"
#include "datafile/text_style.h"
#include "engine/draw.h"
#include "engine/font.h"

namespace {

const char* const fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Measures with a real TrueType font, so widths are those the game would draw with.
class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = engine::loadFont(fontPath, 20);
        ASSERT_NE(font, nullptr);
        engine::setFont(font);
    }
    static int w(const std::string& text) { return engine::textWidth(text); }

    engine::FontPtr font;
};

struct WrapCase {
    const char* name;
    std::string text;
    std::string widthOf; // the wrap width is the width of this text plus extra
    int extra;
    std::vector<std::string> lines;
};

class WrapTest : public TextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, WrapsGreedily) {
    const auto& c = GetParam();
    auto block = createFormattedText(c.text, font, w(c.widthOf) + c.extra, 3);
    EXPECT_EQ(block->texts, c.lines);
    EXPECT_EQ(block->lines, static_cast<int>(c.lines.size()));
    EXPECT_EQ(block->OneHeight, engine::textHeight() + 3);
    EXPECT_EQ(block->Height, block->lines * block->OneHeight);
}

// ExactFit shows a line may be exactly as wide as the width; one pixel less and "aa bb" no longer
// fits. A word wider than the width gets a line of its own uncut, and a double blank inside a line
// is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(
        WrapCase{"ExactFit", "aa bb cc", "aa bb", 0, {"aa bb", "cc"}},
        WrapCase{"OnePixelShort", "aa bb aa", "aa bb", -1, {"aa", "bb", "aa"}},
        WrapCase{"OverWideWordAlone", "aa WWWWWWWWWW bb", "aa bb", 0, {"aa", "WWWWWWWWWW", "bb"}},
        WrapCase{"RepeatedFirstWordKept", "aa bb aa bb aa", "aa bb aa", 0, {"aa bb aa", "bb aa"}},
        WrapCase{"DoubleBlankKept", "aa  bb", "aa  bb", 0, {"aa  bb"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Empty text still counts as one line, yet its height is 0 rather than one line height plus the
// gap of 5.
TEST_F(TextLayoutTest, EmptyTextIsOneEmptyLineOfNoHeight) {
    auto block = createFormattedText("", font, 100, 5);
    EXPECT_EQ(block->texts, std::vector<std::string>{""});
    EXPECT_EQ(block->lines, 1);
    EXPECT_EQ(block->Height, 0);
    EXPECT_EQ(block->CountHeight(), 0);
}

struct Placed {
    float x, y;
};

std::vector<Placed> layout(int align, float width, const std::string& text, float vy = 0) {
    TFTPTX block;
    block.align = align;
    block.width = width;
    block.txt = text;
    block.vy = vy;
    block.CountText();
    std::vector<Placed> placed;
    for (const auto& word : block.texts)
        placed.push_back({word->x, word->y});
    return placed;
}

TEST_F(TextLayoutTest, LeftCentreAndRightStartsOfOneLine) {
    const float width = 400;
    const float left[] = {0, 0, 0};
    const float centre = std::trunc(width / 2 - w("aa bb cc") / 2);
    const float right = std::trunc(width - w("aa bb cc"));
    const int aligns[] = {TFTPTX::LEFT, TFTPTX::CENTRE, TFTPTX::RIGHT};
    const float starts[] = {left[0], centre, right};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(aligns[i]);
        auto placed = layout(aligns[i], width, "aa bb cc");
        ASSERT_EQ(placed.size(), 3u);
        EXPECT_FLOAT_EQ(placed[0].x, starts[i]);
        EXPECT_FLOAT_EQ(placed[1].x, starts[i] + w("aa "));
        EXPECT_FLOAT_EQ(placed[2].x, starts[i] + w("aa ") + w("bb "));
        for (const auto& p : placed)
            EXPECT_EQ(p.y, 0);
    }
}

TEST_F(TextLayoutTest, LinesAdvanceByWholeHeightPlusGap) {
    auto placed = layout(TFTPTX::LEFT, static_cast<float>(w("aa bb")), "aa bb cc dd ee", 2.5f);
    ASSERT_EQ(placed.size(), 5u);
    // Each row's y adds height and gap to the already truncated y above. With a height of 23, rows
    // fall at 0, trunc(25.5) = 25 and trunc(25 + 25.5) = 50, not trunc(51) = 51.
    const float step = std::trunc(engine::textHeight() + 2.5f);
    const float expectedY[] = {0, 0, step, step, std::trunc(step + engine::textHeight() + 2.5f)};
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_FLOAT_EQ(placed[i].y, expectedY[i]) << i;
    EXPECT_FLOAT_EQ(placed[2].x, 0);
}

TEST_F(TextLayoutTest, ZeroWidthLeavesWordsUnplaced) {
    for (const auto& p : layout(TFTPTX::RIGHT, 0, "aa bb"))
        EXPECT_EQ(p.x, 0);
}

TEST_F(TextLayoutTest, ShortLastJustifiedLineKeepsSingleBlanks) {
    auto placed = layout(TFTPTX::JUSTIFY, 1000, "aa bb cc");
    ASSERT_EQ(placed.size(), 3u);
    // A short last justified line is spaced with the measured width of one blank, not stretched.
    EXPECT_FLOAT_EQ(placed[1].x, std::trunc(w("aa") + w(" ")));
    EXPECT_FLOAT_EQ(placed[2].x, std::trunc(placed[1].x + w("bb") + w(" ")));
}

TEST_F(TextLayoutTest, WideLastJustifiedLineSpreadsToOneGapShortOfTheEdge) {
    const float width = std::floor(w("aabbcc") / 0.76f); // the words fill 76 % of the line
    auto placed = layout(TFTPTX::JUSTIFY, width, "aa bb cc");
    ASSERT_EQ(placed.size(), 3u);
    // Three words share the free width in three gaps, so one gap stays free after the last word.
    // If the words were 76 wide in a width of 100, each gap is 8 and the line ends near 92.
    const float gap = (width - w("aabbcc")) / 3;
    ASSERT_GT(gap, w(" "));
    EXPECT_FLOAT_EQ(placed[1].x, std::trunc(w("aa") + gap));
    const float end = placed[2].x + w("cc");
    // Each of the two steps truncates toward zero, so the end lies up to two pixels short.
    EXPECT_LE(end, width - gap);
    EXPECT_GT(end, width - gap - 2);
}

TEST_F(TextLayoutTest, EarlierJustifiedLinesAlwaysSpread) {
    const float width = static_cast<float>(w("aa bb cc"));
    auto placed = layout(TFTPTX::JUSTIFY, width, "aa bb cc dd");
    ASSERT_EQ(placed.size(), 4u);
    // "dd" does not fit after "aa bb cc", so it begins the second line at one text height and
    // starts at x 0, while the full first line is spread.
    ASSERT_EQ(placed[3].y, std::trunc(engine::textHeight()));
    const float gap = (width - w("aabbcc")) / 3;
    EXPECT_FLOAT_EQ(placed[1].x, std::trunc(w("aa") + gap));
    EXPECT_FLOAT_EQ(placed[3].x, 0);
}

TEST(WordAngle, DistanceAndDegreesFromTheOrigin) {
    TTPTXT word;
    word.x = 3;
    word.y = 4;
    word.CountAngle();
    // Traced: the point (3, 4) lies 5 from the origin at atan2(4, 3) ≈ 53.13 degrees; (-2, 0) lies
    // 2 away at 180 degrees.
    EXPECT_FLOAT_EQ(word.odl, 5);
    EXPECT_NEAR(word.r, 53.1301f, 1e-3);
    word.x = -2;
    word.y = 0;
    word.CountAngle();
    EXPECT_FLOAT_EQ(word.odl, 2);
    EXPECT_NEAR(word.r, 180.0f, 1e-4);
}

TEST(StyledText, LeavesTheTextColourAndTheCallersAlpha) {
    engine::setAlpha(0.5);
    setTextStyle(outlinedTextStyle);
    drawStyledText("x", 10, 10);
    // Drawing in the outlined style leaves the caller's alpha, and the colour set is the one its
    // last, text pass uses.
    EXPECT_DOUBLE_EQ(engine::getAlpha(), 0.5);
    EXPECT_EQ(engine::colorRed(), 7);
    EXPECT_EQ(engine::colorGreen(), 255);
    EXPECT_EQ(engine::colorBlue(), 182);
    setTextStyle(plainTextStyle);
    engine::setAlpha(1);
}

} // namespace
