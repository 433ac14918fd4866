/*
 * For each feature a tip tells of, finds the first of levels 1 to lastLevel that shows it and the
 * first level whose levelTips::tipsOfLevel list holds that tip, so agrees() can compare the two.
 * Levels are loaded once, with level n at index n-1, and the scans skip null levels and cells.
 */
#include "tip_levels.h"

#include <algorithm>

#include "match3/chip.h"
#include "match3/level_tips.h"
#include "match3/tile.h"

namespace {

bool anyCell(const TLevel& level, const std::function<bool(const TTile&)>& test) {
    return std::any_of(level.tiles.begin(), level.tiles.end(),
                       [&](const TilePtr& cell) { return cell && test(*cell); });
}

bool hasGold(const TLevel& level) {
    return anyCell(level, [](const TTile& cell) { return cell.id == TTile::KIND_GOLD; });
}

bool hasObstacles(const TLevel& level) {
    const bool collects = std::any_of(level.availableChips.begin(), level.availableChips.end(),
                                      [](const ChipPtr& chip) { return chip && chip->Collect > 0; });
    // A level has obstacles if it lists a chip kind still to collect or has any chained or chest
    // cell.
    return collects || anyCell(level, [](const TTile& cell) { return cell.chain > 0 || cell.chest > 0; });
}

int firstLevelWith(const std::vector<LevelPtr>& levels, const std::function<bool(const TLevel&)>& test) {
    // Returns a level number counted from 1, so index 2 gives level 3; it returns 0 when no level
    // passes.
    for (size_t n = 0; n < levels.size(); ++n)
        if (levels[n] && test(*levels[n])) return static_cast<int>(n) + 1;
    return 0;
}

int levelOfTip(int tip, int lastLevel, const std::array<int, 4>& powerUpOn) {
    // Levels are asked in order, so the lowest level listing the tip wins; the lists also depend
    // on powerUpOn.
    for (int level = 1; level <= lastLevel; ++level) {
        const auto tips = levelTips::tipsOfLevel(level, powerUpOn);
        if (std::find(tips.begin(), tips.end(), tip) != tips.end()) return level;
    }
    return 0;
}

} // namespace

std::vector<TipLevel> checkTipLevels(const std::function<LevelPtr(int)>& levelAt, int lastLevel,
                                     const std::array<int, 4>& powerUpOn) {
    std::vector<LevelPtr> levels;
    for (int n = 1; n <= lastLevel; ++n)
        levels.push_back(levelAt(n));
    std::vector<TipLevel> checks = {
        {"swapping gems", levelTips::swapping, firstLevelWith(levels, [](const TLevel&) { return true; })},
        {"gold cells", levelTips::goldCells, firstLevelWith(levels, hasGold)},
        {"chains, chests or gems to collect", levelTips::obstacles, firstLevelWith(levels, hasObstacles)},
    };
    for (size_t n = 0; n < powerUpOn.size(); ++n)
        checks.push_back({"power-up " + std::to_string(n + 1), levelTips::firstPowerUp + static_cast<int>(n),
                          powerUpOn[n] >= 1 && powerUpOn[n] <= lastLevel ? powerUpOn[n] : 0});
    for (TipLevel& check : checks)
        check.tipLevel = levelOfTip(check.tip, lastLevel, powerUpOn);
    return checks;
}
