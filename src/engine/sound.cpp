#include "engine/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {

// Decoded samples ready for the mixer; without audio the chunk is empty and plays nowhere.
class Sound {
  public:
    Sound(Mix_Chunk* chunk, bool loop) : chunk_(chunk), loop_(loop) {}
    ~Sound() {
        if (chunk_) Mix_FreeChunk(chunk_);
    }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    Mix_Chunk* chunk() const { return chunk_; }
    bool loop() const { return loop_; }

  private:
    Mix_Chunk* chunk_;
    bool loop_;
};

namespace {

// Plenty of mixer channels: music pieces are plain samples on channels of their own.
constexpr int kChannels = 64;

struct Audio {
    bool open = false;
    // Each play bumps the generation of its mixer channel, so an old handle of a reused channel
    // no longer reaches the sound that plays there now.
    std::array<int, kChannels> generation{};
    // The sound each channel plays, so a chunk is never freed while the mixer reads it.
    std::array<SoundPtr, kChannels> playing{};
};

Audio audio;

// The mixer channel a handle names while it is current, else -1.
int mixerChannel(Channel channel) {
    if (!audio.open || channel < 0) return -1;
    int index = channel % kChannels;
    return audio.generation[index] == channel / kChannels ? index : -1;
}

bool looksLikeSound(const std::string& bytes) {
    bool wav = bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
    bool ogg = bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0;
    return wav || ogg;
}

Channel start(const SoundPtr& sound, bool paused) {
    if (!sound || !sound->chunk() || !audio.open) return -1;
    int index = Mix_GroupAvailable(-1);
    if (index < 0 || index >= kChannels) return -1;
    // A cued channel starts silent and is paused before anything could be heard.
    Mix_Volume(index, paused ? 0 : MIX_MAX_VOLUME);
    if (Mix_PlayChannel(index, sound->chunk(), sound->loop() ? -1 : 0) < 0) return -1;
    if (paused) Mix_Pause(index);
    Mix_Volume(index, MIX_MAX_VOLUME);
    audio.playing[index] = sound;
    audio.generation[index] = (audio.generation[index] + 1) % (0x7fffffff / kChannels);
    return audio.generation[index] * kChannels + index;
}

} // namespace

bool openAudio() {
    if (audio.open) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        debugLog(std::string("No audio, playing silently : ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        debugLog(std::string("No audio, playing silently : ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    audio.open = true;
    return true;
}

void closeAudio() {
    if (!audio.open) return;
    Mix_HaltChannel(-1);
    audio.playing.fill(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio.open = false;
}

bool audioAvailable() {
    return audio.open;
}

SoundPtr loadSound(const std::string& path, int flags) {
    bool found = false;
    std::string bytes = loadBytes(path, &found);
    if (!found) {
        debugLog("Cannot find sound : " + path);
        return nullptr;
    }
    bool loop = flags & SOUND_LOOP;
    if (!looksLikeSound(bytes)) {
        debugLog("Cannot load sound : " + path + " (neither WAV nor Ogg Vorbis)");
        return nullptr;
    }
    if (!audio.open) return std::make_shared<Sound>(nullptr, loop);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        debugLog("Cannot load sound : " + path + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    return std::make_shared<Sound>(chunk, loop);
}

size_t soundMemory(const SoundPtr& sound) {
    return sound && sound->chunk() ? sound->chunk()->alen : 0;
}

Channel playSound(const SoundPtr& sound) {
    return start(sound, false);
}
Channel cueSound(const SoundPtr& sound) {
    return start(sound, true);
}

void stopChannel(Channel channel) {
    int index = mixerChannel(channel);
    if (index >= 0) Mix_HaltChannel(index);
}

void pauseChannel(Channel channel) {
    int index = mixerChannel(channel);
    if (index >= 0) Mix_Pause(index);
}

void resumeChannel(Channel channel) {
    int index = mixerChannel(channel);
    if (index >= 0) Mix_Resume(index);
}

void setChannelVolume(Channel channel, double volume) {
    int index = mixerChannel(channel);
    if (index < 0) return;
    double clamped = volume < 0.0 ? 0.0 : volume > 1.0 ? 1.0 : volume;
    Mix_Volume(index, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

double channelVolume(Channel channel) {
    int index = mixerChannel(channel);
    return index < 0 ? 0.0 : Mix_Volume(index, -1) / static_cast<double>(MIX_MAX_VOLUME);
}

// SDL_mixer plays every sample at its own rate; a rate change is accepted and not heard.
void setChannelRate(Channel, double) {}

bool channelPlaying(Channel channel) {
    int index = mixerChannel(channel);
    return index >= 0 && Mix_Playing(index) != 0;
}

bool channelPaused(Channel channel) {
    int index = mixerChannel(channel);
    return index >= 0 && Mix_Playing(index) != 0 && Mix_Paused(index) != 0;
}

} // namespace engine
