#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "gui/records.h"
#include "match3/chip.h"
#include "match3/tile.h"

class TRCMFile;
class TLevel;

using LevelPtr = std::shared_ptr<TLevel>;

// A level being played: a rectangle of cells centred on the board area, the chip kinds that
// may appear with their collect counts, the creator cells where new chips enter, the clock,
// the score and the shine wave. Read from and written to the data file format, so the level
// in progress of a profile is saved and resumed with the same loader.
class TLevel : public std::enable_shared_from_this<TLevel> {
  public:
    // Cell size in design pixels.
    static constexpr int cellSize = 48;
    // A side longer than this does not fit the design screen; bigger sizes are clamped.
    static constexpr int maxSide = 20;
    // A loaded level clock never starts beyond this many hours.
    static constexpr int maxHours = 9999;

    engine::ImagePtr background;
    std::string backgroundUrl;
    int rows = 0, cols = 0;
    int width = 0, height = 0;
    int drawX = 0, drawY = 0;
    // The grid, row by row: cell (r, c) is tiles[r * cols + c]. Every position has a cell.
    std::vector<TilePtr> tiles;
    std::vector<ChipPtr> availableChips;
    std::vector<TilePtr> creators;
    std::vector<ChipPtr> collecting;
    int blaskTime = 0;
    int secondTime = 0;
    int g = 0, m = 0, s = 0;
    int score = 0;
    int tilesAtStart = 0;
    // What a board bomb landing on a cell of the level sets off: connected by the board playing
    // the level (its blast over the whole board), empty while no board plays it.
    std::function<void(TTile& cell)> boardBombLanded;

    // True when at least one cell is part of the field; a board without one cannot be played.
    bool hasCells() const;
    // True when no gold cell is left and every collect count is reached: such a board is won
    // as soon as it comes to rest.
    bool goalsMet() const;
    TTile* tileAt(int r, int c) const { return tiles[static_cast<size_t>(r * cols + c)].get(); }
    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols; }

    void _loadData(const TRCMFile& file);
    void _loadTiles(const TRCMFile& file);
    void _loadChips(const TRCMFile& file);
    void _loadChains(const TRCMFile& file);
    void _loadChests(const TRCMFile& file);
    void _Load(const std::string& path);
    void _saveData(TRCMFile& file) const;
    void _saveTiles(TRCMFile& file) const;
    void _saveChips(TRCMFile& file) const;
    void _saveChests(TRCMFile& file) const;
    void _saveChains(TRCMFile& file) const;
    bool Save(const std::string& path) const;
    void _InitBackground() {}
    void _InitDims();
    void _InitCreators();
    void _InitTilesAtStart();
    void Init();
    std::vector<ChipPtr> GetAllChipsList() const;
    ChipPtr GetRandomChip() const;
    DimPtr ChipIsOneOfAvailables(const TChip& chip) const;
    void AddCollect(const TChip& chip);
    // The cell's chip can fall: it may move and the cell below is open and empty.
    int CheckFall(const TTile& cell) const;
    // An open cell without a chip that the refill is about to fill: a creator cell of a level
    // with chips to make, or a cell under a chip that is free to fall into it.
    int awaitsChip(const TTile& cell) const;
    // At once: destroys the chips of the cell and its four neighbours.
    void BombMeSmall(const TTile& cell);
    // A cleared chip of a kind the level still collects flies to its counter, which counts it on
    // arrival; returns 1 then, 0 for a chip the level does not collect.
    int collectChip(TChip& chip);
    void ResetBlask();
    // Bonus points for the time taken so far: 5000 within the first minute down to 0 from
    // the eighth minute on.
    int CountTimeBonus() const;

    // Reads the whole grid from an already parsed file (used by _Load and by tests).
    void loadFrom(const TRCMFile& file);

  private:
    void readSize(const TRCMFile& file);
    void loadCellValues(const TRCMFile& file, const std::string& rowPath,
                        const std::function<void(TTile&, int)>& set);
    void saveCellValues(TRCMFile& file, const std::string& rowPath,
                        const std::function<int(const TTile&)>& get) const;
};

// A new level read from path.
LevelPtr LoadLevel(const std::string& path);
