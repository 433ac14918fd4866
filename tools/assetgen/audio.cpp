/*
 * Turns float sample buffers into WAV or Ogg Vorbis bytes for the sink, and holds the kit that
 * builds them: four note generators that each return a fresh buffer, NoteOut::add to mix such a
 * buffer into a Sound at a start time, and whole-buffer passes for low-pass, reverb and level. The
 * generators read sines through one table built at start-up. With wrap set, the passes treat the
 * buffer as a loop, so its end flows into its start.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace {

void put16(std::vector<unsigned char>& out, int v) {
    out.push_back(v & 255);
    out.push_back((v >> 8) & 255);
}
void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 255);
}
void putTag(std::vector<unsigned char>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(tag[i]));
}

int16_t toPcm(float v) {
    // Samples are clipped first, so 1.0 maps to 32767 and -1.0 to -32767.
    return int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

// Sine from a table with linear interpolation: the music renders millions of
// partials, and this keeps the whole generator well inside its time budget.
class SineTable {
  public:
    SineTable() {
        for (int i = 0; i <= size; ++i)
            table[i] = std::sin(2 * M_PI * i / size);
    }
    double operator()(double cycles) const {
        // Only the fraction of a cycle counts, so f lies in [0, 4096) and i + 1 reaches at most
        // 4096, the extra entry that closes the table; 0.25 cycles reads entry 1024, which holds
        // 1.
        double f = (cycles - std::floor(cycles)) * size;
        int i = int(f);
        return table[i] + (table[i + 1] - table[i]) * (f - i);
    }

  private:
    static constexpr int size = 4096;
    double table[size + 1];
};

const SineTable sineCycles;

} // namespace

// Note 69 is 440 Hz and every 12 notes double it: 81 gives 880 Hz, 57 gives 220 Hz.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void writeWav(AssetSink& sink, const std::string& relPath, const Sound& sound) {
    std::vector<unsigned char> out;
    uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
    putTag(out, "RIFF");
    // The RIFF size counts all that follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data chunk's header, hence 36 plus the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    // PCM format and one channel, then the rate, the byte rate (two bytes per mono sample), a
    // block size of 2 and 16 bits per sample.
    put16(out, 1);
    put16(out, 1);
    put32(out, uint32_t(sound.rate));
    put32(out, uint32_t(sound.rate * 2));
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : sound.samples)
        put16(out, toPcm(s));
    sink.bytes(relPath, out);
}

void writeOgg(AssetSink& sink, const std::string& relPath, const Sound& sound, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, sound.rate, quality) != 0)
        throw std::runtime_error("vorbis init failed");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x53514d31); // fixed serial number: identical files on every run
    std::vector<unsigned char> out;
    auto flushPages = [&](bool force) {
        ogg_page page;
        while (force ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
            out.insert(out.end(), page.header, page.header + page.header_len);
            out.insert(out.end(), page.body, page.body + page.body_len);
        }
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // The three header packets are forced out onto pages of their own before any audio page.
    flushPages(true);
    const size_t chunk = 4096;
    size_t pos = 0;
    bool ended = false;
    while (!ended) {
        size_t n = std::min(chunk, sound.samples.size() - pos);
        // Once every sample is in, a write of zero marks the end of the stream; the blocks this
        // releases are drained below before the loop stops.
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            std::memcpy(buffer[0], sound.samples.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                flushPages(false);
            }
        }
        if (n == 0) ended = true;
    }
    flushPages(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    sink.bytes(relPath, out);
}

void normalise(Sound& sound, double peak) {
    float max = 0;
    for (float s : sound.samples)
        max = std::max(max, std::abs(s));
    // Silence is left as it is rather than dividing by zero; otherwise a peak of 0.9 over a
    // loudest sample of 0.5 scales everything by 1.8.
    if (max <= 0) return;
    float k = float(peak / max);
    for (float& s : sound.samples)
        s *= k;
}

void lowPass(Sound& sound, double cutoffHz, bool wrap) {
    // One-pole coefficient: 1000 Hz at 44100 Hz gives 1 - exp(-0.1425), about 0.133, the share of
    // the gap to the input the output closes each sample.
    double a = 1.0 - std::exp(-2.0 * M_PI * cutoffHz / sound.rate);
    double y = 0;
    // For a loop, a first pass only settles the filter on the end of the piece.
    if (wrap)
        for (float s : sound.samples)
            y += a * (s - y);
    for (float& s : sound.samples) {
        y += a * (s - y);
        s = float(y);
    }
}

void reverb(Sound& sound, double mix, double roomSize, bool wrap) {
    const double combTimes[4] = {0.0297, 0.0371, 0.0411, 0.0437};
    const double allpassTimes[2] = {0.005, 0.0017};
    size_t n = sound.samples.size();
    std::vector<float> wet(n, 0.0f);
    // A looped piece is processed twice: the first pass fills the delay lines,
    // the second is kept, so the tail of the end sounds under the start.
    int passes = wrap ? 2 : 1;
    std::vector<std::vector<float>> combs, allpasses;
    std::vector<size_t> combPos(4, 0), apPos(2, 0);
    std::vector<float> combLow(4, 0.0f);
    for (double t : combTimes)
        combs.emplace_back(size_t(t * sound.rate * (0.8 + roomSize * 0.6)), 0.0f);
    for (double t : allpassTimes)
        allpasses.emplace_back(size_t(t * sound.rate), 0.0f);
    double feedback = 0.70 + 0.25 * roomSize;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            float in = sound.samples[i] * 0.25f;
            float sum = 0;
            for (int c = 0; c < 4; ++c) {
                float out = combs[c][combPos[c]];
                combLow[c] = out * 0.6f + combLow[c] * 0.4f; // damping: tails lose their highs
                combs[c][combPos[c]] = in + combLow[c] * float(feedback);
                combPos[c] = (combPos[c] + 1) % combs[c].size();
                sum += out;
            }
            for (int a = 0; a < 2; ++a) {
                float buf = allpasses[a][apPos[a]];
                // Each allpass outputs its stored value minus the input and stores the input plus
                // half the stored value.
                float out = -sum + buf;
                allpasses[a][apPos[a]] = sum + buf * 0.5f;
                apPos[a] = (apPos[a] + 1) % allpasses[a].size();
                sum = out;
            }
            if (pass == passes - 1) wet[i] = sum;
        }
    }
    for (size_t i = 0; i < n; ++i)
        sound.samples[i] = float(sound.samples[i] * (1 - mix) + wet[i] * mix);
}

void NoteOut::add(double time, const std::vector<float>& note, double gain) {
    size_t n = sound.samples.size();
    // A start of 1.5 s at 44100 Hz is sample 66150; past the end the note stops, or with wrap
    // carries on from index 0 by taking the index modulo the length.
    size_t start = size_t(time * sound.rate);
    for (size_t i = 0; i < note.size(); ++i) {
        size_t j = start + i;
        if (j >= n) {
            if (!wrap) break;
            j %= n;
        }
        sound.samples[j] += float(note[i] * gain);
    }
}

std::vector<float> bellNote(int rate, double hz, double length) {
    std::vector<float> out(size_t(length * rate));
    // Decays as per-sample factors: exp(-k t) without an exp per sample.
    double env = 1, modEnv = 1, partialEnv = 1;
    const double envStep = std::exp(-3.2 / rate), modStep = std::exp(-6.0 / rate),
                 partialStep = std::exp(-5.0 / rate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / rate;
        // Frequency modulation at 3.5 times the pitch, depth 1.6 fading at 6 per second; dividing
        // by 2π turns the phase shift from radians into the cycles sineCycles takes.
        double mod = sineCycles(hz * 3.5 * t) * 1.6 * modEnv;
        // A linear rise over 1/400 s, 2.5 ms, so the note starts without a jump.
        double attack = std::min(1.0, t * 400);
        out[i] =
            float(attack * env *
                  (sineCycles(hz * t + mod / (2 * M_PI)) * 0.8 + sineCycles(hz * 2 * t) * 0.12 * partialEnv));
        env *= envStep, modEnv *= modStep, partialEnv *= partialStep;
    }
    return out;
}

std::vector<float> harpNote(int rate, double hz, double length, Rng& rng) {
    // Karplus-Strong plucked string.
    size_t period = std::max<size_t>(2, size_t(rate / hz));
    std::vector<float> ring(period);
    for (float& v : ring)
        v = float(rng.range(-1, 1));
    std::vector<float> out(size_t(length * rate));
    size_t pos = 0;
    float prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float v = ring[pos];
        // Averaging two neighbours damps the highs on each trip round the ring, and 0.996 makes
        // the whole string fade.
        float next = 0.5f * (v + prev) * 0.996f;
        prev = v;
        ring[pos] = next;
        pos = (pos + 1) % period;
        double t = double(i) / rate;
        out[i] = float(v * std::min(1.0, t * 300) * 0.7);
    }
    // Soften the attack's brightness.
    float y = 0;
    for (float& s : out) {
        y += 0.35f * (s - y);
        s = y;
    }
    return out;
}

std::vector<float> padNote(int rate, double hz, double length) {
    // 1.5 s past the held length leaves room for the release, which falls to exp(-4.5), about 1%,
    // by the buffer's end.
    std::vector<float> out(size_t((length + 1.5) * rate));
    const double detune[3] = {-0.004, 0.0, 0.005};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / rate;
        double attack = std::min(1.0, t / 0.9);
        double release = t > length ? std::exp(-(t - length) * 3.0) : 1.0;
        double env = attack * release;
        double v = 0;
        for (double d : detune) {
            double f = hz * (1 + d);
            // Three voices detuned by -0.4%, 0 and +0.5%, each with its second and third harmonic;
            // the sum is divided by 3 below.
            v += sineCycles(f * t) + 0.3 * sineCycles(2 * f * t) + 0.1 * sineCycles(3 * f * t);
        }
        double tremolo = 1.0 + 0.08 * sineCycles(0.3 * t);
        out[i] = float(v / 3.0 * env * tremolo);
    }
    return out;
}

std::vector<float> bassNote(int rate, double hz, double length) {
    std::vector<float> out(size_t((length + 0.6) * rate));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / rate;
        // A 40 ms rise, a slow fall of exp(-0.4 t) while held, then exp(-8 s) past the held
        // length, about 0.008 at the end of the extra 0.6 s.
        double env =
            std::min(1.0, t / 0.04) * (t > length ? std::exp(-(t - length) * 8) : std::exp(-t * 0.4));
        out[i] = float(env * (sineCycles(hz * t) + 0.25 * sineCycles(2 * hz * t)));
    }
    return out;
}
