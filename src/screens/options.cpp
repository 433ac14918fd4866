#include "screens/options.h"

#include "engine/display.h"
#include "shell/virtual_screen.h"

namespace {

void openDesignScreen(bool fullscreen) {
    engine::openDisplay(1024, 768, fullscreen ? 32 : 0, 60);
    setupVirtualScreen(1024, 768, 0);
}

} // namespace

void TOptions::initScreen() {
    openDesignScreen(false);
}

void TOptions::SwitchScreen() {
    openDesignScreen(!engine::isFullscreen());
    SaveSettings();
}
