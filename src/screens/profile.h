#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

class TRCMFile;
class TLevel;

// One player's quest state: name, stage and level, money, the highest level reached, the
// screen to continue on, the unlocked power-ups, the collected artifacts and the level in
// progress. Each profile lives in its own folder under the user folder's "profiles", named
// by the profile's identifier (GetMyId).
class TProfile {
  public:
    std::string name;
    int questStageId = 0;
    // Current quest level number, 1-based.
    int questLevelId = 0;
    // The level the quest is on, possibly in progress; saved as "level.txt" in the profile's folder.
    std::shared_ptr<TLevel> questLevel;
    int cash = 0;
    // Never below questLevelId after loading.
    int highestLevel = 0;
    // Screen code to resume on; 0 when there is nothing to continue.
    int actScreen = 0;
    // Map scroll position; not stored.
    float mx = 0.0f;
    float my = 0.0f;
    int musicN = 0;
    int PlayedOnce = 0;
    int ShowedPuzzleTutorial = 0;
    std::array<int, 4> unlockedPowerUp{};
    // Ids of the collected artifacts in collection order. They are kept exactly as read and
    // written back, so nothing a player earned is lost before the artifact catalogue exists.
    std::vector<int> artifacts;

    // Raises highestLevel to questLevelId when it is lower; returns highestLevel.
    int CountMaxLevelNumber();
    int CanContinue() const { return actScreen; }
    int HaveArtefact(int id) const;

    // Hands the saved level to the game and returns the screen to resume on.
    int QUEST_Continue();
    // Resets the quest to its first level and loads the opening story; returns 3 (story).
    int QUEST_StartNew();
    // Loads the file of questLevelId into questLevel; null when there is no such level.
    void QUEST_LoadActLevel();
    // Moves on to the next level: 4 (map), or 1 (main menu) when there is no next level file.
    int QUEST_NextLevel();

    void _saveData(TRCMFile& file) const;
    void _saveArtifact(TRCMFile& file) const;
    void _saveLevel() const;
    // Writes profile.dat (and the level in progress) into the profile's folder, creating it.
    void save() const;

    void _loadData(const TRCMFile& file);
    // The level in progress from the folder of that identifier, or null without one.
    void _loadLevel(const std::string& identifier);
    void _loadArtifact(const TRCMFile& file);
    // Reads the profile of that identifier; whatever is missing or damaged reads as 0 or "".
    void _load(const std::string& identifier);

    std::string GetMyId() const;

    // The profile's folder (with a trailing "/").
    std::string folder() const;
};

// The identifier of a name: upper case, each character's code in decimal followed by "-"
// ("Bob" gives "66-79-66-"). It names the profile's folder.
std::string GetMyId(const std::string& name);

// True for the texts GetMyId can produce (decimal numbers each followed by "-"), the only
// identifiers that may become folder names.
bool isProfileId(const std::string& identifier);

// The folder of the profiles ("/profiles/" under the user folder) and of one identifier.
std::string profileFolder(const std::string& identifier);

// A new profile on which _load(identifier) has run.
std::shared_ptr<TProfile> loadProfile(const std::string& identifier);
