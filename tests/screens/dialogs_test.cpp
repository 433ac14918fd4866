/*
 * Checks the pop-up and the name-entry dialogs, each run over a backdrop screen through the
 * front-door fixture. Input is scheduled a fixed number of frames after the panel opens. Each
 * dialog's loop is then run until it returns its answer. Tables of cases run one after another in
 * a single test, each starting from the current frame. `EnterTextTest` creates a profile named
 * ANNA first, so clashes with an existing name can be tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input.h"
#include "front_door_fixture.h"
#include "gui/gui_context.h"
#include "screens/enter_text.h"
#include "screens/pop_up.h"

namespace {

// A panel is up 20 frames after it opens.
constexpr long shown = 25;

// The pop-up is set up once per test, and cases within a test reuse it.
class PopUpTest : public FrontDoorTest {
  protected:
    PopUpTest() { popUp->setup(); }
};

TEST_F(PopUpTest, AQuestionAnswersOkOrCancelAndEscapeCancelsEvenWithoutTheCancelButton) {
    struct Case {
        bool question;
        const char* answer; // "OK", "CANCEL" or "Escape"
        int expected;
    };
    // A message has no Cancel button, so for a message only OK and Escape are tried.
    for (const Case& c : {Case{true, "OK", 1}, Case{true, "CANCEL", 0}, Case{true, "Escape", 0},
                          Case{false, "OK", 1}, Case{false, "Escape", 0}}) {
        const long start = h.frame();
        if (std::string(c.answer) == "Escape")
            h.at(start + shown).key(engine::KEY_ESCAPE);
        else
            clickAt(start + shown, popUp->gui, c.answer);
        int cancelVisible = -1, answer = -1;
        // Read one frame before the answer is given, while the panel is fully shown.
        h.at(start + shown - 1).call([&] { cancelVisible = visible(popUp->gui, "CANCEL"); });
        h.run([&] { answer = c.question ? askPopUp(backdrop, "Leave?") : showPopUp(backdrop, "Locked."); });
        EXPECT_EQ(answer, c.expected) << c.answer << (c.question ? " to a question" : " to a message");
        EXPECT_EQ(cancelVisible, c.question ? 1 : 0);
        EXPECT_EQ(popUp->showPer, 0.0f) << "the panel slid away before the answer";
    }
}

TEST_F(PopUpTest, KeysMoveTheFocusBetweenOkAndCancelAndEnterAnswersWithTheOneInFocus) {
    struct Case {
        std::vector<int> keys;
        int expected;
    };
    const int tab = engine::KEY_TAB, enter = engine::KEY_ENTER;
    // Each key comes 3 frames after the one before. Enter alone answers OK (1); one Tab only shows
    // the ring, so a second Tab is needed to reach Cancel (0); three Downs leave OK in focus,
    // while Up after the first Tab moves the focus to Cancel.
    for (const Case& c : {Case{{enter}, 1}, Case{{tab, enter}, 1}, Case{{tab, tab, enter}, 0},
                          Case{{engine::KEY_DOWN, engine::KEY_DOWN, engine::KEY_DOWN, enter}, 1},
                          Case{{tab, engine::KEY_UP, enter}, 0}}) {
        // Reset in each case so that every case's first key only shows the ring.
        guiContext().keysInUse = 0;
        const long start = h.frame();
        long at = start + shown;
        for (int code : c.keys)
            h.at(at += 3).key(code);
        int answer = -1;
        h.run([&] { answer = askPopUp(backdrop, "Leave?"); });
        EXPECT_EQ(answer, c.expected) << "after " << c.keys.size() << " keys";
    }
}

// `keysInUse` goes 1 after a key, 0 after a mouse move and 1 again after the next key; Escape then
// closes the pop-up with 0.
TEST_F(PopUpTest, MovingTheMouseHidesTheFocusRingUntilTheNextKey) {
    guiContext().keysInUse = 0;
    const long start = h.frame();
    int afterKey = -1, afterMove = -1, afterNextKey = -1;
    h.at(start + shown).key(engine::KEY_TAB);
    h.at(start + shown + 3).call([&] { afterKey = guiContext().keysInUse; });
    h.at(start + shown + 4).move(300, 300);
    h.at(start + shown + 6).call([&] { afterMove = guiContext().keysInUse; });
    h.at(start + shown + 7).key(engine::KEY_TAB);
    h.at(start + shown + 10).call([&] { afterNextKey = guiContext().keysInUse; });
    h.at(start + shown + 12).key(engine::KEY_ESCAPE);
    int answer = -1;
    h.run([&] { answer = askPopUp(backdrop, "Leave?"); });
    EXPECT_EQ(afterKey, 1);
    EXPECT_EQ(afterMove, 0);
    EXPECT_EQ(afterNextKey, 1);
    EXPECT_EQ(answer, 0);
}

TEST_F(PopUpTest, ALongMessageIsCentredAroundItsLine) {
    popUp->text = "A message long enough to wrap over several lines of the pop-up panel, one after another.";
    popUp->CountTextSizes();
    // `drawY` is read after the text changes but before the next `CountTextSizes`, so `longTop`
    // still holds the long text's value.
    popUp->text = "Short.";
    const int longTop = popUp->drawY;
    popUp->CountTextSizes();
    EXPECT_LT(longTop, popUp->drawY) << "a taller block starts higher";
    // For the short text, the panel's top of text stays above 345.
    EXPECT_LT(popUp->drawY, 345);
}

class EnterTextTest : public FrontDoorTest {
  protected:
    EnterTextTest() {
        enterText->setup();
        // Profiles are loaded before ANNA is added, so the name check has another player to
        // compare against.
        profileManager->loadProfiles();
        profileManager->CreateNewProfile("ANNA");
    }

    // Runs the dialog with the script already set; returns its result.
    std::string run(const std::string& initial = "") {
        std::string result = "?";
        // Blocks until the dialog returns; the result starts as "?" so a run that never returns a
        // value shows up in the assertion.
        h.run([&] { result = enterText->mainloop(backdrop, initial, "", 0); });
        return result;
    }
};

TEST_F(EnterTextTest, TypingKeepsTenUpperCaseCharactersWithoutBlanksOrPunctuation) {
    const long start = h.frame();
    // Traced: "john smith" becomes JOHNSMITH (space dropped, upper case). Of "o'ne.more!x" only O
    // fits as the tenth character. Backspace removes O, and é becomes the tenth, kept as typed.
    h.at(start + shown).type("john smith");
    std::string typed;
    h.at(start + shown + 15).call([&] { typed = enterText->entry; });
    h.at(start + shown + 16).type("o'ne.more!x");
    std::string eleventh;
    h.at(start + shown + 40).call([&] { eleventh = enterText->entry; });
    h.at(start + shown + 41).key(engine::KEY_BACKSPACE);
    h.at(start + shown + 43).type("é");
    h.at(start + shown + 46).key(engine::KEY_ENTER);
    EXPECT_EQ(run(), "JOHNSMITHé");
    EXPECT_EQ(typed, "JOHNSMITH");
    EXPECT_EQ(eleventh, "JOHNSMITHO") << "the eleventh character and the punctuation are refused";
}

TEST_F(EnterTextTest, ANameAnotherPlayerHasShowsTheWarningHidesOkAndEnterDoesNothing) {
    // The lower-case name is upper-cased as it is typed, so both forms meet the existing ANNA.
    for (const char* name : {"anna", "ANNA"}) {
        const long start = h.frame();
        h.at(start + shown).type(name);
        int exists = -1, okVisible = -1;
        h.at(start + shown + 10).call([&] {
            exists = enterText->exists;
            okVisible = visible(enterText->gui, "OK");
        });
        h.at(start + shown + 11).key(engine::KEY_ENTER);
        bool stillOpen = false;
        // `_exit` still 0 three frames after Enter means Enter did not close the dialog.
        h.at(start + shown + 14).call([&] { stillOpen = enterText->_exit == 0; });
        h.at(start + shown + 15).key(engine::KEY_ESCAPE);
        EXPECT_EQ(run(), "") << name;
        EXPECT_EQ(exists, 1) << name;
        EXPECT_EQ(okVisible, 0) << name;
        EXPECT_TRUE(stillOpen) << name;
    }
    // Blanks around the other name do not make it a new one either.
    enterText->entry = " anna ";
    // `checkEntry1` returns 1 for a name with blanks round an existing one, the same as for the
    // name itself.
    EXPECT_EQ(enterText->checkEntry1(), 1);
}

TEST_F(EnterTextTest, CancelReturnsNothingAfterTyping) {
    const long start = h.frame();
    h.at(start + shown).type("BOB");
    clickAt(start + shown + 6, enterText->gui, "CANCEL");
    EXPECT_EQ(run(), "");
}

TEST_F(EnterTextTest, TheNameTypedComesBackWithOk) {
    const long start = h.frame();
    h.at(start + shown).type("Bob");
    clickAt(start + shown + 6, enterText->gui, "OK");
    EXPECT_EQ(run(), "BOB");
}

} // namespace
