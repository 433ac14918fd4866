/*
 * Provides seeded texture helpers for painted pictures. Value noise is read from a 256×256 lattice
 * of random values and layered into octaves by fbm. addPaintTexture scales each visible pixel's
 * colour by a factor built from two noise fields and per-pixel grain, and calls flush before and
 * markDirty after touching raw pixels.
 */
#include "texture.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

Noise2D::Noise2D(uint64_t seed) : lattice(256 * 256) {
    Rng rng(seed);
    for (float& v : lattice)
        v = float(rng.uniform());
}

double Noise2D::at(double x, double y) const {
    double fx = std::floor(x), fy = std::floor(y);
    // Masking with 255 tiles the lattice every 256 units and wraps negative coordinates; for
    // example, x = -0.5 gives ix 255 and tx 0.5.
    int ix = int(fx) & 255, iy = int(fy) & 255;
    double tx = x - fx, ty = y - fy;
    // The fade curve flattens the blend at lattice points, so cell edges don't show as creases.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    int jx = (ix + 1) & 255, jy = (iy + 1) & 255;
    auto v = [&](int cx, int cy) { return double(lattice[cy * 256 + cx]); };
    double top = v(ix, iy) + (v(jx, iy) - v(ix, iy)) * tx;
    double bottom = v(ix, jy) + (v(jx, jy) - v(ix, jy)) * tx;
    return top + (bottom - top) * ty;
}

double Noise2D::fbm(double x, double y, int octaves) const {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += at(x, y) * amp;
        norm += amp;
        x = x * 2.03 + 17.1;
        y = y * 2.01 + 5.3;
        amp *= 0.5;
    }
    // Dividing by the summed weights keeps the result in [0, 1]; with three octaves the weights
    // sum to 0.875.
    return sum / norm;
}

double smoothstep(double edge0, double edge1, double x) {
    double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void blendPixel(Canvas& canvas, int x, int y, Colour colour, double weight) {
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height() || weight <= 0) return;
    uint32_t& px = canvas.row(y)[x];
    weight = std::min(weight, 1.0);
    auto channel = [&](int shift, double value) {
        double old = (px >> shift) & 255;
        // Worked example: old 100, value 1.0 and weight 0.5 give 177.5, rounded to 178.
        return uint32_t(std::clamp(old + (value * 255 - old) * weight, 0.0, 255.0) + 0.5) << shift;
    };
    px = (px & 0xFF000000u) | channel(16, colour.r) | channel(8, colour.g) | channel(0, colour.b);
}

void addPaintTexture(Canvas& canvas, double strength, uint64_t seed) {
    canvas.flush();
    Noise2D strokes(seed), fine(seed + 1);
    Rng grain(seed + 2);
    for (int y = 0; y < canvas.height(); ++y) {
        uint32_t* row = canvas.row(y);
        for (int x = 0; x < canvas.width(); ++x) {
            uint32_t a = row[x] >> 24;
            // Grain is drawn before the transparency check, so the random sequence moves on once
            // for every pixel.
            double n = grain.uniform();
            if (a == 0) continue;
            // Marks stretched sideways like a wide brush, a finer dab texture, and grain.
            double brush = strokes.fbm(x / 90.0, y / 7.0, 3) - 0.5;
            double dab = fine.fbm(x / 11.0, y / 5.0, 2) - 0.5;
            // Worked example: strength 0.1, brush 0.2, dab -0.1 and n 0.5 give f = 1.02.
            double f = 1 + strength * (brush * 1.4 + dab * 0.8 + (n - 0.5) * 0.5);
            uint32_t out = a << 24;
            for (int shift = 0; shift <= 16; shift += 8) {
                double v = ((row[x] >> shift) & 255) * f;
                // Each channel is clamped to the alpha, because cairo stores colour premultiplied
                // by alpha.
                out |= uint32_t(std::clamp(v, 0.0, double(a)) + 0.5) << shift;
            }
            row[x] = out;
        }
    }
    canvas.markDirty();
}
