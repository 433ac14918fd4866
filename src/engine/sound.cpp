#include "engine/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/music_stream.h"
#include "engine/sound_sample.h"

namespace engine {

namespace {

// Plenty of mixer channels for the effects; music plays on the mixer's music stream.
constexpr int kChannels = 64;
// A handle is generation x kSlots + slot; the slot after the channels is the music stream.
constexpr int kSlots = kChannels + 1;
constexpr int kStreamSlot = kChannels;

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
    int index = channel % kSlots;
    if (index == kStreamSlot) return -1;
    return audio.generation[index] == channel / kSlots ? index : -1;
}

// The generation of a piece on the music stream a handle names, else -1.
int streamPiece(Channel channel) {
    if (!audio.open || channel < 0 || channel % kSlots != kStreamSlot) return -1;
    return channel / kSlots;
}

bool looksLikeSound(const std::string& bytes) {
    bool wav = bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
    bool ogg = bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0;
    return wav || ogg;
}

Channel startStream(const SoundPtr& sound, bool paused) {
    int generation = stream::cue(sound, paused);
    return generation < 0 ? -1 : generation * kSlots + kStreamSlot;
}

// Decodes the samples of a sound on its first play: the effects are short, and a game that
// starts does not decode the many it may never play. A damaged file gives its one log line then.
void decodeWaiting(Sound& sound) {
    const std::string path = sound.waitingFile();
    if (path.empty()) return;
    const std::string bytes = loadBytes(path);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) debugLog("Cannot load sound : " + path + " (" + Mix_GetError() + ")");
    sound.decoded(chunk);
}

Channel start(const SoundPtr& sound, bool paused) {
    if (!sound || !audio.open) return -1;
    if (sound->streamed()) return startStream(sound, paused);
    decodeWaiting(*sound);
    if (!sound->chunk()) return -1;
    int index = Mix_GroupAvailable(-1);
    if (index < 0 || index >= kChannels) return -1;
    // A cued channel starts silent and is paused before anything could be heard.
    Mix_Volume(index, paused ? 0 : MIX_MAX_VOLUME);
    if (Mix_PlayChannel(index, sound->chunk(), sound->loop() ? -1 : 0) < 0) return -1;
    if (paused) Mix_Pause(index);
    Mix_Volume(index, MIX_MAX_VOLUME);
    audio.playing[index] = sound;
    audio.generation[index] = (audio.generation[index] + 1) % (0x7fffffff / kSlots);
    return audio.generation[index] * kSlots + index;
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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    audio.open = true;
    return true;
}

void closeAudio() {
    if (!audio.open) return;
    Mix_HaltChannel(-1);
    stream::clear();
    audio.playing.fill(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio.open = false;
}

bool audioAvailable() {
    return audio.open;
}

namespace {

// A file the music stream reads while it plays: only its first bytes are read here.
SoundPtr openStream(const std::string& path, bool loop) {
    SDL_RWops* file =
        fileType(path) == FILE_REGULAR ? SDL_RWFromFile(resolvePath(path).c_str(), "rb") : nullptr;
    if (!file) {
        debugLog("Cannot find sound : " + path);
        return nullptr;
    }
    std::string head(12, '\0');
    head.resize(SDL_RWread(file, head.data(), 1, head.size()));
    const bool readable = looksLikeSound(head);
    if (!readable) debugLog("Cannot load sound : " + path + " (neither WAV nor Ogg Vorbis)");
    if (!readable || !audio.open) {
        SDL_RWclose(file);
        return readable ? std::make_shared<Sound>(static_cast<Mix_Music*>(nullptr), loop) : nullptr;
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);
    Mix_Music* music = Mix_LoadMUS_RW(file, 1);
    if (!music) {
        debugLog("Cannot load sound : " + path + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    return std::make_shared<Sound>(music, loop);
}

} // namespace

SoundPtr loadSound(const std::string& path, int flags) {
    bool loop = flags & SOUND_LOOP;
    if (flags & SOUND_STREAM) return openStream(path, loop);
    bool found = false;
    std::string bytes = loadBytes(path, &found);
    if (!found) {
        debugLog("Cannot find sound : " + path);
        return nullptr;
    }
    if (!looksLikeSound(bytes)) {
        debugLog("Cannot load sound : " + path + " (neither WAV nor Ogg Vorbis)");
        return nullptr;
    }
    // Without audio it stays undecoded, as it is never played.
    return std::make_shared<Sound>(path, loop);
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
    if (streamPiece(channel) >= 0) return stream::stop(streamPiece(channel));
    int index = mixerChannel(channel);
    if (index >= 0) Mix_HaltChannel(index);
}

void pauseChannel(Channel channel) {
    if (streamPiece(channel) >= 0) return stream::pause(streamPiece(channel));
    int index = mixerChannel(channel);
    if (index >= 0) Mix_Pause(index);
}

void resumeChannel(Channel channel) {
    if (streamPiece(channel) >= 0) return stream::resume(streamPiece(channel));
    int index = mixerChannel(channel);
    if (index >= 0) Mix_Resume(index);
}

void setChannelVolume(Channel channel, double volume) {
    if (streamPiece(channel) >= 0) return stream::setVolume(streamPiece(channel), volume);
    int index = mixerChannel(channel);
    if (index >= 0) Mix_Volume(index, mixerVolume(volume));
}

double channelVolume(Channel channel) {
    if (streamPiece(channel) >= 0) return stream::volume(streamPiece(channel));
    int index = mixerChannel(channel);
    return index < 0 ? 0.0 : Mix_Volume(index, -1) / static_cast<double>(MIX_MAX_VOLUME);
}

// SDL_mixer plays every sample at its own rate; a rate change is accepted and not heard.
void setChannelRate(Channel, double) {}

bool channelPlaying(Channel channel) {
    if (streamPiece(channel) >= 0) return stream::playing(streamPiece(channel));
    int index = mixerChannel(channel);
    return index >= 0 && Mix_Playing(index) != 0;
}

bool channelPaused(Channel channel) {
    if (streamPiece(channel) >= 0) return stream::paused(streamPiece(channel));
    int index = mixerChannel(channel);
    return index >= 0 && Mix_Playing(index) != 0 && Mix_Paused(index) != 0;
}

} // namespace engine
