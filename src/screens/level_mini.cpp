#include "screens/level_mini.h"

#include <algorithm>

#include "datafile/rcm_file.h"
#include "datafile/whole_number.h"
#include "engine/draw.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/tile.h"

namespace {

using Grid = std::vector<std::vector<int>>;

Grid readGrid(const TRCMFile& file, const std::string& group, int rows, int cols) {
    Grid grid(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(cols), 0));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid[r][c] = readWholeNumber(file, "level::" + group + "::row" + std::to_string(r), c);
    return grid;
}

// The picture for a value of 1..count in a table, or none for anything else.
template <size_t N> engine::ImagePtr pictureOf(const std::array<engine::ImagePtr, N>& table, int value) {
    return value >= 1 && value <= static_cast<int>(N) ? table[static_cast<size_t>(value - 1)] : nullptr;
}

} // namespace

LevelMiniPtr loadLevelMini(const std::string& path) {
    auto mini = std::make_shared<TLevelMini>();
    const auto file = loadDataFile(path);
    // Held to the largest board a level can have, as the level loader holds it.
    mini->rows = std::clamp(readWholeNumber(*file, "level::data::size", 0), 0, TLevel::maxSide);
    mini->cols = std::clamp(readWholeNumber(*file, "level::data::size", 1), 0, TLevel::maxSide);
    mini->tile = readGrid(*file, "tile", mini->rows, mini->cols);
    mini->chip = readGrid(*file, "chips", mini->rows, mini->cols);
    const Grid none(static_cast<size_t>(mini->rows), std::vector<int>(static_cast<size_t>(mini->cols), 0));
    mini->skul = readWholeNumber(*file, "level::chests::isChest") != 0
                     ? readGrid(*file, "chests", mini->rows, mini->cols)
                     : none;
    mini->chain = readWholeNumber(*file, "level::chains::isChain") != 0
                      ? readGrid(*file, "chains", mini->rows, mini->cols)
                      : none;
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
