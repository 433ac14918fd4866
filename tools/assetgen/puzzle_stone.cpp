/*
 * Paints rock, sand and stone pieces with cairo: snowy peaks, an oasis pool, half-buried columns,
 * sand ripples, floor tiles, stalactites, hanging crystals, crags and scree. Each function that
 * takes a seed builds its own Rng from it, so a seed repaints the same shapes only while the
 * number and order of draws stay fixed. Pieces that stand on the ground take their ground y from
 * Ridge::at. Since y grows downward, adding to that y sinks a shape below the ridge line.
 */
#include "puzzle_stone.h"
#include "painterly.h"
#include "rng.h"
#include "story_landmarks.h"

#include <algorithm>
#include <cmath>

// Draws five peaks, each centred near (i + 0.5) * w / 5 and jittered by up to 40 px, so for w =
// 1000 the centres fall near 100, 300, 500, 700 and 900.
void paintSnowPeaks(Canvas& canvas, double foot, Colour rock, Colour snow, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    double w = canvas.width();
    for (int i = 0; i < 5; ++i) {
        double x = (i + 0.5) * w / 5 + rng.range(-40, 40), h = rng.range(120, 200),
               half = h * rng.range(0.8, 1.2);
        // Flank point k rises h * k / 6 and moves half * k / 6 inward. The right flank is appended
        // in reverse so the outline runs from foot to summit to foot.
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
        // This groups as (i % 2) * 0.15, so even peaks are rock at 0.85 and odd peaks are at full
        // brightness, which sets neighbouring peaks apart.
        setColour(cr, scaled(rock, 0.85 + i % 2 * 0.15));
        cairo_fill(cr);
        // Gullies running down both faces from below the summit.
        for (int g = 0; g < 8; ++g) {
            // t runs from the summit (0) to the foot (1), and t1 can reach 1, ending a gully at
            // the foot. Odd g draw on the right face and even g on the left, four gullies each.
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
        // The snow line sits at 0.56 to 0.70 of the height. There the flank's half-width is about
        // half * 0.38, which matches the span the cap's seven points cover.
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

// Each ellipse is a unit circle scaled inside save and restore. The path keeps its scaled shape
// after restore, and the gradient below is given in canvas coordinates. The rim ellipse (width / 2
// by width * 0.09) is larger than the water ellipse, so a ring of it stays visible.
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
    // Each glint line sits 3 px lower and is shorter than the one before. For width 200 the first
    // runs from x - 50 to x + 40 and the third from x - 30 to x + 24.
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
        // The ground is 14 px below the ridge, and column heights alternate 40 and 65 by index
        // parity.
        double x = xs[k], ground = ridge.at(x) + 14, height = 40 + 25 * double(k % 2);
        // paintColumn's last argument is false only for the second column.
        paintColumn(cr, x, ground, 16, height, light, k != 1);
        // Sand drifted against the foot.
        cairo_save(cr);
        cairo_translate(cr, x, ground);
        cairo_scale(cr, 24, 7);
        // With y growing downward, angles pi to 2 pi trace the upper half of the ellipse, forming
        // a mound over the column's foot.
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
        // Lower ripples are longer: the factor 0.4 + down / 120 is 0.45 at down 6 and about 0.98
        // at down 70. Starts may lie up to 40 px left of the canvas.
        double down = rng.range(6, 70), x = rng.range(-40, w), len = rng.range(60, 200) * (0.4 + down / 120);
        double phase = rng.range(0, 6);
        cairo_new_path(cr);
        // Each ripple is sampled every 6 px along the ridge, with a 3 px sine wave of period about
        // 126 px. The random phase keeps ripples from moving in step.
        for (double t = 0; t <= len; t += 6) {
            double px = x + t, py = ridge.at(px) + down + std::sin(t * 0.05 + phase) * 3;
            t == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
        }
        cairo_set_line_width(cr, 1 + down / 60);
        setColour(cr, light, rng.range(0.25, 0.5));
        // Keeps the path so the same line can be stroked a second time in the shadow colour.
        cairo_stroke_preserve(cr);
        cairo_translate(cr, 0, 2 + down / 50);
        cairo_set_line_width(cr, 1.5 + down / 60);
        setColour(cr, {0.2, 0.06, 0.10}, 0.25);
        cairo_stroke(cr);
        // Resets the transform on each pass so the translations do not pile up across ripples.
        cairo_identity_matrix(cr);
    }
}

void paintFloorTiles(Canvas& canvas, const Ridge& ridge, Colour stone, Colour rim, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    double w = canvas.width(), h = canvas.height(), top = ridge.base + 10;
    // Rows grow taller toward the viewer; joints fan out from a far vanishing point.
    for (double y = top, row = 10; y < h; y += row, row *= 1.35) {
        // Rows grow 1.35 times taller each step: 10, 13.5, then about 18.2 px. Tile width 30 + 0.9
        // * (y - top) gives 30 px tiles in the first row and 39 px tiles in the second. The random
        // offset staggers the joints from row to row.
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
        // The outline starts at y = -2, above the top edge, so no gap shows there. Shoulders at
        // 0.6 and 0.5 of the length tilt the shape.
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
        // Maps y to 2 * top - y, so the root stays in place and upward growth hangs downward. With
        // top 50, a tip drawn at -30 lands at 130.
        cairo_translate(cr, 0, 2 * h.top);
        cairo_scale(cr, 1, -1);
        paintCrystalCluster(canvas, h.x, h.top, h.length, h.colour, seed++);
        cairo_restore(cr);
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
        // The rim bends outward on its way to the lit foot. For x = 100, w = 40, tip 100 and a lit
        // foot at 80, its middle sits at 90 - 6 = 84.
        cairo_line_to(cr, (lit.x + tip) / 2 + (lit.x - x) * 0.3, ground - h * 0.55);
        cairo_line_to(cr, lit.x, lit.y);
        setColour(cr, light.rim, 0.55);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void paintScree(cairo_t* cr, const std::vector<Pt>& slope, int count, const TreeLight& light, uint64_t seed) {
    Rng rng(seed);
    // Reads slope[0], so the slope must have at least one point.
    double top = slope[0].y, bottom = slope[0].y, left = slope[0].x, right = slope[0].x;
    for (const Pt& p : slope) {
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
    }
    polygonPath(cr, slope);
    // Allows at most 20 tries per boulder, so a thin slope ends with fewer boulders than count
    // instead of looping forever.
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        double x = rng.range(left, right), y = rng.range(top, bottom);
        if (!cairo_in_fill(cr, x, y)) continue;
        ++placed;
        // Radius is 5 at the top of the box and 13 to 21 at its bottom.
        double r = 5 + 16 * (y - top) / (bottom - top) * rng.range(0.5, 1.0);
        Ridge at{y, 0, 1};
        cairo_save(cr);
        cairo_new_path(cr);
        paintRocks(cr, at, x, x, 1, r, light, seed + uint64_t(placed));
        cairo_restore(cr);
        // The cairo_new_path above dropped the slope, so it is rebuilt here for the next
        // cairo_in_fill test.
        polygonPath(cr, slope);
    }
    cairo_new_path(cr);
}
