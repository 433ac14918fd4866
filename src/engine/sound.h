#pragma once
#include <memory>
#include <string>

namespace engine {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;
using Channel = int; // -1 is no channel

// SOUND_STREAM opens the file for the mixer's music stream instead of decoding it whole: it is
// read while it plays, and one streamed sound is heard at a time (engine/music_stream.h).
enum SoundFlags { SOUND_LOOP = 1, SOUND_STREAM = 2 };

// Opens audio; when no device can be opened every sound call silently does nothing.
bool openAudio();
void closeAudio();
bool audioAvailable();

// WAV or Ogg Vorbis, decoded when first played. A missing file, or one that is no sound, gives
// nullptr and one log line; a file damaged behind its header gives its one log line when first
// played, and plays nowhere.
SoundPtr loadSound(const std::string& path, int flags = 0);
// Bytes the decoded samples take (nothing for a streamed sound or one not played yet).
size_t soundMemory(const SoundPtr& sound);
Channel playSound(const SoundPtr& sound);
// A paused channel that resumeChannel starts.
Channel cueSound(const SoundPtr& sound);

void stopChannel(Channel channel);
void pauseChannel(Channel channel);
void resumeChannel(Channel channel);
void setChannelVolume(Channel channel, double volume);
double channelVolume(Channel channel);
void setChannelRate(Channel channel, double rate);
// True while the channel's sound plays or is paused (not yet finished or stopped).
bool channelPlaying(Channel channel);
bool channelPaused(Channel channel);

} // namespace engine
