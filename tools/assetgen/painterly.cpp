/*
 * Implements finishing passes that paint over a finished picture. brushTexture, grain, bloom and
 * mirrorWater flush the canvas first and work on its rows as 32-bit words: alpha in bits 24..31,
 * then red, green and blue. The passes that write pixels directly call markDirty before anything
 * else is drawn. glowSpot, starGlint, lightRays and calmSide only draw on the given cairo context.
 * The random passes build an Rng from the seed they are given.
 */
#include "painterly.h"
#include "rng.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Unpremultiplied colour of one pixel of an opaque or translucent picture.
Colour pixelColour(uint32_t px) {
    // The channels are divided by alpha. For example, alpha 128 with red 64 gives a ≈ 0.502 and
    // red 0.251 / 0.502 ≈ 0.5.
    double a = ((px >> 24) & 255) / 255.0;
    // A fully transparent pixel returns black and avoids a division by zero.
    if (a <= 0) return {0, 0, 0};
    return {((px >> 16) & 255) / 255.0 / a, ((px >> 8) & 255) / 255.0 / a, (px & 255) / 255.0 / a};
}

double luminance(uint32_t px) {
    // The weights sum to 1, so white gives 1.0. The stored channel values are weighted as they
    // are, without dividing by alpha.
    return (0.30 * ((px >> 16) & 255) + 0.59 * ((px >> 8) & 255) + 0.11 * (px & 255)) / 255.0;
}

// The direction strokes follow at a point: mostly level, swaying like wind over grass.
double flowAngle(double x, double y) {
    // The three amplitudes add up to at most 0.66 rad, so before jitter a stroke leans at most
    // about 38 degrees from level.
    return 0.32 * std::sin(x * 0.0041 + y * 0.0023) + 0.22 * std::sin(y * 0.011 + 1.7) +
           0.12 * std::sin(x * 0.017);
}

} // namespace

void brushTexture(Canvas& canvas, uint64_t seed, double strength) {
    canvas.flush();
    int w = canvas.width(), h = canvas.height();
    // Strokes sample this copy, so each stroke takes the picture's original colour and not the
    // colour of strokes laid earlier.
    std::vector<uint32_t> snapshot(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy(canvas.row(y), canvas.row(y) + w, snapshot.begin() + size_t(y) * w);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rng rng(seed);
    // The stroke count scales with area and strength. For example, strength 1 on 1024 x 768 gives
    // 786432 / 55 ≈ 14298 strokes.
    int strokes = int(strength * w * h / 55.0);
    for (int i = 0; i < strokes; ++i) {
        double x = rng.range(0, w - 1), y = rng.range(0, h - 1);
        // The position is truncated to a whole pixel for sampling, while the stroke itself is
        // centred on the unrounded point.
        uint32_t px = snapshot[size_t(y) * w + size_t(x)];
        if (((px >> 24) & 255) < 200) continue; // leave transparent edges alone
        Colour c = scaled(pixelColour(px), rng.range(0.94, 1.07));
        double a = flowAngle(x, y) + rng.range(-0.25, 0.25);
        // Length is 6..20 scaled by 0.6 + 0.6 * strength, so strength 1 gives 7.2..24. Width does
        // not depend on strength.
        double len = rng.range(6, 20) * (0.6 + strength * 0.6), wd = rng.range(1.6, 4.2);
        cairo_move_to(cr, x - std::cos(a) * len / 2, y - std::sin(a) * len / 2);
        cairo_line_to(cr, x + std::cos(a) * len / 2, y + std::sin(a) * len / 2);
        cairo_set_line_width(cr, wd);
        // Opacity is 0.25..0.5 times min(1, 0.4 + strength). For example, strength 0.3 multiplies
        // it by 0.7, and any strength from 0.6 up leaves it unscaled.
        setColour(cr, c, rng.range(0.25, 0.5) * std::min(1.0, 0.4 + strength));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void grain(Canvas& canvas, uint64_t seed, double amount) {
    canvas.flush();
    Rng rng(seed);
    // For example, amount 0.04 gives span int(10.2) = 10, so each pixel's offset d lies in
    // -10..10.
    int span = int(amount * 255);
    for (int y = 0; y < canvas.height(); ++y) {
        uint32_t* row = canvas.row(y);
        for (int x = 0; x < canvas.width(); ++x) {
            // One offset d serves all three channels of a pixel, so grain changes brightness and
            // not hue.
            int a = int(row[x] >> 24), d = int(rng.next() % uint64_t(2 * span + 1)) - span;
            uint32_t out = row[x] & 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                // The offset is scaled by alpha and clamped to 0..a, so a channel never exceeds
                // its alpha. Fully transparent pixels stay 0.
                int v = std::clamp(int((row[x] >> shift) & 255) + d * a / 255, 0, a);
                out |= uint32_t(v) << shift;
            }
            row[x] = out;
        }
    }
    canvas.markDirty();
}

void glowSpot(cairo_t* cr, double x, double y, double radius, Colour c, double alpha) {
    cairo_save(cr);
    // ADD only brightens what lies beneath, so glows stack where they overlap.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    // Alpha falls to half by 20% of the radius, to 15% by half the radius, and to 0 at the rim, so
    // the light is concentrated near the centre.
    cairo_pattern_add_color_stop_rgba(g, 0.2, c.r, c.g, c.b, alpha * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, alpha * 0.15);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void starGlint(cairo_t* cr, double x, double y, double r, double alpha) {
    // The eight points alternate between tips at distance r on the axes and a narrow waist at 0.14
    // r on the diagonals.
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + r * 0.14, y - r * 0.14);
    cairo_line_to(cr, x + r, y);
    cairo_line_to(cr, x + r * 0.14, y + r * 0.14);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - r * 0.14, y + r * 0.14);
    cairo_line_to(cr, x - r, y);
    cairo_line_to(cr, x - r * 0.14, y - r * 0.14);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.92, alpha);
    cairo_fill(cr);
}

void lightRays(cairo_t* cr, double x, double y, Colour c, const RayStyle& s, uint64_t seed) {
    Rng rng(seed);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < s.count; ++i) {
        // Each shaft sits in its own slice of the spread, jittered to between 0.2 and 0.8 of that
        // slice. With count 14 and a full circle, each slice is about 0.449 rad.
        double a = s.direction - s.spread / 2 + s.spread * (i + rng.range(0.2, 0.8)) / s.count;
        // half is half the shaft's angle. The default width 0.06 gives 0.012..0.036 rad.
        double half = s.width * rng.range(0.4, 1.2) / 2, len = s.length * rng.range(0.6, 1.0);
        // The gradient is centred on the source, so each shaft fades with distance along its own
        // length.
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, len);
        double alpha = s.alpha * rng.range(0.5, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
        cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, alpha * 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a - half) * len, y + std::sin(a - half) * len);
        cairo_line_to(cr, x + std::cos(a + half) * len, y + std::sin(a + half) * len);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

void bloom(Canvas& canvas, double threshold, int radius, double strength) {
    canvas.flush();
    Canvas bright(canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        const uint32_t* src = canvas.row(y);
        uint32_t* dst = bright.row(y);
        for (int x = 0; x < canvas.width(); ++x) {
            // This is how far luminance lies above the threshold, scaled to 0..1. For example,
            // threshold 0.8 and luminance 0.9 give 0.5.
            double over = (luminance(src[x]) - threshold) / (1 - threshold);
            if (over <= 0) continue;
            double k = std::min(1.0, over);
            // The bright copy is built premultiplied, with alpha k and channels scaled by k, so
            // its channels stay at or below its alpha.
            uint32_t out = uint32_t(k * 255) << 24;
            for (int shift = 0; shift <= 16; shift += 8)
                out |= uint32_t(((src[x] >> shift) & 255) * k) << shift;
            dst[x] = out;
        }
    }
    bright.markDirty();
    blurCanvas(bright, radius);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(cr, bright.surface(), 0, 0);
    // The blurred copy is added once at global opacity strength.
    cairo_paint_with_alpha(cr, strength);
    cairo_restore(cr);
}

void mirrorWater(Canvas& canvas, double waterline, Colour tint, uint64_t seed) {
    canvas.flush();
    // The waterline is truncated to a whole row. Rows from top downward are replaced.
    int w = canvas.width(), h = canvas.height(), top = int(waterline);
    std::vector<uint32_t> above(size_t(w) * top);
    for (int y = 0; y < top; ++y)
        std::copy(canvas.row(y), canvas.row(y) + w, above.begin() + size_t(y) * w);
    for (int y = top; y < h; ++y) {
        double depth = double(y - top) / std::max(1, h - top);
        // The first water row mirrors row top - 1, and each deeper row climbs 0.85 rows, so the
        // reflection is squashed. For example, y = top + 20 samples row top - 18, clamped to row
        // 0.
        int src = std::clamp(top - 1 - int((y - top) * 0.85), 0, top - 1);
        // The sideways wobble grows with depth from amplitude 0.6 px at the waterline to 4.1 px at
        // the bottom.
        double wave = std::sin(y * 0.45) * (0.6 + depth * 3.5);
        // The tint weight grows from 0.3 at the surface to 0.75 at the bottom. The reflection
        // keeps 1 - k of its colour, dimmed by a further 0.85.
        double k = 0.3 + 0.45 * depth;
        uint32_t* row = canvas.row(y);
        for (int x = 0; x < w; ++x) {
            int sx = std::clamp(x + int(wave), 0, w - 1);
            uint32_t px = above[size_t(src) * w + sx];
            uint32_t out = 0xFF000000u;
            // The tint is listed in blue, green, red order to match shifts 0, 8 and 16. Every
            // water pixel comes out fully opaque.
            const double t[3] = {tint.b, tint.g, tint.r};
            for (int c = 0; c < 3; ++c) {
                double v = ((px >> (c * 8)) & 255) * (1 - k) * 0.85 + t[c] * 255 * k;
                out |= uint32_t(std::clamp(v, 0.0, 255.0)) << (c * 8);
            }
            row[x] = out;
        }
    }
    // markDirty comes before the ripples so the direct pixel writes are not lost under cairo
    // drawing.
    canvas.markDirty();
    // Ripples: thin level strokes of light, longer near the viewer.
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < 220; ++i) {
        // Raising a uniform value to the power 0.7 pushes it toward 1, so ripples gather lower
        // down, nearer the viewer, where they are also longer and thicker.
        double y = waterline + std::pow(rng.uniform(), 0.7) * (h - waterline),
               depth = (y - waterline) / (h - waterline);
        double x = rng.range(0, w), len = 8 + depth * rng.range(20, 90);
        cairo_move_to(cr, x - len / 2, y);
        cairo_line_to(cr, x + len / 2, y);
        cairo_set_line_width(cr, 0.8 + depth);
        cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, rng.range(0.05, 0.18));
        cairo_stroke(cr);
    }
}

void calmSide(cairo_t* cr, int width, int height, int side, double strength) {
    // side < 0 fades from x 0 to 0.62 w. Any other value, including 0, fades from the right edge
    // to 0.38 w.
    double edge = side < 0 ? 0 : width, inner = side < 0 ? width * 0.62 : width * 0.38;
    cairo_pattern_t* g = cairo_pattern_create_linear(edge, 0, inner, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.03, 0.12, strength);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 0.05, 0.03, 0.12, strength * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.03, 0.12, 0);
    cairo_set_source(cr, g);
    // The whole picture is filled, but past the inner point the gradient is fully transparent, so
    // the far side is left unchanged.
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}
