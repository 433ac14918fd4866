#pragma once
#include <memory>
#include <string>
#include <vector>

// A level's board at half size, as the level browser shows it: cells, chips, chests and
// chains of the level as the game's level reader reads it, drawn with the board's own pictures.
class TLevelMini {
  public:
    // Indexed [row][column]: cell kind, chip id, chest marker, chain strength; 0 for none.
    std::vector<std::vector<int>> tile, chip, skul, chain;
    int rows = 0, cols = 0;
    // The miniature's size in pixels, and its top-left corner at the last draw.
    int width = 0, height = 0;
    int dx = 0, dy = 0;

    // Draws the miniature centred on (x, y).
    void draw(int x, int y);
};

using LevelMiniPtr = std::shared_ptr<TLevelMini>;

// The miniature of a level file; a missing file gives an empty one, a damaged one what the
// level reader makes of it.
LevelMiniPtr loadLevelMini(const std::string& path);
