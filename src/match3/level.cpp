/*
 * Reads a level from the data file format into a grid of cells, writes it back under the same
 * keys, and answers the board's questions about the level in play. Values out of range are held
 * within range and logged, not rejected, so a damaged file still gives a playable level. The
 * collect counts in availableChips are shared: collectChip and AddCollect lower them, the top
 * panel draws them, and goalsMet and Save read them.
 */
#include "match3/level.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "datafile/rcm_file.h"
#include "datafile/strings.h"
#include "datafile/whole_number.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "match3/board_effects.h"

namespace {

// Clamps value into [low, high] and logs only when it had to move it; for example, a clock minute
// of 75 is held to 59.
int heldWithin(int value, int low, int high, const char* what) {
    const int held = std::clamp(value, low, high);
    if (held != value)
        engine::debugLog(std::string("Level ") + what + " " + std::to_string(value) + " held to " +
                         std::to_string(held));
    return held;
}

int clampSide(int value, const char* what) {
    return heldWithin(value, 0, TLevel::maxSide, what);
}

// Any kind outside KIND_NONE..KIND_GOLD becomes a plain cell, so an unknown number still leaves a
// playable cell at that place.
int knownCellKind(int id, int r, int c) {
    if (id >= TTile::KIND_NONE && id <= TTile::KIND_GOLD) return id;
    engine::debugLog("Level cell (" + std::to_string(r) + ", " + std::to_string(c) + ") has unknown kind " +
                     std::to_string(id) + ": plain cell");
    return TTile::KIND_PLAIN;
}

// Chain strength runs from 0 to 2; for example, 5 is held to 2 and -1 to 0.
int knownChain(int strength, int r, int c) {
    const int held = std::clamp(strength, 0, 2);
    if (held != strength)
        engine::debugLog("Level chain (" + std::to_string(r) + ", " + std::to_string(c) + ") of strength " +
                         std::to_string(strength) + " held to " + std::to_string(held));
    return held;
}

// Items of a blank-separated text value, each read as a number truncated toward zero.
std::vector<int> numbersOf(const std::string& text) {
    std::vector<int> out;
    for (const auto& word : datafile::splitWords(text))
        out.push_back(wholeNumber(std::strtod(word.c_str(), nullptr)));
    return out;
}

// A level offers a few of the chip kinds; a damaged list of thousands would keep a chip and a
// collect counter of each for the whole level.
std::vector<int> heldChipKinds(std::vector<int> ids) {
    // Keeps the first maxChipKinds (25) ids and drops the rest from the end of the list.
    if (ids.size() <= static_cast<size_t>(maxChipKinds)) return ids;
    engine::debugLog("Level lists " + std::to_string(ids.size()) + " chip kinds: only " +
                     std::to_string(maxChipKinds) + " are read");
    ids.resize(maxChipKinds);
    return ids;
}

// For example, group "chips" and row 3 give "level::chips::row3"; that value holds one number per
// column.
std::string rowPath(const std::string& group, int r) {
    return "level::" + group + "::row" + std::to_string(r);
}

} // namespace

void TLevel::_loadData(const TRCMFile& file) {
    // toCollect pairs with the ids list by position: the count at index i belongs to the id at
    // index i.
    const auto ids = heldChipKinds(numbersOf(file.getString("level::data::availableChips")));
    const auto counts = numbersOf(file.getString("level::data::toCollect"));
    availableChips.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        auto copy = CopyChipById(ids[i]);
        // A skipped id still uses up its index, so the later counts stay paired with their own ids
        // rather than shifting onto the next kind.
        if (!copy) {
            engine::debugLog("Level chip kind " + std::to_string(ids[i]) + " has no prototype: skipped");
            continue;
        }
        // A kind past the end of toCollect keeps the Collect its copy came with.
        if (i < counts.size()) {
            // A negative count could never be reached: the level would never be won.
            if (counts[i] < 0)
                engine::debugLog("Level count to collect " + std::to_string(counts[i]) + " read as 0");
            copy->Collect = std::max(0, counts[i]);
        }
        // A kind with nothing to collect starts with collectA 0, so its counter is drawn dimmed
        // from the first frame.
        if (copy->Collect == 0) copy->collectA = 0;
        availableChips.push_back(copy);
    }
    readSize(file);
    backgroundUrl = file.getString("level::data::background");
    // The clock of a level in progress counts on from here, so it must hold a real time.
    g = heldWithin(readWholeNumber(file, "level::data::time", 0), 0, maxHours, "clock hours");
    m = heldWithin(readWholeNumber(file, "level::data::time", 1), 0, 59, "clock minutes");
    s = heldWithin(readWholeNumber(file, "level::data::time", 2), 0, 59, "clock seconds");
    // A value of 0 here means the count is made at Init by _InitTilesAtStart.
    tilesAtStart = readWholeNumber(file, "level::data::tilesAtStart");
}

void TLevel::readSize(const TRCMFile& file) {
    rows = clampSide(readWholeNumber(file, "level::data::size", 0), "rows");
    cols = clampSide(readWholeNumber(file, "level::data::size", 1), "columns");
}

void TLevel::_loadTiles(const TRCMFile& file) {
    tiles.clear();
    // Cells are pushed in row-major order, which is the layout tileAt's r * cols + c relies on.
    tiles.reserve(static_cast<size_t>(rows * cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto cell = CreateTile(knownCellKind(readWholeNumber(file, rowPath("tile", r), c), r, c));
            cell->r = r;
            cell->c = c;
            cell->level = this;
            tiles.push_back(cell);
        }
}

// set receives each cell together with the number at its column in that cell's row of group.
void TLevel::loadCellValues(const TRCMFile& file, const std::string& group,
                            const std::function<void(TTile&, int)>& set) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            set(*tileAt(r, c), readWholeNumber(file, rowPath(group, r), c));
}

void TLevel::_loadChips(const TRCMFile& file) {
    loadCellValues(file, "chips", [](TTile& cell, int id) {
        // An id of 0 means the cell starts without a chip.
        if (id == 0) return;
        // A chip written on a hole would drop out of it into the field below.
        if (cell.id == TTile::KIND_NONE) {
            engine::debugLog("Level chip on the hole (" + std::to_string(cell.r) + ", " +
                             std::to_string(cell.c) + ") dropped");
            return;
        }
        cell.PutChip(CopyChipById(id));
    });
}

void TLevel::_loadChains(const TRCMFile& file) {
    // When isChain is 0, the chains rows are not read and every cell keeps the chain it was
    // created with; chests below work the same way.
    if (file.getFloat("level::chains::isChain") == 0) return;
    loadCellValues(file, "chains",
                   [](TTile& cell, int strength) { cell.chain = knownChain(strength, cell.r, cell.c); });
}

void TLevel::_loadChests(const TRCMFile& file) {
    if (file.getFloat("level::chests::isChest") == 0) return;
    loadCellValues(file, "chests", [](TTile& cell, int flag) { cell.chest = flag; });
}

// The order matters. _loadData sets rows and cols, which _loadTiles loops over. The chip, chain
// and chest loaders write into the cells _loadTiles made. Init comes last because it needs the
// cell kinds.
void TLevel::loadFrom(const TRCMFile& file) {
    _loadData(file);
    _loadTiles(file);
    _loadChips(file);
    _loadChains(file);
    _loadChests(file);
    Init();
}

void TLevel::_Load(const std::string& path) {
    loadFrom(*loadDataFile(path));
}

LevelPtr LoadLevel(const std::string& path) {
    auto level = std::make_shared<TLevel>();
    level->_Load(path);
    return level;
}

namespace {

// Every entry's value followed by a blank, with the blanks around the whole trimmed.
std::string joinedValues(const std::vector<ChipPtr>& chips, int (*value)(const TChip&)) {
    std::string text;
    for (const auto& chip : chips)
        text += std::to_string(value(*chip)) + " ";
    // For example, ids 3, 5 and 7 give "3 5 7", and an empty list gives "".
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

// Writes the same keys _loadData reads, so a saved level loads back; the clock is saved as g, m
// and s hold it now.
void TLevel::_saveData(TRCMFile& file) const {
    file.setFloat("level::data::size", rows, 0);
    file.setFloat("level::data::size", cols, 1);
    file.setString("level::data::background", backgroundUrl);
    file.setFloat("level::data::time", g, 0);
    file.setFloat("level::data::time", m, 1);
    file.setFloat("level::data::time", s, 2);
    file.setFloat("level::data::tilesAtStart", tilesAtStart);
    file.setString("level::data::availableChips",
                   joinedValues(availableChips, [](const TChip& c) { return c.id; }));
    // Collect is saved as it stands now, so a resumed level goes on from the counts already
    // reached.
    file.setString("level::data::toCollect",
                   joinedValues(availableChips, [](const TChip& c) { return c.Collect; }));
}

void TLevel::saveCellValues(TRCMFile& file, const std::string& group,
                            const std::function<int(const TTile&)>& get) const {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            file.setFloat(rowPath(group, r), get(*tileAt(r, c)), c);
}

void TLevel::_saveTiles(TRCMFile& file) const {
    saveCellValues(file, "tile", [](const TTile& cell) { return cell.id; });
}

void TLevel::_saveChips(TRCMFile& file) const {
    saveCellValues(file, "chips", [](const TTile& cell) { return cell.chip ? cell.chip->id : 0; });
}

void TLevel::_saveChests(TRCMFile& file) const {
    // isChest is always written as 1 so that the chests rows written next are read back on load;
    // isChain below works the same way.
    file.setFloat("level::chests::isChest", 1);
    saveCellValues(file, "chests", [](const TTile& cell) { return cell.chest; });
}

void TLevel::_saveChains(TRCMFile& file) const {
    file.setFloat("level::chains::isChain", 1);
    saveCellValues(file, "chains", [](const TTile& cell) { return cell.chain; });
}

bool TLevel::Save(const std::string& path) const {
    auto file = createDataFile();
    _saveData(*file);
    _saveTiles(*file);
    _saveChips(*file);
    _saveChains(*file);
    _saveChests(*file);
    // The result is whatever the data file's save reports.
    return file->save(path);
}

bool TLevel::hasCells() const {
    return std::any_of(tiles.begin(), tiles.end(),
                       [](const TilePtr& cell) { return cell->id != TTile::KIND_NONE; });
}

bool TLevel::goalsMet() const {
    // A cell kind above KIND_PLAIN counts as gold still to clear; any such cell, or any positive
    // Collect, means the level is not won yet.
    const bool goldLeft = std::any_of(tiles.begin(), tiles.end(),
                                      [](const TilePtr& cell) { return cell->id > TTile::KIND_PLAIN; });
    const bool collectLeft = std::any_of(availableChips.begin(), availableChips.end(),
                                         [](const ChipPtr& entry) { return entry->Collect > 0; });
    return !goldLeft && !collectLeft;
}

void TLevel::_InitDims() {
    // For example, 8 columns and 9 rows give 384 by 432 pixels, centred on (536, 390): drawX is
    // 344 and drawY is 174.
    width = cols * cellSize;
    height = rows * cellSize;
    drawX = 536 - width / 2;
    drawY = 390 - height / 2;
    for (auto& cell : tiles) {
        cell->drawX = drawX + cell->c * cellSize;
        cell->drawY = drawY + cell->r * cellSize;
    }
}

void TLevel::_InitCreators() {
    creators.clear();
    // The creators are every open cell of the top row and every open cell lying under a hole. r
    // stops at rows - 2 so that r + 1 stays inside the grid.
    for (int r = 0; r <= rows - 2; ++r)
        for (int c = 0; c < cols; ++c) {
            if (r == 0 && tileAt(0, c)->id != TTile::KIND_NONE) {
                tileAt(0, c)->isCreator = 1;
                creators.push_back(tiles[static_cast<size_t>(c)]);
            }
            if (tileAt(r, c)->id == TTile::KIND_NONE && tileAt(r + 1, c)->id != TTile::KIND_NONE) {
                tileAt(r + 1, c)->isCreator = 1;
                creators.push_back(tiles[static_cast<size_t>((r + 1) * cols + c)]);
            }
        }
}

void TLevel::_InitTilesAtStart() {
    // A count read from the file is kept. Otherwise the gold cells are counted now, and a level
    // without any gold stays at 0.
    if (tilesAtStart != 0) return;
    tilesAtStart = static_cast<int>(std::count_if(
        tiles.begin(), tiles.end(), [](const TilePtr& cell) { return cell->id > TTile::KIND_PLAIN; }));
}

void TLevel::Init() {
    _InitDims();
    _InitBackground();
    _InitCreators();
    _InitTilesAtStart();
}

std::vector<ChipPtr> TLevel::GetAllChipsList() const {
    std::vector<ChipPtr> out;
    for (const auto& cell : tiles)
        if (cell->chip) out.push_back(cell->chip);
    return out;
}

ChipPtr TLevel::GetRandomChip() const {
    // A level without any known chip kind has nothing to refill with.
    if (availableChips.empty()) return nullptr;
    // n is 1-based, so n - 1 indexes the list; the copy comes with the kind's current Collect.
    const int n = engine::randInt(1, static_cast<int>(availableChips.size()));
    return availableChips[static_cast<size_t>(n - 1)]->Copy();
}

DimPtr TLevel::ChipIsOneOfAvailables(const TChip& chip) const {
    const int n = static_cast<int>(availableChips.size());
    for (int position = 0; position < n; ++position) {
        const auto& entry = availableChips[static_cast<size_t>(position)];
        if (entry->Collect != 0 && entry->id == chip.id)
            return newDim(static_cast<float>((531 - (n * 50) / 2) + position * 50), 40);
    }
    return nullptr;
}

void TLevel::AddCollect(const TChip& chip) {
    for (auto& entry : availableChips)
        if (entry->id == chip.id) {
            // Counts stop at 0, so a chip arriving after its goal is met never takes the count
            // below 0.
            entry->Collect = std::max(0, entry->Collect - 1);
            return;
        }
}

int TLevel::CheckFall(const TTile& cell) const {
    // A chip in the bottom row has nothing below it to fall into.
    if (!cell.chip || cell.r >= rows - 1) return 0;
    return cell.chip->CanMove() && tileAt(cell.r + 1, cell.c)->isFree();
}

int TLevel::awaitsChip(const TTile& cell) const {
    if (!cell.isFree()) return 0;
    // The refill walks the list of creators, so that list decides.
    const bool fedByCreator = std::any_of(creators.begin(), creators.end(),
                                          [&cell](const TilePtr& creator) { return creator.get() == &cell; });
    // A creator awaits a chip only when the level has kinds to make it from.
    if (fedByCreator) return availableChips.empty() ? 0 : 1;
    // A top-row cell that is not a creator has nothing above it to feed it.
    if (cell.r == 0) return 0;
    const TTile* above = tileAt(cell.r - 1, cell.c);
    return above->chip && above->chip->CanMove() ? 1 : 0;
}

void TLevel::BombMeSmall(const TTile& cell) {
    // The cell itself and its four orthogonal neighbours; neighbours off the grid are skipped and
    // holes hold no chip.
    static constexpr int cross[5][2] = {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}};
    for (const auto& [dr, dc] : cross) {
        if (!inside(cell.r + dr, cell.c + dc)) continue;
        TTile* target = tileAt(cell.r + dr, cell.c + dc);
        if (target->id != TTile::KIND_NONE && target->chip)
            target->chip->Destroy(0, TChip::DESTROY_SMALL_BOMB);
    }
}

int TLevel::collectChip(TChip& chip) {
    auto target = ChipIsOneOfAvailables(chip);
    if (!target) return 0;
    // mx and my lie 200 pixels beside the target, on the side of the screen the chip is on (right
    // when drawX is 512 or more), and 150 below it; they go to the flight with a random speed
    // between 0.01 and 0.02.
    const float mx = chip.drawX >= 512 ? target->x + 200 : target->x - 200;
    const float my = target->y + 150;
    const float speed = static_cast<float>(engine::randFloat(0.01, 0.02));
    // The flight may outlive the level (the player leaves mid-flight): count only if it is still there.
    std::weak_ptr<TLevel> level = weak_from_this();
    const int kind = chip.id;
    auto arrive = [level, kind] {
        if (auto alive = level.lock()) {
            // AddCollect matches on id alone, so a blank chip carrying the kind's id counts the
            // arrival; the lambda holds only the id, not the cleared chip.
            TChip counted;
            counted.id = kind;
            alive->AddCollect(counted);
        }
    };
    if (boardEffects().collectFlight)
        boardEffects().collectFlight(chip, chip.drawX, chip.drawY, target->x, target->y, mx, my, speed,
                                     arrive);
    else
        arrive();
    return 1;
}

void TLevel::ResetBlask() {
    // The next shine wave is due 4 seconds from now, and every cell's own blaskTime is cleared.
    blaskTime = engine::millisecs() + 4000;
    for (auto& cell : tiles)
        cell->blaskTime = 0;
}
