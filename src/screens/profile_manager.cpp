#include "screens/profile_manager.h"

#include <algorithm>
#include <vector>

#include "core/globals.h"
#include "datafile/rcm_file.h"
#include "datafile/txt_file.h"
#include "datafile/whole_number.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "screens/profile.h"
#include "screens/profile_name.h"

std::string profileListPath() {
    return userDir + "/Profiles/profiles.dat";
}

void TProfileManager::setup() {
    const TTxtFile texts = loadTextFile(gameDir + "txt/#LANG#/profileManager.txt");
    // Without a first line the start profile takes the built-in name, not the missing line's marker.
    txtPlayer = texts.lines() >= 1 ? engine::trim(getTextLine(texts, 1)) : "";
    txtPlayers = getTextLine(texts, 9);
    txtAreYouSureToDelete = getTextLine(texts, 10);
    txtListFull = getTextLine(texts, 11);
    panel = engine::loadImage(gameDir + "gfx/gui/profileManager/manager.png");
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, 614);
    gui = loadGui(gameDir + "gfx/gui/profileManager/" + language + "/profileManager.gui");
    font1 = getFont(gameDir + "gfx/fonts/font1.ttf", 44);
    font2 = getFont(gameDir + "gfx/fonts/font1.ttf", 32);
    noteFont = getFont(gameDir + "gfx/fonts/font1.ttf", 20);
}

namespace {

// What the profile list says: the identifiers it names (each once, in its order), the position
// (from 1) of the current one among them, and what is wrong with it ("" when nothing is).
struct ProfileList {
    std::vector<std::string> identifiers;
    int current = 0;
    std::string damage;
};

// The identifier of list entry key, or "" (with a log line) when it cannot be taken.
std::string listedIdentifier(const TRCMFile& file, const std::string& key,
                             const std::vector<std::string>& taken) {
    const std::string identifier = engine::trim(file.getString("profiles::" + key));
    // The identifier becomes a folder name: anything GetMyId cannot produce could point outside
    // the profiles folder, so it is refused.
    if (!isProfileId(identifier)) {
        engine::debugLog("Skipped the profile entry " + key + " : not a profile identifier");
        return "";
    }
    if (std::find(taken.begin(), taken.end(), identifier) != taken.end()) {
        engine::debugLog("Skipped the profile entry " + key + " : listed before");
        return "";
    }
    // A listed player without a saved profile has nothing to load, and a folder made for it
    // would only bring back a deleted player or fill the disk with empty ones.
    if (!profileSaved(identifier)) {
        engine::debugLog("Skipped the profile entry " + key + " : no profile saved for " + identifier);
        return "";
    }
    return identifier;
}

ProfileList readProfileList() {
    ProfileList list;
    if (engine::fileType(profileListPath()) != engine::FILE_REGULAR) {
        list.damage = "missing";
        return list;
    }
    const auto file = loadDataFile(profileListPath());
    const auto group = file->getGroup({"profiles", "i"});
    if (!group) {
        list.damage = "unreadable";
        return list;
    }
    const int current = readWholeNumber(*file, "profiles::actProfile");
    const int count = readWholeNumber(*file, "profiles::i");
    // The game lists at most maxProfiles: entries beyond them are never its own, and reading
    // thousands of them would hold up the start for nothing.
    if (count > TProfileManager::maxProfiles)
        list.damage = "longer than " + std::to_string(TProfileManager::maxProfiles) + " profiles";
    for (int k = 1; k <= std::min(count, TProfileManager::maxProfiles); ++k) {
        const std::string key = "profile" + std::to_string(k);
        // A count larger than the list (a cut file) stops at the last entry there is.
        if (!group->getEntry(key)) {
            list.damage = "cut short";
            break;
        }
        const std::string identifier = listedIdentifier(*file, key, list.identifiers);
        if (identifier.empty()) {
            list.damage = "with skipped entries";
            continue;
        }
        list.identifiers.push_back(identifier);
        if (k == current) list.current = static_cast<int>(list.identifiers.size());
    }
    if (list.current == 0 && list.damage.empty()) list.damage = "without a current profile";
    return list;
}

// The identifiers of the profiles saved in folders, the one written last first.
std::vector<std::string> savedProfilesNewestFirst() {
    std::vector<std::pair<long long, std::string>> saved;
    for (const auto& identifier : engine::folderEntries(profileFolder("")))
        if (profileSaved(identifier))
            saved.emplace_back(engine::lastWritten(profileFolder(identifier) + "profile.dat"), identifier);
    std::stable_sort(saved.begin(), saved.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> identifiers;
    for (const auto& entry : saved)
        identifiers.push_back(entry.second);
    return identifiers;
}

} // namespace

void TProfileManager::loadProfiles() {
    loadedOnce = 1;
    const ProfileList list = readProfileList();
    for (const auto& identifier : list.identifiers)
        profiles.append(loadProfile(identifier));
    if (!list.damage.empty()) {
        const int found = addSavedProfiles();
        // The first run has no list and nothing to rebuild it from: no profile, none current.
        if (list.damage != "missing" || found > 0)
            engine::debugLog("Profile list " + list.damage + ": rebuilt from the profile folders (" +
                             std::to_string(profiles.count()) +
                             (profiles.count() == 1 ? " profile)" : " profiles)"));
    }
    currentProfile = list.current > 0 ? profiles.members()[list.current - 1] : lastWrittenProfile();
}

std::shared_ptr<TProfile> TProfileManager::lastWrittenProfile() const {
    std::shared_ptr<TProfile> last;
    long long lastTime = 0;
    for (const auto& profile : profiles.members()) {
        const long long time = engine::lastWritten(profile->folder() + "profile.dat");
        if (!last || time > lastTime) {
            last = profile;
            lastTime = time;
        }
    }
    return last;
}

int TProfileManager::addSavedProfiles() {
    int added = 0;
    for (const auto& identifier : savedProfilesNewestFirst()) {
        if (profiles.count() >= maxProfiles) break;
        if (!profileSaved(identifier) || listed(identifier)) continue;
        auto profile = std::make_shared<TProfile>();
        if (!profile->_load(identifier)) continue;
        profiles.append(profile);
        ++added;
    }
    return added;
}

std::shared_ptr<TProfile> TProfileManager::listed(const std::string& identifier) const {
    for (const auto& profile : profiles.members())
        if (profile->GetMyId() == identifier) return profile;
    return nullptr;
}

void TProfileManager::saveProfiles() {
    if (loadedOnce != 1) return;
    auto file = createDataFile();
    std::vector<std::string> written;
    int currentPosition = 0;
    for (const auto& profile : profiles.members()) {
        const std::string identifier = profile->GetMyId();
        if (std::find(written.begin(), written.end(), identifier) != written.end()) {
            engine::debugLog("Not saved: a second profile of the identifier " + identifier);
            continue;
        }
        profile->save();
        if (!isProfileId(identifier)) continue;
        written.push_back(identifier);
        file->setString("profiles::profile" + std::to_string(written.size()), identifier);
        if (profile == currentProfile) currentPosition = static_cast<int>(written.size());
    }
    file->setFloat("profiles::actProfile", currentPosition);
    file->setFloat("profiles::i", static_cast<double>(written.size()));
    file->save(profileListPath());
}

std::shared_ptr<TProfile> TProfileManager::CreateStartProfile() {
    const std::string name = cleanProfileName(txtPlayer);
    return profileNamed(name.empty() ? defaultPlayerName : name);
}

std::shared_ptr<TProfile> TProfileManager::CreateNewProfile(const std::string& name) {
    auto profile = profileNamed(name);
    currentProfile = profile;
    return profile;
}

std::shared_ptr<TProfile> TProfileManager::profileNamed(const std::string& name) {
    const std::string identifier = GetMyId(name);
    if (auto profile = listed(identifier)) return profile;
    auto profile = std::make_shared<TProfile>();
    if (profileSaved(identifier)) {
        engine::debugLog("The profile " + identifier + " is saved already: loaded, not made anew");
        profile->_load(identifier);
    } else {
        profile->name = name;
    }
    profiles.append(profile);
    return profile;
}
