/*
 * Tests that a screen drives its layout each frame. ButtonScreen updates the system, its alpha and
 * its layout, then draws and flips. It counts clicks on "ok" and records the element's alpha. A
 * screen without a layout runs both layout steps with gui left null.
 */
#include <gtest/gtest.h>

#include "core/ekran.h"
#include "core/system_step.h"
#include "engine/display.h"
#include "gui/gui.h"
#include "support/shell_setup.h"

namespace {

// A screen with a one-button layout: the button is the fixture's 8 x 8 cursor picture at (100, 100).
class ButtonScreen : public TEkran {
  public:
    int clicks = 0;
    float elementAlpha = -1;

    void update() override {
        updateSystem();
        _updateAlpha();
        _updateGui();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::cls();
            update();
            _drawGui();
            flipScreen(1);
            if (gui->clickedItem("ok")) ++clicks;
            elementAlpha = gui->GetObject("OK")->alpha;
        }
    }
};

TEST(EkranGuiTest, TheScreenFeedsItsLayoutTheMouseAndItsAlpha) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    h.writeFile("screen.gui",
                "OBJECT OK {\n GFX = \"game/gfx/gui/mouse.png\"\n POSITION = \"100 100 0 0\"\n}\n");
    ButtonScreen screen;
    screen.gui = loadGui("screen.gui");
    ASSERT_TRUE(screen.gui->GetObject("OK"));
    screen.alpha = 0;
    screen.dAlpha = 1;
    // (104, 104) falls inside the 8 x 8 picture at (100, 100), while (300, 300) falls outside it,
    // so only one click counts.
    h.at(5).click(104, 104);
    h.at(15).click(300, 300);
    h.run([&] { screen.run(30); });
    EXPECT_EQ(screen.clicks, 1);
    EXPECT_EQ(screen.elementAlpha, 1.0f);
}

TEST(EkranGuiTest, AScreenWithoutLayoutSkipsItsGuiSteps) {
    sqtest::Harness h(shellFixture());
    prepareShell();
    TEkran screen;
    screen._updateGui();
    screen._drawGui();
    EXPECT_EQ(screen.gui, nullptr);
}

} // namespace
