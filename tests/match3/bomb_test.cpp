#include <set>

#include "match3/board_fixture.h"
#include "match3/bomb.h"

namespace {

// A full board without any line of three.
const std::vector<std::string> calmChips = {"12312", "45645", "12312", "45645", "12312"};

class BombTest : public BoardTest {
  protected:
    void TearDown() override {
        bombList.clear();
        BoardTest::TearDown();
    }

    // Frames of play with the bombs in flight moved as the screen's drawing does.
    void stepWithBombs(int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            UpdateDrawBombs();
        }
    }

    // Only the clock and the bombs move; the board itself stands still.
    void flyBombsOnly(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::advanceClock(1000.0 / 60.0);
            UpdateDrawBombs();
        }
    }
};

TEST_F(BombTest, BombOnChainedCellRemovesOneChainLevelAndTheChipStays) {
    load({.chips = calmChips, .chains = {"00000", "00000", "00200", "00000", "00000"}});
    auto chip = cell(2, 2)->chip;
    // The wave reaches the diagonal neighbour after 205 ms; 20 frames see its hit through.
    game->board.Bomb(cell(1, 1));
    step(20);
    EXPECT_EQ(cell(2, 2)->chain, 1);
    EXPECT_EQ(cell(2, 2)->chip, chip);
    EXPECT_EQ(count("chain"), 1);
    settle();
    game->board.Bomb(cell(1, 1));
    step(20);
    EXPECT_EQ(cell(2, 2)->chain, 0);
    // Freed, the chip stays on the board (it may already fall into the gap below).
    ASSERT_TRUE(chip->tile);
    EXPECT_EQ(chip->tile->chip, chip);
    EXPECT_NE(chip->state, TChip::STATE_DESTROY);
    EXPECT_EQ(count("chain"), 2);
}

TEST_F(BombTest, BoardBombFliesThenHitsEveryCellAndLeavesGoldGold) {
    load({.chips = calmChips, .cells = {"11111", "12121", "11111", "12121", "11111"}});
    std::vector<ChipPtr> before;
    for (auto& tile : game->board.level->tiles)
        before.push_back(tile->chip);
    CreateTileBomb(cell(2, 2));
    ASSERT_EQ(bombList.count(), 1);
    stepWithBombs(99);
    EXPECT_EQ(bombList.count(), 1) << "the board bomb flies for 100 frames";
    stepWithBombs(1);
    EXPECT_TRUE(bombList.empty());
    EXPECT_EQ(count("bomb"), 1);
    // The farthest hits come 200 ms later; every chip is then being destroyed or gone, before any
    // refilled chip can make a line of its own.
    stepWithBombs(15);
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_TRUE(before[k]->state == TChip::STATE_DESTROY ||
                    game->board.level->tiles[k]->chip != before[k])
            << "cell " << k << " was not hit";
    for (int r : {1, 3})
        for (int c : {1, 3})
            EXPECT_EQ(cell(r, c)->id, TTile::KIND_GOLD) << r << "," << c;
    EXPECT_EQ(count("match"), 0);
}

TEST_F(BombTest, AnOrdinaryBombClearsGold) {
    load({.chips = calmChips, .cells = {"11111", "11111", "11211", "11111", "11111"}});
    game->board.Bomb(cell(2, 2));
    settle();
    EXPECT_EQ(cell(2, 2)->id, TTile::KIND_PLAIN);
}

TEST_F(BombTest, TenChipBombsNeverShareATarget) {
    load({.chips = calmChips});
    for (int i = 1; i <= 10; ++i)
        CreateChipBomb(*game->board.level, i * 150);
    ASSERT_EQ(bombList.count(), 10);
    std::set<TChip*> targets;
    for (const auto& bomb : bombList.members())
        targets.insert(bomb->dChip.get());
    EXPECT_EQ(targets.size(), 10u);
}

TEST_F(BombTest, ChipBombsBeyondTheChipsOnTheBoardAreDropped) {
    load({.chips = {"1.2", "...", "..3"}});
    for (int i = 1; i <= 10; ++i)
        CreateChipBomb(*game->board.level, i * 150);
    EXPECT_EQ(bombList.count(), 3);
}

TEST_F(BombTest, ChipBombExplodesWhereItsChipIsNow) {
    load({.chips = calmChips});
    CreateChipBomb(*game->board.level, 0);
    ASSERT_EQ(bombList.count(), 1);
    ChipPtr target = bombList.first()->dChip;
    TTile* from = target->tile;
    TTile* to = from->r == 2 && from->c == 2 ? cell(0, 0) : cell(4 - from->r, 4 - from->c);
    // The target moves to another cell while the bomb is in the air.
    ChipPtr other = to->chip;
    to->PutChip(target);
    from->PutChip(other);

    flyBombsOnly(39);
    EXPECT_EQ(bombList.count(), 1) << "the chip bomb flies for 40 frames";
    flyBombsOnly(1);
    EXPECT_TRUE(bombList.empty());
    EXPECT_EQ(count("bomb"), 1);
    for (auto& tile : game->board.level->tiles) {
        const bool inCross = std::abs(tile->r - to->r) + std::abs(tile->c - to->c) <= 1;
        ASSERT_TRUE(tile->chip);
        EXPECT_EQ(tile->chip->state == TChip::STATE_DESTROY, inCross) << tile->r << "," << tile->c;
        if (inCross) {
            EXPECT_EQ(tile->chip->destroyType, TChip::DESTROY_SMALL_BOMB);
        }
    }
}

TEST_F(BombTest, LineHitsTheWholeRowSpreadingOutward) {
    load({.chips = calmChips});
    // A pending hit is marked by a non-zero time, so the clock must be past its zero.
    step();
    game->board.BombLine(cell(1, 1));
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cell(1, c)->lineTime - engine::millisecs(), std::abs(c - 1) * 50) << c;
    EXPECT_EQ(cell(0, 1)->lineTime, 0);
    std::vector<ChipPtr> row, above;
    for (int c = 0; c < 5; ++c) {
        row.push_back(cell(1, c)->chip);
        above.push_back(cell(0, c)->chip);
    }
    // The far end is hit 150 ms after the chosen cell.
    step(10);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(row[c]->state, TChip::STATE_DESTROY) << c;
        EXPECT_EQ(row[c]->destroyType, TChip::DESTROY_LINE) << c;
        EXPECT_NE(above[c]->state, TChip::STATE_DESTROY) << c;
    }
}

} // namespace
