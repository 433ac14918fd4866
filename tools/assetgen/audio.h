#pragma once
#include "asset_sink.h"
#include "rng.h"

#include <string>
#include <vector>

// Mono sample buffers and the small synthesis kit shared by effects and music.
struct Sound {
    int rate;
    std::vector<float> samples;

    Sound(int sampleRate, double seconds) : rate(sampleRate), samples(size_t(seconds * sampleRate), 0.0f) {}
    double seconds() const { return double(samples.size()) / rate; }
};

void writeWav(AssetSink& sink, const std::string& relPath, const Sound& sound);
void writeOgg(AssetSink& sink, const std::string& relPath, const Sound& sound, float quality);

double midiToHz(double note);

// Scales the buffer so its peak sits at the given level.
void normalise(Sound& sound, double peak);

// A plate-like reverb (parallel combs, then allpasses). With wrap set, the
// input is treated as a loop, so the tail runs over the end into the start.
void reverb(Sound& sound, double mix, double roomSize, bool wrap);

// One-pole low-pass filter over the whole buffer; with wrap set the buffer is a loop.
void lowPass(Sound& sound, double cutoffHz, bool wrap);

// Instruments: each adds one note into the buffer at the given start time.
// With wrap set, the note's tail continues at the start of the buffer.
struct NoteOut {
    Sound& sound;
    bool wrap;
    void add(double time, const std::vector<float>& note, double gain);
};
std::vector<float> bellNote(int rate, double hz, double length);
std::vector<float> harpNote(int rate, double hz, double length, Rng& rng);
std::vector<float> padNote(int rate, double hz, double length);
std::vector<float> bassNote(int rate, double hz, double length);
