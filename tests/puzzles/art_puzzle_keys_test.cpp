// The final jigsaw played with the keyboard alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "art_puzzle_fixture.h"
#include "engine/input.h"
#include "gui/gui_context.h"
#include "support/key_hands.h"

namespace {

class ArtPuzzleKeysTest : public ArtPuzzleTest {
  protected:
    // keysInUse lives in the shared GUI context, so it is cleared before and after each test; at
    // zero, the first key only shows the choice.
    ArtPuzzleKeysTest() { guiContext().keysInUse = 0; }
    ~ArtPuzzleKeysTest() override { guiContext().keysInUse = 0; }

    // The jigsaw has faded in.
    long fadedIn() const { return start + 22; }

    // The same clickedPuzel holds a piece lifted by Enter or by a mouse pick.
    static PuzelPtr chosen() { return artPuzzle->keyPuzzel; }
    static PuzelPtr carried() { return artPuzzle->clickedPuzel; }

    // Exact comparison, with no tolerance: Tab sets a carried piece precisely on a slot's corner.
    static bool onOwnSlot(const TPuzel& p) {
        const TDim slot = TArtifact::slotOf(p.art->id);
        return p.x == slot.x && p.y == slot.y;
    }
    // Width is halved in float: a 41-pixel piece at x = 100 gives 120.5.
    static float middleX(const TPuzel& p) { return p.x + static_cast<float>(p.art->width()) / 2; }
};

// A hand that plays the whole jigsaw on the keys: Enter lifts the chosen piece, Tab jumps it
// from slot to slot until its own, Enter puts it down; Tab first to show the choice. One key
// every other frame.
TEST_F(ArtPuzzleKeysTest, EveryPieceIsCarriedHomeByKeysThenTheClosingPanelAnswersEnter) {
    int keys = 0, lifts = 0, drops = 0;
    long next = 0;
    PuzelPtr lastCarried;
    bool panelOk = false;
    // Each press lands on the next frame and holds the hand until two frames on, so the puzzle
    // answers before the hand looks again.
    const auto press = [&](int key) {
        next = h.frame() + 2;
        ++keys;
        h.at(h.frame() + 1).key(key);
    };
    // Lifts are tallied before the waiting checks, so none is missed on a frame the hand lets
    // pass.
    h.onFrame([&](long frame) {
        if (carried() && carried() != lastCarried) ++lifts;
        lastCarried = carried();
        if (frame < std::max(next, fadedIn())) return;
        // With the closing panel up, the hand gives a single Enter once showPer reaches 1.
        if (artPuzzle->puzzleWin.ekran) {
            if (artPuzzle->puzzleWin.showPer == 1 && !panelOk) {
                panelOk = true;
                press(engine::KEY_ENTER);
            }
            return;
        }
        // A non-zero waitTime marks a solved jigsaw waiting for its panel; the hand stays idle
        // through it.
        if (artPuzzle->waitTime != 0) return;
        if (!guiContext().keysInUse) return press(engine::KEY_TAB);
        if (!carried() && chosen() && !chosen()->onPosition) return press(engine::KEY_ENTER);
        if (!carried()) return;
        // Tab moves a carried piece to the next empty slot; on its own slot, Enter drops it and it
        // snaps.
        if (!onOwnSlot(*carried())) return press(engine::KEY_TAB);
        ++drops;
        press(engine::KEY_ENTER);
    });
    EXPECT_EQ(runPuzzle(), SCREEN_STORY);
    for (const auto& p : artPuzzle->puzzle.members())
        EXPECT_EQ(p->onPosition, 1) << p->art->id;
    EXPECT_EQ(lifts, 10);
    EXPECT_EQ(drops, 10) << "each piece was put down once, in its slot";
    // Fewest possible: one showing Tab, ten lifting Enters, at least one Tab per piece, ten
    // dropping Enters and the panel's Enter make 32.
    EXPECT_GT(keys, 31) << "a Tab to show the choice, and Tabs through slots not its own";
    EXPECT_EQ(storyScreen->zaladowane, 11);
}

// Keys go two frames apart: Tab, Enter lifts piece 1, Right nudges it, Tab sets it on slot 1; the
// Escape at f + 8 has four frames before it is checked.
TEST_F(ArtPuzzleKeysTest, EscapeWhileCarryingPutsThePieceBackAndOnlyTheNextEscapeOpensTheMenu) {
    const long f = fadedIn();
    h.at(f).key(engine::KEY_TAB); // shows the choice: the first loose piece
    h.at(f + 2).key(engine::KEY_ENTER);
    h.at(f + 4).key(engine::KEY_RIGHT);
    h.at(f + 6).key(engine::KEY_TAB);
    float liftedX = 0, liftedY = 0, carriedX = 0;
    bool lockedWhileCarried = false;
    h.at(f + 7).call([&] {
        ASSERT_TRUE(carried());
        liftedX = artPuzzle->liftedX;
        liftedY = artPuzzle->liftedY;
        carriedX = carried()->x;
        lockedWhileCarried = artPuzzle->gui->locked == 1;
    });
    h.at(f + 8).key(engine::KEY_ESCAPE);
    bool carriedAfterEscape = true;
    int optionsUpAfterFirst = -1;
    h.at(f + 12).call([&] {
        carriedAfterEscape = carried() != nullptr;
        optionsUpAfterFirst = options->ekran ? 1 : 0;
    });
    h.at(f + 13).key(engine::KEY_ESCAPE);
    bool optionsOpened = false;
    // Ends the run the frame after options first shows past the second Escape; the flag stops a
    // second end being scheduled.
    h.onFrame([&](long frame) {
        if (frame > f + 13 && options->ekran && !optionsOpened) {
            optionsOpened = true;
            h.at(frame + 1).end();
        }
    });
    runPuzzle();
    EXPECT_TRUE(lockedWhileCarried);
    EXPECT_EQ(carriedX, TArtifact::slotOf(1).x) << "Tab had put it on the first empty slot";
    EXPECT_FALSE(carriedAfterEscape);
    // dim[0], the first piece's scattered place, is also where it was lifted from, so Escape
    // returns it there, lowered and loose.
    EXPECT_EQ(piece(1)->x, artPuzzle->dim[0].x) << "back where it lay";
    EXPECT_EQ(piece(1)->y, artPuzzle->dim[0].y);
    EXPECT_EQ(liftedX, artPuzzle->dim[0].x);
    EXPECT_EQ(liftedY, artPuzzle->dim[0].y);
    EXPECT_EQ(piece(1)->onPosition, 0);
    EXPECT_EQ(piece(1)->dPutPer, 0.0f);
    EXPECT_EQ(optionsUpAfterFirst, 0) << "the Escape that put the piece back opened nothing";
    EXPECT_TRUE(optionsOpened) << "the next Escape opens the menu";
}

// Put down with the keys, a piece snaps by the same rule as a click: 12 pixels off its slot
// it snaps, 16 pixels off it stays. Tab then never offers the filled slot, nor the snapped piece.
TEST_F(ArtPuzzleKeysTest, KeysPutAPieceDownWithTheClickSnapRuleAndSkipFilledSlotsAndSnappedPieces) {
    const long f = fadedIn();
    const TDim slot1 = TArtifact::slotOf(1);
    struct Drop {
        int nudges;
        bool snaps;
    };
    // Each Right moves a carried piece 4 pixels: four leave it 16 off slot 1, three leave it 12
    // off.
    const std::vector<Drop> drops = {{4, false}, {3, true}};
    long at = f;
    h.at(at).key(engine::KEY_TAB);
    std::vector<std::pair<float, int>> seen;
    for (const Drop& drop : drops) {
        h.at(at += 2).key(engine::KEY_ENTER); // lifts piece 1, still the choice
        h.at(at += 2).key(engine::KEY_TAB);   // onto the first empty slot: its own
        for (int i = 0; i < drop.nudges; ++i)
            h.at(at += 2).key(engine::KEY_RIGHT);
        h.at(at += 2).key(engine::KEY_ENTER);
        // Read a frame after the drop: the offset from slot 1 and whether it snapped.
        h.at(at + 1).call([&] { seen.push_back({piece(1)->x - slot1.x, piece(1)->onPosition}); });
    }
    std::set<int> chosenIds, slotsVisited;
    // With piece 1 snapped, nine Tabs record the choices, then Enter lifts one and nine Tabs
    // record each slot the carried piece lands on exactly.
    h.at(at + 2).call([&] {
        for (int i = 0; i < 9; ++i) {
            h.at(at + 3 + 2 * i).key(engine::KEY_TAB);
            h.at(at + 4 + 2 * i).call([&] { chosenIds.insert(chosen()->art->id); });
        }
        const long carry = at + 3 + 2 * 9;
        h.at(carry).key(engine::KEY_ENTER);
        for (int i = 0; i < 9; ++i) {
            h.at(carry + 2 + 2 * i).key(engine::KEY_TAB);
            h.at(carry + 3 + 2 * i).call([&] {
                for (int id = 1; id <= 10; ++id) {
                    const TDim slot = TArtifact::slotOf(id);
                    if (carried()->x == slot.x && carried()->y == slot.y) slotsVisited.insert(id);
                }
            });
        }
        // The last check runs at carry + 19; the run ends one frame later.
        h.at(carry + 2 + 2 * 9).end();
    });
    runPuzzle();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<float, int>{16, 0})) << "16 pixels off: it stays where it was put";
    EXPECT_EQ(seen[1], (std::pair<float, int>{0, 1})) << "12 pixels off: it snaps in";
    EXPECT_EQ(chosenIds, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(slotsVisited, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(ArtPuzzleKeysTest, TheArrowsChooseTheNearestLoosePieceThatWayAndStopAtTheEdge) {
    const long f = fadedIn();
    h.at(f).key(engine::KEY_LEFT); // shows the choice
    std::vector<float> lefts, rights;
    // Ten presses each way are enough to cross ten pieces, so the last ones show whether the
    // choice stops at the edge.
    for (int i = 0; i < 10; ++i) {
        h.at(f + 2 + 2 * i).key(engine::KEY_LEFT);
        h.at(f + 3 + 2 * i).call([&] { lefts.push_back(middleX(*chosen())); });
    }
    for (int i = 0; i < 10; ++i) {
        h.at(f + 22 + 2 * i).key(engine::KEY_RIGHT);
        h.at(f + 23 + 2 * i).call([&] { rights.push_back(middleX(*chosen())); });
    }
    PuzelPtr lit;
    // overPuzzel, the lit piece, is read after the last Right has acted.
    h.at(f + 43).call([&] { lit = artPuzzle->overPuzzel; });
    h.at(f + 44).end();
    runPuzzle();
    float leftMost = 2000, rightMost = -1;
    for (const auto& p : artPuzzle->puzzle.members()) {
        leftMost = std::min(leftMost, middleX(*p));
        rightMost = std::max(rightMost, middleX(*p));
    }
    ASSERT_EQ(lefts.size(), 10u);
    // Reverse order checks that the Left centres never grow.
    EXPECT_TRUE(std::is_sorted(lefts.rbegin(), lefts.rend())) << "every Left goes left or stays";
    EXPECT_EQ(lefts.back(), leftMost);
    EXPECT_TRUE(std::is_sorted(rights.begin(), rights.end()));
    EXPECT_EQ(rights.back(), rightMost);
    EXPECT_EQ(lit, chosen()) << "the choice is lit as under the pointer";
    EXPECT_FALSE(carried()) << "choosing lifts nothing";
}

} // namespace
