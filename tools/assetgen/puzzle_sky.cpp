/*
 * Paints sky details for the puzzle pictures: shooting stars, birds, a Milky Way band and a
 * crescent moon. Random placement comes from an Rng built from each call's seed; the moon takes
 * none.
 */
#include "puzzle_sky.h"
#include "painterly.h"
#include "rng.h"

#include <cmath>

void paintShootingStars(Canvas& canvas, int count, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Angles of 2.4 to 2.8 rad put the tail up and to the right of the head: at 2.5 it ends
        // 0.8 len right and 0.6 len up.
        double x = rng.range(80, canvas.width() - 40), y = rng.range(30, 220), len = rng.range(60, 140);
        double a = rng.range(2.4, 2.8);
        cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x - std::cos(a) * len, y - std::sin(a) * len);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.8, 1, 0);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - std::cos(a) * len, y - std::sin(a) * len);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
        starGlint(cr, x, y, 7, 0.9);
    }
}

void paintBirds(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Colour colour,
                uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // flap sets the wing tips from 0.3 s below to 0.5 s above the body point.
        double x = rng.range(x0, x1), y = rng.range(y0, y1), s = rng.range(4, 9), flap = rng.range(-0.3, 0.5);
        cairo_move_to(cr, x - s, y - s * flap);
        cairo_curve_to(cr, x - s * 0.5, y - s * 0.5, x - s * 0.2, y - s * 0.3, x, y);
        cairo_curve_to(cr, x + s * 0.2, y - s * 0.3, x + s * 0.5, y - s * 0.5, x + s, y - s * flap);
        setColour(cr, colour, 0.85);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void paintMilkyWay(Canvas& canvas, Pt from, Pt to, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    // across is the band's unit normal; from and to must differ, or len is zero.
    const Pt across{-dy / len, dx / len};
    // Clouds of faint light along the band, then its crowd of small stars.
    for (int i = 0; i < 40; ++i) {
        double t = rng.uniform(), off = rng.range(-1, 1) * 30;
        glowSpot(cr, from.x + dx * t + across.x * off, from.y + dy * t + across.y * off, rng.range(20, 55),
                 mix({0.55, 0.5, 0.9}, {0.9, 0.75, 0.9}, rng.uniform()), rng.range(0.08, 0.2));
    }
    for (int i = 0; i < 700; ++i) {
        // Two uniforms summed give a triangular spread within 60 px, so stars crowd the band's
        // centre line.
        double t = rng.uniform(), off = (rng.uniform() + rng.uniform() - 1) * 60;
        cairo_arc(cr, from.x + dx * t + across.x * off, from.y + dy * t + across.y * off, rng.range(0.3, 0.9),
                  0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.97, 0.92, rng.range(0.3, 0.9));
        cairo_fill(cr);
    }
}

void paintCrescentMoon(cairo_t* cr, double x, double y, double radius) {
    glowSpot(cr, x, y, radius * 5, {0.75, 0.8, 1.0}, 0.35);
    cairo_save(cr);
    // Even-odd keeps what lies in just one disc; filling the moon disc through it leaves the part
    // outside the disc shifted up and right.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + radius * 0.45, y - radius * 0.2, radius * 0.9, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    setColour(cr, {1.0, 0.97, 0.85});
    cairo_fill(cr);
    cairo_restore(cr);
}
