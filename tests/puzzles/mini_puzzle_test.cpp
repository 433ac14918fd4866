/*
 * Tests the picture puzzle on an 8 x 6 grid of 95-pixel tiles (48 in all): the seeded shuffle,
 * locking of tiles the shuffle leaves at home, selection, swap flights, how the picture is cut
 * into tiles, refusal of small pictures, the cheat key, the options panel over the puzzle, the
 * first-time tip and the winning popup's text. The helpers read miniPuzzle's tile grid directly. A
 * test that needs a particular shuffle first finds a seed by calling LoadPuzzles repeatedly, then
 * sets the same seed again before mainLoop, so the run shuffles the same way and cells found
 * beforehand still hold the same tiles. Clicks, keys and checks are scheduled on harness frames
 * counted from the start of each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "core/screen_code.h"
#include "engine/log.h"
#include "engine/random.h"
#include "gui/gui.h"
#include "pairs_fixture.h"
#include "puzzles/mini_win.h"
#include "support/state_script.h"

namespace {

// The puzzle has faded in 20 frames after it opens.
constexpr long fadedIn = 22;
// A swap flies for 40 frames.
constexpr long flight = 40;

// Frames of the tiles standing in their home cells.
std::set<int> framesAtHome() {
    // Frame numbers rather than tile pointers are collected, so the result of one load can be
    // compared with a later load from the same seed, whose tile objects are new.
    std::set<int> home;
    for (const auto& row : miniPuzzle->puzzles)
        for (const MiniPuzelPtr& tile : row)
            if (tile->r == tile->corectR && tile->c == tile->corectC) home.insert(tile->frame);
    return home;
}

// A tile whose state is 1 is a locked one; the set holds their frame numbers.
std::set<int> lockedFrames() {
    std::set<int> locked;
    for (const auto& row : miniPuzzle->puzzles)
        for (const MiniPuzelPtr& tile : row)
            if (tile->state == 1) locked.insert(tile->frame);
    return locked;
}

// The first seed from 1 whose shuffle of picture 1 leaves at least atHome tiles at home.
int seedLeavingAtHome(int atHome) {
    // There is no upper bound: the loop relies on some seed reaching atHome. It returns 0 only
    // when LoadPuzzles fails, which callers assert against. The puzzle is left loaded with the
    // found seed's shuffle.
    for (int seed = 1;; ++seed) {
        engine::seedRandom(seed);
        if (!miniPuzzle->LoadPuzzles(1)) return 0;
        if (static_cast<int>(framesAtHome().size()) >= atHome) return seed;
    }
}

// The first cell, in row order, whose tile is loose (not at home), skipping the tiles in skip.
std::pair<int, int> looseCell(const std::set<MiniPuzelPtr>& skip = {}) {
    // The cells are scanned row by row. skip holds tile pointers, so repeated calls yield distinct
    // loose cells; {-1, -1} means every remaining tile is at home.
    for (int r = 0; r < TMiniPuzzle::rows; ++r)
        for (int c = 0; c < TMiniPuzzle::columns; ++c) {
            const MiniPuzelPtr& tile = miniPuzzle->puzzles[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if ((tile->r != tile->corectR || tile->c != tile->corectC) && !skip.count(tile)) return {r, c};
        }
    return {-1, -1};
}

// The first cell in row order whose tile is at home, or {-1, -1}; callers use it only after
// seedLeavingAtHome(1) has ensured there is one.
std::pair<int, int> homeCell() {
    for (int r = 0; r < TMiniPuzzle::rows; ++r)
        for (int c = 0; c < TMiniPuzzle::columns; ++c) {
            const MiniPuzelPtr& tile = miniPuzzle->puzzles[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (tile->r == tile->corectR && tile->c == tile->corectC) return {r, c};
        }
    return {-1, -1};
}

std::string readText(const std::string& path) {
    // The whole file is read as raw bytes; a missing file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// This is how a loose tile is expected to look. Each channel is scaled by 150/255 with integer
// division, so 200 becomes 30000 / 255 = 117.
sqtest::Rgb greyed(const sqtest::Rgb& colour) {
    return {colour.r * 150 / 255, colour.g * 150 / 255, colour.b * 150 / 255};
}

TEST_F(PairsTest, ASeededShuffleRepeatsAndEveryTileStandsOnItsCell) {
    // Seed 7 is loaded twice; the second frame order must match the first exactly.
    engine::seedRandom(7);
    ASSERT_TRUE(miniPuzzle->LoadPuzzles(1));
    std::vector<int> first;
    std::set<int> frames;
    for (int r = 0; r < TMiniPuzzle::rows; ++r)
        for (int c = 0; c < TMiniPuzzle::columns; ++c) {
            const TMiniPuzel& tile = *tileAt(r, c);
            first.push_back(tile.frame);
            frames.insert(tile.frame);
            EXPECT_EQ(tile.r, r);
            EXPECT_EQ(tile.c, c);
            // The grid's origin is (132, 69) with a 95-pixel pitch, so the tile in cell (2, 3)
            // stands at x = 132 + 285 = 417 and y = 69 + 190 = 259.
            EXPECT_EQ(tile.x, 132 + 95 * c);
            EXPECT_EQ(tile.y, 69 + 95 * r);
            // The frame is the home row times 8 plus the home column: a tile whose home is (1, 2)
            // carries frame 10.
            EXPECT_EQ(tile.frame, tile.corectR * 8 + tile.corectC);
            EXPECT_EQ(tile.state, 0);
        }
    EXPECT_EQ(frames.size(), 48u) << "every tile once";
    EXPECT_LT(tilesAtHome(), 12) << "the picture is shuffled";
    engine::seedRandom(7);
    ASSERT_TRUE(miniPuzzle->LoadPuzzles(1));
    std::vector<int> again;
    for (const auto& row : miniPuzzle->puzzles)
        for (const MiniPuzelPtr& tile : row)
            again.push_back(tile->frame);
    EXPECT_EQ(again, first);
}

TEST_F(PairsTest, TilesTheShuffleLeavesAtHomeLockOnTheFirstFrameWithSparklesAndAChime) {
    // The home frames come from the search's own load; reseeding makes mainLoop's shuffle match
    // them.
    const int seed = seedLeavingAtHome(2);
    ASSERT_GT(seed, 0);
    const std::set<int> home = framesAtHome();
    engine::seedRandom(seed);
    const long start = h.frame();
    std::set<int> lockedAtFirst;
    int sparkles = -1, chimes = -1;
    // On frame 1 the tiles at home must already be locked, with their sparkles and chimes started.
    h.at(start + 1).call([&] {
        lockedAtFirst = lockedFrames();
        sparkles = defaultParticles()->count();
        chimes = playing("puzzle-ok");
    });
    // Once faded in: locked tiles in their own colours, loose ones grey.
    std::vector<std::pair<sqtest::Rgb, sqtest::Rgb>> seen;
    // Cell centres are sampled once the fade-in is complete. Each sample is paired with the cell
    // colour of the tile's home, greyed unless the tile is locked.
    h.at(start + fadedIn).call([&] {
        for (int r = 0; r < TMiniPuzzle::rows; ++r)
            for (int c = 0; c < TMiniPuzzle::columns; ++c) {
                const TMiniPuzel& tile = *tileAt(r, c);
                const sqtest::Rgb own = cellColour(tile.corectR, tile.corectC);
                seen.push_back({h.pixel(static_cast<int>(cellX(c)), static_cast<int>(cellY(r))),
                                tile.state == 1 ? own : greyed(own)});
            }
    });
    h.at(start + fadedIn + 1).end();
    h.run([] { miniPuzzle->mainLoop(1); });
    EXPECT_EQ(lockedAtFirst, home);
    // 50 sparkles per locked tile, and one chime per tile up to 6: 8 tiles at home give 400
    // sparkles and 6 chimes.
    EXPECT_EQ(sparkles, 50 * static_cast<int>(home.size()));
    EXPECT_EQ(chimes, std::min(static_cast<int>(home.size()), 6));
    ASSERT_EQ(seen.size(), 48u);
    for (const auto& [pixel, expected] : seen)
        EXPECT_TRUE(pixel.near(expected, 3)) << pixel << " instead of " << expected;
}

TEST_F(PairsTest, ALockedTileCannotBeSelectedAndLeavesTheSelectionAsItWas) {
    const int seed = seedLeavingAtHome(1);
    ASSERT_GT(seed, 0);
    // These cells come from the search's load and stay valid, because the reseeded run repeats the
    // same shuffle.
    const auto [lr, lc] = homeCell();
    const auto [ar, ac] = looseCell();
    engine::seedRandom(seed);
    const long start = h.frame();
    MiniPuzelPtr pickedAfterLocked, pickedAfterLoose, pickedAtEnd;
    bool flying = true;
    // The clicks go to the locked cell, then the loose cell, then the locked cell again; the
    // selection is read 3 frames after each click.
    h.at(start + fadedIn).click(cellX(lc), cellY(lr));
    h.at(start + fadedIn + 3).call([&] { pickedAfterLocked = miniPuzzle->picked; });
    h.at(start + fadedIn + 4).click(cellX(ac), cellY(ar));
    h.at(start + fadedIn + 7).call([&] { pickedAfterLoose = miniPuzzle->picked; });
    h.at(start + fadedIn + 8).click(cellX(lc), cellY(lr));
    h.at(start + fadedIn + 11).call([&] {
        pickedAtEnd = miniPuzzle->picked;
        flying = miniPuzzle->pair != nullptr;
    });
    h.at(start + fadedIn + 12).end();
    h.run([] { miniPuzzle->mainLoop(1); });
    EXPECT_EQ(pickedAfterLocked, nullptr);
    ASSERT_NE(pickedAfterLoose, nullptr);
    EXPECT_EQ(pickedAfterLoose, tileAt(ar, ac));
    EXPECT_EQ(pickedAtEnd, pickedAfterLoose) << "the selection stays";
    EXPECT_FALSE(flying) << "no swap with a locked tile";
    EXPECT_EQ(tileAt(lr, lc)->state, 1);
}

TEST_F(PairsTest, NoClickIsTakenDuringAFlightAndTwoFlightsNeverOverlap) {
    engine::seedRandom(11);
    ASSERT_TRUE(miniPuzzle->LoadPuzzles(1));
    // Three different loose cells are chosen, each call skipping the tiles already picked.
    const auto [ar, ac] = looseCell();
    const auto [br, bc] = looseCell({tileAt(ar, ac)});
    const auto [cr, cc] = looseCell({tileAt(ar, ac), tileAt(br, bc)});
    // The run shuffles anew from the same seed: its tiles are told by their frames.
    const int a = tileAt(ar, ac)->frame, b = tileAt(br, bc)->frame, c = tileAt(cr, cc)->frame;
    engine::seedRandom(11);
    const long start = h.frame();
    h.at(start + fadedIn).click(cellX(ac), cellY(ar));
    // These two clicks start a swap of a and b; the clicks at +10 and +14 fall inside its 40-frame
    // flight.
    h.at(start + fadedIn + 4).click(cellX(bc), cellY(br));
    // Two more clicks while the pair flies.
    h.at(start + fadedIn + 10).click(cellX(cc), cellY(cr));
    h.at(start + fadedIn + 14).click(cellX(ac), cellY(ar));
    std::set<TMPair*> flights;
    int frames = 0, selectedInFlight = 0, flyHeard = -1;
    // Only frames while a pair exists are counted. Collecting the pair pointers shows whether a
    // second flight ever began, and picked is checked on each of those frames.
    h.onFrame([&](long) {
        if (!miniPuzzle->pair) return;
        flights.insert(miniPuzzle->pair.get());
        ++frames;
        selectedInFlight += miniPuzzle->picked ? 1 : 0;
        if (flyHeard < 0) flyHeard = playing("puzzle-fly");
    });
    // The run ends 10 frames after the flight should have landed.
    h.at(start + fadedIn + 4 + flight + 10).end();
    h.run([] { miniPuzzle->mainLoop(1); });
    EXPECT_EQ(flights.size(), 1u) << "one swap, and no second one";
    EXPECT_EQ(frames, flight) << "drawn in flight for 40 frames, landed on the next";
    EXPECT_EQ(selectedInFlight, 0);
    EXPECT_EQ(flyHeard, 1);
    EXPECT_EQ(tileAt(br, bc)->frame, a);
    EXPECT_EQ(tileAt(ar, ac)->frame, b);
    EXPECT_EQ(tileAt(cr, cc)->frame, c) << "the clicks during the flight moved nothing";
    EXPECT_EQ(miniPuzzle->picked, nullptr);
}

TEST_F(PairsTest, ASwapFliesAlongTwoCrossingCurvesLiftedAboveTheBoard) {
    engine::seedRandom(5);
    ASSERT_TRUE(miniPuzzle->LoadPuzzles(1));
    const MiniPuzelPtr a = tileAt(0, 0), b = tileAt(2, 3);
    // CreateSwap is called without mainLoop. The two tiles are 3 columns and 2 rows apart, that is
    // 285 and 190 pixels.
    miniPuzzle->CreateSwap(a, b);
    const std::shared_ptr<TMPair> pair = miniPuzzle->pair;
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->xa, 132);
    EXPECT_EQ(pair->yb, 69 + 190);
    // Each update advances per by 1/40, so 20 updates reach 0.5. At that point a stands at 132 +
    // 71.25 = 203.25, 69 + 142.5 = 211.5.
    for (int i = 0; i < 20; ++i)
        pair->update();
    // Halfway each tile has come a quarter of the way along one axis and three quarters along
    // the other: p1 leaves downward first, p2 upward first, so their paths cross.
    EXPECT_NEAR(pair->per, 0.5, 1e-5);
    EXPECT_NEAR(pair->xa, 132 + 0.25 * 285, 1e-3);
    EXPECT_NEAR(pair->ya, 69 + 0.75 * 190, 1e-3);
    EXPECT_NEAR(pair->xb, 132 + 0.75 * 285, 1e-3);
    EXPECT_NEAR(pair->yb, 69 + 0.25 * 190, 1e-3);
    EXPECT_FALSE(a->pair.expired());
    for (int i = 0; i < 20; ++i)
        pair->update();
    // After 40 updates the pair is gone, both tiles' weak links have expired, and the grid entries
    // and positions are swapped.
    EXPECT_EQ(miniPuzzle->pair, nullptr);
    EXPECT_TRUE(a->pair.expired() && b->pair.expired());
    EXPECT_EQ(tileAt(2, 3), a);
    EXPECT_EQ(tileAt(0, 0), b);
    EXPECT_EQ(a->x, 132 + 285);
    EXPECT_EQ(a->y, 69 + 190);
}

// A pixel of a picture in which no two neighbours share a colour.
unsigned patternPixel(int x, int y) {
    // The alpha channel is opaque. Red, green and blue vary with x, y and x + y at different
    // steps, so any one pixel's position within the picture can be checked.
    return 0xff000000u | static_cast<unsigned>(x * 7 % 256) << 16 | static_cast<unsigned>(y * 5 % 256) << 8 |
           static_cast<unsigned>((x + y) * 3 % 256);
}

// The tiles and the grey picture under them are one picture, decoded once: each tile shows its
// home cell of it pixel for pixel, wherever the tile stands.
TEST_F(PairsTest, EveryTileShowsItsCellOfTheOnePicturePixelForPixel) {
    // Picture 1 is overwritten with the pattern at exactly the grid's 760 x 570.
    sqtest::writePng(variant.path() + "/" + gameFiles::pairsPicture(1), 760, 570, patternPixel);
    // A shuffle that leaves no tile at home, so no sparkle covers a tile.
    int seed = 1;
    // The first seed from 1 that leaves no tile at home; it is set again before the run.
    for (;; ++seed) {
        engine::seedRandom(seed);
        ASSERT_TRUE(miniPuzzle->LoadPuzzles(1));
        if (tilesAtHome() == 0) break;
    }
    engine::seedRandom(seed);
    const long start = h.frame();
    // Tiles drawn white show the picture's own colours; one stays loose, or the puzzle is won.
    h.at(start + fadedIn).call([] {
        // Every tile except the one in cell (0, 0) is marked locked. A single loose tile keeps the
        // puzzle from being won.
        for (const auto& row : miniPuzzle->puzzles)
            for (const MiniPuzelPtr& tile : row)
                tile->state = tile == tileAt(0, 0) ? 0 : 1;
    });
    int compared = 0, differing = 0, otherPictures = 0;
    h.at(start + fadedIn + 1).call([&] {
        for (int r = 0; r < TMiniPuzzle::rows; ++r)
            for (int c = 0; c < TMiniPuzzle::columns; ++c) {
                const TMiniPuzel& tile = *tileAt(r, c);
                // Each tile's image is compared by pointer with the puzzle's wholeImage.
                otherPictures += tile.image != miniPuzzle->wholeImage ? 1 : 0;
                if (tile.state != 1) continue;
                for (const auto& [dx, dy] :
                     {std::pair{0, 0}, {94, 94}, {94, 0}, {0, 94}, {13, 57}, {50, 21}}) {
                    // A tile whose home is (r, c) must show picture pixel (95c + dx, 95r + dy)
                    // wherever it now stands; the offsets of 0 and 94 reach the tile's corners.
                    // For example, home (1, 2) at offset (13, 57) gives patternPixel(203, 152).
                    const unsigned want = patternPixel(tile.corectC * 95 + dx, tile.corectR * 95 + dy);
                    const sqtest::Rgb expected{static_cast<int>(want >> 16 & 255),
                                               static_cast<int>(want >> 8 & 255),
                                               static_cast<int>(want & 255)};
                    ++compared;
                    differing += h.pixel(132 + 95 * c + dx, 69 + 95 * r + dy) == expected ? 0 : 1;
                }
            }
    });
    h.at(start + fadedIn + 2).end();
    h.run([] { miniPuzzle->mainLoop(1); });
    // 47 locked tiles times 6 sampled points is 282.
    EXPECT_EQ(compared, 47 * 6);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(otherPictures, 0) << "the tiles cut the puzzle's one picture";
}

TEST_F(PairsTest, APictureTooSmallForFortyEightTilesIsRefusedWithOneLogLine) {
    struct Case {
        int width, height;
        bool opens;
    };
    for (const Case& c :
         {Case{759, 570, false}, Case{760, 569, false}, Case{300, 200, false}, Case{760, 570, true}}) {
        writePicture(3, c.width, c.height);
        const long start = h.frame();
        // Only a puzzle that opens needs a scheduled end; a refused one returns without running a
        // frame.
        if (c.opens) h.at(start + 2).end();
        bool refused = false;
        const std::string before = h.log();
        // A puzzle that opens runs until the program ends; a refused one returns at once.
        h.run([&] { refused = !miniPuzzle->mainLoop(3); });
        EXPECT_EQ(refused, !c.opens) << c.width << " x " << c.height;
        EXPECT_EQ(h.frame() > start, c.opens) << "frames of the puzzle";
        // Only the log text written during this case is examined.
        const std::string said = h.log().substr(before.size());
        const std::string line =
            "Puzzle picture game/gfx/gui/puzzles/levels/level-3.jpg is smaller than 760 x 570";
        EXPECT_EQ(said.find(line) != std::string::npos, !c.opens) << said;
        // When find and rfind agree, the line occurs at most once; both are npos when it is
        // absent.
        EXPECT_EQ(said.find(line), said.rfind(line)) << "one line";
    }
}

TEST_F(PairsTest, KeyWSolvesThePuzzleOnlyWithTheCheatFlag) {
    bool popupOpened = false;
    h.onFrame([&](long) { popupOpened |= miniWin->ekran != nullptr; });
    // W is pressed after the fade-in, with cheats off and then on; the popup counts as opened if
    // miniWin's screen exists on any frame. The fixture's destructor sets cheatsEnabled back to 0.
    for (const int cheats : {0, 1}) {
        cheatsEnabled = cheats;
        popupOpened = false;
        const long start = h.frame();
        h.at(start + fadedIn).key('W');
        h.at(start + fadedIn + 10).end();
        h.run([] { miniPuzzle->mainLoop(2); });
        EXPECT_EQ(popupOpened, cheats == 1) << "cheats " << cheats;
    }
}

// The button pressed on the options panel, the text the log must then contain, and whether the
// puzzle then ends.
struct OptionsCase {
    const char* button;
    const char* said;
    bool puzzleEnds;
};

class OptionsOverThePuzzle : public PairsTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(OptionsOverThePuzzle, LeadBackToThePuzzleOrEndItAndSayTheirAnswer) {
    const OptionsCase& c = GetParam();
    int mapShown = -1, helpShown = -1;
    sqtest::StateScript script(h);
    // MENU is clicked once the puzzle has faded in. When the options panel is fully shown, the
    // visibility of MAP and HELP is recorded and the case's button is clicked.
    script.clickElementWhen(
        "puzzle", [&] { return h.frame() > fadedIn; }, [] { return miniPuzzle->gui; }, "MENU");
    script.clickElementWhen(
        "options up", [] { return options->showPer == 1; },
        [&] {
            mapShown = options->gui->GetObject("MAP")->visible;
            helpShown = options->gui->GetObject("HELP")->visible;
            return options->gui;
        },
        c.button);
    script.when(
        "a while after", [&] { return h.frame() > 150; }, [] { engine::endProgram(); });
    // The test expects h.run's result to be false exactly when the puzzle ends on its own before
    // the script's endProgram at frame 150.
    const bool ranOn = h.run([] { miniPuzzle->mainLoop(4); });
    EXPECT_TRUE(h.logContains(c.said)) << h.log();
    EXPECT_EQ(mapShown, 0);
    EXPECT_EQ(helpShown, 0);
    EXPECT_EQ(ranOn, !c.puzzleEnds) << c.button;
    if (c.puzzleEnds) {
        EXPECT_TRUE(miniPuzzle->fadedOut());
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, OptionsOverThePuzzle,
                         ::testing::Values(OptionsCase{"OK", "w = 0", false},
                                           OptionsCase{"MENU", "w = 1", true}),
                         [](const ::testing::TestParamInfo<OptionsCase>& info) {
                             // The instances are named after their button, as OK and MENU.
                             return std::string(info.param.button);
                         });

TEST_F(PairsTest, TheTipOpensOverAPlayersFirstPuzzleOnlyAndItsMarkIsSavedAtOnce) {
    // The fixture marks the tip as seen, so it is cleared here to make puzzle 5 the player's
    // first.
    currentProfile->ShowedPuzzleTutorial = 0;
    const std::string profileFile = userDir + "/Profiles/" + currentProfile->GetMyId() + "/profile.dat";
    // Each opening of a tip, by its number.
    std::vector<int> tips;
    long lastUp = -10;
    // A tip counts as opened on a fully shown frame that does not directly follow the last fully
    // shown one. lastUp starts at -10, so the first such frame counts.
    h.onFrame([&](long frame) {
        if (tutorial->showPer != 1 || !tutorial->actTip) return;
        if (frame > lastUp + 1) tips.push_back(tutorial->actTip->id);
        lastUp = frame;
    });
    sqtest::StateScript script(h);
    script.clickElementWhen(
        "tip up", [] { return tutorial->showPer == 1; }, [] { return tutorial->gui; }, "OK");
    std::string savedWhileOpen;
    // Once a tip has been seen and closed, the profile file is read while the puzzle is still
    // running, to show the mark was written without waiting for the puzzle to end.
    script.when(
        "puzzle again", [&] { return !tips.empty() && tutorial->ekran == nullptr; },
        [&] {
            savedWhileOpen = readText(profileFile);
            engine::endProgram();
        });
    h.run([] { miniPuzzle->mainLoop(5); });
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_EQ(tips, std::vector<int>{10});
    EXPECT_EQ(currentProfile->ShowedPuzzleTutorial, 1);
    EXPECT_NE(savedWhileOpen.find("ShowedPuzzleTutorial = 1"), std::string::npos) << savedWhileOpen;

    tips.clear();
    const long start = h.frame();
    h.at(start + 80).end();
    // A second puzzle runs for 80 frames with the mark already set.
    h.run([] { miniPuzzle->mainLoop(6); });
    // The message, and so tips.front(), is evaluated only when the check fails, which means tips
    // is not empty.
    EXPECT_TRUE(tips.empty()) << "tip " << tips.front() << " opened again";
}

TEST_F(PairsTest, TheClosingWordsFitOnThePopupWithinItsBorder) {
    miniPuzzle->setup();
    miniWin->setup();
    // Both screens are set up without running the puzzle; the measuring is done inside one harness
    // frame.
    h.runFrames(1, [] {
        engine::setFont(miniWin->font);
        const int width = engine::textWidth(miniWin->txtGreat);
        EXPECT_GT(width, 0);
        // The words, centred on the popup, stay 40 pixels clear of its edges, inside its border.
        EXPECT_LT(width, engine::imageWidth(miniWin->panel) - 2 * 40) << miniWin->txtGreat;
    });
}

} // namespace
