// Feeds arbitrary bytes to the tutorial as the tip list: the tips are loaded as the loading
// screen sets the tutorial up, with their pictures, titles and wrapped text blocks, and looked
// up by number. Nothing may crash, hang, read out of bounds or take the start for minutes.
#include <cstdint>

#include "core/game_file.h"
#include "game_state.h"
#include "screens/tutorial.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGame("tips");
    writeFile(gameFile(gameFiles::tutorialTexts),
              "1 Swap two chips\n2 Match three in a row to clear them.\n3 " + std::string(300, 'x') + "\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFile(gameFile(gameFiles::tipList), bytesOf(data, size));
    tutorial->setup();
    for (int id = -1; id <= 52; ++id)
        tutorial->getTipById(id);
    return 0;
}
