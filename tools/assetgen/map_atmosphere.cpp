#include "map.h"
#include "rng.h"

#include <cmath>

// Light and air over the painted map: stars and an aurora over the starlit
// heights, drifting mist in the mountains, fireflies in the meadow and the
// forest, the glow of crystals and embers, and rays from the sun temple.

namespace worldmap {

namespace {

void starsAndAurora(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 260; ++i) {
        double x = rng.range(0, 1900), y = rng.range(0, 170);
        if (y > horizonAt(x) - 60) continue;
        double fade = 1 - x / 1900, r = rng.uniform() < 0.1 ? 1.8 : rng.range(0.5, 1.1);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.97, 0.9, rng.range(0.4, 0.95) * fade);
        cairo_fill(cr);
        if (r > 1.5) softGlow(cr, x, y, 9, {1, 0.95, 0.85}, 0.5 * fade);
    }
    for (int band = 0; band < 2; ++band) {
        cairo_new_path(cr);
        for (int x = 0; x <= 1500; x += 10) {
            double y = 50 + band * 26 + 24 * std::sin(x / 170.0 + band * 2) + 12 * std::sin(x / 61.0);
            x == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 26 - band * 8);
        // Fading out toward the dawn on the right.
        double r = band ? 0.75 : 0.35, g = band ? 0.45 : 1.0, b = band ? 1.0 : 0.75;
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 1500, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0, r, g, b, 0.14);
        cairo_pattern_add_color_stop_rgba(fade, 0.6, r, g, b, 0.1);
        cairo_pattern_add_color_stop_rgba(fade, 1, r, g, b, 0);
        cairo_set_source(cr, fade);
        cairo_stroke(cr);
        cairo_pattern_destroy(fade);
    }
}

void sunRays(cairo_t* cr) {
    const double sx = 2390, sy = 90;
    for (int i = 0; i < 14; ++i) {
        double a = M_PI * (0.05 + i / 13.0 * 0.9);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + std::cos(a - 0.03) * 700, sy + std::sin(a - 0.03) * 700);
        cairo_line_to(cr, sx + std::cos(a + 0.03) * 700, sy + std::sin(a + 0.03) * 700);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(sx, sy, 0, sx, sy, 700);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.6, 0.22);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.6, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Scattered lights and mist, each in the regions that have them.
void regionLights(cairo_t* cr, const RegionField& regions, Rng& rng) {
    for (int i = 0; i < 9000; ++i) {
        double x = rng.range(0, width), y = rng.range(horizonAt(0) + 20, height);
        int region = regions.region(x, y);
        double roll = rng.uniform();
        if ((region == 0 || region == 1) && roll < 0.05) {
            softGlow(cr, x, y, rng.range(5, 10), {1.0, 0.9, 0.5}, 0.8); // fireflies
        } else if (region == 3 && roll < 0.02) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, rng.range(3, 5), 1);
            softGlow(cr, 0, 0, rng.range(30, 50), {0.92, 0.86, 0.98}, 0.3); // mist
            cairo_restore(cr);
        } else if (region == 6 && roll < 0.03) {
            softGlow(cr, x, y, rng.range(4, 8), {0.5, 1.0, 1.0}, 0.8); // crystal motes
        } else if (region == 7 && roll < 0.03) {
            softGlow(cr, x, y, rng.range(3, 7), {1.0, 0.6, 0.2}, 0.9); // embers
        }
    }
}

} // namespace

void paintAtmosphere(Canvas& canvas, const RegionField& regions) {
    cairo_t* cr = canvas.cr();
    Rng rng(515);
    starsAndAurora(cr, rng);
    sunRays(cr);
    regionLights(cr, regions, rng);
}

} // namespace worldmap
