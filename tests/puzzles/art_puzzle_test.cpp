// The final jigsaw played with the pointer on the built game's shards.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "art_puzzle_fixture.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "effects/particle.h"
#include "engine/draw.h"
#include "puzzles/art_puzzle.h"
#include "puzzles/artifact.h"
#include "screens/options.h"
#include "screens/story_screen.h"
#include "support/jigsaw_hands.h"

namespace {

using sqtest::grip;
using sqtest::Spot;

// The rule is a straight-line distance under 16: (11.3, 11.3) is about 15.98 away and snaps,
// (11.32, 11.32) about 16.01 and stays; exactly 16 stays too.
TEST_F(ArtPuzzleTest, APieceDroppedCloserThanSixteenPixelsToItsSlotSnapsIn) {
    struct Case {
        float dx, dy;
        bool snaps;
    } cases[] = {{15.9f, 0, true},     {16.0f, 0, false},       {0, -15.9f, true}, {0, 16.0f, false},
                 {11.3f, 11.3f, true}, {11.32f, 11.32f, false}, {0, 0, true}};
    const auto shard = findArtifact(4);
    ASSERT_TRUE(shard);
    const TDim slot = TArtifact::slotOf(4);
    for (const Case& c : cases) {
        // A piece built outside the screen, raised as if carried by dPutPer 1, then dropped
        // straight through PutDown.
        TPuzel p;
        p.art = shard;
        p.dPutPer = 1;
        p.x = slot.x + c.dx;
        p.y = slot.y + c.dy;
        auto glitter = std::make_shared<ParticleList>();
        p.PutDown(glitter);
        // Any drop lowers it, snapped or not.
        EXPECT_EQ(p.dPutPer, 0.0f);
        EXPECT_EQ(p.onPosition, c.snaps ? 1 : 0) << c.dx << ", " << c.dy;
        EXPECT_EQ(p.x, c.snaps ? slot.x : slot.x + c.dx);
        EXPECT_EQ(p.y, c.snaps ? slot.y : slot.y + c.dy);
        EXPECT_EQ(glitter->count() > 0, c.snaps) << "glitter only on a snap";
    }
}

TEST_F(ArtPuzzleTest, ADropAtFifteenPixelsSnapsAndOneAtSixteenCanBePickedAgain) {
    const TDim slot1 = TArtifact::slotOf(1), slot2 = TArtifact::slotOf(2);
    // Piece 1 is picked at start + 25 and dropped at + 28; piece 2 is picked at + 35 and dropped
    // at + 38.
    carry(start + 25, 1, slot1.x + 15, slot1.y);
    carry(start + 35, 2, slot2.x, slot2.y + 16);
    bool carriedWhileUp = false, lockedWhileCarried = false;
    // The frame after the pick, the piece is held and fully raised.
    h.at(start + 26).call([&] {
        carriedWhileUp = artPuzzle->clickedPuzel == piece(1) && piece(1)->dPutPer == 1;
        lockedWhileCarried = artPuzzle->gui->locked == 1;
    });
    std::optional<Spot> grip2;
    h.at(start + 44).call([&] { grip2 = grip(*piece(2)); });
    // The grip taken at + 44 is read only when this runs, so the click uses the piece's resting
    // place.
    h.at(start + 45).call([&] { h.at(start + 46).click(grip2->x, grip2->y); });
    PuzelPtr carriedAgain;
    h.at(start + 48).call([&] { carriedAgain = artPuzzle->clickedPuzel; });
    h.at(start + 49).end();
    runPuzzle();
    EXPECT_TRUE(carriedWhileUp);
    EXPECT_TRUE(lockedWhileCarried) << "no button reacts under a carried piece";
    EXPECT_EQ(piece(1)->onPosition, 1);
    EXPECT_EQ(piece(1)->x, slot1.x);
    EXPECT_EQ(piece(2)->onPosition, 0);
    EXPECT_EQ(carriedAgain, piece(2));
}

TEST_F(ArtPuzzleTest, AClickOnAClearCornerOfAPiecePicksThePieceBelowIt) {
    // The top-most piece (9) lies over the bottom-most (1), both with their corner at (400, 200).
    std::optional<Spot> clearOfTop, onTop;
    h.at(start + 22).call([&] {
        for (int id : {1, 9}) {
            piece(id)->x = 400;
            piece(id)->y = 200;
        }
        const auto top = piece(9), below = piece(1);
        // Scans piece 9's box for a pixel its probe misses while piece 1 is opaque there and three
        // pixels either side, so the click lands on piece 1 with a margin.
        for (int y = 200; y < 200 + top->art->height() && !clearOfTop; ++y)
            for (int x = 400; x < 400 + top->art->width() && !clearOfTop; ++x)
                if (!sqtest::probeTouches(*top, x, y) && sqtest::opaqueAt(*below, x, y) &&
                    sqtest::opaqueAt(*below, x + 3, y) && sqtest::opaqueAt(*below, x - 3, y))
                    clearOfTop = Spot{static_cast<float>(x), static_cast<float>(y)};
        ASSERT_TRUE(clearOfTop) << "piece 9 covers piece 1 wholly";
        h.at(start + 24).click(clearOfTop->x, clearOfTop->y);
    });
    PuzelPtr pickedAtCorner, pickedOnTop;
    h.at(start + 26).call([&] {
        pickedAtCorner = artPuzzle->clickedPuzel;
        h.at(start + 27).click(400 + 600, 200 + 400);
    });
    h.at(start + 30).call([&] {
        // Piece 1 now lies elsewhere; the top piece's own pixels pick it.
        onTop = grip(*piece(9));
        h.at(start + 31).click(onTop->x, onTop->y);
    });
    h.at(start + 33).call([&] { pickedOnTop = artPuzzle->clickedPuzel; });
    h.at(start + 34).end();
    runPuzzle();
    // At the clear corner the piece below wins; on piece 9's own pixels piece 9 wins.
    EXPECT_EQ(pickedAtCorner, piece(1));
    EXPECT_EQ(pickedOnTop, piece(9));
}

TEST_F(ArtPuzzleTest, ASnappedPieceIgnoresClicksAndTheOrderIsLoggedOnlyWhenItChanges) {
    const TDim slot = TArtifact::slotOf(6);
    // Piece 6 is put down exactly on its slot, so it snaps.
    carry(start + 25, 6, slot.x, slot.y);
    std::optional<Spot> onIt;
    h.at(start + 50).call([&] {
        onIt = grip(*piece(6));
        h.at(start + 51).click(onIt->x, onIt->y);
    });
    PuzelPtr picked, hovered;
    h.at(start + 53).call([&] {
        picked = artPuzzle->clickedPuzel;
        hovered = artPuzzle->overPuzzel;
    });
    h.at(start + 54).end();
    runPuzzle();
    EXPECT_EQ(piece(6)->onPosition, 1);
    // A snapped piece is neither picked nor lit under the pointer.
    EXPECT_FALSE(picked);
    EXPECT_FALSE(hovered);
    // The catalogue lists the shards by id; the drawing order puts 9 and 10 on top.
    size_t listings = 0;
    // Counts the 25-sign separators that open each listing; each search resumes one past the last
    // find.
    for (size_t at = h.log().find(std::string(25, '=')); at != std::string::npos;
         at = h.log().find(std::string(25, '='), at + 1))
        ++listings;
    EXPECT_EQ(listings, 1u) << "54 frames of three sorts each, one pick and one drop";
    EXPECT_TRUE(h.logContains("=========================\n1 - C: 10\n2 - C: 9\n")) << h.log();
    EXPECT_TRUE(h.logContains("10 - C: 2\n9 - C: 1\n"));
}

TEST_F(ArtPuzzleTest, SolvedOnlyOnceEverythingHasSettledThenThePanelASecondLaterThenTheLastChapter) {
    // Nine pieces lie in their slots; the last one is carried in by the player.
    h.at(start + 22).call([] {
        // Every piece but 5 is set on its slot and marked on position, as if snapped, without a
        // drop.
        for (const auto& p : artPuzzle->puzzle.members())
            if (p->art->id != 5) {
                const TDim slot = TArtifact::slotOf(p->art->id);
                p->x = slot.x;
                p->y = slot.y;
                p->onPosition = 1;
            }
    });
    // Piece 5 goes down (3, -2) off its slot, about 3.6 pixels, well inside the 16-pixel snap.
    const TDim slot = TArtifact::slotOf(5);
    // Carried long enough to be fully lifted and highlighted; put down on frame 56.
    carry(start + 25, 5, slot.x + 3, slot.y - 2, 30);
    // Each stays -1 until the first frame its condition holds.
    long settledAt = -1, solvedAt = -1, panelAt = -1, okAt = -1;
    h.onFrame([&](long frame) {
        // Everything rests only when every piece has settled and is on position.
        bool settled = true;
        for (const auto& p : artPuzzle->puzzle.members())
            settled = settled && p->settled() && p->onPosition;
        if (settledAt < 0 && settled) settledAt = frame;
        if (solvedAt < 0 && artPuzzle->waitTime != 0) solvedAt = frame;
        if (panelAt < 0 && artPuzzle->puzzleWin.ekran) panelAt = frame;
        if (okAt < 0 && artPuzzle->puzzleWin.showPer == 1) {
            okAt = frame;
            // OK is clicked the frame after the panel is fully shown; okAt keeps it to one click.
            clickAt(frame + 1, artPuzzle->puzzleWin.gui, "ok");
        }
    });
    EXPECT_EQ(runPuzzle(), SCREEN_STORY);
    // The shadow and the highlight take 20 frames to fade after the drop.
    EXPECT_GE(settledAt, start + 56 + 19);
    EXPECT_EQ(solvedAt, settledAt + 1) << "solved as soon as everything rests, not before";
    EXPECT_NEAR(panelAt - solvedAt, 60, 2) << "a second later";
    EXPECT_EQ(currentProfile->actScreen, SCREEN_NONE) << "the quest cannot be resumed";
    EXPECT_EQ(currentProfile->PlayedOnce, 1);
    EXPECT_EQ(storyScreen->zaladowane, 11);
    EXPECT_EQ(artPuzzle->dontShowCredits, 0);
}

TEST_F(ArtPuzzleTest, LeavingThroughTheMenuKeepsNothingTheNextVisitScattersThePiecesAgain) {
    const TDim slot = TArtifact::slotOf(3);
    carry(start + 25, 3, slot.x, slot.y);
    // Piece 3 snaps in; piece 7 is left loose at (500, 300).
    carry(start + 35, 7, 500, 300);
    h.at(start + 45).call([&] { clickAt(start + 46, artPuzzle->gui, "menu"); });
    bool menuClicked = false;
    h.onFrame([&](long frame) {
        // Waits until options' showPer and dShowPer both read 1, then clicks MENU once.
        if (menuClicked || options->showPer != 1 || options->dShowPer != 1) return;
        menuClicked = true;
        clickAt(frame + 1, options->gui, "MENU");
    });
    EXPECT_EQ(runPuzzle(), SCREEN_MAIN_MENU);
    // Leaving through the menu sets dontShowCredits to 1, unlike finishing, which leaves it at 0.
    EXPECT_EQ(artPuzzle->dontShowCredits, 1);
    EXPECT_EQ(currentProfile->actScreen, SCREEN_PUZZLE) << "the quest resumes on the jigsaw";
    EXPECT_EQ(piece(3)->onPosition, 1);

    // A second run of the same screen starts here.
    const long again = h.frame();
    bool scattered = false;
    h.at(again + 3).call([&] {
        scattered = true;
        size_t k = 0;
        // dim is indexed in catalogue order: the k-th shard's piece should lie at dim[k], loose,
        // even piece 3 that had snapped.
        for (const auto& shard : catalogue().members()) {
            const auto p = piece(shard->id);
            scattered =
                scattered && p->x == artPuzzle->dim[k].x && p->y == artPuzzle->dim[k].y && !p->onPosition;
            ++k;
        }
    });
    h.at(again + 4).end();
    runPuzzle();
    EXPECT_TRUE(scattered);
}

} // namespace
