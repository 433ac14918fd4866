#pragma once
#include <cstdint>

namespace engine {

// Milliseconds since start: SDL's clock, or the virtual clock in tests.
int millisecs();

// The virtual clock advances by one 60 Hz frame (1000/60 ms) each presented frame and never
// sleeps, so tests are deterministic. advanceClock moves it by hand.
void useVirtualClock(bool on);
bool virtualClockOn();
void advanceClock(double ms);
void setVirtualClock(double ms);

} // namespace engine
