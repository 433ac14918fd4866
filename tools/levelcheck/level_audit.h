#pragma once
#include <string>
#include <vector>

#include "match3/level.h"

// A quest level as the game's loader reads it, with what the loader had to make up: keys that
// are missing or are not numbers (the loader reads them as 0 or ""), rows with too few values,
// collect counts missing for some kinds, and the values it held within bounds or dropped, in the
// words of its own log.
struct AuditedLevel {
    // Null when the quest has no file for that level.
    LevelPtr level;
    std::vector<std::string> notes;
};

// Loads quest level n through a profile, as the game does; the loader's log lines are kept as
// notes, not printed by the checker.
AuditedLevel loadAndAudit(int levelNumber);
