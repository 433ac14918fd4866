#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs headless: no window, software rendering, silent audio.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The game takes its language from the desktop's locale; tests start from none, so they read
    // the same texts on every machine, and set one where they test the choice.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv(name);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
