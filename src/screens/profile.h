#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "match3/board_player.h"

class TRCMFile;
class TLevel;

// One player's quest state: name, stage and level, money, the highest level reached, the
// screen to continue on, the unlocked power-ups, the collected artifacts and the level in
// progress. Each profile lives in its own folder under the user folder's "profiles", named
// by the profile's identifier (GetMyId). The level number, cash, resume screen, music turn and
// unlocked power-ups are what the game screen plays with (BoardPlayer).
class TProfile : public BoardPlayer, public std::enable_shared_from_this<TProfile> {
  public:
    std::string name;
    int questStageId = 0;
    // The level the quest is on, possibly in progress; saved as "level.txt" in the profile's folder.
    std::shared_ptr<TLevel> questLevel;
    // Never below questLevelId after loading.
    int highestLevel = 0;
    // Map scroll position; not stored.
    float mx = 0.0f;
    float my = 0.0f;
    int PlayedOnce = 0;
    int ShowedPuzzleTutorial = 0;
    // Ids of the collected artifacts in collection order. They are kept exactly as read and
    // written back, so nothing a player earned is lost before the artifact catalogue exists.
    std::vector<int> artifacts;

    // Raises highestLevel to questLevelId when it is lower; returns highestLevel.
    int CountMaxLevelNumber();
    int CanContinue() const { return actScreen; }
    int HaveArtefact(int id) const;

    // The screen to resume the saved quest on.
    int QUEST_Continue();
    // Resets the quest to its first level; returns SCREEN_STORY, where the opening story is told.
    int QUEST_StartNew();
    // Loads the file of questLevelId into questLevel; null when there is no such level.
    void QUEST_LoadActLevel();
    // Moves on to the next level: SCREEN_MAP, or SCREEN_MAIN_MENU when there is no next level file.
    int QUEST_NextLevel();
    // Makes level number n the quest's level when its file can be played, and returns true; else
    // leaves the quest's level as it was and returns false.
    bool goToLevel(int n);

    void _saveData(TRCMFile& file) const;
    void _saveArtifact(TRCMFile& file) const;
    void _saveLevel() const;
    // Writes profile.dat (and the level in progress) into the profile's folder, creating it.
    void save() const;

    void _loadData(const TRCMFile& file);
    // The level in progress from the folder of that identifier, or null without one. One that
    // cannot be played (no cell) starts the quest's own file of the level again.
    void _loadLevel(const std::string& identifier);
    void _loadArtifact(const TRCMFile& file);
    // Reads the profile of that identifier; whatever is missing or damaged reads as 0 or "". The
    // folder stays the profile's: a name that does not spell its identifier (lost in a damaged
    // file, or another player's) gives way to the name the identifier spells, so the next save
    // repairs the file in place. False when "profile.dat" could not be read.
    bool _load(const std::string& identifier);

    std::string GetMyId() const;

    // The profile's folder (with a trailing "/").
    std::string folder() const;

  private:
    void keepIdentifier(const std::string& identifier);
};

// The identifier of a name: upper case, each character's code in decimal followed by "-"
// ("Bob" gives "66-79-66-"). It names the profile's folder.
std::string GetMyId(const std::string& name);

// True for the identifiers GetMyId gives a name that a data file can hold: decimal character
// codes each followed by "-", short enough to name a folder. Only these become folder names;
// "" is none.
bool isProfileId(const std::string& identifier);

// The name an identifier spells (its character codes), "" when it is not a profile identifier.
std::string profileNameOf(const std::string& identifier);

// True when the folder of that identifier holds a "profile.dat".
bool profileSaved(const std::string& identifier);

// The folder of the profiles ("/profiles/" under the user folder) and of one identifier.
std::string profileFolder(const std::string& identifier);

// A new profile on which _load(identifier) has run.
std::shared_ptr<TProfile> loadProfile(const std::string& identifier);
