/*
 * Checks keyboard steering of a GUI layout loaded from kPanel into a GuiScenario. The fixture's
 * key() queues a press and a release and then runs one frame, so the layout's update sees a hit.
 * focus() asks the layout's keys which of its current objects has the focus. focusOrder and
 * escapeButton are also called directly on the object list. guiContext().keysInUse is shared
 * state: it becomes 1 once a key reveals the focus, and another layout's update takes the keys
 * from this one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gui_scenario.h"

// Steering a layout's buttons with Tab, the arrow keys, Enter and Escape.
namespace {

using sqtest::Rgb;

// Buttons (with a hover look) laid out in two rows, declared out of reading order, with a
// label between them that has no hover look.
const std::string kPanel =
    "OBJECT ok { GFX = white.png POSITION = \"300 200\" OVER { RGB = \"0 255 0\" } }\n"
    "OBJECT help { GFX = white.png POSITION = \"100 203\" OVER { RGB = \"0 255 0\" } }\n"
    "OBJECT label { GFX = white.png POSITION = \"200 150\" }\n"
    "OBJECT minus { GFX = white.png POSITION = \"100 100\" OVER { RGB = \"0 255 0\" } }\n"
    "OBJECT plus { GFX = white.png POSITION = \"200 98\" OVER { RGB = \"0 255 0\" } }\n"
    "OBJECT menu { GFX = white.png POSITION = \"200 200\" CLICK { RGB = \"0 255 0\" } }\n";

// Collects the ids in order for comparison; ids are stored upper-cased.
std::vector<std::string> ids(const std::vector<GuiObjectPtr>& elements) {
    std::vector<std::string> out;
    for (const GuiObjectPtr& element : elements)
        out.push_back(element->id);
    return out;
}

class KeyFocusTest : public ::testing::Test {
  protected:
    GuiScenario s;
    void SetUp() override { s.load(kPanel); }
    void key(int code) {
        // Both events are queued before the frame, so that single update sees one key hit.
        engine::injectKey(code, true);
        engine::injectKey(code, false);
        s.frames(1);
    }
    std::string focus() const {
        // The current members are passed on each call, so the focus can fall back when its button
        // disappears.
        GuiObjectPtr element = s.gui->keys.focused(s.gui->objects.members());
        return element ? element->id : "";
    }
};

TEST_F(KeyFocusTest, ButtonsTakeTheFocusInReadingOrderAndLabelsNever) {
    // Reading order is rows, then columns: MINUS (100, 100) and PLUS (200, 98) share the first row
    // despite the 2-pixel difference, and HELP, MENU and OK form the second. The label has neither
    // an OVER nor a CLICK look and is left out, while MENU, with only a CLICK look, is included.
    EXPECT_EQ(ids(focusOrder(s.gui->objects.members())),
              (std::vector<std::string>{"MINUS", "PLUS", "HELP", "MENU", "OK"}));
}

TEST_F(KeyFocusTest, HiddenAndInactiveButtonsAreSkipped) {
    // PLUS is hidden and MENU is shown but inactive; neither takes the focus.
    s.gui->GetObject("plus")->SetState(0, 0);
    s.gui->GetObject("menu")->SetState(1, 0);
    EXPECT_EQ(ids(focusOrder(s.gui->objects.members())), (std::vector<std::string>{"MINUS", "HELP", "OK"}));
    key(engine::KEY_TAB); // shows the ring on the first
    // The first Tab only showed the ring on MINUS; this one moves it to HELP, past the hidden
    // PLUS.
    key(engine::KEY_TAB);
    EXPECT_EQ(focus(), "HELP");
    // The button in focus disappears: the focus falls back to the first that can take it.
    s.gui->GetObject("help")->SetState(0, 0);
    EXPECT_EQ(focus(), "MINUS");
}

TEST_F(KeyFocusTest, TheFirstKeyOnlyShowsTheFocusThenKeysMoveItAndWrapAround) {
    // Any first key, even an arrow, only reveals the ring on the first button.
    key(engine::KEY_DOWN);
    EXPECT_EQ(guiContext().keysInUse, 1);
    EXPECT_EQ(focus(), "MINUS");
    // Traced through MINUS, PLUS, HELP, MENU, OK: Tab, RIGHT and DOWN each step forward, Tab from
    // OK wraps to MINUS, and UP and LEFT step back, wrapping from MINUS to OK.
    const std::vector<std::pair<int, std::string>> steps = {
        {engine::KEY_TAB, "PLUS"},  {engine::KEY_RIGHT, "HELP"}, {engine::KEY_DOWN, "MENU"},
        {engine::KEY_TAB, "OK"},    {engine::KEY_TAB, "MINUS"},  {engine::KEY_UP, "OK"},
        {engine::KEY_LEFT, "MENU"},
    };
    for (const auto& [code, expected] : steps) {
        key(code);
        EXPECT_EQ(focus(), expected) << "after key " << code;
    }
    // Shift stays held during the frame that sees the Tab, which turns it into a step back from
    // MENU to HELP.
    engine::injectKey(engine::KEY_SHIFT, true);
    key(engine::KEY_TAB);
    engine::injectKey(engine::KEY_SHIFT, false);
    EXPECT_EQ(focus(), "HELP");
}

TEST_F(KeyFocusTest, EnterPressesTheButtonInFocusOnlyOnceTheRingShows) {
    // This Enter only reveals the ring on MINUS. The following Tab moves it to PLUS, and that
    // Enter presses PLUS.
    key(engine::KEY_ENTER);
    EXPECT_FALSE(s.gui->click) << "an unseen focus was pressed";
    key(engine::KEY_TAB);
    key(engine::KEY_ENTER);
    EXPECT_EQ(s.gui->clickedItem("plus"), 1);
    s.frames(1);
    // The press is cleared on the next update.
    EXPECT_FALSE(s.gui->click) << "a press lasts one update";
}

TEST_F(KeyFocusTest, EscapePressesTheBackOrCancelButtonEvenWithoutTheRing) {
    // Escape presses OK without the ring showing and leaves keysInUse at 0.
    key(engine::KEY_ESCAPE);
    EXPECT_EQ(s.gui->clickedItem("ok"), 1);
    EXPECT_EQ(guiContext().keysInUse, 0);
    s.gui->GetObject("ok")->SetState(0, 0);
    key(engine::KEY_ESCAPE);
    EXPECT_EQ(s.gui->clickedItem("menu"), 1) << "MENU comes after a hidden OK";
}

// Each case lays its words out as buttons 60 pixels apart on one row. escapeButton picks by name
// preference, not by position: "menu continue help" gives MENU over CONTINUE, and a row with no
// such name gives no button.
TEST(KeyFocusEscape, PrefersCancelThenBackThenExitThenOkThenMenuThenContinue) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ok cancel", "CANCEL"},     {"menu back play", "BACK"},    {"start exit", "EXIT"},
        {"resume new menu", "MENU"}, {"prev ok next", "OK"},        {"continue", "CONTINUE"},
        {"sound music", ""},         {"menu continue help", "MENU"}};
    for (const auto& [names, expected] : cases) {
        GuiScenario s;
        std::string text;
        int x = 10;
        std::string name;
        for (std::istringstream in(names); in >> name; x += 60)
            text += "OBJECT " + name + " { GFX = white.png POSITION = \"" + std::to_string(x) +
                    " 10\" OVER { RGB = \"0 255 0\" } }\n";
        s.load(text);
        GuiObjectPtr back = escapeButton(s.gui->objects.members());
        EXPECT_EQ(back ? back->id : "", expected) << names;
    }
}

TEST_F(KeyFocusTest, EscapeIsLeftToTheScreenWhenTheLayoutHasNoUseForIt) {
    // Turning escape off means the layout takes no action on the key and leaves the hit for the
    // screen.
    s.gui->keys.escape = 0;
    key(engine::KEY_ESCAPE);
    EXPECT_FALSE(s.gui->click);
    EXPECT_EQ(engine::keyHit(engine::KEY_ESCAPE), 1) << "the screen still sees the key";
}

TEST_F(KeyFocusTest, ALayoutThatDoesNotSteerLeavesTabArrowsAndEnterAlone) {
    s.gui->keys.steer = 0;
    // Enter is queued without a frame of its own, so the frame run by key(DOWN) sees both keys.
    // With steering off, neither is consumed.
    engine::injectKey(engine::KEY_ENTER, true);
    engine::injectKey(engine::KEY_ENTER, false);
    key(engine::KEY_DOWN);
    EXPECT_EQ(guiContext().keysInUse, 0);
    EXPECT_EQ(engine::keyHit(engine::KEY_DOWN), 1);
    EXPECT_EQ(engine::keyHit(engine::KEY_ENTER), 1);
}

TEST_F(KeyFocusTest, TheRingGlowsGoldAroundTheFocusOnlyWhileKeysSteerThisLayout) {
    // The black just left of the button at (100, 100), 40 x 20.
    const auto ringPixel = [this] { return s.h.pixel(99, 110); };
    s.frames(1);
    EXPECT_EQ(ringPixel(), Rgb(0, 0, 0));
    // The Tab reveals the ring on MINUS, the first in order. Gold means red clearly above blue and
    // green above blue.
    key(engine::KEY_TAB);
    const Rgb glow = ringPixel();
    EXPECT_GT(glow.r, 60);
    EXPECT_GT(glow.r, glow.b + 30) << "gold, not white";
    EXPECT_GT(glow.g, glow.b);
    EXPECT_EQ(s.h.pixel(60, 110), Rgb(0, 0, 0)) << "the glow stays close to the button";
    // Another layout reads the keys now (a panel over this one): this ring is no longer drawn.
    TGui panel;
    // Updating a second layout takes the keys from this one, so this layout's draw shows no ring.
    panel.update();
    s.h.runFrames(1, [this] { s.gui->draw(); });
    EXPECT_EQ(ringPixel(), Rgb(0, 0, 0));
    s.frames(1);
    // With keysInUse cleared, no layout is steering, so the ring stays hidden.
    guiContext().keysInUse = 0;
    s.h.runFrames(1, [this] { s.gui->draw(); });
    EXPECT_EQ(ringPixel(), Rgb(0, 0, 0));
}

} // namespace
