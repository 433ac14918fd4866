#include "screens/profile.h"

#include <algorithm>

#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "datafile/rcm_file.h"
#include "datafile/whole_number.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "match3/level.h"
#include "match3/level_tips.h"
#include "screens/profile_name.h"

namespace {

constexpr const char* dataFileName = "profile.dat";
constexpr const char* levelFileName = "level.txt";
// A damaged profile file is kept beside the new one as "profile.dat.damaged", then ".damaged2"
// and on; a file damaged again and again keeps this many copies at most.
constexpr int maxDamagedCopies = 9;
// The ending of a deleted profile's folder: no identifier holds a ".".
constexpr const char* asideEnding = ".deleted";

// A folder name is at most this many bytes long.
constexpr size_t maxIdentifierLength = 255;

// The level read from path; null when the file does not exist or holds no cell, since a board
// without a single cell would count as won at once.
std::shared_ptr<TLevel> loadLevelFile(const std::string& path) {
    if (engine::fileType(path) != engine::FILE_REGULAR) return nullptr;
    auto level = LoadLevel(path);
    if (level->hasCells()) return level;
    engine::debugLog("No cell in the level file " + path + ": it cannot be played");
    return nullptr;
}

// The character codes of an identifier ("66-79-" gives 66, 79); false when it is not made of
// decimal numbers each followed by "-".
bool characterCodes(const std::string& identifier, std::u32string& codes) {
    unsigned long code = 0;
    bool digitsPending = false;
    for (char c : identifier) {
        if (c >= '0' && c <= '9') {
            code = code * 10 + static_cast<unsigned long>(c - '0');
            if (code > 0x10FFFF) return false;
            digitsPending = true;
        } else if (c == '-' && digitsPending) {
            codes.push_back(static_cast<char32_t>(code));
            code = 0;
            digitsPending = false;
        } else {
            return false;
        }
    }
    return !digitsPending;
}

std::string questLevelPath(int levelId) {
    return gameFile(gameFiles::questLevelFile(levelId));
}

void keepDamagedCopy(const std::string& path) {
    for (int n = 1; n <= maxDamagedCopies; ++n) {
        const std::string copy = path + ".damaged" + (n > 1 ? std::to_string(n) : "");
        if (!engine::copyFile(path, copy)) continue;
        engine::debugLog("The profile file " + path + " cannot be read whole: kept as " + copy +
                         ", what could be read plays on");
        return;
    }
    engine::debugLog("The profile file " + path + " cannot be read whole: what could be read plays on (" +
                     std::to_string(maxDamagedCopies) + " damaged copies are kept already)");
}

// The profile file as far as it can be read. One that cannot be read whole is first copied
// beside it, so the save that follows never takes away what a repair by hand might still use.
std::shared_ptr<TRCMFile> readProfileFile(const std::string& path) {
    if (engine::fileType(path) != engine::FILE_REGULAR) return loadDataFile(path);
    bool whole = true;
    auto file = salvageDataFile(path, whole);
    if (!whole) keepDamagedCopy(path);
    return file;
}

// Why a saved level in progress cannot be resumed: "" when it can.
std::string levelFault(const LevelPtr& level) {
    if (!level) return "missing";
    if (!level->hasCells()) return "damaged";
    return level->goalsMet() ? "won already" : "";
}

} // namespace

std::string GetMyId(const std::string& name) {
    std::string id;
    for (char32_t code : engine::utf8ToCodePoints(engine::upper(name)))
        id += std::to_string(static_cast<unsigned long>(code)) + "-";
    return id;
}

std::string profileNameOf(const std::string& identifier) {
    std::u32string codes;
    if (identifier.empty() || identifier.size() > maxIdentifierLength || !characterCodes(identifier, codes))
        return "";
    for (char32_t code : codes)
        if (!profileNameHolds(code)) return "";
    const std::string name = engine::codePointsToUtf8(codes);
    // Only what GetMyId writes: no leading zeros, no lower-case letters (names are upper-cased).
    return GetMyId(name) == identifier ? name : "";
}

bool isProfileId(const std::string& identifier) {
    return !profileNameOf(identifier).empty();
}

bool profileSaved(const std::string& identifier) {
    return isProfileId(identifier) &&
           engine::fileType(profileFolder(identifier) + dataFileName) == engine::FILE_REGULAR;
}

std::string profileFolder(const std::string& identifier) {
    return userDir + "/profiles/" + identifier + "/";
}

bool setProfileFolderAside(const std::string& identifier) {
    const std::string folder = userDir + "/profiles/" + identifier;
    if (!isProfileId(identifier) || engine::fileType(folder) == engine::FILE_MISSING) return true;
    const std::string aside = folder + asideEnding;
    if (engine::deleteTree(aside) && engine::moveEntry(folder, aside)) return true;
    engine::debugLog("The folder of the deleted profile " + identifier + " could not be moved aside: erased");
    return engine::deleteTree(folder);
}

std::shared_ptr<TProfile> loadProfile(const std::string& identifier) {
    auto profile = std::make_shared<TProfile>();
    profile->_load(identifier);
    return profile;
}

std::string TProfile::GetMyId() const {
    return ::GetMyId(name);
}

std::string TProfile::folder() const {
    return profileFolder(GetMyId());
}

int TProfile::CountMaxLevelNumber() {
    highestLevel = std::max(highestLevel, questLevelId);
    return highestLevel;
}

int TProfile::HaveArtefact(int id) const {
    return std::find(artifacts.begin(), artifacts.end(), id) != artifacts.end() ? 1 : 0;
}

void TProfile::collectArtifact(int id) {
    if (HaveArtefact(id) == 0) artifacts.push_back(id);
}

int TProfile::QUEST_Continue() {
    // The quest resumes on the board, on the map or, after the last level, on the jigsaw; any
    // other code read from a damaged profile resumes on the board rather than on a screen the
    // main loop does not know.
    if (actScreen != SCREEN_GAME && actScreen != SCREEN_MAP && actScreen != SCREEN_PUZZLE) {
        engine::debugLog("The profile resumes on screen " + std::to_string(actScreen) + ": the game instead");
        return SCREEN_GAME;
    }
    return actScreen;
}

int TProfile::QUEST_StartNew() {
    keptQuestLevel = nullptr;
    questStageId = 1;
    questLevelId = 1;
    highestLevel = 1;
    actScreen = SCREEN_NONE;
    cash = 0;
    musicN = 0;
    QUEST_LoadActLevel();
    unlockedPowerUp.fill(0);
    artifacts.clear();
    unknownArtifacts.clear();
    return SCREEN_STORY;
}

void TProfile::QUEST_LoadActLevel() {
    questLevel = loadLevelFile(questLevelPath(questLevelId));
}

int TProfile::QUEST_NextLevel() {
    moveOnFromWonLevel();
    return SCREEN_MAP;
}

void TProfile::moveOnFromWonLevel() {
    actScreen = SCREEN_MAP;
    if (replaying()) {
        returnToQuestLevel();
        return;
    }
    if (auto next = loadLevelFile(questLevelPath(questLevelId + 1))) {
        ++questLevelId;
        questLevel = next;
        CountMaxLevelNumber();
        return;
    }
    engine::debugLog("The quest has no level " + std::to_string(questLevelId + 1) + " to play: level " +
                     std::to_string(questLevelId) + " waits on the map again");
    QUEST_LoadActLevel();
}

bool TProfile::playLevel(int n) {
    if (n == highestLevel) {
        returnToQuestLevel();
        if (!questLevel) QUEST_LoadActLevel();
        return questLevel != nullptr;
    }
    auto replay = loadLevelFile(questLevelPath(n));
    if (!replay) return false;
    if (!replaying()) keptQuestLevel = questLevel ? questLevel : loadLevelFile(questLevelPath(questLevelId));
    questLevelId = n;
    questLevel = replay;
    return true;
}

void TProfile::returnToQuestLevel() {
    if (!replaying()) return;
    questLevelId = highestLevel;
    questLevel = keptQuestLevel;
    keptQuestLevel = nullptr;
    if (!questLevel) QUEST_LoadActLevel();
}

void TProfile::_saveData(TRCMFile& file) const {
    file.setString("profile::data::name", name);
    // A replay is not kept: the save goes on with the quest's own level.
    file.setFloat("profile::data::level", keptQuestLevel ? highestLevel : questLevelId);
    file.setFloat("profile::data::stage", questStageId);
    file.setFloat("profile::data::cash", cash);
    file.setFloat("profile::data::actScreen", actScreen);
    file.setFloat("profile::data::highestLevel", highestLevel);
    file.setFloat("profile::data::musicN", musicN);
    for (size_t n = 0; n < unlockedPowerUp.size(); ++n)
        file.setFloat("profile::data::powerUp" + std::to_string(n), unlockedPowerUp[n]);
    file.setFloat("profile::data::PlayedOnce", PlayedOnce);
    file.setFloat("profile::data::ShowedPuzzleTutorial", ShowedPuzzleTutorial);
    file.setString("profile::data::tipsShown", levelTips::shownTipsText(tipsShown));
}

void TProfile::_saveArtifact(TRCMFile& file) const {
    std::vector<int> ids = artifacts;
    ids.insert(ids.end(), unknownArtifacts.begin(), unknownArtifacts.end());
    file.setFloat("profile::artifacts::i", static_cast<double>(ids.size()));
    for (size_t n = 0; n < ids.size(); ++n)
        file.setFloat("profile::artifacts::art" + std::to_string(n + 1), ids[n]);
}

void TProfile::_saveLevel() const {
    const auto& level = keptQuestLevel ? keptQuestLevel : questLevel;
    if (level) level->Save(folder() + levelFileName);
}

void TProfile::save() const {
    // Without an identifier the files would land beside the profile folders, not in one.
    if (!isProfileId(GetMyId())) {
        engine::debugLog("Not saved: the profile name \"" + name + "\" gives no profile identifier");
        return;
    }
    auto file = createDataFile();
    const std::string dir = folder();
    if (engine::fileType(dir) != engine::FILE_DIRECTORY && !engine::createDir(dir))
        engine::debugLog("Cannot create the profile folder : " + dir);
    _saveData(*file);
    _saveArtifact(*file);
    _saveLevel();
    file->save(dir + dataFileName);
}

void TProfile::_loadData(const TRCMFile& file) {
    name = file.getString("profile::data::name");
    questLevelId = readWholeNumber(file, "profile::data::level");
    questStageId = readWholeNumber(file, "profile::data::stage");
    cash = readWholeNumber(file, "profile::data::cash");
    actScreen = readWholeNumber(file, "profile::data::actScreen");
    highestLevel = readWholeNumber(file, "profile::data::highestLevel");
    musicN = readWholeNumber(file, "profile::data::musicN");
    for (size_t n = 0; n < unlockedPowerUp.size(); ++n)
        unlockedPowerUp[n] = readWholeNumber(file, "profile::data::powerUp" + std::to_string(n));
    PlayedOnce = readWholeNumber(file, "profile::data::PlayedOnce");
    ShowedPuzzleTutorial = readWholeNumber(file, "profile::data::ShowedPuzzleTutorial");
    // A profile written before tips were remembered has no record: it has seen none.
    tipsShown = levelTips::shownTipsFromText(file.getString("profile::data::tipsShown"));
    holdQuestLevel();
    CountMaxLevelNumber();
}

void TProfile::holdQuestLevel() {
    // A profile that never started its quest has no level yet.
    if (questLevelId == 0 && actScreen == SCREEN_NONE) return;
    highestLevel = std::min(highestLevel, lastQuestLevel);
    if (questLevelId >= 1 && questLevelId <= lastQuestLevel) return;
    // The highest level reached tells best where the quest stood.
    const int held = highestLevel >= 1 ? highestLevel : std::clamp(questLevelId, 1, lastQuestLevel);
    engine::debugLog("The profile's quest level " + std::to_string(questLevelId) + " lies outside 1.." +
                     std::to_string(lastQuestLevel) + ": level " + std::to_string(held) + " is played");
    questLevelId = held;
}

void TProfile::_loadLevel(const std::string& identifier) {
    const std::string path = profileFolder(identifier) + levelFileName;
    questLevel = engine::fileType(path) == engine::FILE_REGULAR ? LoadLevel(path) : nullptr;
    const std::string fault = levelFault(questLevel);
    if (fault.empty()) return;
    questLevel = nullptr;
    if (questLevelId == 0) return;
    engine::debugLog("The level in progress of " + identifier + " is " + fault + ": level " +
                     std::to_string(questLevelId) + " starts again");
    QUEST_LoadActLevel();
}

void TProfile::_loadArtifact(const TRCMFile& file) {
    artifacts.clear();
    unknownArtifacts.clear();
    const auto group = file.getGroup({"profile", "artifacts", "i"});
    // A damaged count cannot make the walk run past the entries the group holds.
    const int count =
        std::min(readWholeNumber(file, "profile::artifacts::i"), group ? group->_listaWpisow.count() : 0);
    for (int k = 1; k <= count; ++k) {
        const std::string key = "profile::artifacts::art" + std::to_string(k);
        if (!file.getString(key).empty()) loadArtifactId(readWholeNumber(file, key));
    }
}

void TProfile::loadArtifactId(int id) {
    const bool listed = HaveArtefact(id) != 0 || std::find(unknownArtifacts.begin(), unknownArtifacts.end(),
                                                           id) != unknownArtifacts.end();
    if (listed) {
        engine::debugLog("The profile lists the artifact " + std::to_string(id) + " twice: once is kept");
        return;
    }
    if (id < 1 || id > gameFiles::shardCount) {
        engine::debugLog("The profile holds the artifact " + std::to_string(id) +
                         ", which the catalogue does not know: skipped");
        unknownArtifacts.push_back(id);
        return;
    }
    artifacts.push_back(id);
}

bool TProfile::_load(const std::string& identifier) {
    // Only an identifier a name can have may name a folder to read from.
    if (!isProfileId(identifier)) {
        engine::debugLog("Not a profile identifier : " + identifier);
        return false;
    }
    const auto file = readProfileFile(profileFolder(identifier) + dataFileName);
    _loadData(*file);
    _loadArtifact(*file);
    keepIdentifier(identifier);
    _loadLevel(identifier);
    const auto data = file->getGroup({"profile", "data", ""});
    return data && data->_listaWpisow.count() > 0;
}

void TProfile::keepIdentifier(const std::string& identifier) {
    if (GetMyId() == identifier) return;
    const std::string recovered = profileNameOf(identifier);
    engine::debugLog("The profile in " + identifier + " is named \"" + name + "\": named " + recovered +
                     " after its folder");
    name = recovered;
}
