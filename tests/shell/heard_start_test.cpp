#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/global_snd.h"
#include "core/globals.h"
#include "engine/log.h"
#include "engine/sound.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"

namespace fs = std::filesystem;

namespace {

// What the game plays, as SDL's disk audio driver writes it: 16-bit stereo at 44.1 kHz.
constexpr size_t bytesPerSecond = 44100 * 2 * 2;
constexpr size_t blockBytes = bytesPerSecond / 10;
// The stretch of the menu that is listened to, from its first frame on.
constexpr size_t listenedBytes = 3 * bytesPerSecond;

struct Loudness {
    int loudBlocks = 0;   // 100 ms blocks louder than -45 dBFS
    int silentBlocks = 0; // 100 ms blocks of nothing but zero samples
    int fullScale = 0;    // samples at the very edge of the range (clipped)
};

Loudness listen(const std::string& bytes) {
    Loudness out;
    for (size_t at = 0; at + blockBytes <= bytes.size(); at += blockBytes) {
        double sum = 0;
        bool silent = true;
        for (size_t i = at; i < at + blockBytes; i += 2) {
            const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | bytes[i + 1] << 8);
            sum += double(sample) * sample;
            silent = silent && sample == 0;
            out.fullScale += sample == 32767 || sample == -32768;
        }
        const double rms = std::sqrt(sum / (blockBytes / 2)) / 32768.0;
        out.loudBlocks += rms > std::pow(10.0, -45.0 / 20);
        out.silentBlocks += silent;
    }
    return out;
}

std::string readRange(const std::string& path, size_t from, size_t count) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

size_t fileSize(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? 0 : static_cast<size_t>(size);
}

class HeardStartUp : public ::testing::Test {
  protected:
    // The game opens the device itself, through its own start-up; the menu shows at once.
    static sqtest::Harness::Options options() {
        sqtest::Harness::Options options;
        options.openAudio = false;
        options.frameLimit = 200000;
        options.flagFiles = {"noLogo.txt"};
        return options;
    }

    ~HeardStartUp() override {
        engine::closeAudio();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }

    void useDriver(const std::string& driver) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    void writeSettings(int soundVolume, int musicVolume) const {
        fs::create_directories(h.userDir() + "/Data");
        std::ofstream(h.userDir() + "/Data/settings.txt")
            << "settings {\n\tfullscreen = 0\n\tsoundVolume = " << soundVolume
            << "\n\tmusicVolume = " << musicVolume << "\n\tcustomCursor = 1\n}\n";
    }

    static bool onTheMenu() { return lastScreen == "mainMenu"; }

    // Runs the real start-up into the menu and returns what the device wrote during the first
    // three seconds of the menu. The disk driver writes on its own thread at the pace of a
    // real device, so the frames run until that much has been written, however long it takes.
    std::string menuRecording() {
        size_t menuStart = 0;
        bool started = false;
        long menuFrames = 0;
        h.onFrame([&](long) {
            if (!onTheMenu()) return;
            if (!started) menuStart = fileSize(recording);
            started = true;
            ++menuFrames;
            if (!engine::audioAvailable() || fileSize(recording) >= menuStart + listenedBytes)
                engine::endProgram();
        });
        EXPECT_TRUE(runGame());
        EXPECT_TRUE(started) << "the menu never showed";
        EXPECT_TRUE(engine::audioAvailable()) << "the start-up opened no audio device";
        std::printf("the device wrote three seconds in %ld frames of the menu\n", menuFrames);
        return readRange(recording, menuStart, listenedBytes);
    }

    bool runGame() {
        return h.run([] {
            shell::startUp();
            Control::mainloop();
        });
    }

    sqtest::Harness h{options()};
    std::string recording = h.workDir() + "/heard.raw";
};

TEST_F(HeardStartUp, TheMenuIsHeardWithinAFewSecondsWithoutClipping) {
    useDriver("disk");
    const std::string heard = menuRecording();
    ASSERT_EQ(heard.size(), listenedBytes);
    const Loudness loudness = listen(heard);
    EXPECT_GE(loudness.loudBlocks, 10) << "at least a second of music in the menu's first three";
    EXPECT_EQ(loudness.fullScale, 0);
    EXPECT_TRUE(engine::audioAvailable());
}

TEST_F(HeardStartUp, VolumeZeroIsSilence) {
    useDriver("disk");
    writeSettings(0, 0);
    const std::string heard = menuRecording();
    ASSERT_EQ(heard.size(), listenedBytes);
    const Loudness loudness = listen(heard);
    EXPECT_EQ(loudness.silentBlocks, 30);
    EXPECT_NE(sound->newMusicData, nullptr) << "the title music plays, at volume 0";
}

TEST_F(HeardStartUp, AnImpossibleDriverReachesTheMenuSilentlyWithOneLogLine) {
    useDriver("no-such-audio-driver");
    h.onFrame([&](long) {
        if (onTheMenu()) engine::endProgram();
    });
    EXPECT_TRUE(runGame());
    EXPECT_TRUE(onTheMenu());
    EXPECT_FALSE(engine::audioAvailable());
    const std::string& log = h.log();
    size_t audioLines = 0;
    for (size_t at = log.find("No audio"); at != std::string::npos; at = log.find("No audio", at + 1))
        ++audioLines;
    EXPECT_EQ(audioLines, 1u) << log;
    EXPECT_EQ(log.find("MESSAGE: "), std::string::npos) << "no message box: " << log;
    EXPECT_FALSE(fs::exists(recording));
}

} // namespace
