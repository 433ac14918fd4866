#include "engine/clock.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {
bool virtualOn = false;
double virtualMs = 0.0;
} // namespace

int millisecs() {
    // The tolerance keeps sums of 1000/60 steps on whole milliseconds (60 frames are 1000 ms).
    if (virtualOn) return static_cast<int>(std::floor(virtualMs + 1e-6));
    return static_cast<int>(SDL_GetTicks64());
}

void useVirtualClock(bool on) {
    virtualOn = on;
}
bool virtualClockOn() {
    return virtualOn;
}
void advanceClock(double ms) {
    virtualMs += ms;
}
void setVirtualClock(double ms) {
    virtualMs = ms;
}

} // namespace engine
