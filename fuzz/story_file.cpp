// Feeds arbitrary bytes to the story screen as a story file: the story is loaded as the quest
// loads it, each page's picture and text block made and its panel placed, and the screen
// after it chosen. Nothing may crash, hang, read out of bounds or take the start for minutes.
#include <cstdint>

#include "core/game_file.h"
#include "game_state.h"
#include "screens/story_screen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGame("story");
    // Texts for the first pages, so that pages have words to wrap.
    writeFile(gameFile(gameFiles::storyTexts),
              "1 The wizard looks at the valley below.\n2 A short line.\n3 " + std::string(400, 'w') + "\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFile(gameFile(gameFiles::storyFile(1)), bytesOf(data, size));
    storyScreen->LoadStory(1);
    return 0;
}
