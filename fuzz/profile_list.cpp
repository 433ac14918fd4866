// Feeds arbitrary bytes to the profile manager as the profile list, beside two profiles saved in
// their folders: the list is read as start-up reads it (rebuilt from the folders when it is
// damaged), written back and read again. Nothing may crash, hang, read out of bounds or lose
// a saved profile.
#include <cstdint>
#include <cstdlib>

#include "saved_profiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareQuest("profile_list");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshUserFolder();
    writeFile(profileFile(annId, "profile.dat"), profileText("ANN", 2, 4));
    writeFile(profileFile(bobId, "profile.dat"), profileText("BOB", 3, 2));
    writeFile(profileListFile(), bytesOf(data, size));
    loadSaveAndLoadProfiles();
    // Whatever the list said, both saved players are still there to be read.
    if (loadProfile(annId)->name != "ANN" || loadProfile(bobId)->name != "BOB") abort();
    return 0;
}
