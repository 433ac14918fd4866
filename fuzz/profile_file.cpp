// Feeds arbitrary bytes to the profile manager as the profile file of the current player: it is
// read as start-up reads it (a damaged file kept aside), its quest resumed, saved with the
// level in progress and read again. Nothing may crash, hang or read out of bounds.
#include <cstdint>

#include "saved_profiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareQuest("profile_file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshUserFolder();
    writeFile(profileListFile(), profileListText(annId));
    writeFile(profileFile(annId, "profile.dat"), bytesOf(data, size));
    loadSaveAndLoadProfiles();
    return 0;
}
