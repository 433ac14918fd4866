#pragma once
// Saved players for the fuzz targets of the profile files: a profile file as the game writes it,
// the list that names profiles, the quest levels they play, and a manager that reads them all
// as start-up does, writes them back as the save-all step does and reads them once more.
#include <string>

#include "board_play.h"
#include "core/globals.h"
#include "game_state.h"
#include "match3/chip.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"

// Identifiers of the players "ANN" and "BOB".
inline const std::string annId = "65-78-78-";
inline const std::string bobId = "66-79-66-";

// A profile on level `level` of the quest, resuming on screen `actScreen`.
inline std::string profileText(const std::string& name, int level, int actScreen) {
    const std::string n = std::to_string(level);
    return "profile {\n\tdata {\n\t\tname = \"" + name + "\"\n\t\tlevel = " + n + "\n\t\tstage = 1\n" +
           "\t\tcash = 1500\n\t\tactScreen = " + std::to_string(actScreen) + "\n\t\thighestLevel = " + n +
           "\n\t\tmusicN = 1\n\t\tpowerUp0 = 1\n\t\tPlayedOnce = 0\n\t\ttipsShown = \"1 3\"\n\t}\n" +
           "\tartifacts {\n\t\ti = 1\n\t\tart1 = 2\n\t}\n}\n";
}

inline std::string profileListText(const std::string& identifier) {
    return "profiles {\n\tprofile1 = \"" + identifier + "\"\n\tactProfile = 1\n\ti = 1\n}\n";
}

inline std::string profileFile(const std::string& identifier, const std::string& name) {
    return userDir + "/Profiles/" + identifier + "/" + name;
}

inline std::string profileListFile() {
    return userDir + "/Profiles/profiles.dat";
}

// The chip kinds and the first three quest levels, which a profile's quest loads.
inline void prepareQuest(const std::string& name) {
    prepareGame(name);
    writeChipKinds();
    LoadChips();
    for (int n = 1; n <= 3; ++n)
        writeFile("game/data/levels/level-" + std::to_string(n) + ".txt", smallLevelText());
}

// Reads the profiles as start-up does, resumes the current one, saves everything and reads
// it back; returns the current profile of the second reading.
inline std::shared_ptr<TProfile> loadSaveAndLoadProfiles() {
    {
        TProfileManager manager;
        manager.loadProfiles();
        if (currentProfile) currentProfile->QUEST_Continue();
        manager.saveProfiles();
    }
    currentProfile = nullptr;
    TProfileManager again;
    again.loadProfiles();
    auto loaded = currentProfile;
    currentProfile = nullptr;
    return loaded;
}
