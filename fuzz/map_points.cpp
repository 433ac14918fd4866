// Feeds arbitrary bytes to the map screen as both its level list and its water points (one input
// may hold either group or both): the map sets itself up as the loading screen does, sparkles
// its water for a few seconds and finds its level points. Nothing may crash, hang or read out of
// bounds.
#include <cstdint>

#include "core/game_file.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "game_state.h"
#include "screens/map_screen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGame("map_points");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = bytesOf(data, size);
    writeFile(gameFile(gameFiles::mapLevelPoints), bytes);
    writeFile(gameFile(gameFiles::mapWaterPoints), bytes);
    engine::seedRandom(7);
    mapScreen->setup();
    for (int frame = 0; frame < 180; ++frame) {
        engine::advanceClock(1000.0 / 60.0);
        mapScreen->_drawWater();
        UpdateDrawParticles();
    }
    for (int n = 0; n <= 101; ++n)
        mapScreen->GetLevelPointByNumber(n);
    ClearParticles();
    return 0;
}
