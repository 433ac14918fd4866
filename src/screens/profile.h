#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/game_files.h"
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
    // The quest's levels run from 1 to this one.
    static constexpr int lastQuestLevel = gameFiles::questLevelCount;

    std::string name;
    int questStageId = 0;
    // The level the quest is on, possibly in progress; saved as "level.txt" in the profile's folder.
    std::shared_ptr<TLevel> questLevel;
    // Never below questLevelId after loading.
    int highestLevel = 0;
    // While an older level is replayed, the quest's own level as the player left it (the level of
    // highestLevel); null otherwise. The save holds the quest's level, not the replay.
    std::shared_ptr<TLevel> keptQuestLevel;
    // Map scroll position; not stored.
    float mx = 0.0f;
    float my = 0.0f;
    int PlayedOnce = 0;
    int ShowedPuzzleTutorial = 0;
    // The ids of the collected shards in collection order; the shards' pictures and flights are
    // the catalogue's (puzzles/artifact.h), which looks them up by these ids.
    std::vector<int> artifacts;
    // Ids saved in the profile that no shard has (outside 1..gameFiles::shardCount): not
    // collected, but written back after the collected ones, so they are not lost for good.
    std::vector<int> unknownArtifacts;

    // Raises highestLevel to questLevelId when it is lower; returns highestLevel.
    int CountMaxLevelNumber();
    int CanContinue() const { return actScreen; }
    int HaveArtefact(int id) const;
    // Appends the shard of that id to the collected ones, unless the profile holds it already.
    void collectArtifact(int id);
    // The ids of the collected shards in collection order.
    const std::vector<int>& artifactIds() const { return artifacts; }

    // The screen to resume the saved quest on: the board, the map or the jigsaw.
    int QUEST_Continue();
    // Resets the quest to its first level; returns SCREEN_STORY, where the opening story is told.
    int QUEST_StartNew();
    // Loads the file of questLevelId into questLevel; null when there is no such level.
    void QUEST_LoadActLevel();
    // After a won level: moveOnFromWonLevel, then the level is given to the game; SCREEN_MAP.
    int QUEST_NextLevel();
    // The quest after a won level, waiting on the map: a won replay returns to the quest's own
    // level; otherwise the next level's file, or when it cannot be loaded (one log line) the won
    // level from its own file again, since the won board cannot be played.
    void moveOnFromWonLevel();

    // True while a level below the highest one reached is played.
    bool replaying() const { return questLevelId < highestLevel; }
    // Makes level n the level played: the quest's own level (highestLevel) with its board as the
    // player left it, or an older level from its file as a replay, the quest's board kept aside.
    // False (nothing changed) when level n has no file.
    bool playLevel(int n);
    // Ends a replay: the quest's own level, with the board kept aside (or from its file), is the
    // level played again.
    void returnToQuestLevel();

    void _saveData(TRCMFile& file) const;
    void _saveArtifact(TRCMFile& file) const;
    void _saveLevel() const;
    // Writes profile.dat (and the level in progress) into the profile's folder, creating it.
    void save() const;

    // Reads the keys. A profile with a quest has its levels held to 1..lastQuestLevel: a quest
    // level outside takes the highest level reached (one log line).
    void _loadData(const TRCMFile& file);
    // The level in progress from the folder of that identifier. One that is missing, cannot be
    // played (no cell) or is won already starts the quest's own file of the level again (one log
    // line), so every saved quest can be played on; a profile without a quest has none.
    void _loadLevel(const std::string& identifier);
    // The collected shards, looked up in the catalogue by id, in the saved order, each at rest in
    // its slot. An id the catalogue does not know is kept aside and one listed twice is dropped
    // (one log line each).
    void _loadArtifact(const TRCMFile& file);
    // Reads the profile of that identifier; whatever is missing or damaged reads as 0 or "". The
    // folder stays the profile's: a name that does not spell its identifier (lost in a damaged
    // file, or another player's) gives way to the name the identifier spells, so the next save
    // repairs the file in place. A "profile.dat" that cannot be read whole (cut, stray control
    // bytes, too large) is read as far as it can be and kept beside as it was, under a name
    // nothing reads. False when no value of a profile could be read from it.
    bool _load(const std::string& identifier);

    std::string GetMyId() const;

    // The profile's folder (with a trailing "/").
    std::string folder() const;

  private:
    void loadArtifactId(int id);
    void keepIdentifier(const std::string& identifier);
    void holdQuestLevel();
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

// Moves the folder of a deleted profile aside, to a name no profile list or rebuild reads (one
// moved aside before under that name is erased), so neither a new player of the same name nor
// a rebuilt list brings the deleted progress back. True when nothing of it is left to read.
bool setProfileFolderAside(const std::string& identifier);

// A new profile on which _load(identifier) has run.
std::shared_ptr<TProfile> loadProfile(const std::string& identifier);
