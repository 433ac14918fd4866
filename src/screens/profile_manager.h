#pragma once
#include <memory>
#include <string>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/list.h"

class TProfile;

// The profile manager: the list of players (at most five, one of them current) and the list
// file that names them. Profiles are read once at start-up, changed in memory and written
// back together by saveProfiles. As a screen it is the panel that slides up over the main
// menu, where the player chooses, adds, renames and deletes players.
class TProfileManager : public TEkran {
  public:
    // The most profiles the manager holds.
    static constexpr int maxProfiles = 5;
    // The start profile's name when the texts give none that the name entry would take.
    static constexpr const char* defaultPlayerName = "PLAYER";

    engine::ImagePtr panel;
    // Display and file order.
    engine::List<TProfile> profiles;
    // Slide progress: 0 hidden below the screen, 1 shown; and its target.
    float showPer = 0.0f;
    float dShowPer = 0.0f;
    // The start profile's name, the list's title and the delete question ("#NAME#" in it stands
    // for the player's name).
    std::string txtPlayer;
    std::string txtPlayers;
    std::string txtAreYouSureToDelete;
    // Why NEW is greyed while the list is full.
    std::string txtListFull;
    engine::FontPtr font1, font2, noteFont;
    // 1 once loadProfiles has run; before that nothing is written over the list file.
    int loadedOnce = 0;
    // The player whose name is under the pointer.
    std::shared_ptr<TProfile> over;
    // The screen behind the panel while it runs.
    TEkran* ekran = nullptr;

    // Reads the profile list and every profile it names; the named current one becomes
    // currentProfile. Identifiers that are no profile identifiers, or listed before, are skipped
    // with a log line. A list that is missing or damaged (unreadable, cut, with skipped entries
    // or no current profile) is rebuilt: what it still names, then the profile folders on disk
    // with a readable "profile.dat", at most maxProfiles, with one log line; the profile saved
    // last is then current unless the list named a current one. An entry without a saved profile
    // is skipped (no folder is made for it), and at most maxProfiles are read.
    void loadProfiles();
    // Writes every profile and the list file (only after loadProfiles has run). An identifier is
    // written once: a later profile of the same identifier is neither saved nor listed.
    void saveProfiles();
    // The profile of txtPlayer held to the name entry's rules (defaultPlayerName when nothing of
    // it is left), as profileNamed gives it (the caller makes it current).
    std::shared_ptr<TProfile> CreateStartProfile();
    // The profile of that name, as profileNamed gives it, made current.
    std::shared_ptr<TProfile> CreateNewProfile(const std::string& name);
    // The listed profile of that name's identifier; else the one saved in its folder, loaded
    // rather than overwritten; else a new one. Appended to the list unless it is there already.
    std::shared_ptr<TProfile> profileNamed(const std::string& name);

    // Reads the manager's texts, panel, fonts and layout.
    void setup() override;
    void draw() override;
    void update() override;

    void _drawBack();
    void _drawMyText(const std::string& text, int x, int y, int r, int g, int b) const;
    void _drawPanel();
    void _drawProfiles();
    // Under the buttons while the list is full: why NEW is greyed.
    void _drawListFull();
    // How far the panel still is below its resting place.
    float CountY() const;
    void _updateShow();
    void _updateProfiles();
    void prepare();
    // Runs the panel over screen until the player closes it with OK.
    void mainloop(TEkran& screen);
    void goOk();
    void goNew();
    void goDelete();
    void goRename();

  private:
    // The listed profile whose "profile.dat" was written last (the player who played last), or null.
    std::shared_ptr<TProfile> lastWrittenProfile() const;
    // The listed profile of that identifier, or null.
    std::shared_ptr<TProfile> listed(const std::string& identifier) const;
    // Appends the profiles saved in folders on disk that the list lacks, the one written last
    // first, until the list holds maxProfiles; returns how many were added.
    int addSavedProfiles();
    float panelHeight() const;
    // Top of the name in list position i.
    float rowY(int i) const;
    // The delete question for the current player, naming them.
    std::string deleteQuestion() const;
};

// The profile list file under the user folder.
std::string profileListPath();
