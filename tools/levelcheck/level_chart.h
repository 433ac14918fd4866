#pragma once
#include <string>
#include <vector>

#include "level_report.h"

// Draws the curve of the quest as a PNG: the greedy player's median swaps to win each level as
// a bar in its region's colour, a whisker up to the most it needed, the regions shaded behind
// and named, the story levels and the artifact levels marked, and a cross over any level the
// greedy player did not always win. False when the file cannot be written.
bool drawLevelChart(const std::string& path, const std::vector<LevelReport>& reports, int seeds);
