#include "puzzle_props.h"
#include "painterly.h"
#include "rng.h"
#include "story_landmarks.h"
#include "story_pictures.h"

#include <algorithm>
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
        // Gullies running down both faces from below the summit.
        for (int g = 0; g < 8; ++g) {
            double side = g % 2 ? 1 : -1, t0 = rng.range(0.15, 0.5), t1 = t0 + rng.range(0.3, 0.5);
            cairo_move_to(cr, x + side * half * t0 * rng.range(0.3, 0.9), foot - h * (1 - t0));
            cairo_line_to(cr, x + side * half * t1 * rng.range(0.4, 0.95), foot - h * (1 - t1));
            setColour(cr, side < 0 ? snow : scaled(rock, 0.6), side < 0 ? 0.25 : 0.5);
            cairo_set_line_width(cr, rng.range(1, 2.5));
            cairo_stroke(cr);
        }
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

void paintPines(Canvas& canvas, const Ridge& ridge, double x0, double x1, double depth, int count,
                Colour body, Colour rim, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), down = rng.range(4, depth), ground = ridge.at(x) + down;
        double h = rng.range(40, 80) * (1 + down / 80);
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

void paintOasis(cairo_t* cr, double x, double y, double width, Colour sky) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / 2, width * 0.09);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, {0.30, 0.14, 0.14}, 0.8);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width * 0.45, width * 0.07);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLinearPreserve(cr, 0, y - width * 0.07, 0, y + width * 0.07, mix(sky, {1, 1, 1}, 0.3),
                       scaled(sky, 0.55));
    cairo_new_path(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, x - width * (0.25 - k * 0.05), y - width * 0.02 + k * 3);
        cairo_line_to(cr, x + width * (0.2 - k * 0.04), y - width * 0.02 + k * 3);
    }
    setColour(cr, {1, 0.95, 0.8}, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paintBuriedColumns(cairo_t* cr, const Ridge& ridge, const std::vector<double>& xs,
                        const TreeLight& light) {
    for (size_t k = 0; k < xs.size(); ++k) {
        double x = xs[k], ground = ridge.at(x) + 14, height = 40 + 25 * double(k % 2);
        paintColumn(cr, x, ground, 16, height, light, k != 1);
        // Sand drifted against the foot.
        cairo_save(cr);
        cairo_translate(cr, x, ground);
        cairo_scale(cr, 24, 7);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, mix(light.body, light.rim, 0.3));
        cairo_fill(cr);
    }
}

void paintSandRipples(Canvas& canvas, const Ridge& ridge, Colour light, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    double w = canvas.width();
    for (int i = 0; i < 30; ++i) {
        double down = rng.range(6, 70), x = rng.range(-40, w), len = rng.range(60, 200) * (0.4 + down / 120);
        double phase = rng.range(0, 6);
        cairo_new_path(cr);
        for (double t = 0; t <= len; t += 6) {
            double px = x + t, py = ridge.at(px) + down + std::sin(t * 0.05 + phase) * 3;
            t == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
        }
        cairo_set_line_width(cr, 1 + down / 60);
        setColour(cr, light, rng.range(0.25, 0.5));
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

void paintHangingCrystals(Canvas& canvas, const std::vector<HangingCrystal>& crystals, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    for (const HangingCrystal& h : crystals) {
        // A cluster growing upward, mirrored about its root.
        cairo_save(cr);
        cairo_translate(cr, 0, 2 * h.top);
        cairo_scale(cr, 1, -1);
        paintCrystalCluster(canvas, h.x, h.top, h.length, h.colour, seed++);
        cairo_restore(cr);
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

void paintPath(Canvas& canvas, const std::vector<Pt>& course, double nearWidth, Colour dirt, Colour rim,
               uint64_t seed) {
    cairo_t* cr = canvas.cr();
    const double farY = course.front().y, nearY = course.back().y;
    auto halfWidth = [&](double y) { return (0.08 + 0.92 * (y - farY) / (nearY - farY)) * nearWidth / 2; };
    Rng rng(seed);
    // Trodden earth laid in soft overlapping patches, so the edges fray into the grass.
    for (size_t k = 1; k < course.size(); ++k)
        for (double t = 0; t < 1; t += 0.04) {
            double y = course[k - 1].y + (course[k].y - course[k - 1].y) * t;
            double x = course[k - 1].x + (course[k].x - course[k - 1].x) * t, r = halfWidth(y);
            cairo_save(cr);
            cairo_translate(cr, x + rng.range(-0.15, 0.15) * r, y);
            cairo_scale(cr, r, r * 0.3 + 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColour(cr, mix(dirt, rim, rng.range(0.0, 0.25)), 0.35);
            cairo_fill(cr);
        }
    for (size_t k = 1; k < course.size(); ++k)
        for (int i = 0; i < 14; ++i) {
            double t = rng.uniform(), y = course[k - 1].y + (course[k].y - course[k - 1].y) * t;
            double x =
                course[k - 1].x + (course[k].x - course[k - 1].x) * t + rng.range(-0.8, 0.8) * halfWidth(y);
            double r = 0.6 + 3.0 * (y - farY) / (nearY - farY) * rng.range(0.4, 1.0);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, r, r * 0.6);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColour(cr, mix(dirt, rim, rng.range(0.2, 0.6)), 0.8);
            cairo_fill(cr);
        }
}

void paintSheep(cairo_t* cr, const Ridge& ridge, double x0, double x1, int count, Colour wool,
                uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), y = ridge.at(x) + rng.range(6, 30), s = 5 + (y - ridge.base) * 0.06;
        int facing = rng.uniform() < 0.5 ? -1 : 1;
        for (double leg : {-0.5, -0.2, 0.25, 0.55})
            cairo_rectangle(cr, x + leg * s, y - s * 0.3, s * 0.14, s * 0.5);
        setColour(cr, {0.12, 0.08, 0.16});
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k)
            cairo_arc(cr, x + (k - 1.5) * s * 0.35, y - s * 0.55 - (k % 2) * s * 0.12, s * 0.42, 0, 2 * M_PI),
                cairo_new_sub_path(cr);
        setColour(cr, wool);
        cairo_fill(cr);
        cairo_arc(cr, x + facing * s * 0.85, y - s * 0.6, s * 0.26, 0, 2 * M_PI);
        setColour(cr, {0.12, 0.08, 0.16});
        cairo_fill(cr);
    }
}

void paintFence(cairo_t* cr, const Ridge& ridge, double x0, double x1, Colour wood, Colour rim) {
    const double gap = 26, post = 22;
    for (double x = x0; x <= x1; x += gap) {
        double y = ridge.at(x) + 4;
        cairo_rectangle(cr, x - 1.5, y - post, 3, post);
        setColour(cr, wood);
        cairo_fill(cr);
        cairo_move_to(cr, x - 1.5, y - post);
        cairo_line_to(cr, x - 1.5, y);
        setColour(cr, rim, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (double rail : {0.35, 0.75}) {
        cairo_new_path(cr);
        for (double x = x0; x <= x1; x += gap / 2)
            cairo_line_to(cr, x, ridge.at(x) + 4 - post * rail);
        cairo_set_line_width(cr, 2);
        setColour(cr, wood);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        setColour(cr, rim, 0.4);
        cairo_stroke(cr);
    }
}

void paintBoat(cairo_t* cr, double x, double waterline, double length, Colour body, Colour rim) {
    const double h = length * 0.22;
    cairo_move_to(cr, x - length / 2, waterline - h);
    cairo_curve_to(cr, x - length * 0.3, waterline + h * 0.3, x + length * 0.3, waterline + h * 0.3,
                   x + length / 2, waterline - h * 0.7);
    cairo_line_to(cr, x - length / 2, waterline - h);
    cairo_close_path(cr);
    setColour(cr, body);
    cairo_fill(cr);
    cairo_move_to(cr, x - length / 2, waterline - h);
    cairo_line_to(cr, x + length / 2, waterline - h * 0.7);
    setColour(cr, rim, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // An oar resting across the gunwale, and the boat's ripples.
    cairo_move_to(cr, x - length * 0.1, waterline - h * 1.1);
    cairo_line_to(cr, x + length * 0.35, waterline + h * 0.6);
    setColour(cr, scaled(rim, 0.7), 0.9);
    cairo_stroke(cr);
    for (int k = 1; k <= 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, x, waterline + 2);
        cairo_scale(cr, length * (0.5 + k * 0.18), h * 0.35 * k);
        cairo_arc(cr, 0, 0, 1, 0.1, M_PI - 0.1);
        cairo_restore(cr);
        setColour(cr, rim, 0.35 - k * 0.08);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void paintPalm(cairo_t* cr, double x, double ground, double height, double lean, Colour body, Colour rim,
               uint64_t seed) {
    Rng rng(seed);
    const double topX = x + lean * height, topY = ground - height;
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
        double a = -M_PI + f * M_PI / 8 + rng.range(-0.15, 0.15), len = height * rng.range(0.35, 0.5);
        double ex = topX + std::cos(a) * len, ey = topY + std::sin(a) * len * 0.4 + len * 0.45;
        double mx = topX + std::cos(a) * len * 0.5, my = topY + std::sin(a) * len * 0.5 - len * 0.1;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx, my - len * 0.12, mx, my, ex, ey);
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
    while (py > top) {
        py -= rng.range(8, 16);
        px = x + std::sin(py * 0.05) * width * 0.4 + rng.range(-3, 3);
        cairo_line_to(cr, px, py);
        for (int side : {-1, 1}) {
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

void paintBirds(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Colour colour,
                uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), y = rng.range(y0, y1), s = rng.range(4, 9), flap = rng.range(-0.3, 0.5);
        cairo_move_to(cr, x - s, y - s * flap);
        cairo_curve_to(cr, x - s * 0.5, y - s * 0.5, x - s * 0.2, y - s * 0.3, x, y);
        cairo_curve_to(cr, x + s * 0.2, y - s * 0.3, x + s * 0.5, y - s * 0.5, x + s, y - s * flap);
        setColour(cr, colour, 0.85);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void paintCrags(cairo_t* cr, const Ridge& ridge, double x0, double x1, int count, double height,
                const TreeLight& light, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), h = height * rng.range(0.4, 1.0), w = h * rng.range(0.25, 0.45);
        double ground = ridge.at(x) + rng.range(4, 20), tip = x + rng.range(-0.3, 0.3) * w;
        polygonPath(cr, {{x - w / 2, ground},
                         {x - w * 0.3, ground - h * 0.6},
                         {tip, ground - h},
                         {x + w * 0.25, ground - h * 0.5},
                         {x + w / 2, ground}});
        setColour(cr, scaled(light.body, rng.range(0.8, 1.3)));
        cairo_fill(cr);
        Pt lit = light.toLight.x < 0 ? Pt{x - w / 2, ground} : Pt{x + w / 2, ground};
        cairo_move_to(cr, tip, ground - h);
        cairo_line_to(cr, (lit.x + tip) / 2 + (lit.x - x) * 0.3, ground - h * 0.55);
        cairo_line_to(cr, lit.x, lit.y);
        setColour(cr, light.rim, 0.55);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void paintScree(cairo_t* cr, const std::vector<Pt>& slope, int count, const TreeLight& light, uint64_t seed) {
    Rng rng(seed);
    double top = slope[0].y, bottom = slope[0].y, left = slope[0].x, right = slope[0].x;
    for (const Pt& p : slope) {
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
    }
    polygonPath(cr, slope);
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        double x = rng.range(left, right), y = rng.range(top, bottom);
        if (!cairo_in_fill(cr, x, y)) continue;
        ++placed;
        double r = 5 + 16 * (y - top) / (bottom - top) * rng.range(0.5, 1.0);
        Ridge at{y, 0, 1};
        cairo_save(cr);
        cairo_new_path(cr);
        paintRocks(cr, at, x, x, 1, r, light, seed + uint64_t(placed));
        cairo_restore(cr);
        polygonPath(cr, slope);
    }
    cairo_new_path(cr);
}

void paintMilkyWay(Canvas& canvas, Pt from, Pt to, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    const Pt across{-dy / len, dx / len};
    // Clouds of faint light along the band, then its crowd of small stars.
    for (int i = 0; i < 40; ++i) {
        double t = rng.uniform(), off = rng.range(-1, 1) * 30;
        glowSpot(cr, from.x + dx * t + across.x * off, from.y + dy * t + across.y * off, rng.range(20, 55),
                 mix({0.55, 0.5, 0.9}, {0.9, 0.75, 0.9}, rng.uniform()), rng.range(0.08, 0.2));
    }
    for (int i = 0; i < 700; ++i) {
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
