#include "engine/clock.h"

#include <SDL.h>

namespace engine {

namespace {
bool virtualOn = false;
double virtualMs = 0.0;
} // namespace

int millisecs() {
    if (virtualOn) return static_cast<int>(virtualMs);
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
