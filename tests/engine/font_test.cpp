/*
 * Tests text drawing through a fresh sqtest::Harness per case. It covers the fallback to the
 * default font and the rule that text width is the sum of per-code-point advances, which must
 * agree with SDL_ttf's own sizing. It also checks that drawn text stays inside its measured box,
 * that strings unused for a few frames leave the text cache whether or not frames are presented,
 * and that a font that fails to load gives null with exactly one log line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font.h"
#include "engine/font_data.h"
#include "engine/text.h"
#include "engine/text_cache.h"
#include "support/harness.h"

namespace {

// Absolute path to a system TrueType file; the width and box tests load it at sizes 24 and 32.
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(Font, DefaultFontIsCurrentBeforeAnyIsSet) {
    sqtest::Harness h;
    ASSERT_NE(engine::defaultFont(), nullptr);
    // An empty path at size 10 returns the default font pointer itself, so equality here is
    // pointer identity.
    EXPECT_EQ(engine::loadFont("", 10), engine::defaultFont());
    EXPECT_EQ(engine::getFont(), engine::defaultFont());
    EXPECT_GT(engine::textHeight(), 8);
    // Null is not kept as the current font; getFont falls back to the default.
    engine::setFont(nullptr);
    EXPECT_EQ(engine::getFont(), engine::defaultFont());
}

TEST(Font, WidthIsTheSumOfAdvancesAndMatchesWhatIsDrawn) {
    sqtest::Harness h;
    auto font = engine::loadFont(kDejaVu, 24);
    ASSERT_NE(font, nullptr);
    engine::setFont(font);
    // AV and To are pairs where kerning would show, so matching the plain sum means no per-pair
    // adjustment enters the width; the Polish letters take two UTF-8 bytes each.
    for (std::string text : {"AVAV To", "Sunstone Quest", "Ż ółw 123", "WWW...", "i"}) {
        int sum = 0;
        // Advances are summed per decoded code point, not per byte, so a two-byte letter such as ó
        // adds one advance.
        for (char32_t cp : engine::utf8ToCodePoints(text))
            sum += engine::fontAdvance(font, static_cast<int>(cp));
        EXPECT_EQ(engine::textWidth(text), sum) << text;
        int drawnWidth = 0, drawnHeight = 0;
        // face() hands over the SDL_ttf handle, so SDL_ttf's own measure of the same UTF-8 text is
        // checked against the engine's width, and its height against textHeight.
        TTF_SizeUTF8(font->face(), text.c_str(), &drawnWidth, &drawnHeight);
        EXPECT_EQ(drawnWidth, sum) << text;
        EXPECT_EQ(drawnHeight, engine::textHeight()) << text;
    }
    // Empty text measures zero rather than failing.
    EXPECT_EQ(engine::textWidth(""), 0);
}

TEST(Font, TextIsDrawnInColourInsideItsMeasuredBox) {
    sqtest::Harness h;
    engine::setFont(engine::loadFont(kDejaVu, 32));
    const std::string text = "HHHH";
    // The measured box is width by textHeight with its corner at (100, 100); the loops scan it
    // plus a 10-pixel margin on every side.
    int width = engine::textWidth(text), height = engine::textHeight();
    h.runFrames(1, [&] {
        // Pure green makes any red or blue in the scanned area a colour error, and any green
        // outside the box a stray pixel.
        engine::setColor(0, 255, 0);
        engine::drawText(text, 100, 100);
    });
    int lit = 0, outside = 0;
    for (int y = 90; y < 100 + height + 10; ++y)
        for (int x = 90; x < 100 + width + 10; ++x) {
            sqtest::Rgb p = h.pixel(x, y);
            bool inside = x >= 100 && x < 100 + width && y >= 100 && y < 100 + height;
            if (p.g > 0) (inside ? lit : outside)++;
            EXPECT_EQ(p.r, 0);
            EXPECT_EQ(p.b, 0);
        }
    // Over an eighth of the box must be lit; a box 80 by 37, for example, would need more than 370
    // green pixels.
    EXPECT_GT(lit, width * height / 8);
    EXPECT_EQ(outside, 0);
}

TEST(Font, UnusedStringsLeaveTheCacheAfterAFewFrames) {
    sqtest::Harness h;
    // Emptying the cache first makes the counts below independent of earlier tests.
    engine::clearTextCache();
    h.runFrames(1, [] {
        engine::drawText("kept", 0, 0);
        engine::drawText("dropped", 0, 20);
    });
    EXPECT_EQ(engine::cachedTextCount(), 2);
    // Six frames that draw only "kept" are enough for "dropped" to age out, while a string drawn
    // every frame stays.
    h.runFrames(6, [] { engine::drawText("kept", 0, 0); });
    EXPECT_EQ(engine::cachedTextCount(), 1);
}

// A loop that clears and draws but never presents (drawing offscreen) must not pile up strings.
TEST(Font, FramesDrawnWithoutPresentingAgeTheCacheToo) {
    sqtest::Harness h;
    engine::clearTextCache();
    // Each cls here acts as the frame boundary the cache ages by, since flip is never called.
    for (int i = 0; i < 30; ++i) {
        engine::cls();
        engine::drawText("kept", 0, 0);
        // Thirty distinct labels; without aging the cache would end up holding 31 strings.
        engine::drawText("frame " + std::to_string(i), 0, 20);
    }
    // "kept" and the labels of the last four frames, as with presented frames.
    EXPECT_EQ(engine::cachedTextCount(), 5);
}

TEST(Font, MissingOrDamagedFontGivesNullAndOneLogLine) {
    sqtest::Harness h;
    // sizeof minus one drops only the final NUL, and the length-taking string constructor keeps
    // the embedded zero bytes a C string would stop at.
    const char broken[] = "\0\1\0\0garbage that is no font at all";
    h.writeFile("fonts/broken.ttf", std::string(broken, sizeof broken - 1));
    for (std::string path : {"fonts/broken.ttf", "fonts/missing.ttf"}) {
        // Log lines are counted by newlines, so each failed load must add exactly one.
        size_t before = std::count(h.log().begin(), h.log().end(), '\n');
        EXPECT_EQ(engine::loadFont(path, 12), nullptr) << path;
        EXPECT_EQ(std::count(h.log().begin(), h.log().end(), '\n'), before + 1) << path;
    }
    EXPECT_TRUE(h.logContains("fonts/broken.ttf"));
}

} // namespace
