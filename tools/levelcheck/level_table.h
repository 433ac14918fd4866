#pragma once
#include <string>
#include <vector>

#include "level_report.h"

// Writes one row per level, with a header row, as comma-separated values; false when the file
// cannot be written.
bool writeLevelTable(const std::string& path, const std::vector<LevelReport>& reports);
