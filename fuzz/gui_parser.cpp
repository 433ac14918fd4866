// Feeds arbitrary bytes to the layout parser as the text of a ".gui" file, then runs the
// layout for a frame. Nothing may crash, hang, overflow the stack or read out of bounds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "gui/gui.h"
#include "gui/gui_context.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    // Paths inside the input resolve against an empty folder of our own, so a layout names
    // no picture, font, text or script that exists there.
    std::filesystem::current_path(scratchFolder("gui").path());
    // The parser reports problems on the debug log (standard output); keep the run quiet.
    if (!std::freopen("/dev/null", "w", stdout)) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TGui gui;
    gui.parseTokens(std::string(reinterpret_cast<const char*>(data), size));
    try {
        gui.readObjects();
    } catch (const engine::ProgramEnd&) {
        // A missing texture atlas ends the game on purpose.
        return 0;
    }
    guiContext().mouseX = 10;
    guiContext().mouseY = 10;
    guiContext().mouseLeftHolded = 1;
    gui.update();
    gui.VectorMe(0, 10, 0.5f);
    gui.update();
    gui.GetObject("a");
    return 0;
}
