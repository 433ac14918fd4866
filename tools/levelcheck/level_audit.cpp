/*
 * Loads a quest level the way the game does and lists what the loader had to fill in or drop.
 * loadAndAudit captures the loader's log while a profile loads the level, keeps its non-blank
 * lines as notes, then loads the level's data file again and runs auditKeys over it. The row
 * checks take their row and column counts from the loaded level, not from the file. Each note
 * names its key as level::group::key.
 */
#include "level_audit.h"

#include <cstdlib>
#include <memory>

#include "core/globals.h"
#include "datafile/rcm_file.h"
#include "datafile/strings.h"
#include "engine/log.h"
#include "engine/text.h"
#include "screens/profile.h"

namespace {

// The file the quest reads for a level (the profile builds the same path).
std::string questLevelFile(int levelNumber) {
    return gameDir + "data/levels/level-" + std::to_string(levelNumber) + ".txt";
}

bool isNumber(const std::string& text) {
    const std::string trimmed = engine::trim(text);
    if (trimmed.empty()) return false;
    char* end = nullptr;
    std::strtod(trimmed.c_str(), &end);
    // strtod must consume the whole trimmed text, so "12" passes while "12x" and "x" fail.
    return *end == '\0';
}

std::shared_ptr<TRCMEntry> entryOf(const TRCMFile& file, const std::string& group, const std::string& key) {
    // The group is looked up by the path level, group, key, and the entry is then taken from it
    // under the same key; either miss gives null.
    auto found = file.getGroup({"level", group, key});
    return found ? found->getEntry(key) : nullptr;
}

// Notes a missing key, or one with fewer than count values that read as numbers.
void expectNumbers(const TRCMFile& file, const std::string& group, const std::string& key, size_t count,
                   std::vector<std::string>& notes) {
    const std::string name = "level::" + group + "::" + key;
    auto entry = entryOf(file, group, key);
    if (!entry) {
        notes.push_back(name + " is missing: read as 0");
        return;
    }
    // Only the first bad value of a key is noted; e.g. a row checked for 8 values that holds 7
    // notes value 7 and stops.
    for (size_t i = 0; i < count; ++i)
        if (i >= entry->_value.size() || !isNumber(entry->_value[i])) {
            notes.push_back(name + " value " + std::to_string(i) + " is missing or not a number: read as 0");
            return;
        }
}

void expectText(const TRCMFile& file, const std::string& key, std::vector<std::string>& notes) {
    auto entry = entryOf(file, "data", key);
    if (!entry || entry->_value.empty() || engine::trim(entry->_value[0]).empty())
        notes.push_back("level::data::" + key + " is missing or empty");
}

void expectRows(const TRCMFile& file, const std::string& group, const TLevel& level,
                std::vector<std::string>& notes) {
    for (int r = 0; r < level.rows; ++r)
        expectNumbers(file, group, "row" + std::to_string(r), static_cast<size_t>(level.cols), notes);
}

// A chains or chests group is read only when its flag is set; a group without its flag is lost.
void expectFlaggedRows(const TRCMFile& file, const std::string& group, const std::string& flag,
                       const TLevel& level, std::vector<std::string>& notes) {
    // When the lookup for the flag key finds nothing, the group raises no note at all.
    if (!file.getGroup({"level", group, flag})) return;
    if (file.getFloat("level::" + group + "::" + flag) == 0) {
        notes.push_back("level::" + group + " has no " + flag + " = 1: its rows are not read");
        return;
    }
    expectRows(file, group, level, notes);
}

void expectCollectCounts(const TRCMFile& file, std::vector<std::string>& notes) {
    // Both sides are counted as words; a toCollect list longer than the kinds raises no note.
    const size_t kinds = datafile::splitWords(file.getString("level::data::availableChips")).size();
    const size_t counts = datafile::splitWords(file.getString("level::data::toCollect")).size();
    if (counts < kinds)
        notes.push_back("level::data::toCollect has " + std::to_string(counts) + " counts for " +
                        std::to_string(kinds) + " kinds: the others read as 0");
}

void auditKeys(const TRCMFile& file, const TLevel& level, std::vector<std::string>& notes) {
    expectNumbers(file, "data", "size", 2, notes);
    expectText(file, "availableChips", notes);
    expectCollectCounts(file, notes);
    expectText(file, "background", notes);
    expectNumbers(file, "data", "time", 3, notes);
    expectNumbers(file, "data", "tilesAtStart", 1, notes);
    // Expected counts follow the rows and cols of the loaded level, so they match the sizes the
    // loader settled on rather than the raw size values.
    expectRows(file, "tile", level, notes);
    expectRows(file, "chips", level, notes);
    expectFlaggedRows(file, "chains", "isChain", level, notes);
    expectFlaggedRows(file, "chests", "isChest", level, notes);
}

} // namespace

AuditedLevel loadAndAudit(int levelNumber) {
    AuditedLevel audited;
    auto profile = std::make_shared<TProfile>();
    profile->questLevelId = levelNumber;
    std::string loaderLog;
    // Capture is switched off straight after the load, so only the loader's lines end up in
    // loaderLog.
    engine::setLogCapture(&loaderLog);
    profile->QUEST_LoadActLevel();
    engine::setLogCapture(nullptr);
    audited.level = profile->questLevel;
    // A null level returns with no notes, which is how the caller tells that the quest has no file
    // for this level.
    if (!audited.level) return audited;
    for (const auto& line : datafile::splitLines(loaderLog))
        if (!engine::trim(line).empty()) audited.notes.push_back("loader: " + line);
    // The data file is loaded again by its path, apart from the profile's own load, so the raw
    // keys can be checked.
    auditKeys(*loadDataFile(questLevelFile(levelNumber)), *audited.level, audited.notes);
    return audited;
}
