/*
 * Tests sound loading and channels on the dummy audio driver. A sample is decoded only on its
 * first play or cue. Streamed sounds are read while playing, and only one is heard at a time. A
 * handle reaches only the play that made it. Calls on -1, a null sound or a stale handle do
 * nothing, and each failed sound adds one log line in all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sound.h"
#include "support/harness.h"
#include "support/sounds.h"

namespace {

struct SoundTest : ::testing::Test {
    sqtest::Harness h{sqtest::Harness::Options{.openDisplay = false}};
    void SetUp() override {
        // The last test closes audio but reopens it before it ends.
        ASSERT_TRUE(engine::audioAvailable()) << "the dummy audio driver should open";
        // Half a second long, the length the memory check below is based on.
        h.writeFile("loop.wav", sqtest::wavBytes(0.5));
    }
    size_t logLines() const { return std::count(h.log().begin(), h.log().end(), '\n'); }
};

TEST_F(SoundTest, ALoopingChannelPlaysPausesResumesAndStops) {
    auto sound = engine::loadSound("loop.wav", engine::SOUND_LOOP);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(engine::soundMemory(sound), 0u) << "decoded when first played";
    engine::Channel channel = engine::playSound(sound);
    ASSERT_GE(channel, 0);
    EXPECT_GT(engine::soundMemory(sound), 0u);
    EXPECT_TRUE(engine::channelPlaying(channel));
    EXPECT_FALSE(engine::channelPaused(channel));
    engine::pauseChannel(channel);
    EXPECT_TRUE(engine::channelPlaying(channel)); // a paused channel has not finished
    EXPECT_TRUE(engine::channelPaused(channel));
    engine::resumeChannel(channel);
    EXPECT_FALSE(engine::channelPaused(channel));
    engine::setChannelVolume(channel, 0.5);
    EXPECT_NEAR(engine::channelVolume(channel), 0.5, 0.01);
    engine::stopChannel(channel);
    EXPECT_FALSE(engine::channelPlaying(channel));
}

TEST_F(SoundTest, ACuedChannelWaitsPausedUntilResumed) {
    auto sound = engine::loadSound("loop.wav", engine::SOUND_LOOP);
    // Cueing starts the channel paused at full volume; resuming makes it heard.
    engine::Channel channel = engine::cueSound(sound);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(engine::channelPaused(channel));
    EXPECT_NEAR(engine::channelVolume(channel), 1.0, 0.01);
    engine::resumeChannel(channel);
    EXPECT_TRUE(engine::channelPlaying(channel));
    EXPECT_FALSE(engine::channelPaused(channel));
    engine::stopChannel(channel);
}

TEST_F(SoundTest, AnOldHandleNoLongerReachesItsReusedChannel) {
    auto sound = engine::loadSound("loop.wav", engine::SOUND_LOOP);
    engine::Channel first = engine::playSound(sound);
    engine::stopChannel(first);
    engine::Channel second = engine::playSound(sound);
    ASSERT_GE(second, 0);
    // The second play may reuse the stopped channel, yet its handle differs, so the calls through
    // first below are ignored.
    EXPECT_NE(first, second);
    engine::stopChannel(first);
    engine::pauseChannel(first);
    EXPECT_TRUE(engine::channelPlaying(second));
    EXPECT_FALSE(engine::channelPaused(second));
    EXPECT_FALSE(engine::channelPlaying(first));
    engine::stopChannel(second);
}

TEST_F(SoundTest, NullSoundsAndNoChannelDoNothing) {
    // -1 is the no-channel value returned whenever a play or cue fails.
    EXPECT_EQ(engine::playSound(nullptr), -1);
    EXPECT_EQ(engine::cueSound(nullptr), -1);
    engine::stopChannel(-1);
    engine::setChannelVolume(-1, 1.0);
    EXPECT_FALSE(engine::channelPlaying(-1));
    EXPECT_EQ(engine::soundMemory(nullptr), 0u);
}

TEST_F(SoundTest, MissingOrDamagedSoundsGiveNullAndOneLogLine) {
    std::string wav = sqtest::wavBytes(0.1);
    h.writeFile("cut.wav", wav.substr(0, 30));
    h.writeFile("noise.ogg", "OggS and then nothing a decoder could use");
    h.writeFile("text.wav", "hello");
    for (int flags : {0, int(engine::SOUND_STREAM)})
        for (std::string path : {"cut.wav", "noise.ogg", "text.wav", "missing.wav", "."}) {
            size_t before = logLines();
            const auto sound = engine::loadSound(path, flags);
            // A sample file that looks whole by its header is found damaged when first played.
            const bool damagedBehindHeader = flags == 0 && (path == "cut.wav" || path == "noise.ogg");
            EXPECT_EQ(sound != nullptr, damagedBehindHeader) << path << " flags " << flags;
            // A sound that failed is played twice without logging again: the one line per path
            // covers the load and both plays.
            for (int play = 0; play < 2; ++play)
                EXPECT_EQ(engine::playSound(sound), -1) << path << " flags " << flags;
            EXPECT_EQ(logLines(), before + 1) << path << " flags " << flags;
            // A failed decode keeps no memory, and a null sound reports 0.
            EXPECT_EQ(engine::soundMemory(sound), 0u) << path << " flags " << flags;
        }
}

TEST_F(SoundTest, ASoundDecodedOnItsFirstPlayPlaysThenAndAfter) {
    const auto sound = engine::loadSound("loop.wav");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(engine::soundMemory(sound), 0u);
    // Cueing counts as the first play, so decoding happens here, before the channel is resumed.
    const engine::Channel first = engine::cueSound(sound);
    ASSERT_GE(first, 0);
    const size_t decoded = engine::soundMemory(sound);
    // Half a second of 16-bit stereo at the mixer's 44.1 kHz, give or take the resampling.
    EXPECT_NEAR(static_cast<double>(decoded), 44100.0 * 2 * 2 / 2, 4410.0);
    engine::resumeChannel(first);
    EXPECT_TRUE(engine::channelPlaying(first));
    const engine::Channel second = engine::playSound(sound);
    EXPECT_TRUE(engine::channelPlaying(second));
    EXPECT_EQ(engine::soundMemory(sound), decoded) << "decoded once";
    engine::stopChannel(first);
    engine::stopChannel(second);
    // A successful load and play log nothing mentioning "sound".
    EXPECT_EQ(h.log().find("sound"), std::string::npos) << h.log();
}

TEST_F(SoundTest, AStreamedSoundIsReadWhilePlayingAndPlaysLikeAChannel) {
    auto music = engine::loadSound("loop.wav", engine::SOUND_STREAM | engine::SOUND_LOOP);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(engine::soundMemory(music), 0u) << "nothing is decoded ahead";
    engine::Channel channel = engine::cueSound(music);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(engine::channelPaused(channel));
    // Volume set while paused is kept after resuming.
    engine::setChannelVolume(channel, 0.25);
    engine::resumeChannel(channel);
    EXPECT_TRUE(engine::channelPlaying(channel));
    EXPECT_FALSE(engine::channelPaused(channel));
    EXPECT_NEAR(engine::channelVolume(channel), 0.25, 0.01);
    engine::pauseChannel(channel);
    EXPECT_TRUE(engine::channelPlaying(channel));
    EXPECT_TRUE(engine::channelPaused(channel));
    engine::stopChannel(channel);
    EXPECT_FALSE(engine::channelPlaying(channel));
    EXPECT_FALSE(engine::channelPaused(channel));
}

TEST_F(SoundTest, ASecondStreamedSoundWaitsUntilTheFirstIsStopped) {
    h.writeFile("other.wav", sqtest::wavBytes(0.5, 22050, 660.0));
    auto first = engine::loadSound("loop.wav", engine::SOUND_STREAM | engine::SOUND_LOOP);
    auto second = engine::loadSound("other.wav", engine::SOUND_STREAM | engine::SOUND_LOOP);
    engine::Channel heard = engine::playSound(first);
    // Only one stream is heard at a time, so this one waits behind first yet gets its own handle.
    engine::Channel waiting = engine::cueSound(second);
    ASSERT_GE(waiting, 0);
    EXPECT_NE(waiting, heard);
    engine::setChannelVolume(waiting, 0.5);
    engine::resumeChannel(waiting);
    EXPECT_TRUE(engine::channelPlaying(heard)) << "the first plays on";
    EXPECT_TRUE(engine::channelPlaying(waiting)) << "a waiting piece counts as playing";
    EXPECT_FALSE(engine::channelPaused(waiting));
    EXPECT_NEAR(engine::channelVolume(waiting), 0.5, 0.01);
    EXPECT_NEAR(engine::channelVolume(heard), 1.0, 0.01);

    engine::stopChannel(heard);
    EXPECT_FALSE(engine::channelPlaying(heard));
    // Stopping the heard stream lets the waiting one go on, keeping the volume set while it
    // waited.
    EXPECT_TRUE(engine::channelPlaying(waiting));
    EXPECT_NEAR(engine::channelVolume(waiting), 0.5, 0.01);
    engine::stopChannel(heard); // an old handle no longer reaches the stream
    EXPECT_TRUE(engine::channelPlaying(waiting));

    // first is cued while waiting is heard, so it becomes a new waiting piece with a new handle.
    engine::Channel third = engine::cueSound(first);
    engine::stopChannel(third);
    EXPECT_FALSE(engine::channelPlaying(third)) << "a waiting piece can be dropped";
    EXPECT_TRUE(engine::channelPlaying(waiting));
    engine::stopChannel(waiting);
    EXPECT_FALSE(engine::channelPlaying(waiting));
}

TEST_F(SoundTest, WithoutAnAudioDeviceEverythingIsSilent) {
    // Closing first lets openAudio try the unknown driver and fail. The dummy driver is set back
    // before the final openAudio, which must succeed.
    engine::closeAudio();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(engine::openAudio());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(engine::audioAvailable());
    auto sound = engine::loadSound("loop.wav");
    EXPECT_NE(sound, nullptr); // the game goes on as if it had it
    engine::Channel channel = engine::playSound(sound);
    // Without a device, plays and cues give -1, and calls on -1 are ignored as usual.
    EXPECT_EQ(channel, -1);
    auto music = engine::loadSound("loop.wav", engine::SOUND_STREAM);
    EXPECT_NE(music, nullptr);
    EXPECT_EQ(engine::cueSound(music), -1);
    engine::pauseChannel(channel);
    EXPECT_FALSE(engine::channelPlaying(channel));
    EXPECT_TRUE(engine::openAudio());
}

} // namespace
