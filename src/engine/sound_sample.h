#pragma once
#include <SDL_mixer.h>

#include <cmath>
#include <string>
#include <utility>

namespace engine {

// A volume of 0.0 to 1.0 (clamped) in the mixer's steps.
inline int mixerVolume(double volume) {
    double clamped = volume < 0.0 ? 0.0 : volume > 1.0 ? 1.0 : volume;
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

// What a sound handle holds: the file of samples for the mixer's channels, decoded when it is
// first played, or an opened file that the mixer's music stream reads while it plays. Without
// audio both are empty and the sound plays nowhere.
class Sound {
  public:
    Sound(std::string path, bool loop) : path_(std::move(path)), loop_(loop) {}
    Sound(Mix_Music* music, bool loop) : music_(music), loop_(loop), streamed_(true) {}
    ~Sound() {
        if (chunk_) Mix_FreeChunk(chunk_);
        if (music_) Mix_FreeMusic(music_);
    }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    Mix_Chunk* chunk() const { return chunk_; }
    // The file of samples still to decode; empty once decoded or found damaged.
    const std::string& waitingFile() const { return path_; }
    // Takes the decoded samples, or nullptr when the file could not be decoded.
    void decoded(Mix_Chunk* chunk) {
        chunk_ = chunk;
        path_.clear();
    }
    Mix_Music* music() const { return music_; }
    bool loop() const { return loop_; }
    bool streamed() const { return streamed_; }

  private:
    std::string path_;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    bool loop_;
    bool streamed_ = false;
};

} // namespace engine
