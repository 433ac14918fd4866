/*
 * Checks the level model loaded from text. The tests cover each file key, cell placement and
 * centring, creators, save and reload, repair of damaged files with one log line per repair,
 * random chip copies, collect counters, the shine timer, background numbers, frame edge queries
 * and the chip kinds file. Most tests build a BoardText, load it through the fixture and read
 * fields of the returned level or its cells. The damaged-file test instead writes raw text with
 * the harness, calls LoadLevel directly, hands the level to the game with SetData and steps frames
 * to show it still plays.
 */
#include <set>

#include "board_fixture.h"
#include "datafile/rcm_file.h"
#include "engine/log.h"

namespace {

using Level = BoardTest;

// Appends piece times times; a count of zero or less gives an empty string. Used to build lists
// longer than the loader reads.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Worked numbers: 3 columns and 2 rows of 48 give 144 by 96. The field is centred on (536, 390),
// so drawX is 536 - 72 and drawY is 390 - 48. Cell (1,2) sits two columns and one row in, at +96
// and +48.
TEST_F(Level, LoadsEveryKeyAndCentresTheField) {
    BoardText board;
    // '.' reads as no chip, so chipId(1,1) is 0.
    board.chips = {"123", "2.1"};
    board.cells = {"121", "201"};
    board.chains = {"010", "000"};
    board.chests = {"000", "001"};
    board.available = "3 1 2";
    board.toCollect = "5 0";
    // Raw lines added to the data block: a background path, and time 1, 2, 3, which fills g, m and
    // s in that order.
    board.extraData = "\t\tbackground = \"gfx/backgrounds/background-3.jpg\"\n\t\ttime = 1, 2, 3\n";
    auto level = load(board);

    EXPECT_EQ(level->rows, 2);
    EXPECT_EQ(level->cols, 3);
    EXPECT_EQ(level->width, 144);
    EXPECT_EQ(level->height, 96);
    EXPECT_EQ(level->drawX, 536 - 72);
    EXPECT_EQ(level->drawY, 390 - 48);
    EXPECT_EQ(cell(1, 2)->drawX, level->drawX + 96);
    EXPECT_EQ(cell(1, 2)->drawY, level->drawY + 48);
    EXPECT_EQ(cell(0, 1)->id, 2);
    EXPECT_EQ(cell(1, 1)->id, 0);
    EXPECT_EQ(chipId(0, 2), 3);
    EXPECT_EQ(chipId(1, 1), 0);
    EXPECT_EQ(cell(0, 2)->chip->tile, cell(0, 2));
    EXPECT_EQ(cell(0, 1)->chain, 1);
    EXPECT_EQ(cell(1, 2)->chest, 1);
    EXPECT_EQ(level->backgroundUrl, "gfx/backgrounds/background-3.jpg");
    EXPECT_EQ(level->g, 1);
    EXPECT_EQ(level->m, 2);
    EXPECT_EQ(level->s, 3);
    EXPECT_EQ(level->tilesAtStart, 2); // counted: two gold cells
    EXPECT_EQ(game->board.tilesCount, 2);

    ASSERT_EQ(level->availableChips.size(), 3u);
    const int ids[] = {3, 1, 2}, collect[] = {5, 0, 0};
    const float fade[] = {1, 0, 0}; // toCollect shorter than the kinds: the rest have nothing to collect
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(level->availableChips[i]->id, ids[i]);
        EXPECT_EQ(level->availableChips[i]->Collect, collect[i]);
        // collectA is 1 only for the kind with something to collect.
        EXPECT_EQ(level->availableChips[i]->collectA, fade[i]);
    }
}

// The file gives 7 while the board has two gold cells; the file's value is kept.
TEST_F(Level, TilesAtStartFromTheFileWinsOverTheCount) {
    BoardText board;
    board.chips = {"12"};
    board.cells = {"22"};
    board.extraData = "\t\ttilesAtStart = 7\n";
    EXPECT_EQ(load(board)->tilesAtStart, 7);
}

// Worked example for 011, 111, 101: (0,1) and (0,2) are in the top row, and (1,0) sits below the
// hole (0,0). (2,1) sits below a cell, not a hole, so it is not a creator, and holes in the top
// row are never creators.
TEST_F(Level, CreatorsAreTheTopRowAndEveryCellBelowAHole) {
    struct Case {
        std::vector<std::string> cells;
        std::set<std::pair<int, int>> creators;
    };
    const Case cases[] = {
        {{"111", "111"}, {{0, 0}, {0, 1}, {0, 2}}},
        {{"011", "111", "101"}, {{0, 1}, {0, 2}, {1, 0}}},
        {{"010", "000", "111"}, {{0, 1}, {2, 0}, {2, 1}, {2, 2}}},
        {{"111"}, {}}, // a single row has no creators
    };
    for (const auto& test : cases) {
        BoardText board;
        board.cells = test.cells;
        // Every position gets '.', so only the shape of the cells decides the creators.
        for (const auto& row : test.cells)
            board.chips.push_back(std::string(row.size(), '.'));
        auto level = load(board);
        std::set<std::pair<int, int>> found;
        for (const auto& creator : level->creators) {
            EXPECT_EQ(creator->isCreator, 1);
            found.insert({creator->r, creator->c});
        }
        EXPECT_EQ(found, test.creators) << test.cells[0];
        // A set hides duplicates, so its size must also equal the list's size.
        EXPECT_EQ(found.size(), level->creators.size()) << "a creator listed twice";
    }
}

// After load the level is changed by hand: a gold cell set to 1, a chip removed, a chain lowered
// and one collect counted. Save and reload must then keep every tile's id, chip kind, chain and
// chest.
TEST_F(Level, SaveAndReloadKeepsALevelInProgress) {
    BoardText board;
    board.chips = {"1234", "2341", "3412"};
    board.cells = {"1221", "1021", "1111"};
    board.chains = {"0200", "0000", "1000"};
    board.chests = {"0000", "0001", "0000"};
    board.toCollect = "3 4";
    auto level = load(board);
    cell(0, 1)->id = 1; // gold cleared
    // A removed chip must come back as no chip, which the comparison below reads as id 0.
    cell(2, 3)->chip = nullptr;
    cell(0, 1)->chain = 1;
    // toCollect 3 4 with one collect on the second kind gives 3 and 3, as checked after the
    // reload.
    level->AddCollect(*level->availableChips[1]);
    level->g = 0;
    level->m = 4;
    level->s = 59;
    ASSERT_TRUE(level->Save("level-saved.txt"));

    auto again = LoadLevel("level-saved.txt");
    ASSERT_EQ(again->rows, 3);
    ASSERT_EQ(again->cols, 4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const TTile* before = level->tileAt(r, c);
            const TTile* after = again->tileAt(r, c);
            EXPECT_EQ(after->id, before->id) << r << "," << c;
            EXPECT_EQ(after->chip ? after->chip->id : 0, before->chip ? before->chip->id : 0)
                << r << "," << c;
            EXPECT_EQ(after->chain, before->chain) << r << "," << c;
            EXPECT_EQ(after->chest, before->chest) << r << "," << c;
        }
    ASSERT_EQ(again->availableChips.size(), 6u);
    EXPECT_EQ(again->availableChips[0]->Collect, 3);
    EXPECT_EQ(again->availableChips[1]->Collect, 3);
    EXPECT_EQ(again->availableChips[2]->Collect, 0);
    EXPECT_EQ(again->m, 4);
    EXPECT_EQ(again->s, 59);
    EXPECT_EQ(again->tilesAtStart, level->tilesAtStart);
}

// The empty case writes no file, so the load finds none. A size too large or not a number holds
// rows to 20, and a negative or non-numeric column count gives 0 columns.
TEST_F(Level, DamagedFilesNeverCrashAndSayWhatWasMended) {
    struct Case {
        std::string text;
        int rows, cols;
        std::string logLine;
    };
    const Case cases[] = {
        {"", 0, 0, "Nie znaleziono pliku"},
        {"level { data { size = 1000, -3\n } }", 20, 0, "held to 20"},
        {"level { data { size = 1e300, nan\n } }", 20, 0, "held to 20"},
        {"level { data { size = 1, 2\n availableChips = \"1 77 2\"\n toCollect = \"4 5 6\"\n } }", 1, 2,
         "Level chip kind 77 has no prototype: skipped"},
        {"level { data { size = 1, 2\n } tile { row0 = 9, -4\n } }", 1, 2, "unknown kind 9: plain cell"},
        {"level { data { size = 1, 1\n availableChips = \"1\"\n toCollect = \"-3\"\n } }", 1, 1,
         "Level count to collect -3 read as 0"},
        {"level { data { size = 1, 1\n } tile { row0 = 1\n } chains { isChain = 1\n row0 = 5\n } }", 1, 1,
         "of strength 5 held to 2"},
        {"level { data { size = 1, 2\n availableChips = \"1\"\n } tile { row0 = 0, 1\n } chips { row0 = 1, "
         "1\n } }",
         1, 2, "Level chip on the hole (0, 0) dropped"},
        // The clock counts on from a saved time: a huge one would overflow on the next second.
        {"level { data { size = 1, 1\n time = -5, 99, 2147483647\n } }", 1, 1,
         "Level clock seconds 1000000000 held to 59"},
        // Each listed kind is a chip and a collect counter kept for the whole level.
        {"level { data { size = 1, 1\n availableChips = \"" + repeated("1 2 ", 2000) + "\"\n toCollect = \"" +
             repeated("1 ", 4000) + "\"\n } }",
         1, 1, "Level lists 4000 chip kinds: only 25 are read"},
    };
    // Files are named bad0 to bad9 in case order; the checks after the loop reload bad3, bad4,
    // bad5, bad7 and bad9 by those names.
    int n = 0;
    for (const auto& test : cases) {
        const std::string name = "bad" + std::to_string(n++) + ".txt";
        if (!test.text.empty()) harness.writeFile(name, test.text);
        auto level = LoadLevel(name);
        // Each repaired level is also handed to the game and stepped, so it must survive play as
        // well as loading.
        game->SetData(level, nullptr);
        EXPECT_EQ(level->rows, test.rows) << test.text;
        EXPECT_EQ(level->cols, test.cols) << test.text;
        EXPECT_EQ(level->tiles.size(), static_cast<size_t>(test.rows * test.cols));
        EXPECT_TRUE(harness.logContains(test.logLine)) << test.logLine;
        step(3); // a damaged board still plays its frames
    }
    // In bad3 kind 77 is skipped, but the counts 4 5 6 still pair by position: kind 1 gets 4 and
    // kind 2 keeps 6, not 5.
    auto mixed = LoadLevel("bad3.txt");
    ASSERT_EQ(mixed->availableChips.size(), 2u);
    EXPECT_EQ(mixed->availableChips[1]->id, 2);
    EXPECT_EQ(mixed->availableChips[1]->Collect, 6); // counts stay with their own kind
    // Both unknown kinds, 9 and -4, become plain cells of id 1.
    auto unknown = LoadLevel("bad4.txt");
    EXPECT_EQ(unknown->tileAt(0, 0)->id, 1);
    EXPECT_EQ(unknown->tileAt(0, 1)->id, 1);
    auto negative = LoadLevel("bad5.txt");
    ASSERT_EQ(negative->availableChips.size(), 1u);
    EXPECT_EQ(negative->availableChips[0]->Collect, 0);
    // 4000 kinds alternate 1 and 2, and only the first 25 are read; index 24 is even, so it holds
    // kind 1 with a count of 1.
    auto many = LoadLevel("bad9.txt");
    ASSERT_EQ(many->availableChips.size(), 25u);
    EXPECT_EQ(many->availableChips[24]->id, 1);
    EXPECT_EQ(many->availableChips[24]->Collect, 1);
    // The chip listed over the hole at (0,0) is dropped, while the one over the cell at (0,1) is
    // kept.
    auto holed = LoadLevel("bad7.txt");
    EXPECT_EQ(holed->tileAt(0, 0)->chip, nullptr);
    EXPECT_NE(holed->tileAt(0, 1)->chip, nullptr);
}

// Kinds 40 and 41 have no prototype, so none are listed. GetRandomChip returns null, and ten
// frames of refill add no chips.
TEST_F(Level, ALevelWithoutKnownChipKindsHasNothingToRefillWith) {
    BoardText board;
    board.chips = {"..", ".."};
    board.available = "40 41";
    auto level = load(board);
    EXPECT_TRUE(level->availableChips.empty());
    EXPECT_EQ(level->GetRandomChip(), nullptr);
    step(10);
    EXPECT_EQ(level->GetAllChipsList().size(), 0u);
}

// 3000 draws over three kinds should land near 1000 each, within 120. Each draw is a different
// object from the listed prototype and starts with Collect 0, even though kind 1 has 9 to collect.
TEST_F(Level, RandomChipsAreFreshCopiesOfEveryKindAlike) {
    BoardText board;
    board.chips = {"1"};
    board.available = "1 2 3";
    board.toCollect = "9";
    auto level = load(board);
    int seen[4] = {};
    for (int i = 0; i < 3000; ++i) {
        auto chip = level->GetRandomChip();
        ASSERT_NE(chip, nullptr);
        // The index id - 1 works because the kinds are listed as 1, 2, 3 in that order.
        EXPECT_NE(chip, level->availableChips[static_cast<size_t>(chip->id - 1)]);
        EXPECT_EQ(chip->Collect, 0);
        seen[chip->id] += 1;
    }
    for (int id = 1; id <= 3; ++id)
        EXPECT_NEAR(seen[id], 1000, 120) << id;
}

// Worked numbers for toCollect 0 2 1 0: kind 1 owes nothing, so it has no place. Kind 3 is third
// in the row, so its x is 531 - 100 + 2 * 50 = 531 and its y is 40. Two collects against its 1
// leave 0, and then it also has no place.
TEST_F(Level, CollectCountersSitInARowAndNeverGoBelowZero) {
    BoardText board;
    board.chips = {"1"};
    board.available = "1 2 3 4";
    board.toCollect = "0 2 1 0";
    auto level = load(board);
    TChip probe;
    probe.id = 1;
    EXPECT_EQ(level->ChipIsOneOfAvailables(probe), nullptr); // nothing to collect of kind 1
    probe.id = 3;
    auto place = level->ChipIsOneOfAvailables(probe);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->x, (531 - 200 / 2) + 2 * 50);
    EXPECT_EQ(place->y, 40);
    level->AddCollect(probe);
    level->AddCollect(probe);
    EXPECT_EQ(level->availableChips[2]->Collect, 0);
    EXPECT_EQ(level->ChipIsOneOfAvailables(probe), nullptr);
}

// ResetBlask puts the level's next sweep 4000 ms ahead, and the tile's own time is 50 ms ahead. At
// 1000/60 ms a frame, shine[1], about 33 ms in, is still 0, and by shine[4] it has reached 0.1.
// Ten frames up and ten down fit within the 30 samples.
TEST_F(Level, ShineRisesAndFallsAfterItsTime) {
    BoardText board;
    board.chips = {"12"};
    auto level = load(board);
    level->ResetBlask();
    EXPECT_EQ(level->blaskTime, engine::millisecs() + 4000);
    TTile* tile = cell(0, 1);
    tile->blaskTime = engine::millisecs() + 50;
    std::vector<float> shine;
    for (int i = 0; i < 30; ++i) {
        engine::advanceClock(1000.0 / 60.0);
        tile->update();
        shine.push_back(tile->blaskP);
    }
    EXPECT_EQ(shine[1], 0.0f);         // not yet due
    EXPECT_NEAR(shine[4], 0.1f, 1e-5); // due after 50 ms, then 0.1 a frame
    EXPECT_NEAR(*std::max_element(shine.begin(), shine.end()), 1.0f, 1e-5);
    EXPECT_EQ(shine.back(), 0.0f); // back down
    EXPECT_EQ(tile->blaskTime, 0);
}

// After one frame (0,0) is due at once and the far corner (1,2) 300 ms later, while the level's
// next wave is 4000 ms on.
TEST_F(Level, TheShineWaveSweepsDiagonallyEveryFourSeconds) {
    BoardText board;
    board.chips = {"123", "231"};
    auto level = load(board);
    step();
    const int start = engine::millisecs();
    EXPECT_EQ(level->blaskTime, start + 4000);
    EXPECT_EQ(cell(0, 0)->blaskTime, start);
    EXPECT_EQ(cell(1, 2)->blaskTime, start + 300);
}

// Picture numbers rise by ranges of level numbers up to 10, and levels from 100 on and level 0
// fall back to picture 1. backUrls index 9 holds picture 10, so picture n sits at index n - 1.
TEST_F(Level, BackgroundByLevelNumber) {
    const std::pair<int, int> cases[] = {{1, 1},  {9, 1},  {10, 2},  {23, 2},  {24, 3},  {33, 3},  {34, 4},
                                         {49, 4}, {50, 5}, {59, 5},  {60, 6},  {70, 7},  {80, 8},  {89, 8},
                                         {90, 9}, {95, 9}, {96, 10}, {99, 10}, {100, 1}, {250, 1}, {0, 1}};
    for (const auto& [levelNumber, picture] : cases)
        EXPECT_EQ(TMainGame::backgroundNumber(levelNumber), picture) << levelNumber;
    game->_setupBackgroundsUrls();
    EXPECT_EQ(game->backUrls[9], "gfx/backgrounds/background-10.jpg");
}

// isTileEmpty is true past every edge of the 3x3 array and on the hole (1,1).
TEST_F(Level, FrameQueriesTreatOutsideTheArrayAsEmpty) {
    BoardText board;
    board.chips = {"...", "...", "..."};
    board.cells = {"110", "100", "111"};
    load(board);
    EXPECT_TRUE(game->frame.isTileEmpty(-1, 0));
    EXPECT_TRUE(game->frame.isTileEmpty(0, 3));
    EXPECT_TRUE(game->frame.isTileEmpty(3, 0));
    EXPECT_TRUE(game->frame.isTileEmpty(1, 1));
    EXPECT_TRUE(game->frame.isNotTileEmpty(0, 0));
    // The hole (1, 1) has cells left and above: an inner corner at its left-up.
    EXPECT_TRUE(game->frame.isTileInnerFrame_LeftUp(1, 1));
    EXPECT_TRUE(game->frame.isTileInnerFrame_LeftDown(1, 1));
    EXPECT_FALSE(game->frame.isTileInnerFrame_RightUp(1, 1));
    EXPECT_FALSE(game->frame.isTileInnerFrame_RightDown(1, 1));
}

// The file claims 400 kinds but describes only id 4. The count is held to 25 and a missing entry
// such as 101 is logged, so chipPrototypes has 25 slots while only kind 4 is found.
TEST_F(Level, ChipKindsFileIsReadSafely) {
    harness.writeFile("game/data/chips.txt", "chips { i = 400\n chip1 { id = 4\n rgb = 1, 2, 3\n } }");
    LoadChips();
    EXPECT_TRUE(harness.logContains("count 400 held to 25"));
    EXPECT_TRUE(harness.logContains("no chip 101"));
    ASSERT_EQ(chipPrototypes.size(), 25u);
    ASSERT_NE(GetChipPrototype(4), nullptr);
    EXPECT_EQ(GetChipPrototype(4)->rgb->b, 3);
    EXPECT_EQ(GetChipPrototype(5), nullptr);
    auto copy = CopyChipById(4);
    // The copy must not share the prototype's colour object.
    EXPECT_NE(copy->rgb, GetChipPrototype(4)->rgb); // a colour of its own
    EXPECT_EQ(CopyChipById(5), nullptr);
}

} // namespace
