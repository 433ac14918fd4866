#include "screens/profile_manager.h"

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

std::string profileListPath() {
    return userDir + "/Profiles/profiles.dat";
}

void TProfileManager::setup() {
    const TTxtFile texts = loadTextFile(gameDir + "txt/#LANG#/profileManager.txt");
    txtPlayer = engine::trim(getTextLine(texts, 1));
    txtPlayers = getTextLine(texts, 9);
    txtAreYouSureToDelete = getTextLine(texts, 10);
    panel = engine::loadImage(gameDir + "gfx/gui/profileManager/manager.png");
    engine::setImageHandle(panel, engine::imageWidth(panel) / 2, 614);
    gui = loadGui(gameDir + "gfx/gui/profileManager/" + language + "/profileManager.gui");
    font1 = getFont(gameDir + "gfx/fonts/font1.ttf", 44);
    font2 = getFont(gameDir + "gfx/fonts/font1.ttf", 32);
}

void TProfileManager::loadProfiles() {
    loadedOnce = 1;
    // The first run has no list yet: no profile, none current.
    if (engine::fileType(profileListPath()) != engine::FILE_REGULAR) return;
    const auto file = loadDataFile(profileListPath());
    const auto group = file->getGroup({"profiles", "i"});
    if (!group) return;
    const int current = readWholeNumber(*file, "profiles::actProfile");
    const int count = readWholeNumber(*file, "profiles::i");
    for (int k = 1; k <= count; ++k) {
        const std::string key = "profile" + std::to_string(k);
        // A count larger than the list (a damaged file) stops at the last entry there is.
        if (!group->getEntry(key)) {
            engine::debugLog("The profile list has no entry " + key);
            break;
        }
        const std::string identifier = engine::trim(file->getString("profiles::" + key));
        // The identifier becomes a folder name: anything GetMyId cannot produce could point
        // outside the profiles folder, so it is refused.
        if (!isProfileId(identifier)) {
            engine::debugLog("Skipped the profile entry " + key + " : not a profile identifier");
            continue;
        }
        auto profile = loadProfile(identifier);
        profiles.append(profile);
        if (k == current) currentProfile = profile;
    }
}

void TProfileManager::saveProfiles() {
    if (loadedOnce != 1) return;
    auto file = createDataFile();
    int position = 0;
    int currentPosition = 0;
    for (const auto& profile : profiles.members()) {
        ++position;
        profile->save();
        file->setString("profiles::profile" + std::to_string(position), profile->GetMyId());
        if (profile == currentProfile) currentPosition = position;
    }
    file->setFloat("profiles::actProfile", currentPosition);
    file->setFloat("profiles::i", position);
    file->save(profileListPath());
}

std::shared_ptr<TProfile> TProfileManager::CreateStartProfile() {
    auto profile = std::make_shared<TProfile>();
    profile->name = txtPlayer;
    profiles.append(profile);
    return profile;
}

std::shared_ptr<TProfile> TProfileManager::CreateNewProfile(const std::string& name) {
    auto profile = std::make_shared<TProfile>();
    profile->name = name;
    profiles.append(profile);
    currentProfile = profile;
    return profile;
}
