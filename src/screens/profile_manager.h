#pragma once
#include <memory>
#include <string>

#include "core/ekran.h"
#include "engine/list.h"

class TProfile;

// The profile manager: the list of players (at most five, one of them current) and the list
// file that names them. Profiles are read once at start-up, changed in memory and written
// back together by saveProfiles.
class TProfileManager : public TEkran {
  public:
    // Display and file order.
    engine::List<TProfile> profiles;
    // The start profile's name, the list's title and the delete question.
    std::string txtPlayer;
    std::string txtPlayers;
    std::string txtAreYouSureToDelete;
    // 1 once loadProfiles has run; before that nothing is written over the list file.
    int loadedOnce = 0;

    // Reads the profile list and every profile it names; the named current one becomes
    // currentProfile. Identifiers that GetMyId cannot produce are skipped with a log line.
    void loadProfiles();
    // Writes every profile and the list file (only after loadProfiles has run).
    void saveProfiles();
    // A profile named txtPlayer, appended to the list (the caller makes it current).
    std::shared_ptr<TProfile> CreateStartProfile();
    // A profile with that name, appended to the list and made current.
    std::shared_ptr<TProfile> CreateNewProfile(const std::string& name);

    // Reads the manager's texts.
    void setup() override;
};

// The profile list file under the user folder.
std::string profileListPath();
