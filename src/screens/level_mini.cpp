#include "screens/level_mini.h"

#include "engine/draw.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/tile.h"

namespace {

using Grid = std::vector<std::vector<int>>;

// One value of every cell of the level, row by row.
Grid cellValues(const TLevel& level, int (*valueOf)(const TTile&)) {
    Grid grid(static_cast<size_t>(level.rows), std::vector<int>(static_cast<size_t>(level.cols), 0));
    for (int r = 0; r < level.rows; ++r)
        for (int c = 0; c < level.cols; ++c)
            grid[r][c] = valueOf(*level.tileAt(r, c));
    return grid;
}

// The picture for a value of 1..count in a table, or none for anything else.
template <size_t N> engine::ImagePtr pictureOf(const std::array<engine::ImagePtr, N>& table, int value) {
    return value >= 1 && value <= static_cast<int>(N) ? table[static_cast<size_t>(value - 1)] : nullptr;
}

} // namespace

LevelMiniPtr loadLevelMini(const std::string& path) {
    // Read by the game's own level reader, so the miniature shows the board the level starts with.
    const LevelPtr level = LoadLevel(path);
    auto mini = std::make_shared<TLevelMini>();
    mini->rows = level->rows;
    mini->cols = level->cols;
    mini->tile = cellValues(*level, [](const TTile& cell) { return cell.id; });
    mini->chip = cellValues(*level, [](const TTile& cell) { return cell.chip ? cell.chip->id : 0; });
    mini->skul = cellValues(*level, [](const TTile& cell) { return cell.chest; });
    mini->chain = cellValues(*level, [](const TTile& cell) { return cell.chain; });
    const int cell = engine::imageWidth(tileImages[0]);
    mini->width = static_cast<int>(mini->cols * cell * 0.5);
    mini->height = static_cast<int>(mini->rows * cell * 0.5);
    return mini;
}

void TLevelMini::draw(int x, int y) {
    engine::setPlainDrawing();
    engine::setScale(0.5, 0.5);
    const int cell = static_cast<int>(engine::imageWidth(tileImages[0]) * 0.5);
    dx = x - width / 2;
    dy = y - height / 2;
    // The pictures are centred on their handles: each is drawn at the middle of its cell, so
    // the cells fill the miniature's rectangle exactly.
    const auto centreX = [&](int c) { return static_cast<float>(dx + cell * c + cell / 2); };
    const auto centreY = [&](int r) { return static_cast<float>(dy + cell * r + cell / 2); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (tile[r][c] != 0) engine::drawImage(tileFrameImage, centreX(c), centreY(r));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const float px = centreX(c), py = centreY(r);
            if (tile[r][c] != 0) engine::drawImage(pictureOf(tileImages, tile[r][c]), px, py);
            if (chip[r][c] != 0) {
                // Looked up by id as the board does; an id the chip file does not know draws nothing.
                const auto prototype = GetChipPrototype(chip[r][c]);
                if (prototype) engine::drawImage(prototype->img, px, py);
            }
            if (skul[r][c] != 0) engine::drawImage(chestImage, px, py);
            if (chain[r][c] != 0) engine::drawImage(pictureOf(chainImages, chain[r][c]), px, py);
        }
    engine::setScale(1, 1);
}
