/*
 * Drives single layout elements frame by frame through GuiScenario: loads a small layout, moves
 * and presses the injected mouse, then checks the element's tween fields and the rendered pixels.
 * Each frame feeds a whole frameDelta, so STEPDELTA is the share of a look change done per frame.
 * The look tests assume per runs linearly from 0 to 1 and stepPer follows a sine ease. The
 * remaining tests cover click reporting, inactive looks, offsets, cross-fades, drawing offsets set
 * by VectorMe, hit areas of sizeless elements and text colour, outline and placement.
 */
#include <gtest/gtest.h>

#include "gui_scenario.h"

namespace {

using sqtest::Rgb;

// A white 40 x 20 button whose rectangle is 100..140 x 100..120.
const std::string kButton = "OBJECT b {\n GFX = white.png\n POSITION = \"100 100\"\n STEPDELTA = 0.1\n";

// With STEPDELTA 0.1 and frameDelta 1, per gains 0.1 a frame and lands exactly on 1 after ten
// hovered frames. Hover is picked up in the same frame the mouse arrives, so five frames give 0.5.
// The eased share is sin(0.5 * pi / 2) = 0.7071, so green and blue fall to 255 * (1 - 0.7071) =
// 75.
TEST(GuiElement, HoverLookIsReachedAfterTenNominalFramesWithSineEasing) {
    GuiScenario s;
    s.load(kButton + " OVER { RGB = \"255 0 0\" }\n}\n");
    GuiObjectPtr b = s.gui->GetObject("b");
    s.frames(1);
    // Before any hover the element shows its plain white image.
    EXPECT_EQ(s.h.pixel(120, 110), Rgb(255, 255, 255));
    s.moveTo(120, 110);
    s.frames(5);
    // Five hovered frames: 5 * 0.1 = 0.5.
    EXPECT_FLOAT_EQ(b->per, 0.5f);
    EXPECT_NEAR(b->stepPer, 0.7071f, 1e-3); // half the time covers about 70 per cent
    EXPECT_TRUE(s.h.pixel(120, 110).near(Rgb(255, 75, 75), 3));
    // Nine frames give 0.9, still short of the target.
    s.frames(4);
    EXPECT_LT(b->per, 1.0f);
    s.frames(1);
    EXPECT_EQ(b->per, 1.0f);
    EXPECT_EQ(s.h.pixel(120, 110), Rgb(255, 0, 0));
    EXPECT_EQ(b->over, 1);
    EXPECT_EQ(b->clicked, 0);

    s.moveTo(500, 500); // leaving runs the look back, then drops the target
    s.frames(10);
    EXPECT_EQ(b->per, 0.0f);
    // Once the look has run back to 0 the element keeps no target property set.
    EXPECT_FALSE(b->docProps);
    EXPECT_EQ(s.h.pixel(120, 110), Rgb(255, 255, 255));
}

// The press frame only marks the element as held. A click is reported for exactly one frame,
// either on release over the element or as soon as the held mouse leaves it. After that frame
// clicked and clickedItem fall back to 0.
TEST(GuiElement, ReleaseOverOrLeavingWhileHeldReportsOneClick) {
    GuiScenario s;
    s.load(kButton + "}\n");
    GuiObjectPtr b = s.gui->GetObject("b");
    s.moveTo(120, 110);
    s.press();
    s.frames(1);
    EXPECT_EQ(b->holded, 1);
    EXPECT_EQ(b->clicked, 0);
    s.frames(1); // still held
    EXPECT_EQ(b->clicked, 0);
    s.release();
    s.frames(1);
    EXPECT_EQ(b->clicked, 1);
    // The id lookup in clickedItem ignores case.
    EXPECT_EQ(s.gui->clickedItem("B"), 1);
    s.frames(1);
    EXPECT_EQ(b->clicked, 0);
    EXPECT_EQ(s.gui->clickedItem("b"), 0);

    s.press();
    s.frames(1);
    s.moveTo(300, 300); // off the element with the button still down
    s.frames(1);
    EXPECT_EQ(b->clicked, 1);
    EXPECT_EQ(s.gui->clickedItem("b"), 1);
    s.release();
    s.frames(1);
    // Releasing away from the element does not report a second click.
    EXPECT_EQ(s.gui->clickedItem("b"), 0);
}

// STEPDELTA 1 finishes a look change in one frame. The press replaces the hover target with the
// CLICK set and restarts per at 0, so one frame later the pixel is fully blue.
TEST(GuiElement, PressedLookReplacesTheHoverLook) {
    GuiScenario s;
    s.load(kButton + " STEPDELTA = 1\n OVER { RGB = \"0 255 0\" }\n CLICK { RGB = \"0 0 255\" }\n}\n");
    GuiObjectPtr b = s.gui->GetObject("b");
    s.moveTo(120, 110);
    s.frames(2);
    EXPECT_EQ(s.h.pixel(120, 110), Rgb(0, 255, 0));
    s.press();
    s.frames(1);
    EXPECT_EQ(b->docProps->action, ACTION_CLICK);
    EXPECT_EQ(b->per, 1.0f); // restarted from 0, then one whole step
    EXPECT_EQ(s.h.pixel(120, 110), Rgb(0, 0, 255));
}

// Each element is switched with SetState(1, 0) before the mouse comes. The test then expects no
// hover on any of them and a drawing taken only from the UNACTIVE block. The block's RGB alone
// draws nothing, its GFX replaces the image, and with no block the standard look stays.
TEST(GuiElement, InactiveElementDrawsOnlyItsUnactiveLook) {
    GuiScenario s;
    s.load(
        "OBJECT plain { GFX = white.png POSITION = \"100 100\" TXT = Hello UNACTIVE { RGB = \"0 0 255\" } }\n"
        "OBJECT swapped { GFX = white.png POSITION = \"300 100\" UNACTIVE { GFX = red.png } }\n"
        "OBJECT bare { GFX = white.png POSITION = \"500 100\" }\n");
    for (const char* id : {"plain", "swapped", "bare"})
        s.gui->GetObject(id)->SetState(1, 0);
    s.moveTo(120, 110);
    s.press();
    s.frames(3);
    EXPECT_EQ(s.gui->GetObject("plain")->over, 0);
    // The layout-wide hover flag stays off as well.
    EXPECT_FALSE(s.gui->over);
    // No image and no text in the UNACTIVE block: nothing of the element is drawn.
    for (int x = 100; x < 140; x += 3)
        for (int y = 100; y < 120; y += 3)
            ASSERT_EQ(s.h.pixel(x, y), Rgb(0, 0, 0)) << x << "," << y;
    EXPECT_EQ(s.h.pixel(320, 110), Rgb(255, 0, 0));
    EXPECT_EQ(s.h.pixel(520, 110), Rgb(255, 255, 255)); // no UNACTIVE block: unchanged look
}

// ADDDIM "0 -5" moves the 100..120 image to 95..115 once the look is fully reached. So row 96
// turns white while rows 94 and 116 are black, and leaving returns it to rows 100..119.
TEST(GuiElement, HoverOffsetWithoutImageMovesTheImageUpAndBack) {
    GuiScenario s;
    s.load(kButton + " OVER { ADDDIM = \"0 -5\" }\n}\n");
    s.frames(1);
    EXPECT_EQ(s.h.pixel(120, 97), Rgb(0, 0, 0));
    EXPECT_EQ(s.h.pixel(120, 118), Rgb(255, 255, 255));
    s.moveTo(120, 110);
    s.frames(10);
    EXPECT_EQ(s.h.pixel(120, 96), Rgb(255, 255, 255));
    EXPECT_EQ(s.h.pixel(120, 94), Rgb(0, 0, 0));
    EXPECT_EQ(s.h.pixel(120, 116), Rgb(0, 0, 0));
    s.moveTo(500, 500);
    s.frames(10);
    EXPECT_EQ(s.h.pixel(120, 97), Rgb(0, 0, 0));
    EXPECT_EQ(s.h.pixel(120, 118), Rgb(255, 255, 255));
}

// A hover image fades in over the standard one at the eased rate. At per 0.5 this gives the same
// 75 mixed value as an RGB tween.
TEST(GuiElement, HoverImageCrossFadesOverTheStandardImage) {
    GuiScenario s;
    s.load(kButton + " OVER { GFX = red.png }\n}\n");
    s.moveTo(120, 110);
    s.frames(5);
    EXPECT_TRUE(s.h.pixel(120, 110).near(Rgb(255, 75, 75), 3));
    s.frames(5);
    EXPECT_EQ(s.h.pixel(120, 110), Rgb(255, 0, 0));
}

// VectorMe(0, 100, 0.5) shifts only the drawing, by 0.5 * 100 = 50 pixels down. The mouse
// rectangle stays at 100..120, so hovering at y 110 counts and at y 160 does not.
TEST(GuiElement, VectorMeMovesTheDrawingButNotTheMouseRectangle) {
    GuiScenario s;
    s.load(kButton + "}\n");
    GuiObjectPtr b = s.gui->GetObject("b");
    s.gui->VectorMe(0, 100, 0.5f);
    s.moveTo(120, 110);
    s.frames(1);
    EXPECT_EQ(s.h.pixel(120, 160), Rgb(255, 255, 255));
    EXPECT_EQ(s.h.pixel(120, 110), Rgb(0, 0, 0));
    EXPECT_EQ(b->over, 1);
    s.moveTo(120, 160);
    s.frames(1);
    EXPECT_EQ(b->over, 0);
    s.gui->VectorMe(0, 100, 1.0f); // the rest place was remembered by the first call
    // The stored dim keeps its declared centre 100 + 20 / 2 = 110 even after a full VectorMe.
    EXPECT_EQ(b->dim.cy, 110);
}

// With no image or text, dim has zero width and height, so only the exact position point counts as
// hovered.
TEST(GuiElement, AnElementWithoutImageOrTextIsHoveredOnlyOnItsPoint) {
    GuiScenario s;
    s.load("OBJECT dot { POSITION = \"200 200\" }\n");
    GuiObjectPtr dot = s.gui->GetObject("dot");
    s.moveTo(200, 200);
    s.frames(1);
    EXPECT_EQ(dot->over, 1);
    s.moveTo(201, 200);
    s.frames(1);
    EXPECT_EQ(dot->over, 0);
}

TEST(GuiElement, TextIsDrawnCentredInItsColourWithItsOutline) {
    GuiScenario s;
    s.load("OBJECT label { POSITION = \"100 100\" TXT = HHHH TEXTRGB = \"0 255 0\" TEXTOUTLINE = \"255 0 0\" "
           "FONT = \"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|24\" }\n");
    const TDim& dim = s.gui->GetObject("label")->dim;
    ASSERT_GT(dim.w, 20);
    // Scans a window around the label. Green counts fill pixels and red counts outline pixels. Any
    // lit pixel more than two pixels outside dim counts as drawn outside.
    s.frames(1);
    int green = 0, red = 0, outside = 0;
    for (int x = 80; x < 260; ++x)
        for (int y = 90; y < 150; ++y) {
            Rgb p = s.h.pixel(x, y);
            bool inside =
                x >= dim.x - 2 && x <= dim.x + dim.w + 2 && y >= dim.y - 2 && y <= dim.y + dim.h + 2;
            if (!inside && p != Rgb(0, 0, 0)) ++outside;
            if (p.g > 200 && p.r < 60) ++green;
            if (p.r > 200 && p.g < 60) ++red;
        }
    EXPECT_GT(green, 20);
    EXPECT_GT(red, 20);
    EXPECT_EQ(outside, 0);
}

// Each case hovers a green label for ten frames at STEPDELTA 0.1 until it is fully red. It then
// compares the lit columns. The red text must cover as many columns as the green did, and it must
// start 30 pixels further right. No green column may remain, whether the colour and place were
// tweened or a separate hover text was faded in.
TEST(GuiElement, HoverTextLookTweensOrCrossFades) {
    struct Case {
        const char* over;
        int shiftX; // where the hovered text lies against the standard one
    } cases[] = {
        {"OVER { TEXTRGB = \"255 0 0\" ADDDIM = \"30 0\" }", 30},                // tween: colour and place
        {"OVER { TXT = HHHH TEXTRGB = \"255 0 0\" TEXTADDDIM = \"30 0\" }", 30}, // cross-fade to its own text
    };
    for (const auto& c : cases) {
        GuiScenario s;
        s.load(std::string(
                   "OBJECT label { POSITION = \"100 100\" TXT = HHHH TEXTRGB = \"0 255 0\" STEPDELTA = 0.1 "
                   "FONT = \"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|24\" ") +
               c.over + " }\n");
        const TDim& dim = s.gui->GetObject("label")->dim;
        // Counts the x columns with at least one pixel of the chosen colour inside the text rows.
        // It also returns the first such column. The inner break makes each column count once.
        auto litColumns = [&](bool red) {
            int first = -1, count = 0;
            for (int x = 60; x < 300; ++x)
                for (int y = static_cast<int>(dim.y); y < dim.y + dim.h; ++y) {
                    Rgb p = s.h.pixel(x, y);
                    if (red ? p.r > 200 && p.g < 60 : p.g > 200 && p.r < 60) {
                        if (first < 0) first = x;
                        ++count;
                        break;
                    }
                }
            return std::pair{first, count};
        };
        s.frames(1);
        auto [greenStart, greenColumns] = litColumns(false);
        ASSERT_GT(greenColumns, 10) << c.over;
        s.moveTo(dim.x + 2, dim.y + 2);
        s.frames(10);
        auto [redStart, redColumns] = litColumns(true);
        EXPECT_EQ(litColumns(false).second, 0) << c.over;
        EXPECT_EQ(redColumns, greenColumns) << c.over;
        EXPECT_NEAR(redStart, greenStart + c.shiftX, 1) << c.over;
    }
}

} // namespace
