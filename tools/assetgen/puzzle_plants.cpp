/*
 * Paints the puzzle pictures' plants with cairo: bushes, toadstools and pines set below a Ridge,
 * lily pads on water, and a single palm or ivy at a given place. Each painter builds its own Rng
 * from the seed and draws from it in a fixed order. bush takes its caller's Rng, so its draws are
 * part of the hedgerow sequence. Circles are squashed into ellipses under a saved scale, which is
 * restored before the path is painted.
 */
#include "puzzle_plants.h"
#include "painterly.h"
#include "rng.h"

#include <cmath>

namespace {

// A round bush: overlapping dark discs, the ones toward the light lit at their edge.
void bush(cairo_t* cr, double x, double y, double r, Colour body, Colour rim, Rng& rng) {
    for (int k = 0; k < 5; ++k) {
        // Disc centres lie within 0.8 r either side of x and up to 0.6 r above y, with radii from
        // half to four fifths of r.
        double bx = x + rng.range(-r, r) * 0.8, by = y - rng.range(0, r) * 0.6, br = r * rng.range(0.5, 0.8);
        cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
        setColour(cr, scaled(body, rng.range(0.85, 1.15)));
        cairo_fill(cr);
        // With y pointing down, angles pi to 1.5 pi are the upper-left quarter, set 1 px inside
        // the disc's edge.
        cairo_arc(cr, bx, by, br - 1, M_PI * 1.0, M_PI * 1.5);
        setColour(cr, rim, 0.45);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

} // namespace

void paintHedgerows(Canvas& canvas, const Ridge& ridge, double depth, int count, Colour body, Colour rim,
                    uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Here depth acts as an absolute y: bushes stand from 8 px under the ridge to 8 px under
        // depth.
        double x = rng.range(0, canvas.width()), down = rng.range(8, depth - ridge.at(x) + 8);
        // Size grows with distance below the ridge: down 40 scales the 6 to 12 base by 1.2.
        bush(cr, x, ridge.at(x) + down, rng.range(6, 12) * (0.7 + down / 80), body, rim, rng);
    }
}

void paintMushrooms(Canvas& canvas, const Ridge& ridge, double x0, double x1, int count, Colour cap,
                    uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), y = ridge.at(x) + rng.range(10, 60), s = rng.range(7, 16);
        cairo_rectangle(cr, x - s * 0.18, y - s, s * 0.36, s);
        setColour(cr, {0.85, 0.82, 0.75});
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y - s);
        // A unit half circle scaled to 2 s wide and 0.65 s tall on the stem top; pi to 2 pi is its
        // upper half.
        cairo_scale(cr, s, s * 0.65);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
        // The cap runs pale at its crown, 1.65 s up, to 0.6 darker at its base; the kept path is
        // cleared next.
        fillLinearPreserve(cr, x, y - s * 1.7, x, y - s, mix(cap, {1, 1, 1}, 0.3), scaled(cap, 0.6));
        cairo_new_path(cr);
        for (int d = 0; d < 4; ++d) {
            cairo_arc(cr, x + rng.range(-0.6, 0.6) * s, y - s - rng.range(0.15, 0.5) * s, s * 0.09, 0,
                      2 * M_PI);
            // A new sub-path stops the next spot from joining this one by a line.
            cairo_new_sub_path(cr);
        }
        setColour(cr, {1, 0.97, 0.9}, 0.9);
        cairo_fill(cr);
        glowSpot(cr, x, y - s, s * 2.5, cap, 0.25);
    }
}

void paintLilyPads(Canvas& canvas, double top, double bottom, int count, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // depth runs from just above 0 at top to 1 at bottom, so r grows from 5 to 21; halfway
        // down gives 13.
        double y = rng.range(top + 10, bottom), depth = (y - top) / (bottom - top);
        double x = rng.range(0, canvas.width()), r = 5 + depth * 16, notch = rng.range(0, 2 * M_PI);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r, r * 0.38);
        cairo_move_to(cr, 0, 0);
        // The move to the centre and an arc skipping 0.35 rad either side of notch cut a wedge out
        // of the pad.
        cairo_arc(cr, 0, 0, 1, notch + 0.35, notch + 2 * M_PI - 0.35);
        cairo_close_path(cr);
        // Restoring before the stroke keeps its 1 px width from being squashed.
        cairo_restore(cr);
        setColour(cr, mix({0.12, 0.30, 0.28}, {0.25, 0.50, 0.40}, rng.uniform()));
        cairo_fill_preserve(cr);
        setColour(cr, {0.7, 0.9, 0.85}, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (rng.uniform() < 0.35) {
            Colour petal = rng.uniform() < 0.5 ? Colour{1.0, 0.75, 0.85} : Colour{1.0, 0.97, 0.9};
            for (int p = 0; p < 6; ++p) {
                double a = p * M_PI / 3;
                cairo_arc(cr, x + std::cos(a) * r * 0.25, y - r * 0.1 + std::sin(a) * r * 0.1, r * 0.18, 0,
                          2 * M_PI);
                setColour(cr, petal, 0.95);
                cairo_fill(cr);
            }
            glowSpot(cr, x, y - r * 0.1, r * 1.2, petal, 0.3);
        }
    }
}

void paintPines(Canvas& canvas, const Ridge& ridge, double x0, double x1, double depth, int count,
                Colour body, Colour rim, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Here depth is relative to the ridge; down 40 scales height by 1.5, giving 60 to 120.
        double x = rng.range(x0, x1), down = rng.range(4, depth), ground = ridge.at(x) + down;
        double h = rng.range(40, 80) * (1 + down / 80);
        const int tiers = 5;
        for (int t = 0; t < tiers; ++t) {
            // Tops step down 0.16 h from ground - h, each tier 0.32 h tall and 0.045 h wider per
            // side, so the fifth ends 0.04 h above ground.
            double top = ground - h + h * t / tiers * 0.8, bottom = top + h * 0.32,
                   half = h * (0.08 + t * 0.045);
            polygonPath(cr, {{x, top}, {x + half, bottom}, {x - half, bottom}});
            setColour(cr, scaled(body, 1 + t * 0.05));
            cairo_fill(cr);
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x - half, bottom);
            setColour(cr, rim, 0.35);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
}

void paintPalm(cairo_t* cr, double x, double ground, double height, double lean, Colour body, Colour rim,
               uint64_t seed) {
    Rng rng(seed);
    const double topX = x + lean * height, topY = ground - height;
    // The trunk narrows from 0.07 h wide to 0.03 h; both sides bend through controls at x halfway
    // up, so it rises upright and leans near the top.
    cairo_move_to(cr, x - height * 0.035, ground);
    cairo_curve_to(cr, x, ground - height * 0.5, topX - height * 0.02, topY + height * 0.2,
                   topX - height * 0.015, topY);
    cairo_line_to(cr, topX + height * 0.015, topY);
    cairo_curve_to(cr, topX + height * 0.02, topY + height * 0.2, x + height * 0.04, ground - height * 0.5,
                   x + height * 0.035, ground);
    cairo_close_path(cr);
    setColour(cr, body);
    cairo_fill(cr);
    // Rings of the trunk.
    for (double t = 0.1; t < 0.95; t += 0.08) {
        double cx = x + (topX - x) * t * t, cy = ground - height * t;
        cairo_move_to(cr, cx - height * 0.03, cy);
        cairo_line_to(cr, cx + height * 0.03, cy - 2);
        setColour(cr, rim, 0.3);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (int f = 0; f < 9; ++f) {
        // Nine fronds fan from left (-pi) to right (0) in pi/8 steps, each jittered by up to 0.15
        // rad.
        double a = -M_PI + f * M_PI / 8 + rng.range(-0.15, 0.15), len = height * rng.range(0.35, 0.5);
        // The + 0.45 len term makes tips droop: a frond pointing straight up ends 0.05 len below
        // the crown.
        double ex = topX + std::cos(a) * len, ey = topY + std::sin(a) * len * 0.4 + len * 0.45;
        double mx = topX + std::cos(a) * len * 0.5, my = topY + std::sin(a) * len * 0.5 - len * 0.1;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx, my - len * 0.12, mx, my, ex, ey);
        // The lower return edge closes the leaf 3 px under the crown; only the upper edge is
        // restroked in rim.
        cairo_curve_to(cr, mx, my + len * 0.12, mx, my + len * 0.1, topX, topY + 3);
        setColour(cr, scaled(body, rng.range(0.9, 1.2)));
        cairo_fill(cr);
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx, my - len * 0.12, mx, my, ex, ey);
        setColour(cr, rim, 0.4);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void paintIvy(cairo_t* cr, double x, double bottom, double top, double width, Colour leaf, uint64_t seed) {
    Rng rng(seed);
    double px = x, py = bottom;
    cairo_move_to(cr, px, py);
    // py is tested before stepping, so the last step can end up to 16 px above top.
    while (py > top) {
        py -= rng.range(8, 16);
        px = x + std::sin(py * 0.05) * width * 0.4 + rng.range(-3, 3);
        cairo_line_to(cr, px, py);
        for (int side : {-1, 1}) {
            // Each side has a 70% chance of a leaf, placed 2 px to half the width out.
            if (rng.uniform() < 0.3) continue;
            double lx = px + side * rng.range(2, width * 0.5), ly = py + rng.range(-4, 4),
                   r = rng.range(2.5, 4.5);
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_arc(cr, lx, ly, r, 0, 2 * M_PI);
            setColour(cr, scaled(leaf, rng.range(0.6, 1.3)), 0.95);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_move_to(cr, px, py);
        }
    }
    cairo_new_path(cr);
}
