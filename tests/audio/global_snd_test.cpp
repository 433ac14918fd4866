/*
 * Tests the global sound manager (TGlobalSnd) by writing a small game folder of silent WAV files
 * and a sound list, loading it, and checking channels, volumes and log lines through the engine's
 * channel queries. Each test builds its own manager with loadedManager or setup(), then drives it
 * with play, volume and update calls. The fixture resets the shared globals noSound, frameDelta,
 * playerSettings() and currentProfile before and after each test, because the manager reads them
 * on every call. Music volume assertions follow the fade level per: it rises or falls by 0.03 ×
 * frameDelta per update, and at music setting 10 a full level gives channel volume 0.5.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/global_snd.h"
#include "core/globals.h"
#include "core/player_settings.h"
#include "core/system_step.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "screens/profile.h"
#include "shell/startup.h"
#include "support/harness.h"

namespace {

// Channel volumes are kept in 1/128 steps by the mixer.
constexpr double volumeTolerance = 1.0 / 256 + 1e-6;

// Gives the low `bytes` bytes of value, least significant first, as WAV headers need; for example
// 8000 with 4 bytes gives 0x40, 0x1F, 0x00, 0x00.
std::string littleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
    return out;
}

// A silent 8-bit mono PCM WAV file at 8 kHz.
std::string wavFile(int milliseconds) {
    const uint32_t rate = 8000;
    // One byte per sample, so 3000 ms gives 24000 samples and 50 ms gives 400.
    const uint32_t samples = rate * milliseconds / 1000;
    // The format fields in order are: PCM tag 1, one channel, sample rate, byte rate (equal to the
    // rate at one byte per sample), block align 1 and 8 bits per sample.
    std::string fmt = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(rate, 4) +
                      littleEndian(rate, 4) + littleEndian(1, 2) + littleEndian(8, 2);
    // 0x80 is the midpoint of unsigned 8-bit PCM, so every sample is silence.
    std::string body = "WAVEfmt " + littleEndian(16, 4) + fmt + "data" + littleEndian(samples, 4) +
                       std::string(samples, static_cast<char>(0x80));
    // The RIFF size covers everything after the size field: 36 header bytes plus the samples, for
    // example 436 for the 50 ms loop.
    return "RIFF" + littleEndian(static_cast<uint32_t>(body.size()), 4) + body;
}

// The dummy audio driver plays in real time, so effects last long enough that none ends on its
// own during a test; music loops and never ends.
const std::string longEffect = wavFile(3000);
const std::string shortLoop = wavFile(50);

// Formats one block of the sound list; every piece is written with loop = 1.
std::string musicEntry(int n, const std::string& id, const std::string& url) {
    return "\tmusic" + std::to_string(n) + " {\n\t\tid = \"" + id + "\"\n\t\tloop = 1\n\t\turl = \"" + url +
           "\"\n\t}\n";
}

std::string soundEntry(int n, const std::string& id, const std::string& url, const std::string& vol = "") {
    // With an empty vol, no vol line is written, so the entry falls back to the manager's default
    // factor; "plain" at setting 10 is expected to play at 1.0.
    std::string volLine = vol.empty() ? "" : "\t\tvol = " + vol + "\n";
    return "\tsnd" + std::to_string(n) + " {\n\t\tid = \"" + id + "\"\n\t\turl = \"" + url + "\"\n" +
           volLine + "\t}\n";
}

// The counts are written apart from the entries, so a test can give counts that do not match the
// blocks that follow.
std::string soundListText(const std::string& counts, const std::string& entries) {
    return "globalSnd {\n" + counts + entries + "}\n";
}

// Six pieces and eight effects; "broken" names a file that writeGame fills with a damaged header,
// and "zero" carries an explicit factor of 0.
const std::string soundList = soundListText(
    "\tmusics = 6\n\tsounds = 8\n",
    musicEntry(1, "title", "music/title.wav") + musicEntry(2, "mapa", "music/mapa.wav") +
        musicEntry(3, "win", "music/win.wav") + musicEntry(4, "level-1", "music/level-1.wav") +
        musicEntry(5, "level-2", "music/level-2.wav") + musicEntry(6, "level-3", "music/level-3.wav") +
        soundEntry(1, "button", "sfx/button.wav", "0.5") + soundEntry(2, "hit", "sfx/hit.wav", "0.8") +
        soundEntry(3, "plain", "sfx/plain.wav") + soundEntry(4, "zero", "sfx/zero.wav", "0") +
        soundEntry(5, "move-0", "sfx/move-0.wav") + soundEntry(6, "move-1", "sfx/move-1.wav") +
        soundEntry(7, "move-2", "sfx/move-2.wav") + soundEntry(8, "broken", "sfx/broken.wav"));

// Each TEST_F gets a fresh fixture, so the harness and its written files are new for every test.
class GlobalSndTest : public ::testing::Test {
  protected:
    GlobalSndTest() : harness(harnessOptions()) {}

    // A game folder of our own (not the built game), written by each test.
    static sqtest::Harness::Options harnessOptions() {
        sqtest::Harness::Options options;
        options.gameDir = "/nonexistent-game-folder";
        return options;
    }

    // The manager builds its paths from gameDir, so "game/" makes them match the files that
    // writeGame puts under game/. A profile has to exist because level music reads and writes
    // currentProfile->musicN.
    void SetUp() override {
        gameDir = "game/";
        noSound = 0;
        frameDelta = 1.0f;
        playerSettings() = PlayerSettings{};
        currentProfile = std::make_shared<TProfile>();
    }

    // Puts the globals back so that no later test sees this test's settings or profile.
    void TearDown() override {
        noSound = 0;
        frameDelta = 1.0f;
        playerSettings() = PlayerSettings{};
        currentProfile = nullptr;
    }

    // Every listed piece gets the short loop, and every effect except "broken" gets the long
    // effect.
    void writeGame(const std::string& list = soundList) const {
        harness.writeFile("game/data/globalSnd.txt", list);
        for (const char* piece : {"title", "mapa", "win", "level-1", "level-2", "level-3"})
            harness.writeFile(std::string("game/music/") + piece + ".wav", shortLoop);
        for (const char* effect : {"button", "hit", "plain", "zero", "move-0", "move-1", "move-2"})
            harness.writeFile(std::string("game/sfx/") + effect + ".wav", longEffect);
        // A truncated RIFF header, so loading this file fails.
        harness.writeFile("game/sfx/broken.wav", "RIFF\x10\0\0\0WAVEfmt garbage");
    }

    // The files must exist before setup(), because setup reads the list and loads the effects.
    std::shared_ptr<TGlobalSnd> loadedManager() const {
        writeGame();
        auto manager = std::make_shared<TGlobalSnd>();
        manager->setup();
        return manager;
    }

    // Each update() advances fades by one step of frameDelta and clears finished effect slots.
    void frames(TGlobalSnd& manager, int n) const {
        for (int i = 0; i < n; ++i)
            manager.update();
    }

    // chn holds one channel per instance slot, with -1 for a free slot; only slots whose channel
    // still plays are kept.
    static std::vector<engine::Channel> playingSlots(const TSoundData& effect) {
        std::vector<engine::Channel> out;
        for (engine::Channel channel : effect.chn)
            if (engine::channelPlaying(channel)) out.push_back(channel);
        return out;
    }

    // Sums the playing slots of every effect, so stray instances of any effect would show up.
    static int effectsPlaying(TGlobalSnd& manager) {
        int count = 0;
        for (const auto& effect : manager.sounds.members())
            count += static_cast<int>(playingSlots(*effect).size());
        return count;
    }

    sqtest::Harness harness;
};

TEST_F(GlobalSndTest, SetupListsMusicAndLoadsEffectsOnly) {
    auto manager = loadedManager();
    ASSERT_EQ(manager->musics.count(), 6);
    ASSERT_EQ(manager->sounds.count(), 8);
    auto title = manager->musics.first();
    EXPECT_EQ(title->id, "title");
    EXPECT_EQ(title->url, "game/music/title.wav");
    EXPECT_EQ(title->loop, 1);
    for (const auto& piece : manager->musics.members())
        EXPECT_EQ(piece->snd, nullptr) << piece->id;
    EXPECT_NE(manager->getSoundData("hit")->snd, nullptr);
    EXPECT_EQ(manager->getSoundData("hit")->url, "game/sfx/hit.wav");

    // Pieces are numbered from 1; only the requested piece is opened, as a stream, which is why
    // its sound holds no decoded memory.
    manager->_setupExactMusic(1);
    auto decoded = title->snd;
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(engine::soundMemory(decoded), 0u) << "a piece is streamed from its file, not decoded whole";
    EXPECT_EQ(manager->getMusicData("mapa")->snd, nullptr);
    manager->_setupExactMusic(1);
    EXPECT_EQ(title->snd, decoded) << "an opened piece is kept, not opened again";
}

// Lookup ignores case in both directions, and an unknown or empty name gives nullptr.
TEST_F(GlobalSndTest, NamesAreComparedInUpperCase) {
    auto manager = loadedManager();
    EXPECT_EQ(manager->getSoundData("HIT"), manager->getSoundData("hit"));
    EXPECT_NE(manager->getSoundData("Hit"), nullptr);
    EXPECT_EQ(manager->getMusicData("LEVEL-1")->id, "level-1");
    EXPECT_EQ(manager->getSoundData("nothing"), nullptr);
    EXPECT_EQ(manager->getMusicData(""), nullptr);
}

// Expected volume is soundVol / 10 times the factor: 5 × 0.8 / 10 = 0.4 and 3 × 0.8 / 10 = 0.24.
// The table expects "zero" to play at 0.5, like an effect with no factor, and setting 0 to start
// nothing.
TEST_F(GlobalSndTest, EffectVolumeIsTheSoundSettingTimesTheEffectFactor) {
    struct Case {
        int soundVol;
        const char* name;
        double volume; // negative: nothing plays
    };
    for (const Case& c : {Case{5, "hit", 0.4}, Case{3, "hit", 0.24}, Case{10, "plain", 1.0},
                          Case{5, "zero", 0.5}, Case{0, "hit", -1}, Case{0, "plain", -1}}) {
        // A new manager for each case, so slots left from an earlier case do not count.
        auto manager = loadedManager();
        playerSettings().soundVol = c.soundVol;
        manager->playMySound(c.name);
        auto slots = playingSlots(*manager->getSoundData(c.name));
        if (c.volume < 0) {
            EXPECT_TRUE(slots.empty()) << c.name << " at setting " << c.soundVol;
            continue;
        }
        ASSERT_EQ(slots.size(), 1u) << c.name;
        EXPECT_NEAR(engine::channelVolume(slots[0]), c.volume, volumeTolerance) << c.name;
        EXPECT_FALSE(engine::channelPaused(slots[0]));
    }
}

// Slots are filled while free ones remain; once all six are busy, a further call returns without
// touching chn.
TEST_F(GlobalSndTest, SixInstancesOfOneEffectPlayAndFinishedSlotsAreReused) {
    auto manager = loadedManager();
    auto hit = manager->getSoundData("hit");
    for (int i = 0; i < 6; ++i)
        manager->playMySound("hit");
    // A copy of the six channels, used later to show which slots changed.
    const auto six = hit->chn;
    EXPECT_EQ(playingSlots(*hit).size(), 6u);
    EXPECT_EQ(std::set<engine::Channel>(six.begin(), six.end()).size(), 6u);

    manager->playMySound(hit);
    EXPECT_EQ(hit->chn, six) << "the seventh call starts nothing";

    // Stopping one channel from outside stands in for an effect reaching its end; update() then
    // frees only that slot, and the next play fills that free slot.
    engine::stopChannel(six[2]); // as if that instance had finished
    manager->update();
    EXPECT_EQ(hit->chn[2], -1);
    EXPECT_EQ(hit->chn[3], six[3]);
    manager->playMySound("hit");
    EXPECT_TRUE(engine::channelPlaying(hit->chn[2]));
    EXPECT_EQ(playingSlots(*hit).size(), 6u);
}

// The gap is measured from the last click that played: 99 ms later the click is dropped, and 100
// ms later it plays, so the limit allows exactly 100 ms.
TEST_F(GlobalSndTest, ClickPlaysAtMostOncePer100Milliseconds) {
    auto manager = loadedManager();
    auto button = manager->getSoundData("button");
    engine::advanceClock(1000);
    manager->click();
    EXPECT_EQ(playingSlots(*button).size(), 1u);
    engine::advanceClock(99);
    manager->click();
    EXPECT_EQ(playingSlots(*button).size(), 1u) << "99 ms after the last click";
    engine::advanceClock(1);
    manager->click();
    EXPECT_EQ(playingSlots(*button).size(), 2u) << "100 ms after the last click";
}

TEST_F(GlobalSndTest, MoveSoundIsOneOfTheThreeMoveEffects) {
    auto manager = loadedManager();
    // A fixed seed makes the random choice among move-0..move-2 repeat from run to run.
    engine::seedRandom(7);
    for (int i = 0; i < 3; ++i)
        manager->playMoveSound();
    int moves = 0;
    for (const char* name : {"move-0", "move-1", "move-2"})
        moves += static_cast<int>(playingSlots(*manager->getSoundData(name)).size());
    EXPECT_EQ(moves, 3);
    // The total over all effects equals the move count, so each call starts exactly one effect and
    // nothing else.
    EXPECT_EQ(effectsPlaying(*manager), 3);
}

TEST_F(GlobalSndTest, LevelMusicRotatesThroughTheThreeLevelPieces) {
    struct Case {
        int musicN, next;
    };
    // musicN steps 1→2→3→1, and any value outside 1..2, including 0, 9 and -4, leads to piece 1.
    for (const Case& c : {Case{3, 1}, Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{9, 1}, Case{-4, 1}}) {
        auto manager = loadedManager();
        currentProfile->musicN = c.musicN;
        // The profile's counter is passed in and the call writes the next number back to it, which
        // the next check reads.
        manager->playLevelMusic(currentProfile->musicN);
        EXPECT_EQ(currentProfile->musicN, c.next) << "from " << c.musicN;
        ASSERT_NE(manager->newMusicData, nullptr);
        EXPECT_EQ(manager->newMusicData->id, "level-" + std::to_string(c.next));
        EXPECT_TRUE(engine::channelPlaying(manager->newMusicCHN));
    }
}

TEST_F(GlobalSndTest, ChangingMusicCrossFades) {
    playerSettings().musicVol = 10;
    auto manager = loadedManager();
    manager->playMyMusic("title");
    const engine::Channel title = manager->newMusicCHN;
    // A new piece starts at level 0 and rises 0.03 per update; after 40 updates it has reached 1
    // (capped), which is 0.5 at setting 10.
    EXPECT_NEAR(engine::channelVolume(title), 0.0, volumeTolerance) << "a new piece starts silent";
    frames(*manager, 40);
    EXPECT_NEAR(engine::channelVolume(title), 0.5, volumeTolerance);

    // Requesting a new piece moves the current one into the old slots (oldMusicCHN, oldMusicData)
    // and starts the new one in newMusicCHN.
    manager->playMyMusic("mapa");
    const engine::Channel mapa = manager->newMusicCHN;
    EXPECT_EQ(manager->oldMusicCHN, title);
    EXPECT_EQ(manager->oldMusicData->id, "title");
    EXPECT_EQ(manager->newMusicData->id, "mapa");
    // After 17 steps the new level is 0.51 and the old is 1 − 0.51 = 0.49. After 34 steps the old
    // level reaches zero, so its channel is stopped and oldMusicCHN is reset to -1.
    frames(*manager, 17);
    EXPECT_NEAR(engine::channelVolume(mapa), 0.51 * 0.5, volumeTolerance);
    EXPECT_NEAR(engine::channelVolume(title), 0.49 * 0.5, volumeTolerance);
    EXPECT_TRUE(engine::channelPlaying(title));
    frames(*manager, 17);
    EXPECT_FALSE(engine::channelPlaying(title));
    EXPECT_EQ(manager->oldMusicCHN, -1);
    EXPECT_NEAR(engine::channelVolume(mapa), 0.5, volumeTolerance);
}

TEST_F(GlobalSndTest, FadeStepsScaleWithFrameDelta) {
    playerSettings().musicVol = 10;
    auto manager = loadedManager();
    manager->playMyMusic("title");
    // With frameDelta 2, each step is 0.06, so 5 updates give a level of 0.3 and a volume of 0.3 ×
    // 0.5.
    frameDelta = 2.0f;
    frames(*manager, 5);
    EXPECT_NEAR(manager->newPer, 0.3, 1e-5);
    EXPECT_NEAR(engine::channelVolume(manager->newMusicCHN), 0.3 * 0.5, volumeTolerance);
}

// The same piece asked for again, even in another case, gets a new channel and cross-fades from
// its own old channel; both slots point to the same data.
TEST_F(GlobalSndTest, ThePlayingPieceAskedAgainCrossFadesFromItself) {
    auto manager = loadedManager();
    manager->playMyMusic("title");
    frames(*manager, 40);
    const engine::Channel first = manager->newMusicCHN;
    manager->playMyMusic("TITLE");
    EXPECT_NE(manager->newMusicCHN, first);
    EXPECT_EQ(manager->oldMusicCHN, first);
    EXPECT_EQ(manager->newMusicData, manager->oldMusicData);
    EXPECT_TRUE(engine::channelPlaying(first));
}

TEST_F(GlobalSndTest, MusicAtVolumeZeroStillPlaysAndRestartsWhenRaised) {
    playerSettings().musicVol = 0;
    auto manager = loadedManager();
    // At music volume 0 a requested piece still starts, on a channel that plays silently.
    manager->setMusicVol(0.0f);
    manager->playMyMusic("title");
    const engine::Channel silent = manager->newMusicCHN;
    ASSERT_TRUE(engine::channelPlaying(silent));
    frames(*manager, 40);
    EXPECT_NEAR(engine::channelVolume(silent), 0.0, volumeTolerance);

    playerSettings().musicVol = 5;
    // Raising the volume from 0 restarts the remembered piece on a new channel. The 34 updates
    // bring it to level 1, which is 0.5 × 0.5 = 0.25, and let the silent channel fade out and
    // stop.
    manager->setMusicVol(0.5f);
    EXPECT_NE(manager->newMusicCHN, silent) << "the piece starts again";
    EXPECT_EQ(manager->newMusicData->id, "title");
    frames(*manager, 34);
    EXPECT_NEAR(engine::channelVolume(manager->newMusicCHN), 0.25, volumeTolerance);
    EXPECT_FALSE(engine::channelPlaying(silent));

    const engine::Channel heard = manager->newMusicCHN;
    playerSettings().musicVol = 8;
    // A change between two non-zero volumes only rescales the playing channel: 0.8 × 0.5 = 0.4.
    manager->setMusicVol(0.8f);
    EXPECT_EQ(manager->newMusicCHN, heard) << "a change between audible volumes does not restart";
    EXPECT_NEAR(engine::channelVolume(heard), 0.4, volumeTolerance);
}

TEST_F(GlobalSndTest, SilencingTheMusicStopsItAndRaisingItStartsItAgain) {
    auto manager = loadedManager();
    manager->setMusicVol(0.5f);
    manager->playMyMusic("mapa");
    frames(*manager, 40);
    const engine::Channel mapa = manager->newMusicCHN;
    playerSettings().musicVol = 0;
    // Setting volume 0 while a piece is heard stops it at once. mustPlayNewMusic() then reports 1,
    // and raising the volume starts the same piece again.
    manager->setMusicVol(0.0f);
    EXPECT_FALSE(engine::channelPlaying(mapa));
    EXPECT_EQ(manager->newMusicCHN, -1);
    EXPECT_EQ(manager->mustPlayNewMusic(), 1);

    playerSettings().musicVol = 5;
    manager->setMusicVol(0.5f);
    EXPECT_TRUE(engine::channelPlaying(manager->newMusicCHN));
    EXPECT_EQ(manager->newMusicData->id, "mapa");
}

TEST_F(GlobalSndTest, HideMusicAfterACrossFadeStopsAtTheNextUpdate) {
    auto manager = loadedManager();
    manager->playMyMusic("title");
    frames(*manager, 40);
    const engine::Channel title = manager->newMusicCHN;
    // The heard piece moves to the old slot and newMusicCHN becomes -1; the old channel keeps
    // playing until the next update() stops it.
    manager->hideMusic();
    EXPECT_EQ(manager->newMusicCHN, -1);
    EXPECT_EQ(manager->mustPlayNewMusic(), 1);
    EXPECT_EQ(manager->oldMusicCHN, title);
    EXPECT_TRUE(engine::channelPlaying(title));
    manager->update();
    EXPECT_FALSE(engine::channelPlaying(title));
}

TEST_F(GlobalSndTest, HideMusicDuringACrossFadeFadesTheNewPieceOut) {
    playerSettings().musicVol = 10;
    auto manager = loadedManager();
    manager->playMyMusic("title");
    frames(*manager, 40);
    const engine::Channel title = manager->newMusicCHN;
    manager->playMyMusic("mapa");
    const engine::Channel mapa = manager->newMusicCHN;
    frames(*manager, 10);
    // After 10 steps the new level is 0.3 and the saved old level is 0.7.
    const float oldPer = manager->oldPer;

    // Hiding during a cross-fade stops the piece that is already fading out and moves the incoming
    // piece to the old slot.
    manager->hideMusic();
    EXPECT_FALSE(engine::channelPlaying(title)) << "the piece already fading out is let go silently";
    EXPECT_EQ(manager->oldMusicCHN, mapa);
    manager->update();
    // The hidden piece fades from the saved level 0.7 by 0.03 per update: 0.67 after one, 0.01
    // after 23, and below zero after 24, when it stops.
    EXPECT_NEAR(engine::channelVolume(mapa), (oldPer - 0.03) * 0.5, volumeTolerance);
    frames(*manager, 22);
    EXPECT_TRUE(engine::channelPlaying(mapa));
    frames(*manager, 1);
    EXPECT_FALSE(engine::channelPlaying(mapa));

    // The hidden piece stays the current request, so playMusicBack starts it again.
    manager->playMusicBack();
    EXPECT_TRUE(engine::channelPlaying(manager->newMusicCHN));
    EXPECT_EQ(manager->newMusicData->id, "mapa");
}

TEST_F(GlobalSndTest, PausingResumingAndStoppingTheMusic) {
    auto manager = loadedManager();
    manager->playMyMusic("title");
    const engine::Channel title = manager->newMusicCHN;

    // stopAllMusic pauses the channel instead of stopping it, so playMusicBack resumes that same
    // channel.
    manager->stopAllMusic();
    EXPECT_TRUE(engine::channelPaused(title));
    EXPECT_EQ(manager->mustPlayNewMusic(), 0) << "a paused piece still counts as playing";
    manager->playMusicBack();
    EXPECT_FALSE(engine::channelPaused(title));

    manager->pauseSounds();
    EXPECT_TRUE(engine::channelPaused(title));
    manager->resumeSounds();
    EXPECT_FALSE(engine::channelPaused(title));

    // stopMusic ends the channel, so playMusicBack has to open a new one.
    manager->stopMusic();
    EXPECT_FALSE(engine::channelPlaying(title));
    EXPECT_EQ(manager->mustPlayNewMusic(), 1);
    manager->playMusicBack();
    EXPECT_NE(manager->newMusicCHN, title);
    EXPECT_TRUE(engine::channelPlaying(manager->newMusicCHN));

    manager->winLevel();
    EXPECT_EQ(manager->newMusicData->id, "win");
}

TEST_F(GlobalSndTest, NoSoundLoadsAndPlaysNothing) {
    // With noSound set before setup, neither pieces nor effects are listed, and asking to open a
    // piece does nothing.
    noSound = 1;
    auto silent = loadedManager();
    silent->_setupExactMusic(1);
    EXPECT_EQ(silent->musics.count(), 0);
    EXPECT_EQ(silent->sounds.count(), 0);

    // Loaded with sound on, then noSound is switched on: every play path, by name or by data, has
    // to check it on each call.
    noSound = 0;
    auto manager = loadedManager();
    noSound = 1;
    manager->playMySound("hit");
    manager->playMySound(manager->getSoundData("plain"));
    manager->playMyMusic("title");
    manager->playMyMusic(manager->getMusicData("mapa"));
    manager->playLevelMusic(currentProfile->musicN);
    EXPECT_EQ(effectsPlaying(*manager), 0);
    EXPECT_EQ(manager->newMusicCHN, -1);
}

TEST_F(GlobalSndTest, UnknownNamesDoNothing) {
    auto manager = loadedManager();
    manager->playMySound("nothing");
    manager->playMySound("");
    manager->playMyMusic("nothing");
    manager->playMyMusic("");
    EXPECT_EQ(effectsPlaying(*manager), 0);
    EXPECT_EQ(manager->newMusicCHN, -1);
    EXPECT_EQ(manager->newMusicData, nullptr);
}

TEST_F(GlobalSndTest, MissingAndDamagedFilesLeaveSilenceAndOneMessageEachPerRun) {
    // Lists a piece with no file, a piece and an effect that share the damaged file, and one
    // working piece and effect.
    writeGame(soundListText("\tmusics = 3\n\tsounds = 2\n", musicEntry(1, "ghost", "music/ghost.wav") +
                                                                musicEntry(2, "broken", "sfx/broken.wav") +
                                                                musicEntry(3, "title", "music/title.wav") +
                                                                soundEntry(1, "broken", "sfx/broken.wav") +
                                                                soundEntry(2, "hit", "sfx/hit.wav")));
    TGlobalSnd manager;
    manager.setup();
    ASSERT_EQ(manager.musics.count(), 3) << "a missing piece keeps its entry";

    // The loading screen asks for the first piece four times and a menu asks for its music on
    // every entry: each file is still reported once, and tried once.
    for (int ask = 0; ask < 4; ++ask) {
        manager._setupExactMusic(1);
        manager._setupExactMusic(2);
        // Piece 4 is past the three listed pieces; it is expected to add no message.
        manager._setupExactMusic(4);
        manager.playMyMusic("ghost");
        manager.playMyMusic("broken");
    }
    // Counts every place where line occurs in the log, searching again from one character after
    // each match.
    const auto count = [&](const std::string& line) {
        int n = 0;
        for (auto at = harness.log().find(line); at != std::string::npos;
             at = harness.log().find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("MESSAGE: "), 2) << harness.log();
    EXPECT_EQ(count("MESSAGE: NO FILE: game/music/ghost.wav\n"), 1);
    EXPECT_EQ(count("MESSAGE: NIE UDALO SIE ZALADOWAC: game/sfx/broken.wav FILETYPE : 1\n"), 1);
    EXPECT_EQ(count("Cannot find sound : game/music/ghost.wav"), 1);
    // The effect of that file tried it once more; the piece once.
    EXPECT_EQ(count("Cannot load sound : game/sfx/broken.wav"), 2);
    EXPECT_EQ(manager.newMusicCHN, -1);
    manager.playMySound("broken");
    EXPECT_EQ(manager.getSoundData("broken")->snd, nullptr);
    EXPECT_TRUE(playingSlots(*manager.getSoundData("broken")).empty());

    // A failed file leaves only its own entry silent; the working effect and piece still play.
    manager.playMySound("hit");
    manager.playMyMusic("title");
    EXPECT_EQ(effectsPlaying(manager), 1) << "the rest keeps working";
    EXPECT_TRUE(engine::channelPlaying(manager.newMusicCHN));
}

// Counts are read as numbers and limited: negative or NaN gives 0, fractions are rounded (1.6→2,
// 0.4→0), and 1e12 is capped at 1000. No blocks follow the counts, yet the lists still hold that
// many entries.
TEST_F(GlobalSndTest, DamagedSoundListCountsAreSafe) {
    struct Case {
        const char* counts;
        int musics, sounds;
    };
    for (const Case& c :
         {Case{"\tmusics = -3\n\tsounds = nan\n", 0, 0}, Case{"\tmusics = 1.6\n\tsounds = 0.4\n", 2, 0},
          Case{"\tmusics = 1e12\n\tsounds = 2\n", 1000, 2}}) {
        writeGame(soundListText(c.counts, ""));
        TGlobalSnd manager;
        manager.setup();
        EXPECT_EQ(manager.musics.count(), c.musics) << c.counts;
        EXPECT_EQ(manager.sounds.count(), c.sounds) << c.counts;
    }
}

TEST_F(GlobalSndTest, WithoutAnAudioDeviceEverythingRunsSilently) {
    // Every call below has to work without a device: nothing plays and no music channel stays
    // open.
    engine::closeAudio();
    // The destructor reopens audio when the test returns, even after a failed ASSERT, so later
    // tests have a device again.
    struct ReopenAudio {
        ~ReopenAudio() { engine::openAudio(); }
    } reopen;
    auto manager = loadedManager();
    manager->_setupExactMusic(1);
    for (int i = 0; i < 8; ++i)
        manager->playMySound("hit");
    manager->click();
    manager->playLevelMusic(currentProfile->musicN);
    manager->playMyMusic("title");
    frames(*manager, 40);
    manager->playMyMusic("mapa");
    manager->hideMusic();
    manager->setMusicVol(0.0f);
    manager->setMusicVol(0.5f);
    manager->stopAllMusic();
    manager->playMusicBack();
    frames(*manager, 40);
    EXPECT_EQ(effectsPlaying(*manager), 0);
    EXPECT_EQ(manager->mustPlayNewMusic(), 1);
}

// createGlobals sets the global sound and frameTimer; moving the clock 50 ms between timer updates
// gives updateSystem a frameDelta of more than 2.5.
TEST_F(GlobalSndTest, TheSystemStepRunsTheManagerEachFrame) {
    shell::createGlobals();
    ASSERT_NE(sound, nullptr);
    frameTimer->Update();
    engine::advanceClock(50);
    updateSystem();
    EXPECT_GT(frameDelta, 2.5f);
    // The manager stepped exactly once with that frameDelta, from level 0 to 0.03 × frameDelta.
    EXPECT_FLOAT_EQ(sound->newPer, 0.03f * frameDelta);
    // The globals are cleared so the next test does not find this test's manager or timer.
    sound = nullptr;
    frameTimer = nullptr;
}

} // namespace
