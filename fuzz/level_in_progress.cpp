// Feeds arbitrary bytes to the profile manager as the level in progress of the current player,
// who resumes on the board: the profile is read as start-up reads it, its level (or the quest
// level started again in its place) is played for a second, and everything is saved and read
// again. Nothing may crash, hang or read out of bounds.
#include <cstdint>

#include "engine/random.h"
#include "saved_profiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareQuest("level_in_progress");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshUserFolder();
    writeFile(profileListFile(), profileListText(annId));
    writeFile(profileFile(annId, "profile.dat"), profileText("ANN", 2, 2));
    writeFile(profileFile(annId, "level.txt"), bytesOf(data, size));
    engine::seedRandom(7);
    frameDelta = 1.0f;
    if (const auto profile = loadSaveAndLoadProfiles(); profile && profile->questLevel) {
        mainGame->SetData(profile->questLevel, profile);
        mainGame->state = TMainGame::STATE_NORMAL;
        playOneSecond(*mainGame);
        profile->save();
        clearBoard(*mainGame);
    }
    return 0;
}
