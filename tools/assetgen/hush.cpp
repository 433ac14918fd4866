/*
 * Paints the Hush as soft grey mist. hushDrift scatters long radial-gradient streaks along a
 * segment onto a private layer, then composites that layer once at the given alpha. paintHushCurl
 * builds the creature from several drifts and draws its ears and eyes straight onto the canvas.
 * Every random choice comes from an Rng seeded by the caller, so the same seed repeats the
 * picture.
 */
#include "hush.h"
#include "painterly.h"
#include "rng.h"

#include <cmath>

void hushDrift(Canvas& canvas, Pt from, Pt to, double thickness, double alpha, uint64_t seed) {
    Canvas layer(canvas.width(), canvas.height());
    cairo_t* cr = layer.cr();
    Rng rng(seed);
    double len = std::hypot(to.x - from.x, to.y - from.y), angle = std::atan2(to.y - from.y, to.x - from.x);
    // The count grows with length over thickness: a 100 px drift 20 px thick gets 100 / 20 · 4 + 4
    // = 24 streaks, and a zero-length drift still gets 4.
    int streaks = int(len / thickness * 4) + 4;
    for (int i = 0; i < streaks; ++i) {
        double t = rng.uniform(), off = rng.range(-0.35, 0.35) * thickness;
        // (-sin, cos) of the angle is the perpendicular, so off moves each streak up to 0.35
        // thickness to either side of the line.
        double x = from.x + (to.x - from.x) * t - std::sin(angle) * off;
        double y = from.y + (to.y - from.y) * t + std::cos(angle) * off;
        double rx = thickness * rng.range(1.2, 3.0), ry = thickness * rng.range(0.18, 0.4);
        Colour c = mix({0.66, 0.66, 0.78}, {0.90, 0.88, 0.96}, rng.uniform());
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle + rng.range(-0.06, 0.06));
        cairo_scale(cr, rx, ry);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.42);
        cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, 0.2);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
    // The streaks build up among themselves on the layer; alpha then dims the whole drift in one
    // paint.
    cairo_set_source_surface(canvas.cr(), layer.surface(), 0, 0);
    cairo_paint_with_alpha(canvas.cr(), alpha);
}

void paintHushCurl(Canvas& canvas, Pt c, double size, bool awake, uint64_t seed) {
    // The body: a heap of mist, heaviest in the middle, with the tail laid round its front.
    Rng rng(seed);
    // Nine rows of mist, 0.08 size apart. Each half-width is size · √(1 − ((k − 4) / 4.6)²), so
    // the middle row spans ±size and the outer rows about ±0.49 size. The row ends jitter by up to
    // 4 px.
    for (int k = 0; k < 9; ++k) {
        double y = c.y + (k - 4) * size * 0.08,
               half = size * std::sqrt(std::max(0.0, 1 - std::pow((k - 4) / 4.6, 2)));
        hushDrift(canvas, {c.x - half, y + rng.range(-4, 4)}, {c.x + half, y + rng.range(-4, 4)}, size * 0.3,
                  0.55, seed + k);
    }
    hushDrift(canvas, {c.x - size * 1.05, c.y + size * 0.15}, {c.x + size * 0.5, c.y + size * 0.42},
              size * 0.22, 0.7, seed + 20);
    // The head resting on the body's edge, two ears of mist and its eyes.
    Pt head{c.x + size * 0.78, c.y - size * 0.18};
    hushDrift(canvas, {head.x - size * 0.3, head.y}, {head.x + size * 0.3, head.y}, size * 0.34, 0.8,
              seed + 30);
    cairo_t* cr = canvas.cr();
    for (int side = -1; side <= 1; side += 2) {
        polygonPath(cr, {{head.x + side * size * 0.26, head.y - size * 0.02},
                         {head.x + side * size * 0.3, head.y - size * 0.36},
                         {head.x + side * size * 0.04, head.y - size * 0.12}});
        cairo_set_source_rgba(cr, 0.78, 0.78, 0.88, 0.5);
        cairo_fill(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        double ex = head.x + side * size * 0.12, ey = head.y;
        if (awake) {
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, size * 0.06, size * 0.022);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.95);
            cairo_fill(cr);
            glowSpot(cr, ex, ey, size * 0.1, {0.7, 0.85, 1.0}, 0.5);
        } else {
            // Closed eye: the arc from 0.3 to π − 0.3 rad is the lower part of a circle, since y
            // grows downward. It forms a U-shaped curve raised 0.03 size, and its line is never
            // thinner than 1.5 px.
            cairo_arc(cr, ex, ey - size * 0.03, size * 0.055, 0.3, M_PI - 0.3);
            cairo_set_line_width(cr, std::max(1.5, size * 0.018));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_source_rgba(cr, 0.3, 0.3, 0.45, 0.9);
            cairo_stroke(cr);
        }
    }
}
