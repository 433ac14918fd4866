/*
 * Keeps two slots: a heard piece, playing on SDL_mixer's music channel, and one waiting piece,
 * each tagged with a generation number from cue. Most calls first run settle, directly or through
 * find. Settle empties a heard piece the mixer no longer plays and promotes the waiting one with a
 * fade-in. Cueing while music is heard replaces any earlier waiting piece; otherwise the new piece
 * starts at once.
 */
#include "engine/music_stream.h"

#include <SDL_mixer.h>

#include "engine/sound_sample.h"

namespace engine::stream {

namespace {

// A waiting piece fades in over about as long as the sound manager's own fades (33 frames).
constexpr int waitingFadeInMs = 550;
// Small enough for the sound module to fold a generation and its slot into one handle.
constexpr int generationLimit = 1 << 24;

struct Piece {
    int generation = -1;
    SoundPtr sound;
    double volume = 1.0;
    bool paused = false;
};

struct Stream {
    Piece heard;
    Piece waiting;
    int lastGeneration = 0;
};

Stream stream;

bool heardIsOn() {
    // Both checks are needed: after a piece ends on its own the slot still holds it while the
    // mixer plays nothing, and settle relies on that to promote the waiting piece.
    return stream.heard.sound && Mix_PlayingMusic() != 0;
}

void startHeard(int fadeInMs) {
    const Piece& piece = stream.heard;
    Mix_VolumeMusic(mixerVolume(piece.volume));
    int loops = piece.sound->loop() ? -1 : 1;
    // A loop count of -1 repeats forever. On failure the slot is emptied, so cue sees no sound and
    // returns -1.
    if (Mix_FadeInMusic(piece.sound->music(), loops, fadeInMs) != 0) {
        stream.heard = Piece{};
        return;
    }
    // A piece paused while it waited is started and paused at once, so it stays paused once
    // promoted.
    if (piece.paused) Mix_PauseMusic();
}

// A waiting piece takes the stream once the heard one has been stopped or has ended.
void settle() {
    if (heardIsOn()) return;
    stream.heard = Piece{};
    if (!stream.waiting.sound) return;
    stream.heard = stream.waiting;
    stream.waiting = Piece{};
    startHeard(waitingFadeInMs);
}

Piece* find(int generation) {
    // Settling first means that once a piece has ended, its generation is no longer found, so
    // playing() turns false without anyone calling stop.
    settle();
    if (generation < 0) return nullptr;
    if (stream.heard.generation == generation) return &stream.heard;
    if (stream.waiting.generation == generation) return &stream.waiting;
    return nullptr;
}

bool isHeard(const Piece* piece) {
    return piece == &stream.heard;
}

} // namespace

int cue(const SoundPtr& sound, bool paused) {
    if (!sound || !sound->music()) return -1;
    settle();
    // Generations run from 1 to generationLimit and then wrap: at 1 << 24, (1 << 24) % (1 << 24) +
    // 1 gives 1. Zero is never issued, and -1 stays free to mean failure.
    stream.lastGeneration = stream.lastGeneration % generationLimit + 1;
    Piece piece{stream.lastGeneration, sound, 1.0, paused};
    if (heardIsOn()) {
        stream.waiting = piece;
        return piece.generation;
    }
    stream.heard = piece;
    startHeard(0);
    return stream.heard.sound ? piece.generation : -1;
}

void stop(int generation) {
    Piece* piece = find(generation);
    if (!piece) return;
    // Only the heard piece touches the mixer; stopping a waiting piece just forgets it. The settle
    // after halting promotes the waiting piece straight away.
    if (isHeard(piece)) Mix_HaltMusic();
    *piece = Piece{};
    settle();
}

void pause(int generation) {
    Piece* piece = find(generation);
    if (!piece) return;
    piece->paused = true;
    if (isHeard(piece)) Mix_PauseMusic();
}

void resume(int generation) {
    Piece* piece = find(generation);
    if (!piece) return;
    piece->paused = false;
    if (isHeard(piece)) Mix_ResumeMusic();
}

void setVolume(int generation, double volume) {
    Piece* piece = find(generation);
    if (!piece) return;
    piece->volume = volume;
    if (isHeard(piece)) Mix_VolumeMusic(mixerVolume(volume));
}

double volume(int generation) {
    Piece* piece = find(generation);
    if (!piece) return 0.0;
    // A waiting piece reports its stored volume scaled through the mixer's range, the value the
    // mixer will report once it is heard.
    if (!isHeard(piece)) return mixerVolume(piece->volume) / static_cast<double>(MIX_MAX_VOLUME);
    return Mix_VolumeMusic(-1) / static_cast<double>(MIX_MAX_VOLUME);
}

bool playing(int generation) {
    return find(generation) != nullptr;
}

bool paused(int generation) {
    Piece* piece = find(generation);
    return piece && piece->paused;
}

void clear() {
    Mix_HaltMusic();
    stream.heard = Piece{};
    stream.waiting = Piece{};
}

} // namespace engine::stream
