#pragma once
#include <string>

// Sounds made in memory for tests.
namespace sqtest {

// A 16-bit mono PCM WAV file of a sine tone.
std::string wavBytes(double seconds, int rate = 22050, double hz = 440.0);

} // namespace sqtest
