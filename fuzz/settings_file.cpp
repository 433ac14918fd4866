// Feeds arbitrary bytes to the options as the settings file, as start-up reads it: the volumes
// it names go to the sound manager, the panel's volume steps move them, and the settings are
// written back and read again. Nothing may crash, hang or read out of bounds.
#include <cstdint>

#include "core/globals.h"
#include "game_state.h"
#include "screens/options.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGame("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFile(settingsPath(), bytesOf(data, size));
    options->LoadSettings();
    options->SoundVolUp();
    options->MusicVolDown();
    options->SwitchCursor();
    options->SaveSettings();
    options->LoadSettings();
    return 0;
}
