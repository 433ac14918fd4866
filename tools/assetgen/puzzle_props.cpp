#include "puzzle_props.h"
#include "painterly.h"
#include "rng.h"
#include "story_pictures.h"

#include <cmath>

SceneStyle puzzleStyle(int stage, uint64_t seed, Pt sun, double sunRadius) {
    SceneStyle style = storyScene(stage, seed);
    style.sunX = sun.x, style.sunY = sun.y, style.sunRadius = sunRadius;
    style.fireflies = false;
    return style;
}

namespace {

// A round bush: overlapping dark discs, the ones toward the light lit at their edge.
void bush(cairo_t* cr, double x, double y, double r, Colour body, Colour rim, Rng& rng) {
    for (int k = 0; k < 5; ++k) {
        double bx = x + rng.range(-r, r) * 0.8, by = y - rng.range(0, r) * 0.6, br = r * rng.range(0.5, 0.8);
        cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
        setColour(cr, scaled(body, rng.range(0.85, 1.15)));
        cairo_fill(cr);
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
        double x = rng.range(0, canvas.width()), down = rng.range(8, depth - ridge.at(x) + 8);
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
        cairo_scale(cr, s, s * 0.65);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
        fillLinearPreserve(cr, x, y - s * 1.7, x, y - s, mix(cap, {1, 1, 1}, 0.3), scaled(cap, 0.6));
        cairo_new_path(cr);
        for (int d = 0; d < 4; ++d) {
            cairo_arc(cr, x + rng.range(-0.6, 0.6) * s, y - s - rng.range(0.15, 0.5) * s, s * 0.09, 0,
                      2 * M_PI);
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
        double y = rng.range(top + 10, bottom), depth = (y - top) / (bottom - top);
        double x = rng.range(0, canvas.width()), r = 5 + depth * 16, notch = rng.range(0, 2 * M_PI);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r, r * 0.38);
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 1, notch + 0.35, notch + 2 * M_PI - 0.35);
        cairo_close_path(cr);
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

void paintSnowPeaks(Canvas& canvas, double foot, Colour rock, Colour snow, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    double w = canvas.width();
    for (int i = 0; i < 5; ++i) {
        double x = (i + 0.5) * w / 5 + rng.range(-40, 40), h = rng.range(120, 200),
               half = h * rng.range(0.8, 1.2);
        std::vector<Pt> left{{x - half, foot}}, right{{x + half, foot}};
        for (int k = 1; k < 6; ++k) {
            left.push_back({x - half + half * k / 6 + rng.range(-6, 6), foot - h * k / 6 + rng.range(-6, 6)});
            right.push_back(
                {x + half - half * k / 6 + rng.range(-6, 6), foot - h * k / 6 + rng.range(-6, 6)});
        }
        std::vector<Pt> outline = left;
        outline.push_back({x, foot - h});
        outline.insert(outline.end(), right.rbegin(), right.rend());
        polygonPath(cr, outline);
        setColour(cr, scaled(rock, 0.85 + i % 2 * 0.15));
        cairo_fill(cr);
        // The lit left face, then snow on the upper third with a ragged lower edge.
        polygonPath(cr, {{x, foot - h}, {x - half, foot}, {x + rng.range(-10, 10), foot}});
        setColour(cr, snow, 0.12);
        cairo_fill(cr);
        std::vector<Pt> cap{{x, foot - h}};
        for (int k = 0; k <= 6; ++k) {
            double t = double(k) / 6, sx = x - half * 0.38 + half * 0.76 * t;
            cap.push_back({sx, foot - h * (0.62 + rng.range(-0.06, 0.08))});
        }
        polygonPath(cr, cap);
        setColour(cr, snow, 0.8);
        cairo_fill(cr);
    }
}

void paintPines(Canvas& canvas, const Ridge& ridge, double x0, double x1, int count, Colour body, Colour rim,
                uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), ground = ridge.at(x) + rng.range(4, 30), h = rng.range(50, 110);
        const int tiers = 5;
        for (int t = 0; t < tiers; ++t) {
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

void paintCaravan(Canvas& canvas, const Ridge& ridge, double x, int count, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i, x += rng.range(16, 24)) {
        double y = ridge.at(x) - 1, s = 7;
        // Body with its hump, neck and head, four legs, a rider on some.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_move_to(cr, -s, -s * 1.2);
        cairo_curve_to(cr, -s * 0.6, -s * 2.2, s * 0.4, -s * 2.2, s * 0.8, -s * 1.2);
        cairo_line_to(cr, s * 1.3, -s * 1.9);
        cairo_line_to(cr, s * 1.7, -s * 1.8);
        cairo_line_to(cr, s * 1.1, -s * 0.9);
        cairo_line_to(cr, -s, -s * 0.9);
        cairo_close_path(cr);
        for (double leg : {-0.8, -0.4, 0.3, 0.7}) {
            cairo_rectangle(cr, leg * s, -s * 0.95, s * 0.16, s * 0.95);
        }
        if (i % 2 == 0) cairo_rectangle(cr, -s * 0.35, -s * 2.6, s * 0.4, s * 0.8);
        cairo_restore(cr);
        setColour(cr, {0.30, 0.12, 0.16}, 0.9);
        cairo_fill(cr);
    }
}

void paintSandRipples(Canvas& canvas, const Ridge& ridge, Colour light, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    double w = canvas.width();
    for (int i = 0; i < 40; ++i) {
        double down = rng.range(6, 120), x = rng.range(-40, w), len = rng.range(60, 200) * (0.4 + down / 120);
        double phase = rng.range(0, 6);
        cairo_new_path(cr);
        for (double t = 0; t <= len; t += 6) {
            double px = x + t, py = ridge.at(px) + down + std::sin(t * 0.05 + phase) * 3;
            t == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
        }
        cairo_set_line_width(cr, 1 + down / 60);
        setColour(cr, light, rng.range(0.15, 0.35));
        cairo_stroke_preserve(cr);
        cairo_translate(cr, 0, 2 + down / 50);
        cairo_set_line_width(cr, 1.5 + down / 60);
        setColour(cr, {0.2, 0.06, 0.10}, 0.25);
        cairo_stroke(cr);
        cairo_identity_matrix(cr);
    }
}

void paintFloorTiles(Canvas& canvas, const Ridge& ridge, Colour stone, Colour rim, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    double w = canvas.width(), h = canvas.height(), top = ridge.base + 10;
    // Rows grow taller toward the viewer; joints fan out from a far vanishing point.
    for (double y = top, row = 10; y < h; y += row, row *= 1.35) {
        double offset = rng.range(0, 60), size = 30 + (y - top) * 0.9;
        for (double x = -offset; x < w; x += size) {
            if (rng.uniform() < 0.25) continue; // lost under earth and weeds
            cairo_rectangle(cr, x + 2, y + 1, size - 4, row - 2);
            setColour(cr, scaled(stone, rng.range(0.8, 1.2)), 0.55);
            cairo_fill(cr);
            cairo_move_to(cr, x + 2, y + 1);
            cairo_line_to(cr, x + size - 2, y + 1);
            setColour(cr, rim, 0.25);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

void paintStalactites(Canvas& canvas, double x0, double x1, int count, Colour body, Colour glint,
                      uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), len = rng.range(30, 140), wd = len * rng.range(0.12, 0.22);
        polygonPath(cr, {{x - wd, -2},
                         {x - wd * 0.4, len * 0.6},
                         {x + rng.range(-3, 3), len},
                         {x + wd * 0.5, len * 0.5},
                         {x + wd, -2}});
        fillLinearPreserve(cr, x - wd, 0, x + wd, 0, mix(body, glint, 0.25), scaled(body, 0.6));
        cairo_new_path(cr);
        cairo_arc(cr, x, len + 3, 1.8, 0, 2 * M_PI);
        setColour(cr, glint, 0.8);
        cairo_fill(cr);
        glowSpot(cr, x, len + 3, 8, glint, 0.4);
    }
}

void paintShootingStars(Canvas& canvas, int count, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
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
