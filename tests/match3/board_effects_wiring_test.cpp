/*
 * Checks connectBoardEffects, which links board events to the effect lists: particles, flying
 * chips, flying chests, captions and fantoms. WiredBoard writes small white particle and caption
 * pictures into the game folder, loads them, empties every list and sets the virtual clock before
 * connecting. Each case therefore starts with no effects and a known time. The cases load a board
 * from BoardText, call placeChips so chips have drawn positions, trigger one board action, and
 * inspect what was spawned: start and end points, lifetimes, kinds and counts.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "effects/caption.h"
#include "effects/fantom.h"
#include "effects/flying_chest.h"
#include "effects/flying_chip.h"
#include "effects/particle.h"
#include "match3/board_effects_wiring.h"
#include "match3/tile.h"
#include "screens/profile.h"
#include "support/pictures.h"

namespace {

// The board with its effect hooks connected, over a game folder holding the particle and
// caption pictures, so every spawned effect really exists. The clock starts at 1000 ms.
class WiredBoard : public BoardTest {
  protected:
    void SetUp() override {
        // The order matters: the pictures must exist before TParticle::setup and LoadCaptionImages
        // load them, "en" picks the caption folder, and the hooks connect only after the lists are
        // emptied.
        BoardTest::SetUp();
        writePictures();
        language = "en";
        TParticle::setup();
        LoadCaptionImages();
        chestImage = sqtest::solidImage(8, 8, 0xffa0a000u);
        clearEffects();
        engine::setVirtualClock(1000);
        connectBoardEffects();
    }

    void TearDown() override {
        // chestImage is a global, so it is reset along with the lists before the next case.
        clearEffects();
        chestImage = nullptr;
        BoardTest::TearDown();
    }

    static void clearEffects() {
        ClearParticles();
        flyingChips().clear();
        flyingChests().clear();
        captionList().clear();
        fantoms().clear();
    }

    // What the draw pass does before drawing a chip: put it where it is shown.
    void placeChips() {
        // Effects take their start from the chip's shown position, which CountPosition fills in.
        for (auto& tile : game->board.level->tiles)
            if (tile->chip) tile->chip->CountPosition();
    }

    static std::vector<ParticlePtr> particles() { return defaultParticles()->members(); }

  private:
    void writePng(const std::string& relative) {
        const std::string path = harness.workDir() + "/game/" + relative;
        // Missing folders under game/ are created first.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        sqtest::writePng(path, 10, 10, [](int, int) { return 0xffffffffu; });
    }

    void writePictures() {
        // Pictures part0 to part4, 1 to 6, chain and combo1 to combo5; every one is a 10 x 10
        // white square.
        for (int k = 0; k <= 4; ++k)
            writePng("gfx/particles/part" + std::to_string(k) + ".png");
        for (int k = 1; k <= 6; ++k)
            writePng("gfx/particles/" + std::to_string(k) + ".png");
        writePng("gfx/particles/chain.png");
        for (int k = 1; k <= 5; ++k)
            writePng("gfx/captions/en/combo" + std::to_string(k) + ".png");
    }
};

float distance(const ParticlePtr& p) {
    // Straight-line distance from a particle's start to its end point.
    return std::hypot(p->x2 - p->x1, p->y2 - p->y1);
}

TEST_F(WiredBoard, EachWayOfDestructionSpawnsItsOwnBurstAtTheChip) {
    // A whole destruction asks for five bursts (one per 50 ms of its 20 frames).
    struct Case {
        int type;
        const char* name;
        int minPerBurst, maxPerBurst;
        int lifeTime;
        std::vector<int> kinds;
        float reach; // distance from the chip to the end point; < 0: anywhere along the row
    };
    // Five bursts per destruction bound the total: a match makes 5 x 10 = 50 to 5 x 20 = 100
    // particles, while the single-spark kinds make exactly 5.
    const Case cases[] = {
        {TChip::DESTROY_MATCH, "match", 10, 20, 250, {1, 2}, 24},
        {TChip::DESTROY_BOMB, "bomb", 1, 1, 500, {9}, 32},
        {TChip::DESTROY_LINE, "line", 10, 20, 400, {1}, -1},
        {TChip::DESTROY_LIGHTNING, "lightning", 1, 1, 500, {9}, 16},
        {TChip::DESTROY_SMALL_BOMB, "small bomb", 1, 1, 500, {9}, 16},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        BoardText board;
        board.chips = {"1"};
        load(board);
        placeChips();
        ClearParticles();
        // The position is taken before Destroy, and every particle must start there.
        const float x = cell(0, 0)->drawX, y = cell(0, 0)->drawY;
        cell(0, 0)->chip->Destroy(0, test.type);
        // Twenty frames let the destruction finish and remove the chip.
        step(20);
        ASSERT_EQ(cell(0, 0)->chip, nullptr);
        const auto spawned = particles();
        EXPECT_GE(static_cast<int>(spawned.size()), 5 * test.minPerBurst);
        EXPECT_LE(static_cast<int>(spawned.size()), 5 * test.maxPerBurst);
        for (const auto& p : spawned) {
            EXPECT_EQ(p->x1, x);
            EXPECT_EQ(p->y1, y);
            EXPECT_EQ(p->lifeTime, test.lifeTime);
            EXPECT_NE(std::find(test.kinds.begin(), test.kinds.end(), p->n), test.kinds.end()) << p->n;
            // Line sparks end on the chip's row, at most 24 pixels to either side; the others end
            // on a circle of radius reach, within 1.5 pixels.
            if (test.reach < 0) {
                EXPECT_EQ(p->y2, y);
                EXPECT_LE(std::fabs(p->x2 - x), 24);
            } else {
                EXPECT_NEAR(distance(p), test.reach, 1.5);
            }
        }
    }
}

TEST_F(WiredBoard, ACollectedChipCountsOnlyWhenItsFlightArrives) {
    BoardText board;
    board.chips = {"12"};
    board.available = "1 2";
    // Chip kind 1 still needs 2, so one collected chip should bring it to 1.
    board.toCollect = "2 0";
    auto level = load(board);
    auto picture = sqtest::solidImage(6, 6, 0xff00ff00u);
    cell(0, 0)->chip->img = picture;
    placeChips();
    const float x = cell(0, 0)->drawX, y = cell(0, 0)->drawY;
    cell(0, 0)->chip->Destroy(0, TChip::DESTROY_MATCH);
    step();
    ASSERT_EQ(flyingChips().count(), 1);
    auto flight = flyingChips().members()[0];
    // The flight carries the chip's own picture with a tint of red 20 and blue 200, starts at the
    // chip, and has endMe 0, meaning it arrives.
    EXPECT_EQ(flight->img, picture);
    EXPECT_EQ(flight->rgb.r, 20);
    EXPECT_EQ(flight->rgb.b, 200);
    EXPECT_EQ(flight->x1, x);
    EXPECT_EQ(flight->y1, y);
    EXPECT_EQ(flight->endMe, 0);

    int frames = 0;
    while (!flyingChips().empty() && frames < 200) {
        // Collect must stay at 2 on every frame until the flight has ended.
        EXPECT_EQ(level->availableChips[0]->Collect, 2) << "counted before arriving, frame " << frames;
        step();
        UpdateFlyingChips();
        ++frames;
    }
    EXPECT_TRUE(flyingChips().empty());
    EXPECT_EQ(flight->p, 1.0f);
    EXPECT_EQ(level->availableChips[0]->Collect, 1);
    // At 0.02 to 0.01 of the way per frame, the flight takes 50 to 100 frames, plus one frame to
    // notice the end.
    EXPECT_GE(frames, 50); // speed 0.01..0.02 of the way per frame
    EXPECT_LE(frames, 101);
}

TEST_F(WiredBoard, AChipFlyingOutFallsAwayUncounted) {
    BoardText board;
    board.chips = {"12"};
    board.available = "1 2";
    board.toCollect = "2 0";
    auto level = load(board);
    placeChips();
    // FlyOut makes a flight with endMe 1 whose end lies at y 800. It leaves the list without
    // changing Collect.
    cell(0, 0)->chip->FlyOut();
    ASSERT_EQ(flyingChips().count(), 1);
    auto flight = flyingChips().members()[0];
    EXPECT_EQ(flight->endMe, 1);
    EXPECT_EQ(flight->y2, 800);
    for (int i = 0; i < 200 && !flyingChips().empty(); ++i)
        UpdateFlyingChips();
    EXPECT_TRUE(flyingChips().empty());
    EXPECT_EQ(level->availableChips[0]->Collect, 2);
}

TEST_F(WiredBoard, AnOpenedChestFliesOffItsCell) {
    BoardText board;
    board.chips = {"3113"};
    board.chests = {"0100"};
    load(board);
    placeChips();
    // Destroying the chip beside the chest cell opens the chest on (0, 1), which starts from that
    // cell moving up at vy -5.
    cell(0, 0)->chip->Destroy(0, TChip::DESTROY_MATCH);
    step();
    ASSERT_EQ(flyingChests().count(), 1);
    auto chest = flyingChests().members()[0];
    EXPECT_EQ(chest->img, chestImage);
    EXPECT_EQ(chest->x, cell(0, 1)->drawX);
    EXPECT_EQ(chest->y, cell(0, 1)->drawY);
    EXPECT_EQ(chest->vy, -5);
    // Within 400 updates the chest has left the list.
    for (int i = 0; i < 400 && !flyingChests().empty(); ++i)
        UpdateDrawFlyingChests();
    EXPECT_TRUE(flyingChests().empty());
}

TEST_F(WiredBoard, AHitChainDropsFragmentsOnItsDiagonals) {
    struct Case {
        int chain, fragments;
    };
    // A chain of 1 drops 5 fragments and a chain of 2 drops 10, and the hit lowers the chain by
    // one.
    for (const Case test : {Case{1, 5}, Case{2, 10}}) {
        BoardText board;
        board.chips = {"1"};
        board.chains = {std::to_string(test.chain)};
        load(board);
        placeChips();
        ClearParticles();
        cell(0, 0)->chip->Destroy(0, TChip::DESTROY_MATCH);
        step();
        EXPECT_EQ(cell(0, 0)->chain, test.chain - 1);
        const auto spawned = particles();
        ASSERT_EQ(static_cast<int>(spawned.size()), test.fragments);
        for (const auto& p : spawned) {
            EXPECT_EQ(p->n, 13);
            // Fragments start on a diagonal through the cell centre (|dx| = |dy|), at most 20
            // pixels out, and fall.
            EXPECT_EQ(std::fabs(p->x1 - cell(0, 0)->drawX), std::fabs(p->y1 - cell(0, 0)->drawY));
            EXPECT_LE(std::fabs(p->x1 - cell(0, 0)->drawX), 20);
            EXPECT_GT(p->y2, p->y1); // falls
            // Fragments drift to their own side of the cell.
            const float side = p->x1 - cell(0, 0)->drawX;
            EXPECT_TRUE(side == 0 || (p->x2 - p->x1) * side > 0) << side;
        }
    }
}

TEST_F(WiredBoard, PowerUpChipsPulseAndBlastWithTheirOwnSparks) {
    struct Case {
        const char* chips;
        TRGB pulse;
        bool axial; // blast sparks along the four axes
    };
    // The bomb pulses in (250, 0, 255). The lightning pulse checks only red 250, since its blue is
    // not compared.
    for (const Case test : {Case{"B", {250, 0, 255}, false}, Case{"L", {250, 0, 0}, true}}) {
        SCOPED_TRACE(test.chips);
        BoardText board;
        board.chips = {test.chips};
        load(board);
        placeChips();
        ClearParticles();
        step(4); // the first pulse once more than 50 ms have passed
        const auto pulse = particles();
        ASSERT_FALSE(pulse.empty());
        for (const auto& p : pulse) {
            EXPECT_EQ(p->n, 4);
            EXPECT_EQ(p->rgb.r, 250);
            EXPECT_TRUE(test.axial || p->rgb.b == test.pulse.b);
        }
        ClearParticles();
        if (test.axial)
            game->board.Lightning(cell(0, 0));
        else
            game->board.Bomb(cell(0, 0));
        const auto blast = particles();
        // The first two particles are flash rings (kind 3) and the other 128 are sparks (kind 9)
        // from the chip's centre. The lightning's sparks end on the chip's row or column.
        ASSERT_EQ(blast.size(), 130u); // two flash rings and 128 sparks
        const float x = cell(0, 0)->drawX, y = cell(0, 0)->drawY;
        for (size_t i = 2; i < blast.size(); ++i) {
            const auto& p = blast[i];
            EXPECT_EQ(p->n, 9);
            EXPECT_TRUE(p->x1 == x && p->y1 == y);
            EXPECT_TRUE(!test.axial || p->x2 == x || p->y2 == y);
        }
        EXPECT_EQ(blast[0]->n, 3);
        EXPECT_EQ(blast[1]->n, 3);
    }
}

TEST_F(WiredBoard, ANewPowerUpChipFlashesAndPraisesTheMove) {
    BoardText board;
    board.chips = {"1"};
    load(board);
    ClearParticles();
    // A new power-up gives two flash particles with ds 0 at the cell and one SPECIAL caption
    // there. The caption's n is 5 to 9 and its start time is the current clock.
    game->board.PutPowerUp(cell(0, 0), 5);
    const auto flash = particles();
    ASSERT_EQ(flash.size(), 2u);
    for (const auto& p : flash) {
        EXPECT_EQ(p->n, 3);
        EXPECT_TRUE(p->x1 == cell(0, 0)->drawX && p->y1 == cell(0, 0)->drawY);
        EXPECT_EQ(p->ds, 0);
    }
    ASSERT_EQ(captionList().count(), 1);
    auto caption = captionList().members()[0];
    EXPECT_EQ(caption->typ, TCaption::SPECIAL);
    EXPECT_GE(caption->n, 5);
    EXPECT_LE(caption->n, 9);
    EXPECT_TRUE(caption->x == cell(0, 0)->drawX && caption->y == cell(0, 0)->drawY);
    EXPECT_EQ(caption->startTime, engine::millisecs());
}

TEST_F(WiredBoard, MatchPointsGoToTheProfilesCash) {
    auto saved = currentProfile;
    currentProfile = std::make_shared<TProfile>();
    currentProfile->cash = 100;
    BoardText board;
    board.chips = {"111"};
    load(board);
    std::vector<TChip*> line;
    for (int c = 0; c < 3; ++c)
        line.push_back(cell(0, c)->chip.get());
    // The three-chip match is worth 45 points: 100 + 45 = 145.
    game->board.MatchChips(line);
    EXPECT_EQ(currentProfile->cash, 145);
    currentProfile->cash = INT_MAX - 10;
    // INT_MAX - 10 + 45 would overflow, so the cash is held at INT_MAX.
    game->board.AddScore(45);
    EXPECT_EQ(currentProfile->cash, INT_MAX);
    game->player = nullptr;
    game->board.AddScore(45); // no player: only the level's score
    EXPECT_EQ(currentProfile->cash, INT_MAX);
    // The profile is global, so the saved one is put back.
    currentProfile = saved;
}

TEST_F(WiredBoard, AnAppearingCellIsDrawnByItsGhostUntilItHasSpunIn) {
    BoardText board;
    board.chips = {"1"};
    board.cells = {"2"};
    board.chains = {"2"};
    board.chests = {"1"};
    load(board);
    tileImages = {sqtest::solidImage(4, 4, 0xff0000ffu), sqtest::solidImage(4, 4, 0xff00ff00u)};
    chainImages = {sqtest::solidImage(4, 4, 0xffff0000u), sqtest::solidImage(4, 4, 0xffffff00u)};
    cell(0, 0)->chip->img = sqtest::solidImage(4, 4, 0xffffffffu);
    // Ghost layers in draw order: the picture for cell type 2 (tileImages[1]), the chip, the
    // picture for chain level 2 (chainImages[1]) and the chest.
    const auto layers = cell(0, 0)->fantomLayers();
    EXPECT_EQ(layers[0], tileImages[1]);
    EXPECT_EQ(layers[1], cell(0, 0)->chip->img);
    EXPECT_EQ(layers[2], chainImages[1]);
    EXPECT_EQ(layers[3], chestImage);

    TilePtr tile = game->board.level->tiles[0];
    // The ghost starts at the cell, and the cell points to it until the spin ends.
    auto ghost = CreateFantomAppear(tile, 100);
    EXPECT_EQ(tile->_fantom, ghost);
    EXPECT_EQ(ghost->x, tile->drawX);
    EXPECT_EQ(ghost->y, tile->drawY);
    EXPECT_FALSE(AllFantomsFinished());
    int frames = 0;
    while (tile->_fantom && frames < 100) {
        // Each frame advances the clock 1000 / 60, about 16.7 ms, so 100 ms takes 6 frames, and 6
        // + 20 = 26 frames, checked as 25 to 27.
        engine::advanceClock(1000.0 / 60.0);
        UpdateFantoms();
        ++frames;
    }
    EXPECT_EQ(tile->_fantom, nullptr); // the cell draws itself again
    EXPECT_TRUE(AllFantomsFinished());
    // The delay of 100 ms (six frames at 60 Hz), then 20 frames of spinning in.
    EXPECT_GE(frames, 25);
    EXPECT_LE(frames, 27);
    // The picture lists are globals, so they are emptied for the next case.
    tileImages = {};
    chainImages = {};
}

} // namespace
