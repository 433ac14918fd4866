/*
 * Sets up SDL audio once for the music suite so that Mix_LoadWAV hands back each piece already
 * converted to the mixer's format. Only the left channel of each piece is kept, and it is used to
 * check the length, the seam where the loop restarts, and the loudness at each end. The effects
 * test takes its count and paths from globalSnd.txt. It then reads each WAV's header fields at
 * fixed byte offsets and walks the samples directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "game_folder.h"

// Music is decoded the way the mixer holds it (44.1 kHz stereo, 16 bit), to
// check lengths, the memory the pieces take and that each loops without a click.
// Effects are read straight from their WAV data.

namespace fs = std::filesystem;
using namespace gamefolder;

namespace {

const std::vector<std::string> musicFiles = {"title", "mapa", "win", "level-1", "level-2", "level-3"};

// SetUpTestSuite runs before the first test of the suite, so every chunk the music test loads is
// decoded at these settings.
class Mixer : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

std::vector<int16_t> leftChannel(const Mix_Chunk* chunk) {
    // alen counts bytes, and a stereo 16-bit frame takes 4 of them, so 400 bytes give 100 frames;
    // the left sample of each frame sits at the even index.
    std::vector<int16_t> left(chunk->alen / 4);
    const int16_t* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = s[i * 2];
    return left;
}

// The range from..from+count must lie within s.
double rms(const std::vector<int16_t>& s, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / count);
}

} // namespace

TEST_F(Mixer, MusicLoopsAreCalmLengthsSmallAndSeamless) {
    size_t total = 0;
    for (const auto& name : musicFiles) {
        fs::path file = root() / ("music/" + name + ".ogg");
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        ASSERT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        total += chunk->alen;
        std::vector<int16_t> s = leftChannel(chunk);
        Mix_FreeChunk(chunk);
        double seconds = double(s.size()) / 44100;
        EXPECT_GE(seconds, 40) << name;
        EXPECT_LE(seconds, 90) << name;
        // The jump from the last sample back to the first is no larger than the
        // steps inside the piece, and neither end fades into silence.
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::abs(s[i] - s[i - 1]));
        // Moves the 99.9th-percentile step to that index: a 60 s piece has 2,645,999 steps, so
        // this is index 2,643,353, and one step in a thousand is larger.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        int typicalLargeStep = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(s.front() - s.back()), typicalLargeStep) << name << " clicks at the loop point";
        double whole = rms(s, 0, s.size());
        // The first and the last 44100 samples, one second each, must carry more than a fifth of
        // the whole piece's RMS.
        EXPECT_GT(rms(s, 0, 44100), whole * 0.2) << name << " starts in silence";
        EXPECT_GT(rms(s, s.size() - 44100, 44100), whole * 0.2) << name << " ends in silence";
    }
    // 80 << 20 bytes is 80 MiB, about 475 s of decoded stereo audio at 176,400 bytes per second.
    EXPECT_LT(total, size_t(80) << 20) << "decoded music takes " << (total >> 20) << " MB";
}

TEST(Effects, ShortCleanAndWithoutClicks) {
    DataValues snd = readDataFile(root() / "data/globalSnd.txt");
    int sounds = std::atoi(snd["globalsnd::sounds"][0].c_str());
    ASSERT_GT(sounds, 0);
    for (int n = 1; n <= sounds; ++n) {
        std::string url = snd["globalsnd::snd" + std::to_string(n) + "::url"][0];
        std::string data = readFile(root() / url);
        // The samples start 8 bytes past the "data" tag, after its size field, and run to the end
        // of the file.
        size_t at = data.find("data");
        ASSERT_NE(at, std::string::npos) << url;
        ASSERT_EQ(data.compare(0, 4, "RIFF"), 0) << url;
        uint16_t channels, bits;
        uint32_t rate;
        // Offsets 22, 24 and 34 are the channel count, sample rate and bits per sample when the
        // fmt chunk follows the RIFF header directly.
        std::memcpy(&channels, data.data() + 22, 2);
        std::memcpy(&rate, data.data() + 24, 4);
        std::memcpy(&bits, data.data() + 34, 2);
        ASSERT_EQ(bits, 16) << url;
        size_t count = (data.size() - at - 8) / 2;
        const int16_t* s = reinterpret_cast<const int16_t*>(data.data() + at + 8);
        // count covers all channels, so 44100 stereo samples at 22050 Hz come to 1 s.
        double seconds = double(count) / channels / rate;
        EXPECT_GT(seconds, 0.03) << url;
        EXPECT_LT(seconds, 2.0) << url;
        int peak = 0;
        for (size_t i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(int(s[i])));
        EXPECT_GT(peak, 3000) << url << " is nearly silent";
        EXPECT_LT(peak, 32700) << url << " clips";
        EXPECT_LT(std::abs(int(s[count - 1])), 300) << url << " ends on a step";
    }
}
