/*
 * Synthesises the game's sound effects and writes each one through the sink as a WAV under sfx/.
 * Each sound is a Voice, a function of time in seconds, which render samples at 44.1 kHz and then
 * fades at its end. env shapes the notes with a linear attack and an exponential decay. Noise
 * supplies filtered noise whose filter state carries from one sample to the next, so its calls
 * must run in sample order. finish then adds room, fades again, normalises to a chosen peak and
 * writes the file; layered effects are summed sample by sample before finish.
 */
#include "audio.h"
#include "groups.h"

#include <algorithm>
#include <cmath>
#include <functional>

// Short effects, synthesised note by note: soft attacks (no clicks), fast
// clean decays and a touch of room.

namespace {

constexpr int rate = 44100;
// The chip and cell sounds (a mark per destroyed chip, a match per cleared gold cell, a move per
// falling chip, a cash per landing chip) start in the same frame for every chip of a match, so a
// bomb or a lightning sums a dozen of them in phase: they are made quiet enough that such a burst over the
// music stays below full scale, while a plain match of three still stands several dB above the music.
constexpr double stackedPeak = 0.25;

// Gain ramps linearly from 0 to 1 over attack seconds while falling by exp(-t*decay). With attack
// 0.003 and decay 7, t = 0.0015 gives about 0.49 and t = 0.1 gives exp(-0.7), about 0.50.
double env(double t, double attack, double decay) {
    return std::min(1.0, t / attack) * std::exp(-t * decay);
}

using Voice = std::function<double(double t)>;

// Sample i is the voice evaluated at i / rate seconds, and i only increases, so a voice with
// filter state sees time advance by one sample per call.
Sound render(double seconds, const Voice& voice) {
    Sound s(rate, seconds);
    for (size_t i = 0; i < s.samples.size(); ++i)
        s.samples[i] = float(voice(double(i) / rate));
    // Fade the last 10 ms so nothing ends on a step.
    size_t fade = rate / 100;
    // rate / 100 is 441 samples, and sample size-1-i gets gain i/441, so the very last sample
    // becomes 0. The i < size check keeps sounds shorter than 10 ms in range.
    for (size_t i = 0; i < fade && i < s.samples.size(); ++i)
        s.samples[s.samples.size() - 1 - i] *= float(double(i) / fade);
    return s;
}

double sine(double hz, double t) {
    return std::sin(2 * M_PI * hz * t);
}

// A filtered noise source with its own state, for whooshes and blasts.
class Noise {
  public:
    // Each Noise owns its Rng, so a fixed seed gives the same noise on every run.
    explicit Noise(uint64_t seed) : rng(seed) {}
    double white() { return rng.range(-1, 1); }
    // One-pole low-pass with a = 1 - exp(-2*pi*cutoff/rate). At 900 Hz, a is about 0.12, so lp
    // moves that fraction of the way toward each new white sample.
    double low(double cutoff) {
        double a = 1.0 - std::exp(-2.0 * M_PI * cutoff / rate);
        lp += a * (white() - lp);
        return lp;
    }
    // Two one-pole stages with the same coefficient run in series, and the first minus the second
    // leaves a band around centre, lifted by 3. band and low share lp, so calling both on one
    // Noise mixes their states.
    double band(double centre) {
        double a = 1.0 - std::exp(-2.0 * M_PI * centre / rate);
        lp += a * (white() - lp);
        lp2 += a * (lp - lp2);
        return (lp - lp2) * 3.0;
    }

  private:
    Rng rng;
    double lp = 0, lp2 = 0;
};

Sound chime(const std::vector<double>& notes, double spacing, double length, double decay) {
    return render(length, [&](double t) {
        double v = 0;
        for (size_t k = 0; k < notes.size(); ++k) {
            double tk = t - k * spacing;
            if (tk < 0) continue;
            double hz = midiToHz(notes[k]);
            v += env(tk, 0.003, decay) * (sine(hz, tk) * 0.7 + sine(hz * 2.01, tk) * 0.2 * std::exp(-tk * 8) +
                                          sine(hz * 3.0, tk) * 0.08 * std::exp(-tk * 12));
        }
        return v;
    });
}

// The band centre glides exponentially, so halfway through a 400 to 2600 Hz sweep it sits at
// sqrt(400*2600), about 1020 Hz. sin(pi*p) swells from silence and returns to silence at the end.
Sound whoosh(double length, double fromHz, double toHz, uint64_t seed) {
    Noise noise(seed);
    return render(length, [&](double t) {
        double p = t / length;
        double centre = fromHz * std::pow(toHz / fromHz, p);
        return noise.band(centre) * std::sin(M_PI * p) * 0.9;
    });
}

// The order matters: room comes first, then the 30 ms fade (1323 samples, or the whole sound if
// shorter) brings the reverb tail to zero, and only then does normalise scale to peak. A room of 0
// skips the reverb.
void finish(AssetSink& sink, const std::string& name, Sound s, double peak, double room = 0.2) {
    if (room > 0) reverb(s, room, 0.4, false);
    // Fade the last 30 ms (after the room) so nothing ends on a step.
    size_t fade = std::min(s.samples.size(), size_t(rate * 0.03));
    for (size_t i = 0; i < fade; ++i)
        s.samples[s.samples.size() - 1 - i] *= float(double(i) / fade);
    normalise(s, peak);
    writeWav(sink, "sfx/" + name + ".wav", s);
}

} // namespace

void makeSoundEffects(AssetSink& sink) {
    finish(sink, "button",
           render(0.09,
                  [](double t) {
                      return env(t, 0.001, 55) * (sine(1250, t) * 0.6 + sine(2500, t) * 0.2) +
                             env(t, 0.0005, 300) * sine(420, t) * 0.5;
                  }),
           0.85, 0.1);
    // Three variants, move-0 to move-2, each starting 180 Hz and ending 300 Hz above the one
    // before (700-2000, 880-2300, 1060-2600), each with its own seed.
    for (int k = 0; k < 3; ++k)
        finish(sink, "move-" + std::to_string(k), whoosh(0.16, 700 + 180 * k, 2000 + 300 * k, 11 + k),
               stackedPeak + 0.05, 0.05);
    finish(sink, "moveUp", whoosh(0.35, 400, 2600, 21), 0.55, 0.15);
    finish(sink, "moveDown", whoosh(0.35, 2400, 380, 22), 0.55, 0.15);
    finish(sink, "match", chime({84, 88, 91}, 0.035, 0.6, 7), stackedPeak);
    finish(sink, "mark1", chime({91}, 0, 0.3, 14), stackedPeak);
    finish(sink, "mark2", chime({94}, 0, 0.3, 14), stackedPeak);
    // Four inharmonic partials struck together, each higher one decaying faster and quieter by
    // 1/(1+0.5i). 70 ms later a second strike comes at 1.12 times the pitch and 0.6 of the level.
    finish(sink, "chain",
           render(0.45,
                  [](double t) {
                      double v = 0;
                      const double partials[4] = {523, 1307, 2176, 3089};
                      for (int i = 0; i < 4; ++i)
                          v += env(t, 0.001, 9 + 4 * i) * sine(partials[i], t) / (1 + i * 0.5);
                      double t2 = t - 0.07;
                      if (t2 > 0)
                          for (int i = 0; i < 4; ++i)
                              v += 0.6 * env(t2, 0.001, 11 + 4 * i) * sine(partials[i] * 1.12, t2) /
                                   (1 + i * 0.5);
                      return v;
                  }),
           0.6);
    {
        Noise noise(31);
        Sound chest = render(0.7, [&](double t) {
            // The thud's pitch falls from 110 Hz as exp(-3t), under a short burst of noise
            // low-passed at 900 Hz.
            double thud = env(t, 0.002, 18) * sine(110 * std::exp(-t * 3), t) * 0.9 +
                          env(t, 0.001, 40) * noise.low(900) * 0.8;
            double sparkle = 0;
            for (int k = 0; k < 4; ++k) {
                // Four sparkle notes start at 0.12 s, 0.06 s apart, each 3 semitones above the
                // last (84, 87, 90, 93).
                double tk = t - 0.12 - k * 0.06;
                if (tk > 0) sparkle += env(tk, 0.002, 9) * sine(midiToHz(84 + 3 * k), tk) * 0.25;
            }
            return thud + sparkle;
        });
        finish(sink, "skull", chest, 0.7);
    }
    {
        Noise noise(41);
        finish(sink, "bomb",
               render(1.1,
                      [&](double t) {
                          // The boom's frequency falls from 95 Hz toward 25 Hz, while the
                          // low-passed rumble is mixed in louder than the boom.
                          double boom = env(t, 0.004, 4.5) * sine(70 * std::exp(-t * 2.2) + 25, t);
                          double rumble = env(t, 0.002, 3.5) * noise.low(420) * 2.2;
                          return boom * 0.9 + rumble;
                      }),
               0.7, 0.25);
    }
    {
        Noise noise(42);
        Rng crackle(43);
        finish(sink, "bomb2",
               render(0.8,
                      [&](double t) {
                          // Each sample has a 0.004*exp(-3t) chance to pop, about 176 pops a
                          // second at the start and fewer as the sound goes on. Each pop is one
                          // sample of random height. crackle is drawn twice per sample in a fixed
                          // order, so every run gives the same result.
                          double pop = crackle.uniform() < 0.004 * std::exp(-t * 3) ? 1.0 : 0.0;
                          return env(t, 0.003, 5) * noise.band(3500) * 0.6 + pop * (crackle.range(-1, 1));
                      }),
               0.5, 0.3);
    }
    finish(sink, "createBomb", chime({72, 76, 79, 84, 88}, 0.055, 0.9, 6), 0.65, 0.3);
    // The pitch drops from 500 Hz to 300 Hz within a few tens of ms, and a room of 0.0 leaves it
    // dry.
    finish(sink, "cash",
           render(0.06, [](double t) { return env(t, 0.001, 90) * sine(300 + 200 * std::exp(-t * 60), t); }),
           stackedPeak, 0.0);
    finish(sink, "hint", chime({86, 91}, 0.16, 0.8, 5), 0.45, 0.3);
    {
        Sound swirl = whoosh(0.9, 300, 3000, 51);
        Sound notes = chime({79, 83, 86, 91, 86, 83}, 0.1, 0.9, 7);
        // The loop runs over swirl's samples and indexes notes with the same i, so both renders
        // must have the same length, 0.9 s here.
        for (size_t i = 0; i < swirl.samples.size(); ++i)
            swirl.samples[i] += notes.samples[i] * 0.6f;
        finish(sink, "shuffle", swirl, 0.6, 0.2);
    }
    finish(sink, "no",
           render(0.3,
                  [](double t) {
                      double v = env(t, 0.004, 14) * (sine(196, t) + 0.4 * sine(294, t));
                      double t2 = t - 0.12;
                      if (t2 > 0) v += env(t2, 0.004, 14) * (sine(165, t2) + 0.4 * sine(247, t2));
                      return v * 0.6;
                  }),
           0.55, 0.1);
    {
        Sound rise = whoosh(0.7, 300, 4000, 61);
        Sound shimmer = chime({76, 81, 88, 93}, 0.09, 0.7, 5);
        for (size_t i = 0; i < rise.samples.size(); ++i)
            rise.samples[i] += shimmer.samples[i] * 0.7f;
        finish(sink, "powerUpUse", rise, 0.65, 0.25);
    }
    {
        Sound unlock = chime({72, 79, 84, 88, 91}, 0.08, 1.0, 4);
        // The click is rendered over the full 1.0 s of unlock so the two buffers line up for the
        // sample-by-sample sum.
        Sound click = render(1.0, [](double t) { return env(t, 0.0005, 120) * sine(1800, t) * 0.8; });
        for (size_t i = 0; i < unlock.samples.size(); ++i)
            unlock.samples[i] += click.samples[i];
        finish(sink, "unlockPowerUp", unlock, 0.65, 0.25);
    }
    finish(sink, "puzzle-ok", chime({79, 84, 88}, 0.09, 0.8, 5), 0.6, 0.25);
    finish(sink, "puzzle-fly", whoosh(0.4, 900, 2800, 71), 0.5, 0.1);
}
