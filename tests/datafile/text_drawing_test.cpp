/*
 * Draws text through the engine and reads its pixels back through the test harness. The fixture
 * loads a 40-pixel font and resets blending, alpha, scale and rotation before each test. TearDown
 * restores the plain text style and full alpha, since both stay set for later tests. The tests
 * cover the shadow pass of half-alpha text, centring, outlining, and turning a block around its
 * origin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "datafile/formated_text.h"
#include "datafile/ftptx.h"
#include "datafile/text_style.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font.h"
#include "support/harness.h"

namespace {

const char* const fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Draws on the headless 1024 x 768 frame and reads its pixels back.
class TextDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = engine::loadFont(fontPath, 40);
        // The ASSERT stops the test when the font cannot be loaded, before any drawing uses a null
        // font.
        ASSERT_NE(font, nullptr);
        engine::setFont(font);
        engine::setBlend(engine::BLEND_ALPHA);
        engine::setAlpha(1);
        engine::setScale(1, 1);
        engine::setRotation(0);
    }
    void TearDown() override {
        setTextStyle(plainTextStyle);
        engine::setAlpha(1);
    }

    void clear(int grey) {
        engine::setClearColor(grey, grey, grey);
        engine::cls();
    }
    // The leftmost column in the box whose red channel passes the test, or INT_MAX.
    int leftmost(int x0, int y0, int w, int h, const std::function<bool(int)>& lit) const {
        // Columns form the outer loop, so the first hit is the smallest x with any lit pixel.
        for (int x = x0; x < x0 + w; ++x)
            for (int y = y0; y < y0 + h; ++y)
                if (lit(harness.pixel(x, y).r)) return x;
        return INT_MAX;
    }

    sqtest::Harness harness;
    engine::FontPtr font;
};

TEST_F(TextDrawingTest, ShadowOfHalfAlphaTextIsDrawnAtAQuarter) {
    clear(255);
    engine::setAlpha(0.5);
    setTextStyle(shadowTextStyle);
    drawStyledText("IIII", 100, 100);
    // On white, white text changes nothing; the darkest pixel is shadow at full coverage.
    int darkest = 255;
    for (int x = 90; x < 250; ++x)
        for (int y = 90; y < 160; ++y)
            darkest = std::min(darkest, harness.pixel(x, y).r);
    // A black shadow at alpha 0.25 over white keeps three quarters of the white: 255 × 0.75 ≈ 191,
    // with 4 levels allowed for rounding.
    EXPECT_NEAR(darkest, 255 * 0.75, 4);
}

TEST_F(TextDrawingTest, CentredLinesShiftByHalfTheFreeWidth) {
    auto block = createFormattedText("il ll li", font, 600, 0);
    ASSERT_EQ(block->lines, 1);
    clear(0);
    engine::setColor(255, 255, 255);
    block->Draw(100, 100, 0);
    block->Draw(100, 300, 1);
    const auto lit = [](int red) { return red > 128; };
    const int left = leftmost(50, 100, 700, block->OneHeight, lit);
    const int centred = leftmost(50, 300, 700, block->OneHeight, lit);
    ASSERT_NE(left, INT_MAX);
    // Both halves use integer division: if the line were 200 wide, it would shift 300 - 100 = 200
    // pixels.
    EXPECT_EQ(centred - left, 600 / 2 - engine::textWidth("il ll li") / 2);
}

TEST_F(TextDrawingTest, OutlinedLinesHaveABlackRimAndTheirColourInside) {
    auto block = createFormattedText("I I", font, 600, 0);
    clear(255);
    block->DrawOutLined(100, 100, 200, 0, 0);
    EXPECT_EQ(block->pomY, 100);
    int inColour = 0, black = 0;
    for (int x = 90; x < 250; ++x)
        for (int y = 90; y < 100 + block->OneHeight; ++y) {
            const auto p = harness.pixel(x, y);
            if (p == sqtest::Rgb{200, 0, 0}) ++inColour;
            if (p.near({0, 0, 0}, 10)) ++black;
        }
    EXPECT_GT(inColour, 20);
    EXPECT_GT(black, 20);
}

TEST_F(TextDrawingTest, RotatedBlockTurnsAroundItsOrigin) {
    // Two lines of one word each: the second lies one line height below the origin, and a
    // quarter turn brings it that far to the left of the origin.
    TFTPTX block;
    block.width = static_cast<float>(engine::textWidth("I"));
    block.txt = "I I";
    block.CountText();
    ASSERT_EQ(block.texts[1]->y, engine::textHeight());
    const int height = engine::textHeight();
    const auto litLeftOf = [&](int limit) {
        for (int x = 300; x < limit; ++x)
            for (int y = 300; y < 500; ++y)
                if (harness.pixel(x, y).r > 128) return true;
        return false;
    };
    for (double angle : {0.0, 90.0}) {
        SCOPED_TRACE(angle);
        clear(0);
        engine::setColor(255, 255, 255);
        engine::setRotation(angle);
        block.draw(500, 400);
        engine::setRotation(0);
        // At 0 degrees both words start at x 500, so nothing lies left of the limit. Turned 90
        // degrees, the second word lands about one line height left of 500, and the 8 extra
        // columns take in its glyph.
        EXPECT_EQ(litLeftOf(500 - height + 8), angle != 0);
    }
}

} // namespace
