#include "audio.h"
#include "groups.h"

#include <algorithm>
#include <cmath>

// Calm looping pieces: pad chords, a bass, a harp arpeggio and a bell melody,
// rendered as a ring so every note tail and the reverb run over the loop point.

namespace {

// 44.1 kHz: the mixer plays at this rate, so the loop point meets no resampling.
constexpr int rate = 44100;

struct Piece {
    const char* name;
    double bpm;
    int bars;
    int root;                     // MIDI note of the key
    std::vector<int> scale;       // semitone steps of the mode
    std::vector<int> progression; // chord per bar, as scale degrees from 0
    bool shaker;
    uint64_t seed;
};

const std::vector<int> major = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> dorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> aeolian = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> lydian = {0, 2, 4, 6, 7, 9, 11};

int degreeNote(const Piece& p, int degree) {
    int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    int idx = degree - octave * 7;
    return p.root + octave * 12 + p.scale[idx];
}

std::vector<int> chordDegrees(int degree) {
    return {degree, degree + 2, degree + 4};
}

void renderPiece(AssetSink& sink, const Piece& p) {
    Rng rng(p.seed);
    double beat = 60.0 / p.bpm, bar = beat * 4;
    Sound sound(rate, bar * p.bars);
    NoteOut out{sound, true};
    // Melody: one eight-bar tune, played twice with a varied ending.
    struct Note {
        double start, length;
        int degree;
    };
    std::vector<Note> tune;
    int current = 7 + p.progression[0];
    const std::vector<std::vector<double>> rhythms = {{1, 1, 2},        {2, 1, 1}, {1.5, 0.5, 2},
                                                      {1, 0.5, 0.5, 2}, {3, 1},    {2, 2}};
    for (int b = 0; b < 8; ++b) {
        if (b == 3 && rng.uniform() < 0.5) continue; // breathe at the end of the first phrase
        const auto& rhythm = rhythms[rng.intRange(0, int(rhythms.size()) - 1)];
        double t = 0;
        int chord = p.progression[b % p.progression.size()];
        for (size_t k = 0; k < rhythm.size(); ++k) {
            if (k == 0) {
                // Strong beats land on a chord tone near the last note.
                auto tones = chordDegrees(chord);
                int best = current, bestDist = 99;
                for (int tone : tones)
                    for (int oct = 0; oct <= 14; oct += 7) {
                        int cand = tone + oct;
                        if (std::abs(cand - current) < bestDist && cand >= 4 && cand <= 16)
                            best = cand, bestDist = std::abs(cand - current);
                    }
                current = best;
            } else {
                current += rng.intRange(-2, 2);
                current = std::clamp(current, 4, 16);
            }
            tune.push_back({b * bar + t * beat, rhythm[k] * beat, current});
            t += rhythm[k];
        }
    }
    int repeats = p.bars / 8;
    for (int r = 0; r < std::max(1, repeats); ++r)
        for (const Note& n : tune) {
            double start = n.start + r * 8 * bar;
            if (start >= sound.seconds()) continue;
            int degree = n.degree + ((r % 2 == 1 && n.start >= 6 * bar) ? 2 : 0);
            out.add(start, bellNote(rate, midiToHz(degreeNote(p, degree)), n.length + 1.6), 0.20);
        }
    for (int b = 0; b < p.bars; ++b) {
        int chord = p.progression[b % p.progression.size()];
        double t0 = b * bar;
        for (int d : chordDegrees(chord))
            out.add(t0, padNote(rate, midiToHz(degreeNote(p, d) - 12), bar), 0.075);
        out.add(t0, bassNote(rate, midiToHz(degreeNote(p, chord) - 24), beat * 1.8), 0.30);
        out.add(t0 + 2 * beat, bassNote(rate, midiToHz(degreeNote(p, chord + 4) - 24), beat * 1.8), 0.22);
        // Harp: rising and falling through the chord, eighth notes, some left out.
        const int pattern[8] = {0, 2, 4, 7, 9, 7, 4, 2};
        for (int e = 0; e < 8; ++e) {
            if (rng.uniform() < 0.18) continue;
            int degree = chord + pattern[e];
            out.add(t0 + e * beat / 2, harpNote(rate, midiToHz(degreeNote(p, degree)), 1.6, rng), 0.16);
        }
    }
    if (p.shaker) {
        Rng noise(p.seed + 7);
        size_t step = size_t(beat / 2 * rate);
        for (size_t s = 0; s + step <= sound.samples.size(); s += step) {
            double accent = (s / step) % 2 == 0 ? 1.0 : 0.6;
            double hp = 0, prev = 0;
            for (size_t i = 0; i < size_t(0.06 * rate); ++i) {
                double w = noise.range(-1, 1);
                hp = 0.9 * (hp + w - prev);
                prev = w;
                double t = double(i) / rate;
                sound.samples[(s + i) % sound.samples.size()] +=
                    float(hp * std::min(1.0, t / 0.01) * std::exp(-t * 60) * 0.035 * accent);
            }
        }
    }
    lowPass(sound, 5500, true);
    reverb(sound, 0.32, 0.7, true);
    normalise(sound, 0.8);
    writeOgg(sink, std::string("music/") + p.name + ".ogg", sound, 0.25f);
}

const std::vector<Piece>& pieces() {
    static const std::vector<Piece> all = {
        {"title", 76, 16, 62, major, {0, 4, 5, 3}, false, 101},
        {"mapa", 84, 16, 65, lydian, {0, 1, 3, 0}, false, 102},
        {"win", 72, 12, 60, major, {0, 3, 0, 4}, false, 103},
        {"level-1", 80, 20, 57, dorian, {0, 6, 5, 6}, true, 104},
        {"level-2", 88, 20, 64, aeolian, {0, 3, 0, 6}, true, 105},
        {"level-3", 70, 16, 55, major, {0, 2, 3, 4}, true, 106},
    };
    return all;
}

} // namespace

int musicPieceCount() {
    return int(pieces().size());
}

void makeMusicPiece(AssetSink& sink, int index) {
    renderPiece(sink, pieces()[index]);
}
