/*
 * Runs whole layouts through GuiScenario and the harness to check layout-wide behaviour. Covered
 * are overlapping buttons, hiding, locking and layout alpha. Loading from a localised path and Lua
 * scripts are checked too, as are missing or empty files. Each test builds its own scenario or
 * harness, so no state carries over between tests.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "gui/lua_script.h"
#include "gui_scenario.h"
#include "lua_probe.h"

namespace {

using sqtest::Rgb;

// first covers x 100..140 and second covers 120..160 in the same rows, so x 130 hits both.
// STEPDELTA 0.5 lets first reach its green hover look in two frames.
const std::string kTwoButtons = "OBJECT first { GFX = white.png POSITION = \"100 100\" STEPDELTA = 0.5 "
                                "OVER { RGB = \"0 255 0\" } }\n"
                                "OBJECT second { GFX = white.png POSITION = \"120 100\" }\n";

// Both overlapping buttons keep their own over and clicked flags, but the layout reports only the
// later-declared one. At x 105 only first is under the mouse. No button is pressed in that frame,
// so the layout click flag is off.
TEST(GuiLayout, TheLaterOfOverlappingButtonsWinsHoverAndClick) {
    GuiScenario s;
    s.load(kTwoButtons);
    s.moveTo(130, 110);
    s.press();
    s.frames(1);
    EXPECT_EQ(s.gui->overItem("SECOND"), 1);
    EXPECT_EQ(s.gui->overItem("first"), 0);
    EXPECT_EQ(s.gui->GetObject("first")->over, 1); // both are hovered, the later one is reported
    s.release();
    s.frames(1);
    EXPECT_EQ(s.gui->clickedItem("second"), 1);
    EXPECT_EQ(s.gui->clickedItem("first"), 0);
    EXPECT_EQ(s.gui->GetObject("first")->clicked, 1);
    s.moveTo(105, 110);
    s.frames(1);
    EXPECT_EQ(s.gui->overItem("first"), 1);
    EXPECT_FALSE(s.gui->click);
}

// While hidden, update leaves the last clicked and hover results in place and nothing is drawn.
// The first frame after show recomputes them for the mouse at 600, 600.
TEST(GuiLayout, AHiddenLayoutKeepsItsLastResultsAndDrawsNothing) {
    GuiScenario s;
    s.load(kTwoButtons);
    s.moveTo(105, 110);
    s.press();
    s.frames(1);
    s.release();
    s.frames(1);
    ASSERT_EQ(s.gui->clickedItem("first"), 1);
    s.gui->hide();
    s.moveTo(600, 600);
    s.frames(2);
    EXPECT_EQ(s.gui->clickedItem("first"), 1);
    EXPECT_EQ(s.gui->overItem("first"), 1);
    EXPECT_EQ(s.h.pixel(110, 110), Rgb(0, 0, 0));
    s.gui->show();
    s.frames(1);
    EXPECT_EQ(s.gui->clickedItem("first"), 0);
    EXPECT_FALSE(s.gui->over);
    EXPECT_EQ(s.h.pixel(110, 110), Rgb(255, 255, 255));
}

// A locked layout still draws the standard white look but reports no hover or click and leaves per
// at 0. After unlocking, two frames at STEPDELTA 0.5 take per to 0.5 and then 1, so the pixel is
// fully green.
TEST(GuiLayout, ALockedLayoutDrawsButReportsNothingAndChangesNoLook) {
    GuiScenario s;
    s.load(kTwoButtons);
    s.gui->Lock();
    s.moveTo(105, 110);
    s.press();
    s.frames(2);
    s.release();
    s.frames(2);
    EXPECT_EQ(s.gui->clickedItem("first"), 0);
    EXPECT_EQ(s.gui->overItem("first"), 0);
    EXPECT_EQ(s.gui->GetObject("first")->per, 0.0f);
    EXPECT_EQ(s.h.pixel(110, 110), Rgb(255, 255, 255));
    s.gui->Unlock();
    s.frames(2);
    EXPECT_EQ(s.gui->overItem("first"), 1);
    EXPECT_EQ(s.h.pixel(110, 110), Rgb(0, 255, 0));
}

// x 150 lies on second alone. At layout alpha 0.5 its white image over black gives about 127.
TEST(GuiLayout, LayoutAlphaFadesEveryElement) {
    GuiScenario s;
    s.load(kTwoButtons);
    s.gui->setGuiAlpha(0.5f);
    s.frames(1);
    EXPECT_EQ(s.gui->GetObject("second")->alpha, 0.5f);
    EXPECT_TRUE(s.h.pixel(150, 110).near(Rgb(127, 127, 127), 2));
}

// #LANG# resolves to en in the stored path. After loading, the current directory is back at the
// work directory, and remPath holds that directory. The layout's script has run into luaObject,
// and its results are read back as strings.
TEST(GuiLayout, LoadingResolvesPathsAgainstTheLayoutFolderAndRunsItsScript) {
    sqtest::Harness::Options options;
    options.gameDir = sqtest::Harness::fixture("gui");
    sqtest::Harness h(options);
    GuiPtr gui = loadGui("game/layouts/#LANG#/menu.gui");
    EXPECT_EQ(gui->myPath, "game/layouts/en/menu.gui");
    EXPECT_EQ(engine::currentDir(), h.workDir());
    EXPECT_EQ(gui->remPath, h.workDir());
    EXPECT_EQ(h.log().find("ERROR"), std::string::npos) << h.log();
    ASSERT_TRUE(gui->GetObject("start"));
    const TProperties& start = *gui->GetObject("start")->standardProps;
    EXPECT_EQ(start.txt, "Start quest");
    EXPECT_EQ(start.tRgb->g, 200);
    EXPECT_FLOAT_EQ(gui->GetObject("start")->stepDelta, 0.2f);
    GuiObjectPtr quit = gui->GetObject("QUIT");
    EXPECT_EQ(quit->standardProps->txt, "Quit");
    EXPECT_EQ(quit->dim.y, 360);
    ASSERT_TRUE(gui->luaObject);
    EXPECT_EQ(luaField(*gui->luaObject, "greeting"), "menu READY");
    EXPECT_EQ(luaField(*gui->luaObject, "started"), "true");
    EXPECT_EQ(luaField(*gui->luaObject, "total"), "55");
}

// A missing file logs its resolved path and yields an empty layout. Empty and blank files load
// without objects, and update, draw and clickedItem still work on them.
TEST(GuiLayout, MissingOrEmptyFilesGiveEmptyLayouts) {
    sqtest::Harness h;
    GuiPtr missing = loadGui("nowhere/#LANG#/x.gui");
    EXPECT_TRUE(h.logContains("ERROR: Couldn't find gui file 'nowhere/en/x.gui'!\n"));
    EXPECT_EQ(missing->objects.count(), 0);
    EXPECT_FALSE(missing->GetObject("x"));
    h.writeFile("empty.gui", "");
    h.writeFile("blank.gui", " \n\t\n;");
    for (const char* name : {"empty.gui", "blank.gui"}) {
        GuiPtr gui = loadGui(name);
        EXPECT_EQ(gui->objects.count(), 0);
        gui->update();
        gui->draw();
        EXPECT_EQ(gui->clickedItem("x"), 0);
    }
}

// A LUASCRIPT declaration with nothing after it loads no script. The same declaration followed by
// an object loads it.
TEST(GuiLayout, ALastLuascriptDeclarationIsIgnored) {
    sqtest::Harness h;
    h.writeFile("s.lua", "loaded = 1");
    h.writeFile("last.gui", "OBJECT a { }\nLUASCRIPT s.lua\n");
    EXPECT_FALSE(loadGui("last.gui")->luaObject);
    h.writeFile("notlast.gui", "LUASCRIPT s.lua\nOBJECT a { }\n");
    GuiPtr gui = loadGui("notlast.gui");
    ASSERT_TRUE(gui->luaObject);
    EXPECT_EQ(luaField(*gui->luaObject, "loaded"), "1");
}

} // namespace
