// How long the game takes to start, on the real clock: from the exec of the process to the first
// frame presented, and to the first frame of the main menu, which takes clicks from its first
// frame. The splash is left out. Run it on the display to be measured (under Xvfb:
// DISPLAY=:N SDL_VIDEODRIVER=x11); without DISPLAY it runs headless. Figures go to the standard
// error, the game's log to the standard output.
//
//     bench_startup_cost >/dev/null
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

#include "core/globals.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"

namespace {

double bootMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// When the kernel started this process, on the same clock (to its 10 ms tick).
double execMs() {
    FILE* stat = std::fopen("/proc/self/stat", "r");
    if (!stat) return bootMs();
    char text[1024] = {};
    const size_t read = std::fread(text, 1, sizeof text - 1, stat);
    std::fclose(stat);
    text[read] = 0;
    // Field 22, counted after the command name, which ends with the last ')'.
    const char* field = std::strrchr(text, ')');
    unsigned long long startTicks = 0;
    for (int n = 2; field && n < 22; ++n)
        field = std::strchr(field + 1, ' ');
    if (field) startTicks = std::strtoull(field + 1, nullptr, 10);
    return startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

int main() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sqtest::Harness::Options options;
    options.openDisplay = options.openAudio = false;
    options.flagFiles = {"noLogo.txt"};
    sqtest::Harness h(options);
    engine::useVirtualClock(false);
    const double exec = execMs();
    double firstFrame = 0, menu = 0;
    h.onFrame([&](long) {
        const double now = bootMs();
        if (firstFrame == 0) firstFrame = now;
        if (lastScreen != "mainMenu") return;
        menu = now;
        engine::endProgram();
    });
    h.run([] {
        shell::startUp();
        Control::mainloop();
    });
    std::fprintf(stderr, "exec to first frame: %.0f ms\nexec to the menu's first frame: %.0f ms\n",
                 firstFrame - exec, menu - exec);
    return 0;
}
