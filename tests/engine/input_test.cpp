/*
 * Tests input handling. Injected events take effect only at pollEvents. Hit counters then report
 * presses since the last read and reset on reading, while held states persist until release. Typed
 * characters, including control codes for Backspace, Enter and Escape, queue up to 256. Modifiers
 * also set a side-neutral code, and Enter with Alt held counts only as an Alt-Enter hit. The tests
 * also check the close and focus flags, mouse position and wheel, and scripted harness events that
 * arrive at their frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/display.h"
#include "engine/input.h"
#include "support/harness.h"

namespace {

struct InputTest : ::testing::Test {
    sqtest::Harness h{sqtest::Harness::Options{.openAudio = false}};
};

TEST_F(InputTest, PressesCountUntilReadThenClear) {
    for (int i = 0; i < 3; ++i) {
        engine::injectMouseButton(1, true);
        engine::injectMouseButton(1, false);
    }
    engine::injectMouseButton(2, true);
    engine::pollEvents();
    // A read returns the presses since the last one and resets the count, so the second read gives
    // 0.
    EXPECT_EQ(engine::mouseHit(1), 3);
    EXPECT_EQ(engine::mouseHit(1), 0);
    // Button 1 ends released; button 2 stays held because no release was injected.
    EXPECT_FALSE(engine::mouseDown(1));
    EXPECT_TRUE(engine::mouseDown(2));
    EXPECT_EQ(engine::mouseHit(3), 0);
    EXPECT_EQ(engine::mouseHit(2), 1);
}

TEST_F(InputTest, KeyHitsCountOnlyFreshPresses) {
    engine::injectKey('S', true);
    engine::injectKey('S', true); // auto-repeat is no new hit
    engine::injectKey('S', false);
    engine::injectKey('S', true);
    engine::pollEvents();
    // Two hits: the first press and the one after release; the repeated press adds none.
    EXPECT_EQ(engine::keyHit('S'), 2);
    EXPECT_EQ(engine::keyHit('S'), 0);
    EXPECT_TRUE(engine::keyDown('S'));
    EXPECT_FALSE(engine::keyDown('W'));
}

TEST_F(InputTest, FlushingClearsHitsAndTypedCharacters) {
    engine::injectKey(engine::KEY_F1, true);
    engine::injectChar('a');
    engine::injectMouseButton(1, true);
    engine::pollEvents();
    // Flushing drops pending hits and typed characters but not held states.
    engine::flushKeys();
    engine::flushMouse();
    EXPECT_EQ(engine::keyHit(engine::KEY_F1), 0);
    EXPECT_EQ(engine::getChar(), 0);
    EXPECT_EQ(engine::mouseHit(1), 0);
    EXPECT_TRUE(engine::keyDown(engine::KEY_F1)); // still held
    EXPECT_TRUE(engine::mouseDown(1));
}

TEST_F(InputTest, TypedCharactersQueueWithControlCodes) {
    engine::injectChar('H');
    engine::injectChar(0x142); // a Polish l with stroke
    engine::injectKey(engine::KEY_BACKSPACE, true);
    engine::injectKey(engine::KEY_ENTER, true);
    engine::injectKey(engine::KEY_ESCAPE, true);
    engine::pollEvents();
    std::vector<int> typed;
    while (int c = engine::getChar())
        typed.push_back(c);
    // The control keys queue as 8, 13 and 27, in order after the typed characters.
    EXPECT_EQ(typed, (std::vector<int>{'H', 0x142, 8, 13, 27}));
}

TEST_F(InputTest, TheCharacterQueueHolds256) {
    // Three hundred characters cycling through the 26 letters; 44 more than the queue holds.
    for (int i = 0; i < 300; ++i)
        engine::injectChar('a' + i % 26);
    engine::pollEvents();
    int count = 0;
    while (engine::getChar())
        ++count;
    EXPECT_EQ(count, 256);
}

TEST_F(InputTest, ModifierKeysAlsoReportTheirSideNeutralCode) {
    struct Case {
        int key, neutral;
    } cases[] = {{engine::KEY_LCONTROL, engine::KEY_CONTROL}, {engine::KEY_LALT, 18}, {engine::KEY_RALT, 18}};
    for (const auto& c : cases) {
        engine::injectKey(c.key, true);
        engine::pollEvents();
        EXPECT_TRUE(engine::keyDown(c.key)) << c.key;
        EXPECT_TRUE(engine::keyDown(c.neutral)) << c.key;
        engine::injectKey(c.key, false);
        engine::pollEvents();
        // Releasing the side key also clears the neutral code.
        EXPECT_FALSE(engine::keyDown(c.neutral)) << c.key;
    }
}

// Enter pressed with either Alt key held is the display switch only: no Enter hit, no typed
// Enter; once Alt is up, Enter is Enter again.
TEST_F(InputTest, EnterWithAltHeldIsNeverEnterOnItsOwn) {
    for (int alt : {engine::KEY_LALT, engine::KEY_RALT}) {
        engine::injectKey(alt, true);
        engine::injectKey(engine::KEY_ENTER, true);
        engine::injectKey(engine::KEY_ENTER, false);
        engine::pollEvents();
        EXPECT_EQ(engine::keyHit(engine::KEY_ENTER), 0) << alt;
        EXPECT_EQ(engine::getChar(), 0) << alt;
        // keyHitWithAlt counts the Enter hit that keyHit did not.
        EXPECT_EQ(engine::keyHitWithAlt(engine::KEY_ENTER), 1) << alt;
        engine::injectKey(alt, false);
        engine::injectKey(engine::KEY_ENTER, true);
        engine::pollEvents();
        EXPECT_EQ(engine::keyHit(engine::KEY_ENTER), 1) << alt;
        EXPECT_EQ(engine::getChar(), engine::KEY_ENTER) << alt;
        EXPECT_EQ(engine::keyHitWithAlt(engine::KEY_ENTER), 0) << alt;
        // Enter is released and polled so the next Alt key starts from a clean state.
        engine::injectKey(engine::KEY_ENTER, false);
        engine::pollEvents();
    }
}

TEST_F(InputTest, CloseRequestIsClearedWhenReadAndFocusSuspends) {
    engine::injectQuit();
    engine::injectFocus(false);
    engine::pollEvents();
    EXPECT_TRUE(engine::appTerminate());
    // Reading the close request clears it; the second read is false.
    EXPECT_FALSE(engine::appTerminate());
    EXPECT_TRUE(engine::appSuspended());
    engine::injectFocus(true);
    engine::pollEvents();
    EXPECT_FALSE(engine::appSuspended());
}

TEST_F(InputTest, MousePositionAndWheel) {
    engine::injectMouseMove(512, 300);
    engine::injectMouseWheel(2);
    engine::injectMouseWheel(-1);
    engine::pollEvents();
    EXPECT_EQ(engine::mouseX(), 512);
    EXPECT_EQ(engine::mouseY(), 300);
    // Wheel moves add up: 2 plus -1 gives 1.
    EXPECT_EQ(engine::mouseZ(), 1);
}

// The harness delivers a scripted event at frame N to the poll that follows N presented frames.
TEST_F(InputTest, ScriptedEventsArriveAtTheirFrames) {
    std::vector<long> clicks, keys;
    std::vector<std::pair<double, double>> path;
    h.at(3).click(100, 200);
    h.at(5).key('D');
    // The drag goes from (10, 10) to (50, 30) in 4 steps of (10, 5); the loop samples one position
    // per frame, so the third sample reads (30, 20).
    h.at(8).drag(10, 10, 50, 30, 4);
    h.at(20).end();
    // run returns true when the scripted end at frame 20 stops the endless loop.
    bool ended = h.run([&] {
        while (true) {
            engine::pollEvents();
            if (engine::mouseHit(1)) clicks.push_back(h.frame());
            if (engine::keyHit('D')) keys.push_back(h.frame());
            if (h.frame() >= 8 && h.frame() <= 13) path.emplace_back(engine::mouseX(), engine::mouseY());
            engine::flip();
        }
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(h.frame(), 20);
    // The click at frame 3 and the drag's press at frame 8 both count as button 1 hits.
    EXPECT_EQ(clicks, (std::vector<long>{3, 8}));
    EXPECT_EQ(keys, (std::vector<long>{5}));
    EXPECT_EQ(path.front(), std::make_pair(10.0, 10.0));
    EXPECT_EQ(path[2], std::make_pair(30.0, 20.0));
    EXPECT_EQ(path.back(), std::make_pair(50.0, 30.0));
}

} // namespace
