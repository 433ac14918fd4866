/*
 * Paints a whole landscape backdrop from a SceneStyle. It draws a graded sky with a glow, stars,
 * an optional aurora and sun, and up to four land layers from far to near with mist between them.
 * Then come optional water, cave ceiling and fireflies, with a vignette last. One Rng seeded from
 * s.seed passes through stars, land, water, ceiling and fireflies in that order, so adding a draw
 * shifts everything after it. Ridges come from a separately seeded Noise1D, so Rng draws do not
 * move them.
 */
#include "scenery.h"
#include "rng.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Smooth 1-D value noise over a fixed lattice.
class Noise1D {
  public:
    explicit Noise1D(uint64_t seed) {
        Rng rng(seed);
        for (double& v : lattice)
            v = rng.uniform();
    }
    double at(double x) const {
        double f = std::floor(x);
        // The & 255 wraps the lattice, so the noise repeats every 256 units; for negative x,
        // floor(-0.5) gives -1, which wraps to 255. Smoothstep easing keeps the result within [0,
        // 1).
        int i = int(f) & 255;
        double t = x - f;
        t = t * t * (3 - 2 * t);
        return lattice[i] + (lattice[(i + 1) & 255] - lattice[i]) * t;
    }
    double fbm(double x, int octaves) const {
        double sum = 0, amp = 0.5, norm = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += at(x) * amp;
            norm += amp;
            // Each octave scales frequency by 2.03 and adds an offset, so octaves do not line up
            // on lattice points. Dividing by the summed amplitudes keeps the result in [0, 1).
            x = x * 2.03 + 17.1;
            amp *= 0.5;
        }
        return sum / norm;
    }

  private:
    double lattice[256];
};

void sky(cairo_t* cr, const SceneStyle& s, int w, int h) {
    // The gradient spans the top 75 percent of the height; cairo's default pad extend carries the
    // horizon colour below it.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h * 0.75);
    cairo_pattern_add_color_stop_rgb(g, 0, s.skyTop.r, s.skyTop.g, s.skyTop.b);
    Colour mid = mix(s.skyTop, s.skyHorizon, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Warm glow low on the horizon, toward the light.
    double gx = s.sunRadius > 0 ? s.sunX : w * 0.3;
    double gy = s.sunRadius > 0 ? s.sunY : h * 0.55;
    // The glow is centred on the sun when there is one, otherwise at 0.3 w, 0.55 h. It fades from
    // 0.55 alpha to 0.18 at 40 percent of 0.7 w, then to nothing.
    cairo_pattern_t* glow = cairo_pattern_create_radial(gx, gy, 0, gx, gy, w * 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 0, s.glow.r, s.glow.g, s.glow.b, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0.4, s.glow.r, s.glow.g, s.glow.b, 0.18);
    cairo_pattern_add_color_stop_rgba(glow, 1, s.glow.r, s.glow.g, s.glow.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

void stars(cairo_t* cr, const SceneStyle& s, int w, int h, Rng& rng) {
    for (int i = 0; i < s.stars; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h * 0.55);
        double r = rng.uniform() < 0.1 ? rng.range(1.2, 2.0) : rng.range(0.4, 1.0);
        // Stars fade toward the horizon: the factor is 1 at y = 0 and about 0.08 at 0.55 h, the
        // lowest a star can sit.
        double a = rng.range(0.3, 0.9) * (1 - y / (h * 0.6));
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.97, 0.9, a);
        cairo_fill(cr);
        // Only stars larger than 1.3 px get a halo of five times their radius, so large stars of
        // 1.2 to 1.3 px get none.
        if (r > 1.3) {
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 5);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.85, a * 0.4);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.85, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, x, y, r * 5, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    }
}

void sun(cairo_t* cr, const SceneStyle& s) {
    if (s.sunRadius <= 0) return;
    cairo_pattern_t* halo =
        cairo_pattern_create_radial(s.sunX, s.sunY, s.sunRadius * 0.8, s.sunX, s.sunY, s.sunRadius * 4);
    cairo_pattern_add_color_stop_rgba(halo, 0, s.sunColour.r, s.sunColour.g, s.sunColour.b, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, s.sunColour.r, s.sunColour.g, s.sunColour.b, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    // The gradient starts 0.3 radius up and left of the centre, which places the brightest spot
    // off-centre as a highlight.
    cairo_pattern_t* disc = cairo_pattern_create_radial(
        s.sunX - s.sunRadius * 0.3, s.sunY - s.sunRadius * 0.3, 0, s.sunX, s.sunY, s.sunRadius);
    Colour bright = mix(s.sunColour, {1, 1, 1}, 0.6);
    cairo_pattern_add_color_stop_rgb(disc, 0, bright.r, bright.g, bright.b);
    cairo_pattern_add_color_stop_rgb(disc, 1, s.sunColour.r, s.sunColour.g, s.sunColour.b);
    cairo_set_source(cr, disc);
    cairo_arc(cr, s.sunX, s.sunY, s.sunRadius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
}

void aurora(cairo_t* cr, int w, int h, const Noise1D& noise) {
    for (int band = 0; band < 3; ++band) {
        cairo_new_path(cr);
        // Three bands sit at 0.16, 0.23 and 0.30 of the height, each offset in noise by band * 3
        // so they differ. (fbm - 0.5) * 160 swings them up to 80 px either way.
        double base = h * (0.16 + band * 0.07);
        for (int x = 0; x <= w; x += 8) {
            double y = base + (noise.fbm(x / 260.0 + band * 3, 3) - 0.5) * 160;
            x == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 38 - band * 8);
        Colour c = band == 1 ? Colour{0.75, 0.45, 1.0} : Colour{0.35, 1.0, 0.75};
        cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.13);
        cairo_stroke(cr);
    }
}

// Returns a height fraction of roughly 0 to 1, which landLayer multiplies by its amplitude. f = x
// / 1024 sets the horizontal scale.
double ridgeHeight(Land land, const Noise1D& noise, double x, double layer) {
    double f = x / 1024.0;
    switch (land) {
    case Land::Mountains: {
        double n = noise.fbm(f * (2.2 + layer) + layer * 7, 5);
        // This is ridged noise: 1 - |2n - 1| peaks at n = 0.5, and the power 1.6 sharpens it, so n
        // = 0.25 gives about 0.33.
        return std::pow(1 - std::abs(2 * n - 1), 1.6);
    }
    case Land::Dunes:
        // Layer 0 runs two full waves per 1024 px, and each nearer layer adds one more. Noise
        // bends the phase and scales the swing between 0.6 and 1.
        return 0.5 + 0.5 * std::sin(f * (4 + layer * 2) * M_PI + layer * 2 + noise.fbm(f * 3, 2) * 3) *
                         (0.6 + 0.4 * noise.at(f * 2 + layer));
    case Land::Crystals:
        return noise.fbm(f * 3 + layer * 5, 3) * 0.6;
    default:
        return noise.fbm(f * (2 + layer) + layer * 11, 4);
    }
}

// Columns with bases and capitals, some broken, some joined by a lintel.
template <typename RidgeFn>
void ruins(cairo_t* cr, Colour c, int w, int layer, double depth, RidgeFn ridgeAt, Rng& rng) {
    // Each layer gets one more column than the one before: two on layer 1 and four on layer 3.
    // Scale k runs from 0.5 to 1.5 with depth.
    int count = 1 + layer;
    for (int i = 0; i < count; ++i) {
        double x = (i + 0.5) * w / count + rng.range(-60, 60);
        double k = 0.5 + depth, pw = 14 + depth * 22, ph = rng.range(90, 200) * k;
        double y = ridgeAt(x) + 8;
        // Paired columns stand 3.2 widths apart and never break. Their lintel runs from x - 0.9 pw
        // to x + 4.1 pw, just past the second capital's right end at x + 4.05 pw.
        bool pair = rng.uniform() < 0.4;
        for (int p = 0; p < (pair ? 2 : 1); ++p) {
            double px = x + p * pw * 3.2;
            cairo_rectangle(cr, px - pw * 0.8, y - 10 * k, pw * 1.6, 10 * k);
            cairo_rectangle(cr, px - pw / 2, y - ph, pw, ph);
            if (!pair && rng.uniform() < 0.45) {
                // Broken off: a jagged top.
                cairo_move_to(cr, px - pw / 2, y - ph);
                cairo_line_to(cr, px - pw * 0.1, y - ph - pw * 0.7);
                cairo_line_to(cr, px + pw * 0.15, y - ph - pw * 0.2);
                cairo_line_to(cr, px + pw / 2, y - ph - pw * 0.5);
                cairo_line_to(cr, px + pw / 2, y - ph);
                cairo_close_path(cr);
            } else {
                cairo_rectangle(cr, px - pw * 0.85, y - ph - 8 * k, pw * 1.7, 8 * k);
            }
        }
        if (pair) cairo_rectangle(cr, x - pw * 0.9, y - ph - 22 * k, pw * 5.0, 14 * k);
        // Every piece of the group joins one path and is filled once in the layer colour.
        setColour(cr, c);
        cairo_fill(cr);
    }
}

// A stepped temple with a shrine on top, standing under the sun.
void temple(cairo_t* cr, Colour c, double x, double ground, double k) {
    for (int step = 0; step < 5; ++step) {
        // Five steps, each 44 k narrower and 22 k tall, give widths 260, 216, 172, 128 and 84 at k
        // = 1. The extra 1 px of height overlaps the step above so no seam shows.
        double sw = (260 - step * 44) * k, sh = 22 * k;
        cairo_rectangle(cr, x - sw / 2, ground - (step + 1) * sh, sw, sh + 1);
    }
    // The top step ends 110 k above the ground. The shrine, 68 k wide and 44 k tall, carries a
    // gable that rises another 30 k.
    double top = ground - 5 * 22 * k;
    cairo_rectangle(cr, x - 34 * k, top - 44 * k, 68 * k, 44 * k);
    cairo_move_to(cr, x - 44 * k, top - 44 * k);
    cairo_line_to(cr, x, top - 74 * k);
    cairo_line_to(cr, x + 44 * k, top - 44 * k);
    cairo_close_path(cr);
    setColour(cr, c);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 10 * k, top - 34 * k, 20 * k, 34 * k);
    cairo_set_source_rgba(cr, 1, 0.8, 0.4, 0.55);
    cairo_fill(cr);
}

void landLayer(cairo_t* cr, const SceneStyle& s, int w, int h, int layer, int layers, const Noise1D& noise,
               Rng& rng) {
    // With 4 layers, depth is 0, 1/3, 2/3 and 1, so layers must exceed 1. Far layers blend 35
    // percent toward the horizon colour before mixing toward the near land colour.
    double depth = double(layer) / (layers - 1); // 0 far, 1 near
    Colour c = mix(mix(s.farLand, s.skyHorizon, 0.35 * (1 - depth)), s.nearLand, depth);
    double base = h * (0.52 + depth * 0.30);
    // Mountains swing 0.30 h on the far layer down to 0.18 h on the near one; other lands swing
    // 0.12 h down to 0.08 h.
    double amp = h * (s.land == Land::Mountains ? 0.30 - depth * 0.12 : 0.12 - depth * 0.04);
    std::vector<Pt> ridge;
    for (int x = -8; x <= w + 8; x += 4)
        ridge.push_back({double(x), base - ridgeHeight(s.land, noise, x, layer) * amp});
    cairo_new_path(cr);
    cairo_move_to(cr, -8, h + 10);
    for (const Pt& p : ridge)
        cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, w + 8, h + 10);
    cairo_close_path(cr);
    setColour(cr, c);
    cairo_fill(cr);
    // Silhouettes standing on the ridge.
    auto ridgeAt = [&](double x) { return ridge[std::clamp(int((x + 8) / 4), 0, int(ridge.size()) - 1)].y; };
    if (s.land == Land::Forest || (s.land == Land::Hills && layer == layers - 1)) {
        // Forests put 40 + 10 * layer trees on every layer, while hills put only 8 on the nearest
        // layer.
        int trees = s.land == Land::Forest ? 40 + layer * 10 : 8;
        for (int i = 0; i < trees; ++i) {
            double x = rng.range(0, w), th = rng.range(40, 110) * (0.5 + depth);
            // ridgeAt takes the sample at or left of x, clamped to the ends, so x = 100 gives
            // index 27, the sample at x = 100.
            double y = ridgeAt(x) + 6, tw = th * 0.32;
            cairo_move_to(cr, x, y - th);
            // Four tiers step out to ww and back to 0.45 ww down the right side, then mirror up
            // the left side, giving the tree a fir's saw edge.
            for (int k = 0; k < 4; ++k) {
                double yy = y - th + th * (k + 1) / 4.0, ww = tw * (k + 1) / 4.0 + 3;
                cairo_line_to(cr, x + ww, yy);
                cairo_line_to(cr, x + ww * 0.45, yy);
            }
            for (int k = 3; k >= 0; --k) {
                double yy = y - th + th * (k + 1) / 4.0, ww = tw * (k + 1) / 4.0 + 3;
                cairo_line_to(cr, x - ww * 0.45, yy);
                cairo_line_to(cr, x - ww, yy);
            }
            cairo_close_path(cr);
            setColour(cr, c);
            cairo_fill(cr);
        }
    }
    if (s.land == Land::Ruins && layer >= 1) ruins(cr, c, w, layer, depth, ridgeAt, rng);
    // The temple stands at sunX on layer 1 whether or not a sun disc is drawn.
    if (s.temple && layer == 1) temple(cr, c, s.sunX, ridgeAt(s.sunX) + 10, 1.0);
    if (s.land == Land::Crystals) {
        for (int i = 0; i < 10 + layer * 4; ++i) {
            double x = rng.range(0, w), ch = rng.range(40, 150) * (0.5 + depth),
                   cw = ch * rng.range(0.15, 0.3);
            double y = ridgeAt(x) + 10, lean = rng.range(-0.3, 0.3) * ch;
            cairo_move_to(cr, x - cw, y);
            cairo_line_to(cr, x - cw * 0.7 + lean * 0.8, y - ch * 0.8);
            cairo_line_to(cr, x + lean, y - ch);
            cairo_line_to(cr, x + cw * 0.7 + lean * 0.8, y - ch * 0.8);
            cairo_line_to(cr, x + cw, y);
            cairo_close_path(cr);
            // Far crystals take more of the glass tint: 0.35 at depth 0 and 0.1 at depth 1.
            Colour glass = mix(c, {0.4, 0.9, 1.0}, 0.25 * (1 - depth) + 0.1);
            setColour(cr, glass);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.6, 1, 1, 0.25 * (1 - depth * 0.5));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    // Rim light along the ridge, brighter where it faces the light (left-hand slopes).
    cairo_new_path(cr);
    for (size_t i = 1; i < ridge.size(); ++i) {
        double slope = ridge[i].y - ridge[i - 1].y;
        // Keeps only segments whose y falls or stays level to the right, meaning rising slopes.
        // Each is offset 1 px down so the rim hugs the fill.
        if (slope <= 0) {
            cairo_move_to(cr, ridge[i - 1].x, ridge[i - 1].y + 1);
            cairo_line_to(cr, ridge[i].x, ridge[i].y + 1);
        }
    }
    Colour rim = mix(c, s.glow, 0.6);
    cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, 0.55 * (1 - depth * 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Embers glowing in the cracks of the near ground.
    if (s.embers && layer >= layers - 2) {
        for (int i = 0; i < 14; ++i) {
            double x = rng.range(0, w), y = ridgeAt(x) + rng.range(20, 120);
            cairo_move_to(cr, x, y);
            for (int k = 0; k < 4; ++k)
                cairo_rel_line_to(cr, rng.range(8, 30), rng.range(-10, 10));
            cairo_set_source_rgba(cr, 1.0, 0.45, 0.1, 0.7);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

void mist(cairo_t* cr, const SceneStyle& s, int w, double y, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 50, 0, y + 50);
    cairo_pattern_add_color_stop_rgba(g, 0, s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, y - 50, w, 100);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void water(cairo_t* cr, const SceneStyle& s, int w, int h, Rng& rng) {
    double top = h * 0.70;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, s.skyHorizon.r * 0.8, s.skyHorizon.g * 0.8, s.skyHorizon.b * 0.9);
    cairo_pattern_add_color_stop_rgb(g, 1, s.skyTop.r, s.skyTop.g, s.skyTop.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, top, w, h - top);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 140; ++i) {
        // Streaks lengthen downward, from 6 px at the top of the water to as much as 66 px at the
        // bottom.
        double y = rng.range(top + 4, h), len = rng.range(10, 60) * (y - top) / (h - top) + 6;
        // With a sun, six streaks in ten cluster within 80 px of sunX. The uniform draw happens
        // only when sunRadius is positive, so a sun changes the later Rng sequence.
        double x = s.sunRadius > 0 && rng.uniform() < 0.6 ? s.sunX + rng.range(-80, 80) : rng.range(0, w);
        cairo_move_to(cr, x - len / 2, y);
        cairo_line_to(cr, x + len / 2, y);
        cairo_set_source_rgba(cr, s.sunColour.r, s.sunColour.g, s.sunColour.b, rng.range(0.1, 0.4));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void caveCeiling(cairo_t* cr, const SceneStyle& s, int w, Rng& rng) {
    cairo_new_path(cr);
    // A jagged band 30 to 70 px deep is sampled every 16 px, then 26 points hang from y = 40.
    cairo_move_to(cr, 0, 0);
    for (int x = 0; x <= w; x += 16)
        cairo_line_to(cr, x, 30 + rng.range(0, 40));
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    setColour(cr, s.nearLand);
    cairo_fill(cr);
    for (int i = 0; i < 26; ++i) {
        double x = rng.range(0, w), len = rng.range(40, 150), wd = len * 0.18;
        cairo_move_to(cr, x - wd, 40);
        cairo_line_to(cr, x, 40 + len);
        cairo_line_to(cr, x + wd, 40);
        cairo_close_path(cr);
        setColour(cr, mix(s.nearLand, {0.3, 0.8, 1.0}, 0.12));
        cairo_fill(cr);
    }
}

} // namespace

void paintVignette(cairo_t* cr, int w, int h) {
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w / 2.0, h * 0.48, h * 0.35, w / 2.0, h * 0.48, w * 0.75);
    // The vignette is clear inside 0.35 h of a point just above centre and darkens to 0.6 alpha at
    // 0.75 w. Pad extend keeps that darkness beyond it.
    cairo_pattern_add_color_stop_rgba(g, 0, 0.04, 0.02, 0.10, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.02, 0.10, 0.6);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void paintFireflies(cairo_t* cr, int w, int h, Rng& rng) {
    for (int i = 0; i < 40; ++i) {
        double x = rng.range(0, w), y = rng.range(h * 0.55, h * 0.98), r = rng.range(4, 10);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 0.25, 1, 0.8, 0.3, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void paintScene(Canvas& canvas, const SceneStyle& s) {
    cairo_t* cr = canvas.cr();
    int w = canvas.width(), h = canvas.height();
    Rng rng(s.seed);
    Noise1D noise(s.seed * 31 + 7);
    // Draw order decides overlap: sky, stars, aurora and sun lie behind the land, while ceiling,
    // fireflies and vignette lie over it.
    sky(cr, s, w, h);
    stars(cr, s, w, h, rng);
    if (s.aurora) aurora(cr, w, h, noise);
    sun(cr, s);
    const int layers = 4;
    for (int layer = 0; layer < layers; ++layer) {
        landLayer(cr, s, w, h, layer, layers, noise, rng);
        // Mist follows every layer but the last, at 0.56, 0.66 and 0.76 of the height.
        if (layer < layers - 1) mist(cr, s, w, h * (0.56 + layer * 0.1), 0.22);
        if (s.land == Land::Water && layer == 1) water(cr, s, w, h, rng);
        // Water scenes stop after layer 1, so layers 2 and 3 are never drawn and the water fills
        // the lower picture.
        if (s.land == Land::Water && layer == 1) break;
    }
    if (s.caveCeiling) caveCeiling(cr, s, w, rng);
    if (s.fireflies) paintFireflies(cr, w, h, rng);
    paintVignette(cr, w, h);
}

void paintSunStone(Canvas& canvas, double x, double y, double radius, double reach) {
    cairo_t* cr = canvas.cr();
    // The halo grows with reach: reach 1 gives 3.2 times the radius.
    const double haloRadius = radius * (1 + 2.2 * reach);
    cairo_pattern_t* halo = cairo_pattern_create_radial(x, y, radius * 0.5, x, y, haloRadius);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.8, 0.35, 0.7);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.6, 0.2, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, x, y, haloRadius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        // Sixteen rays 22.5 degrees apart alternate long (1 + 1.3 reach) and short (1 + 0.7
        // reach). Each is a thin triangle whose base spans 0.12 radians on the rim.
        double len = radius * (1 + (i % 2 ? 0.7 : 1.3) * reach);
        cairo_move_to(cr, x + std::cos(a - 0.06) * radius, y + std::sin(a - 0.06) * radius);
        cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
        cairo_line_to(cr, x + std::cos(a + 0.06) * radius, y + std::sin(a + 0.06) * radius);
    }
    cairo_set_source_rgba(cr, 1, 0.85, 0.45, 0.55);
    cairo_fill(cr);
    std::vector<Pt> outline;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5;
        outline.push_back({x + std::cos(a) * radius, y + std::sin(a) * radius});
    }
    drawFacetedGem(cr, outline, {x, y}, {1.0, 0.58, 0.12}, 0.55);
}
