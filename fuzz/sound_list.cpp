// Feeds arbitrary bytes to the sound manager as the sound list: the list is read as the loading
// screen reads it, then every named sound and piece of music is asked for and the manager runs
// its fades for a second. Nothing may crash, hang or read out of bounds.
#include <cstdint>
#include <memory>

#include "audio/global_snd.h"
#include "core/game_file.h"
#include "engine/clock.h"
#include "game_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGame("sound_list");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFile(gameFile(gameFiles::soundList), bytesOf(data, size));
    sound = std::make_shared<TGlobalSnd>();
    sound->setup();
    sound->_setupExactMusic(1);
    for (const char* name : {"click", "title", "mapa", "win", ""}) {
        sound->playMySound(name);
        sound->playMyMusic(name);
    }
    for (int frame = 0; frame < 60; ++frame) {
        engine::advanceClock(1000.0 / 60.0);
        sound->update();
    }
    return 0;
}
