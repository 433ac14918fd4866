#include "board_fixture.h"
#include "engine/draw.h"
#include "support/pictures.h"

namespace {

using sqtest::Rgb;
using BoardDrawing = BoardTest;

constexpr unsigned int plainColour = 0xFF402010, goldColour = 0xFFE0C000, chipColour = 0xFF0000FF;
constexpr unsigned int leftColour = 0xFF00FF00, downColour = 0xFFFF00FF, innerColour = 0xFF00FFFF;
constexpr unsigned int chainColour = 0xFFFFFFFF, outerColour = 0xFF30A0F0;

engine::ImagePtr centred(int w, int h, unsigned int argb) {
    auto image = sqtest::solidImage(w, h, argb);
    engine::midHandleImage(image);
    return image;
}

// Every board picture a solid block of its own colour, so the pixels tell what was drawn where.
void useBlockPictures(TMainGame& game) {
    tileImages = {centred(48, 48, plainColour), centred(48, 48, goldColour)};
    chainImages = {centred(8, 8, chainColour), centred(8, 8, chainColour)};
    chestImage = nullptr;
    GetChipPrototype(1)->img = centred(20, 20, chipColour);
    const unsigned int others = 0xFF808080;
    for (size_t k = 0; k < 4; ++k) {
        game.frame.frameImg[k] = sqtest::solidImage(48, 17, others);
        game.frame.frameOuter[k] = sqtest::solidImage(17, 17, others);
        game.frame.frameInner[k] = sqtest::solidImage(10, 10, others);
    }
    game.frame.frameImg[0] = sqtest::solidImage(17, 48, leftColour);
    engine::setImageHandle(game.frame.frameImg[0], -7, 24);
    game.frame.frameImg[3] = sqtest::solidImage(48, 17, downColour);
    engine::setImageHandle(game.frame.frameImg[3], 24, 26);
    game.frame.frameOuter[0] = sqtest::solidImage(17, 17, outerColour);
    engine::setImageHandle(game.frame.frameOuter[0], -7, -7);
    game.frame.frameInner[0] = sqtest::solidImage(10, 10, innerColour);
    engine::setImageHandle(game.frame.frameInner[0], 26, 26);
}

Rgb rgbOf(unsigned int argb) {
    return Rgb{static_cast<int>((argb >> 16) & 255), static_cast<int>((argb >> 8) & 255),
               static_cast<int>(argb & 255)};
}

TEST_F(BoardDrawing, CellsChipsChainsAndTheFrameAroundHoles) {
    BoardText board;
    board.chips = {"1.", ".."};
    board.cells = {"12", "10"};
    board.chains = {"00", "10"};
    useBlockPictures(*game);
    load(board);
    harness.runFrames(1, [&] { game->_drawLevel(); });
    const TTile& plain = *cell(0, 0);
    const TTile& gold = *cell(0, 1);
    struct Probe {
        int x, y;
        unsigned int colour;
        const char* what;
    };
    const Probe probes[] = {
        {plain.drawX, plain.drawY, chipColour, "chip over its cell"},
        {plain.drawX + 15, plain.drawY + 15, plainColour, "plain cell"},
        {gold.drawX + 15, gold.drawY, goldColour, "gold cell"},
        {cell(1, 0)->drawX, cell(1, 0)->drawY, chainColour, "chain over the cell"},
        {plain.drawX - 30, plain.drawY, leftColour, "left piece beside the array's edge"},
        {plain.drawX - 35, plain.drawY - 35, outerColour, "outer corner left-up"},
        {cell(1, 1)->drawX + 8, cell(1, 1)->drawY, 0xFF000000, "hole"},
        // Below the gold cell lies the hole (1, 1), whose left-up inner corner holds: only the
        // right half of the down piece shows, the corner piece takes the left.
        {gold.drawX + 12, gold.drawY + 30, downColour, "right half of the down piece"},
        {gold.drawX - 8, gold.drawY + 36, 0xFF000000, "left half left out"},
        {gold.drawX - 20, gold.drawY + 25, innerColour, "inner corner in the hole"},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(harness.pixel(probe.x, probe.y), rgbOf(probe.colour)) << probe.what;
}

TEST_F(BoardDrawing, ThePickedChipWobblesAndTheHoveredCellLightsUp) {
    BoardText board;
    board.chips = {"1121"}; // a board with a move, so it is not shuffled away
    board.cells = {"1112"}; // and gold left, so it is not won
    useBlockPictures(*game);
    load(board);
    mouse.x = static_cast<float>(cell(0, 0)->drawX);
    mouse.y = static_cast<float>(cell(0, 0)->drawY);
    step();
    ASSERT_EQ(game->board.over, cell(0, 0));
    harness.runFrames(1, [&] { game->_drawLevel(); });
    const Rgb lit = harness.pixel(cell(0, 0)->drawX + 15, cell(0, 0)->drawY + 15);
    EXPECT_GT(lit.r, 0x40); // the cell drawn again additively at a quarter
    game->board.PickTile(cell(0, 0));
    step(10);
    harness.runFrames(1, [&] { game->_drawLevel(); });
    // Turned by 15 x sin(pickPer x 90) degrees: a corner of the 20 x 20 chip moves off its square.
    const int x = cell(0, 0)->drawX, y = cell(0, 0)->drawY;
    EXPECT_NE(harness.pixel(x + 9, y - 9).b, 255);
    EXPECT_EQ(harness.pixel(x, y).b, 255);
}

TEST_F(BoardDrawing, MissingPicturesDrawNothingAndCrashNothing) {
    BoardText board;
    board.chips = {"1211", "3.45"}; // a move remains, so the board is not shuffled
    board.cells = {"2211", "1011"};
    board.chests = {"0100", "0000"};
    load(board);
    // No picture files in this game folder.
    loadTileImages();
    game->setup();
    cell(0, 0)->chip->ChangeTo(GetChipPrototype(101));
    cell(0, 1)->TileDestroying = 1;
    game->board.PickTile(cell(1, 0));
    for (int i = 0; i < 25; ++i) {
        step();
        harness.runFrames(1, [&] { game->draw(); });
    }
    EXPECT_EQ(cell(0, 0)->chip->id, 101); // the cross-fade still completes
    EXPECT_EQ(cell(0, 1)->TileDestroying, 0);
    EXPECT_EQ(harness.pixel(512, 384), Rgb(0, 0, 0));
}

} // namespace
