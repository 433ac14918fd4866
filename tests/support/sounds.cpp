/*
 * Writes a mono 16-bit PCM WAV file into a string: a little-endian RIFF header, then sine samples.
 * One second at 22050 Hz gives 22050 samples, 44100 data bytes and a RIFF size of 44136.
 */
#include "support/sounds.h"

#include <cmath>
#include <cstdint>

namespace sqtest {

namespace {
void put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}
} // namespace

std::string wavBytes(double seconds, int rate, double hz) {
    uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string out = "RIFF";
    put(out, 36 + samples * 2, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, rate, 4);
    // The byte rate is rate * 2, because each mono sample takes 2 bytes.
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
        put(out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * i / rate))), 2);
    return out;
}

} // namespace sqtest
