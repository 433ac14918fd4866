/*
 * Paints the puzzle pictures' small scenery with cairo: a camel caravan, sheep and a fence on a
 * Ridge, a path through given points, a rowing boat, and a scene style with its sun moved. Ground
 * heights come from ridge.at(x) and random choices from an Rng built from the seed. Figures built
 * under a saved translation or scale are restored before painting, so strokes keep their width.
 */
#include "puzzle_props.h"
#include "rng.h"
#include "story_pictures.h"

#include <cmath>

// Overrides only the sun and fireflies of the region's story scene.
SceneStyle puzzleStyle(int stage, uint64_t seed, Pt sun, double sunRadius) {
    SceneStyle style = storyScene(stage, seed);
    style.sunX = sun.x, style.sunY = sun.y, style.sunRadius = sunRadius;
    style.fireflies = false;
    return style;
}

void paintCaravan(Canvas& canvas, const Ridge& ridge, double x, int count, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    // x advances after each camel, so the first one stands at the given x.
    for (int i = 0; i < count; ++i, x += rng.range(16, 24)) {
        double y = ridge.at(x) - 1, s = 7;
        // Body with its hump, neck and head, four legs, a rider on some.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_move_to(cr, -s, -s * 1.2);
        // The hump peaks about 1.95 s, near 14 px, above the feet; the head faces right.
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
        // One fill for all pieces keeps the 0.9 alpha from doubling where they overlap.
        cairo_fill(cr);
    }
}

void paintPath(Canvas& canvas, const std::vector<Pt>& course, double nearWidth, Colour dirt, Colour rim,
               uint64_t seed) {
    cairo_t* cr = canvas.cr();
    // course needs at least two points whose first and last y differ; the first point is the far
    // end.
    const double farY = course.front().y, nearY = course.back().y;
    // Rises linearly from 4% of nearWidth at the far end to half of it at the near end: with
    // nearWidth 100, halfway gives 27.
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
            // Pebble radius is 0.6 at the far end and 1.8 to 3.6 at the near end.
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
        // s grows below ridge.base: 100 px below gives 11.
        double x = rng.range(x0, x1), y = ridge.at(x) + rng.range(6, 30), s = 5 + (y - ridge.base) * 0.06;
        int facing = rng.uniform() < 0.5 ? -1 : 1;
        for (double leg : {-0.5, -0.2, 0.25, 0.55})
            cairo_rectangle(cr, x + leg * s, y - s * 0.3, s * 0.14, s * 0.5);
        setColour(cr, {0.12, 0.08, 0.16});
        cairo_fill(cr);
        // Wool circles sit from -0.525 to 0.525 s, with odd ones 0.12 s higher; each gets its own
        // sub-path so one fill unites them.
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
    // Posts stand every 26 px from x0 up to x1, each 22 tall with its foot 4 px under the ridge.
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
    // Rails at 35% and 75% of post height sample the ridge every 13 px; the first line_to only
    // sets the start.
    for (double rail : {0.35, 0.75}) {
        cairo_new_path(cr);
        for (double x = x0; x <= x1; x += gap / 2)
            cairo_line_to(cr, x, ridge.at(x) + 4 - post * rail);
        cairo_set_line_width(cr, 2);
        setColour(cr, wood);
        // A 2 px wood stroke, then the kept path stroked thinly in rim on top.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        setColour(cr, rim, 0.4);
        cairo_stroke(cr);
    }
}

void paintBoat(cairo_t* cr, double x, double waterline, double length, Colour body, Colour rim) {
    // The left end stands h above the waterline and the right 0.7 h; though the bottom curve's
    // controls lie 0.3 h under, the curve only reaches about the waterline.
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
    // Three lower half-ellipses of radius 0.68, 0.86 and 1.04 length fade from 0.27 to 0.11 alpha.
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
