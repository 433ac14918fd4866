/*
 * Writes debug lines to standard output and to a capture string if a test set one; message boxes
 * are logged first and shown only when SDL_VIDEODRIVER names no headless driver.
 */
#include "engine/log.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
std::string* logCapture = nullptr;

bool headless() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen");
}
} // namespace

void setLogCapture(std::string* capture) {
    logCapture = capture;
}

void debugLog(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Each line is flushed at once, so it is out before whatever follows, such as a blocking
    // message box.
    std::fflush(stdout);
    if (logCapture) {
        logCapture->append(line);
        logCapture->push_back('\n');
    }
}

void messageBox(const std::string& text) {
    debugLog("MESSAGE: " + text);
    if (headless()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "SunstoneQuest", text.c_str(), nullptr);
}

void endProgram() {
    throw ProgramEnd();
}

} // namespace engine
