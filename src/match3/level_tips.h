#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

// The tips of the quest's levels: each tip opens over the first level that has what it tells
// of, once per player. Tips 4 to 7 come with the power-ups, at the levels where each shows up.
namespace levelTips {

inline constexpr int swapping = 1;
inline constexpr int goldCells = 2;
inline constexpr int hintsAndClock = 3;
inline constexpr int firstPowerUp = 4;
// Chains, chests and gems to collect share one tip.
inline constexpr int obstacles = 9;

// The levels that bring them. Level 1 already has gold cells; level 7 is the first with gems
// to collect, ahead of the first chains (9) and chests (11).
inline constexpr int swappingLevel = 1;
inline constexpr int goldCellsLevel = 1;
inline constexpr int hintsAndClockLevel = 3;
inline constexpr int obstaclesLevel = 7;

// The tips level brings, in the order they open; powerUpOn holds the level of each power-up.
std::vector<int> tipsOfLevel(int level, const std::array<int, 4>& powerUpOn);

// The record of tips shown, as a profile keeps it: the numbers separated by blanks. Reading
// skips whatever is not a tip number, so a damaged record loses only its damaged part.
std::string shownTipsText(const std::set<int>& shown);
std::set<int> shownTipsFromText(const std::string& text);

} // namespace levelTips
