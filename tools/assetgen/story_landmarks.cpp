/*
 * Paints story landmarks, buildings, ruins, crystals and volcanic features, with cairo onto a
 * Canvas or straight onto its context. Most shapes are built as a path, filled with
 * fillLinearPreserve for a two-colour gradient, then cleared with cairo_new_path before the next
 * path starts. Private helpers draw lit stone blocks, gold trims and column shafts, which the
 * temple, column and hall painters stack into larger structures; the hall ends by calling the
 * altar painter, and the volcano calls the lava painter for its flows. Scattered detail comes from
 * an Rng seeded by the caller or from the prop's position and size.
 */
#include "story_landmarks.h"
#include "painterly.h"
#include "rng.h"

#include <cmath>

void paintWindmill(Canvas& canvas, double x, double ground, double h, Colour body, Colour rim,
                   double sailAngle, double warm) {
    cairo_t* cr = canvas.cr();
    // The tower tapers from 0.36h at the ground to 0.22h at a top 0.62h up; with h = 200 that is
    // 72 wide below, 44 above, top at ground - 124.
    double bw = h * 0.36, tw = h * 0.22, top = ground - h * 0.62;
    polygonPath(cr, {{x - bw / 2, ground}, {x - tw / 2, top}, {x + tw / 2, top}, {x + bw / 2, ground}});
    fillLinearPreserve(cr, x - bw / 2, 0, x + bw / 2, 0, mix(body, rim, 0.3), body);
    cairo_new_path(cr);
    // The cap: a rounded roof over the tower.
    cairo_move_to(cr, x - tw * 0.7, top + 2);
    // Both control points sit 0.16h above the top, doming the cap so it overhangs the tower top by
    // 0.2 tw per side.
    cairo_curve_to(cr, x - tw * 0.7, top - h * 0.16, x + tw * 0.7, top - h * 0.16, x + tw * 0.7, top + 2);
    cairo_close_path(cr);
    fillLinearPreserve(cr, x - tw, 0, x + tw, 0, mix(body, rim, 0.4), scaled(body, 0.8));
    cairo_new_path(cr);
    // Planks and the rim of light on the lit side.
    cairo_set_line_width(cr, 1);
    for (int k = 1; k < 7; ++k) {
        // Six plank lines at sevenths of the height; half follows the taper so each ends on the
        // walls. For h = 200 and k = 1 the line sits about 17.7 up and spans 34 each side.
        double y = ground - (ground - top) * k / 7.0, half = (bw + (tw - bw) * k / 7.0) / 2;
        cairo_move_to(cr, x - half, y);
        cairo_line_to(cr, x + half, y);
    }
    setColour(cr, scaled(body, 0.6), 0.6);
    cairo_stroke(cr);
    // The rim runs 1 inside the left edge; this painter takes no light direction, so the lit side
    // is fixed on the left.
    cairo_move_to(cr, x - bw / 2 + 1, ground);
    cairo_line_to(cr, x - tw / 2 + 1, top);
    cairo_set_line_width(cr, 2);
    setColour(cr, rim, 0.7);
    cairo_stroke(cr);
    // Door and window, warm when someone is home.
    roundedRect(cr, x - h * 0.04, ground - h * 0.12, h * 0.08, h * 0.12, h * 0.03);
    // warm 0 leaves door and window a dark body shade; higher values mix toward orange, the door
    // at 80% of warm and the window at its full value.
    setColour(cr, mix(scaled(body, 0.5), {1.0, 0.7, 0.3}, warm * 0.8));
    cairo_fill(cr);
    cairo_arc(cr, x, top + h * 0.14, h * 0.028, 0, 2 * M_PI);
    setColour(cr, mix(scaled(body, 0.5), {1.0, 0.8, 0.4}, warm));
    cairo_fill(cr);
    if (warm > 0) glowSpot(cr, x, top + h * 0.14, h * 0.12, {1.0, 0.65, 0.25}, 0.5 * warm);
    // Four lattice sails around the hub.
    double hx = x, hy = top - h * 0.04, len = h * 0.55, sw = h * 0.075;
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        // Each sail is drawn along +x in a frame turned by sailAngle plus a quarter turn per k;
        // the lattice leaves the inner 18% of the spar bare.
        cairo_rotate(cr, sailAngle + k * M_PI / 2);
        cairo_rectangle(cr, 0, -h * 0.008, len, h * 0.016);
        setColour(cr, scaled(body, 0.9));
        cairo_fill(cr);
        cairo_rectangle(cr, len * 0.18, 0, len * 0.82, sw);
        setColour(cr, scaled(body, 1.1), 0.45);
        cairo_fill_preserve(cr);
        setColour(cr, scaled(body, 0.9));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        for (int i = 1; i < 7; ++i) {
            double sx = len * 0.18 + len * 0.82 * i / 7.0;
            cairo_move_to(cr, sx, 0);
            cairo_line_to(cr, sx, sw);
        }
        cairo_move_to(cr, len * 0.18, sw / 2);
        cairo_line_to(cr, len, sw / 2);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, hx, hy, h * 0.03, 0, 2 * M_PI);
    setColour(cr, mix(body, rim, 0.5));
    cairo_fill(cr);
}

void paintCottage(Canvas& canvas, double x, double ground, double s, Colour body, double doorOpen) {
    cairo_t* cr = canvas.cr();
    // The walls are s wide and 0.5s tall; doorOpen 0 draws neither the light spill nor the door
    // glow.
    double w = s, wallTop = ground - s * 0.5;
    // Light spilling from the open door onto the ground.
    if (doorOpen > 0) {
        // The gradient fades the spill from a doorOpen-scaled alpha at the ground to clear 0.35s
        // below; the pattern is destroyed once filled.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, ground, 0, ground + s * 0.35);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.72, 0.35, 0.55 * doorOpen);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.6, 0.25, 0);
        polygonPath(cr, {{x - s * 0.06, ground},
                         {x + s * 0.08, ground},
                         {x + s * 0.3, ground + s * 0.35},
                         {x - s * 0.32, ground + s * 0.35}});
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Walls of stone, a chimney and a deep round thatch.
    cairo_rectangle(cr, x + w * 0.22, wallTop - s * 0.42, s * 0.09, s * 0.3);
    setColour(cr, scaled(body, 0.8));
    cairo_fill(cr);
    cairo_rectangle(cr, x - w / 2, wallTop, w, s * 0.5);
    fillLinearPreserve(cr, x - w / 2, 0, x + w / 2, 0, mix(body, {0.5, 0.4, 0.5}, 0.25), scaled(body, 0.8));
    cairo_new_path(cr);
    Rng rng(uint64_t(x * 3 + ground));
    for (int i = 0; i < 26; ++i) {
        // Stones land between 4 in from the left wall and 14 short of the right, and from 6 to
        // 0.46s below wallTop.
        double sx = x - w / 2 + rng.range(4, w - 14), sy = wallTop + rng.range(6, s * 0.46);
        roundedRect(cr, sx, sy, rng.range(8, 16), rng.range(5, 9), 2.5);
        setColour(cr, mix(body, {0.6, 0.5, 0.6}, rng.range(0.05, 0.2)), 0.7);
        cairo_fill(cr);
    }
    // The thatch spans 1.24w, overhanging each wall by 0.12w, and its ends drop 0.06s below
    // wallTop to cover the wall tops.
    cairo_move_to(cr, x - w * 0.62, wallTop + s * 0.06);
    cairo_curve_to(cr, x - w * 0.55, wallTop - s * 0.45, x + w * 0.55, wallTop - s * 0.45, x + w * 0.62,
                   wallTop + s * 0.06);
    cairo_close_path(cr);
    fillLinearPreserve(cr, 0, wallTop - s * 0.4, 0, wallTop, mix(body, {0.9, 0.7, 0.4}, 0.25),
                       scaled(body, 0.7));
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        // Straw lines sit at t = (i + 0.5)/9; the top end follows a sine hump under the roof and
        // the bottom fans over 1.16w. For i = 4, t = 0.5 starts the line at x, 0.3s - 2 above
        // wallTop.
        double t = (i + 0.5) / 9;
        cairo_move_to(cr, x - w * 0.5 + w * t, wallTop - s * 0.3 * std::sin(t * M_PI) + 2);
        cairo_line_to(cr, x - w * 0.58 + w * 1.16 * t, wallTop + s * 0.05);
    }
    cairo_set_line_width(cr, 1.2);
    setColour(cr, scaled(body, 0.55), 0.6);
    cairo_stroke(cr);
    // The round window and the door.
    double wx = x - w * 0.25, wy = wallTop + s * 0.2;
    glowSpot(cr, wx, wy, s * 0.4, {1.0, 0.6, 0.22}, 0.45);
    cairo_arc(cr, wx, wy, s * 0.08, 0, 2 * M_PI);
    fillLinearPreserve(cr, wx, wy - s * 0.08, wx, wy + s * 0.08, Colour{1.0, 0.92, 0.6},
                       Colour{1.0, 0.6, 0.2});
    cairo_set_line_width(cr, 3);
    setColour(cr, scaled(body, 0.5));
    cairo_stroke(cr);
    cairo_move_to(cr, wx - s * 0.08, wy);
    cairo_line_to(cr, wx + s * 0.08, wy);
    cairo_move_to(cr, wx, wy - s * 0.08);
    cairo_line_to(cr, wx, wy + s * 0.08);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    double dx = x + w * 0.01, dw = s * 0.16, dh = s * 0.3;
    cairo_move_to(cr, dx - dw / 2, ground);
    cairo_line_to(cr, dx - dw / 2, ground - dh + dw / 2);
    // Angles from pi to 2 pi pass through 3pi/2, which points up in cairo's y-down space, so the
    // arc rounds the door's top.
    cairo_arc(cr, dx, ground - dh + dw / 2, dw / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, dx + dw / 2, ground);
    cairo_close_path(cr);
    fillLinearPreserve(cr, 0, ground - dh, 0, ground, mix(scaled(body, 0.4), {1.0, 0.85, 0.5}, doorOpen),
                       mix(scaled(body, 0.4), {1.0, 0.55, 0.2}, doorOpen));
    cairo_new_path(cr);
    if (doorOpen > 0) glowSpot(cr, dx, ground - dh * 0.4, s * 0.5, {1.0, 0.6, 0.25}, 0.35 * doorOpen);
}

namespace {

// A block lit from one side: its faces graded from the light toward the shadow.
void litBlock(cairo_t* cr, double x, double y, double w, double h, const TreeLight& light, double lift) {
    // Fills a gradient across the width, then a top strip of 14% of h, at least 1.5, with lift
    // raised by 0.25; lift sets how far body mixes toward rim.
    cairo_rectangle(cr, x, y, w, h);
    Colour lit = mix(light.body, light.rim, lift), shade = scaled(light.body, 0.75);
    // A negative toLight.x puts the lit colour on the left edge; zero or positive puts it on the
    // right.
    bool fromLeft = light.toLight.x < 0;
    fillLinearPreserve(cr, fromLeft ? x : x + w, 0, fromLeft ? x + w : x, 0, lit, shade);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, std::max(1.5, h * 0.14));
    setColour(cr, mix(light.body, light.rim, lift + 0.25));
    cairo_fill(cr);
}

void goldLine(cairo_t* cr, double x0, double y, double x1, double width) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, 1.0, 0.78, 0.35, 0.9);
    cairo_stroke(cr);
}

void columnShaft(cairo_t* cr, double x, double bottom, double w, double h, const TreeLight& light) {
    // Stacks a base slab 1.4w wide, a fluted shaft and a 1.5w capital whose top is bottom - h.
    // With w = 22 the base is 30.8 by 7.7.
    litBlock(cr, x - w * 0.7, bottom - w * 0.35, w * 1.4, w * 0.35, light, 0.3);
    litBlock(cr, x - w / 2, bottom - h + w * 0.35, w, h - w * 0.7, light, 0.25);
    for (int k = 1; k < 4; ++k) {
        cairo_move_to(cr, x - w / 2 + w * k / 4, bottom - h + w * 0.4);
        cairo_line_to(cr, x - w / 2 + w * k / 4, bottom - w * 0.4);
    }
    cairo_set_line_width(cr, std::max(0.6, w * 0.05));
    setColour(cr, scaled(light.body, 0.7), 0.6);
    cairo_stroke(cr);
    litBlock(cr, x - w * 0.75, bottom - h, w * 1.5, w * 0.38, light, 0.35);
}

} // namespace

Pt paintSunTemple(Canvas& canvas, const TempleLook& t) {
    cairo_t* cr = canvas.cr();
    double s = t.scale, x = t.x, g = t.ground;
    const TreeLight& light = t.light;
    // The stepped mound and its central stair.
    for (int k = 0; k < 5; ++k) {
        // Five tiers 26s tall narrow by 64s from 520s; their 130s stack ends exactly at top below.
        // Each is drawn 1 taller to hide seams, and lift rises so upper tiers are brighter.
        double w = (520 - k * 64) * s, h = 26 * s;
        litBlock(cr, x - w / 2, g - (k + 1) * h, w, h + 1, light, 0.18 + k * 0.03);
    }
    double top = g - 130 * s;
    polygonPath(cr, {{x - 62 * s, g}, {x - 36 * s, top}, {x + 36 * s, top}, {x + 62 * s, g}});
    setColour(cr, mix(light.body, light.rim, 0.3));
    cairo_fill(cr);
    for (double y = g - 5 * s; y > top; y -= 7 * s) {
        // Step lines every 7s; half narrows from 62s at the ground to 36s at top, matching the
        // stair's sides.
        double half = 36 * s + (62 - 36) * s * (y - top) / (g - top);
        cairo_move_to(cr, x - half, y);
        cairo_line_to(cr, x + half, y);
    }
    cairo_set_line_width(cr, std::max(0.8, 1.6 * s));
    setColour(cr, scaled(light.body, 0.7), 0.7);
    cairo_stroke(cr);
    // The hall behind its columns, with the great door.
    double hallW = 290 * s, colH = 124 * s;
    litBlock(cr, x - hallW / 2, top - colH, hallW, colH, {scaled(light.body, 0.7), light.rim, light.toLight},
             0.05);
    double dw = 64 * s, dh = 100 * s;
    cairo_move_to(cr, x - dw / 2, top);
    cairo_line_to(cr, x - dw / 2, top - dh + dw / 2);
    cairo_arc(cr, x, top - dh + dw / 2, dw / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + dw / 2, top);
    cairo_close_path(cr);
    fillLinearPreserve(cr, 0, top - dh, 0, top, mix({0.06, 0.04, 0.1}, {1.0, 0.9, 0.6}, t.doorGlow),
                       mix({0.12, 0.08, 0.14}, {1.0, 0.6, 0.2}, t.doorGlow));
    cairo_new_path(cr);
    if (t.doorGlow > 0) glowSpot(cr, x, top - dh * 0.4, 160 * s, {1.0, 0.7, 0.3}, 0.5 * t.doorGlow);
    for (int k = 0; k < 6; ++k) {
        double cx = x - 140 * s + k * 56 * s;
        // Positions run from -140s to 140s in steps of 56s; the two at plus and minus 28s fall
        // within 40s of centre and are skipped, leaving four columns clear of the 64s door.
        if (std::abs(cx - x) < 40 * s) continue;
        columnShaft(cr, cx, top, 22 * s, colH, light);
    }
    // Entablature, pediment with the sun disc, gold trims and the roof plinth.
    double eb = top - colH;
    litBlock(cr, x - 170 * s, eb - 22 * s, 340 * s, 22 * s, light, 0.35);
    polygonPath(cr, {{x - 175 * s, eb - 22 * s}, {x, eb - 86 * s}, {x + 175 * s, eb - 22 * s}});
    // The pediment rises 64s above the entablature, and its gradient flips with the light side as
    // litBlock's does.
    fillLinearPreserve(cr, x - 175 * s, 0, x + 175 * s, 0,
                       mix(light.body, light.rim, light.toLight.x < 0 ? 0.4 : 0.1),
                       mix(light.body, light.rim, light.toLight.x < 0 ? 0.1 : 0.4));
    cairo_new_path(cr);
    goldLine(cr, x - 170 * s, eb - 22 * s, x + 170 * s, 2.5 * s);
    goldLine(cr, x - 170 * s, eb - 2 * s, x + 170 * s, 1.5 * s);
    goldLine(cr, x - 260 * s, g - 130 * s, x + 260 * s, 1.5 * s);
    for (int k = 0; k < 12; ++k) {
        // Twelve rays from pi to 2 pi in steps of pi/11 include both ends, fanning over the upper
        // half round the disc at eb - 40s.
        double a = M_PI + k * M_PI / 11;
        cairo_move_to(cr, x + std::cos(a) * 12 * s, eb - 40 * s + std::sin(a) * 12 * s);
        cairo_line_to(cr, x + std::cos(a) * 24 * s, eb - 40 * s + std::sin(a) * 24 * s);
    }
    cairo_set_line_width(cr, 2 * s);
    cairo_set_source_rgba(cr, 1.0, 0.8, 0.4, 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, x, eb - 40 * s, 10 * s, M_PI, 2 * M_PI);
    cairo_set_source_rgba(cr, 1.0, 0.82, 0.4, 0.95);
    cairo_fill(cr);
    double apex = eb - 86 * s;
    litBlock(cr, x - 26 * s, apex - 6 * s, 52 * s, 12 * s, light, 0.4);
    litBlock(cr, x - 18 * s, apex - 16 * s, 36 * s, 10 * s, light, 0.45);
    // The point is 26s above the topmost plinth, whose top is apex - 16s.
    return {x, apex - 16 * s - 26 * s};
}

void paintObelisk(cairo_t* cr, double x, double ground, double h, const TreeLight& light) {
    // The shaft narrows from 0.13h to 0.09h and ends 0.9h up; a gold pyramidion takes it to the
    // full h.
    double bw = h * 0.13, tw = h * 0.09, top = ground - h * 0.9;
    bool fromLeft = light.toLight.x < 0;
    polygonPath(cr, {{x - bw / 2, ground}, {x - tw / 2, top}, {x + tw / 2, top}, {x + bw / 2, ground}});
    fillLinearPreserve(cr, fromLeft ? x - bw / 2 : x + bw / 2, 0, fromLeft ? x + bw / 2 : x - bw / 2, 0,
                       mix(light.body, light.rim, 0.35), scaled(light.body, 0.8));
    cairo_new_path(cr);
    polygonPath(cr, {{x - tw / 2, top}, {x, ground - h}, {x + tw / 2, top}});
    fillLinearPreserve(cr, x - tw, 0, x + tw, 0, Colour{1.0, 0.9, 0.55}, Colour{0.7, 0.4, 0.1});
    cairo_new_path(cr);
    glowSpot(cr, x, ground - h * 0.96, h * 0.15, {1.0, 0.75, 0.35}, 0.5);
    // Glyphs: small carved marks down the face.
    Rng rng(uint64_t(x + ground));
    for (double y = top + h * 0.06; y < ground - h * 0.1; y += h * 0.07) {
        // Each glyph's half-size is a quarter of the shaft width at its row, so glyphs shrink
        // toward the top.
        double half = (tw + (bw - tw) * (y - top) / (ground - top)) * 0.25;
        // 0 draws a ring, 1 a cross and any other value a chevron, each stroked on its own.
        switch (rng.intRange(0, 2)) {
        case 0:
            cairo_arc(cr, x, y, half * 0.6, 0, 2 * M_PI);
            break;
        case 1:
            cairo_move_to(cr, x - half, y);
            cairo_line_to(cr, x + half, y);
            cairo_move_to(cr, x, y - half);
            cairo_line_to(cr, x, y + half);
            break;
        default:
            cairo_move_to(cr, x - half, y + half * 0.5);
            cairo_line_to(cr, x, y - half * 0.6);
            cairo_line_to(cr, x + half, y + half * 0.5);
        }
        cairo_set_line_width(cr, std::max(1.0, h * 0.006));
        setColour(cr, scaled(light.body, 0.55), 0.9);
        cairo_stroke(cr);
    }
}

void paintCarvedWall(Canvas& canvas, double x, double ground, double w, double h, const TreeLight& light,
                     double glow) {
    cairo_t* cr = canvas.cr();
    // Masonry with a broken top.
    Rng rng(uint64_t(x * 5 + w));
    cairo_move_to(cr, x, ground);
    cairo_line_to(cr, x, ground - h * 0.8);
    for (int k = 1; k <= 8; ++k)
        cairo_line_to(cr, x + w * k / 8, ground - h * rng.range(0.78, 1.0) * (1 - std::abs(k - 3.5) * 0.04));
    cairo_line_to(cr, x + w, ground);
    cairo_close_path(cr);
    // The outline is copied before the clip consumes the path, so it can be stroked again as a rim
    // after the mortar.
    cairo_path_t* outline = cairo_copy_path(cr);
    fillLinearPreserve(cr, x, 0, x + w, 0, mix(light.body, light.rim, 0.3), scaled(light.body, 0.8));
    cairo_save(cr);
    cairo_clip(cr);
    // Courses every 22 from the ground up, each with joints 40 to 70 apart dropping to the course
    // below; these sizes do not scale with h.
    for (double y = ground - 22; y > ground - h; y -= 22) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        for (double bx = x + rng.range(10, 40); bx < x + w; bx += rng.range(40, 70)) {
            cairo_move_to(cr, bx, y);
            cairo_line_to(cr, bx, y + 22);
        }
    }
    cairo_set_line_width(cr, 1.2);
    setColour(cr, scaled(light.body, 0.55), 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, light.rim, 0.4);
    cairo_stroke(cr);
    // The carving: a robed figure lifting a round stone, ten stars falling from it.
    double cx = x + w * 0.4, cy = ground - h * 0.35, k = h * 0.0045;
    // A separate full-size canvas lets addGlow act on the carving alone before it is composited
    // onto the wall at 0, 0.
    Canvas carving(canvas.width(), canvas.height());
    cairo_t* cc = carving.cr();
    cairo_set_line_cap(cc, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cc, CAIRO_LINE_JOIN_ROUND);
    polygonPath(cc, {{cx - 14 * k, cy + 40 * k},
                     {cx - 5 * k, cy - 8 * k},
                     {cx + 5 * k, cy - 8 * k},
                     {cx + 14 * k, cy + 40 * k}});
    cairo_new_sub_path(cc);
    cairo_arc(cc, cx, cy - 14 * k, 5 * k, 0, 2 * M_PI);
    polygonPath(cc, {{cx - 10 * k, cy - 18 * k}, {cx - 5 * k, cy - 44 * k}, {cx + 10 * k, cy - 18 * k}});
    cairo_new_sub_path(cc);
    cairo_move_to(cc, cx + 4 * k, cy - 4 * k);
    cairo_line_to(cc, cx + 15 * k, cy - 30 * k);
    cairo_move_to(cc, cx - 9 * k, cy + 40 * k);
    cairo_line_to(cc, cx - 13 * k, cy - 24 * k);
    cairo_new_sub_path(cc);
    cairo_arc(cc, cx + 19 * k, cy - 40 * k, 7 * k, 0, 2 * M_PI);
    for (int r = 0; r < 8; ++r) {
        double a = r * M_PI / 4;
        cairo_move_to(cc, cx + 19 * k + std::cos(a) * 10 * k, cy - 40 * k + std::sin(a) * 10 * k);
        cairo_line_to(cc, cx + 19 * k + std::cos(a) * 14 * k, cy - 40 * k + std::sin(a) * 14 * k);
    }
    for (int i = 0; i < 10; ++i) {
        double a = -1.2 + i * 0.28, d = (36 + (i % 3) * 12) * k;
        // Stars sweep an ellipse 1.6 by 0.8 about cx + 22k, cy - 46k: angle -1.2 plus 0.28 per
        // star, distance cycling 36, 48, 60 k, each 3k lower than the last.
        double sx = cx + 22 * k + std::cos(a) * d * 1.6, sy = cy - 46 * k + std::sin(a) * d * 0.8 + i * 3 * k;
        cairo_new_sub_path(cc);
        for (int p = 0; p < 5; ++p) {
            // Stepping 4pi/5 between five points joins every second point, so the closed path is a
            // pentagram.
            double pa = -M_PI / 2 + p * 4 * M_PI / 5;
            p == 0 ? cairo_move_to(cc, sx + std::cos(pa) * 5 * k, sy + std::sin(pa) * 5 * k)
                   : cairo_line_to(cc, sx + std::cos(pa) * 5 * k, sy + std::sin(pa) * 5 * k);
        }
        cairo_close_path(cc);
    }
    cairo_set_line_width(cc, std::max(1.5, 2.2 * k));
    // glow 0 leaves the lines at alpha 0.35; glow 1 makes them opaque.
    cairo_set_source_rgba(cc, 1.0, 0.8, 0.4, 0.35 + 0.65 * glow);
    cairo_stroke(cc);
    addGlow(carving, int(8 + 10 * glow), 1.0, 0.6, 0.2, 0.6 + glow);
    cairo_set_source_surface(cr, carving.surface(), 0, 0);
    cairo_paint(cr);
}

Pt paintAltar(cairo_t* cr, double x, double ground, double s, const TreeLight& light) {
    for (int k = 0; k < 3; ++k) {
        // Three steps 0.14s tall, 1.6s, 1.25s and 0.9s wide, whose top is 0.42s above ground.
        double w = s * (1.6 - k * 0.35), h = s * 0.14;
        litBlock(cr, x - w / 2, ground - (k + 1) * h, w, h + 1, light, 0.2 + k * 0.05);
    }
    double top = ground - 3 * s * 0.14;
    cairo_move_to(cr, x - s * 0.28, top);
    // The slab flares from 0.56s wide at its foot to 0.8s at its top, 0.5s higher; the returned
    // point is the centre of that top.
    cairo_curve_to(cr, x - s * 0.2, top - s * 0.2, x - s * 0.2, top - s * 0.35, x - s * 0.4, top - s * 0.5);
    cairo_line_to(cr, x + s * 0.4, top - s * 0.5);
    cairo_curve_to(cr, x + s * 0.2, top - s * 0.35, x + s * 0.2, top - s * 0.2, x + s * 0.28, top);
    cairo_close_path(cr);
    fillLinearPreserve(cr, x - s * 0.4, 0, x + s * 0.4, 0, mix(light.body, light.rim, 0.4),
                       scaled(light.body, 0.75));
    cairo_new_path(cr);
    goldLine(cr, x - s * 0.4, top - s * 0.5, x + s * 0.4, std::max(1.5, s * 0.03));
    return {x, top - s * 0.5};
}

void paintCrystalCluster(Canvas& canvas, double x, double ground, double h, Colour c, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    glowSpot(cr, x, ground - h * 0.3, h * 0.9, c, 0.35);
    int n = rng.intRange(4, 7);
    for (int i = 0; i < n; ++i) {
        // Each lean mixes a random tilt with (i - n/2) * 0.12, fanning the cluster from
        // left-leaning to right-leaning as i rises.
        double lean = rng.range(-0.5, 0.5) + (i - n / 2.0) * 0.12, len = h * rng.range(0.45, 1.0);
        double w = len * rng.range(0.14, 0.22), bx = x + rng.range(-h * 0.15, h * 0.15);
        cairo_save(cr);
        cairo_translate(cr, bx, ground);
        cairo_rotate(cr, lean);
        // Three faces of a six-sided prism and its pointed tip.
        Colour dark = scaled(c, 0.35), mid = scaled(c, 0.7), light = mix(c, {1, 1, 1}, 0.45);
        // Three faces, dark, gradient and pale, share edges at -0.15w and 0.2w in a frame where -y
        // runs up the crystal.
        polygonPath(cr, {{-w / 2, 0}, {-w / 2, -len * 0.8}, {-w * 0.15, -len}, {-w * 0.15, -len * 0.05}});
        setColour(cr, dark, 0.92);
        cairo_fill(cr);
        polygonPath(
            cr,
            {{-w * 0.15, -len * 0.05}, {-w * 0.15, -len}, {w * 0.2, -len * 0.97}, {w * 0.2, -len * 0.02}});
        fillLinearPreserve(cr, 0, 0, 0, -len, mid, light);
        cairo_new_path(cr);
        polygonPath(cr, {{w * 0.2, -len * 0.02}, {w * 0.2, -len * 0.97}, {w / 2, -len * 0.8}, {w / 2, 0}});
        setColour(cr, mix(c, {1, 1, 1}, 0.2), 0.9);
        cairo_fill(cr);
        cairo_move_to(cr, -w * 0.15, -len * 0.1);
        cairo_line_to(cr, -w * 0.15, -len);
        cairo_set_line_width(cr, std::max(1.0, w * 0.04));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    glowSpot(cr, x, ground - h * 0.2, h * 0.35, mix(c, {1, 1, 1}, 0.5), 0.35);
}

void paintLavaRiver(Canvas& canvas, const std::vector<Pt>& path, double width) {
    cairo_t* cr = canvas.cr();
    // trace reads a start point, then pairs: each odd index serves as both control points and the
    // next even index as the end. Seven points make three curves; an even count leaves the last
    // point unused. path needs at least one point, since path[0] is read.
    auto trace = [&] {
        cairo_move_to(cr, path[0].x, path[0].y);
        for (size_t i = 1; i + 1 < path.size(); i += 2)
            cairo_curve_to(cr, path[i].x, path[i].y, path[i].x, path[i].y, path[i + 1].x, path[i + 1].y);
    };
    for (const Pt& p : path)
        glowSpot(cr, p.x, p.y, width * 14, {1.0, 0.35, 0.1}, 0.25);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double widths[4] = {width * 4, width * 1.6, width, width * 0.35};
    const Colour colours[4] = {{0.9, 0.2, 0.05}, {0.95, 0.3, 0.05}, {1.0, 0.55, 0.12}, {1.0, 0.9, 0.5}};
    const double alphas[4] = {0.18, 0.7, 0.95, 0.9};
    // Four strokes from a broad faint red to a thin pale core; the path is retraced each time
    // because a stroke clears it.
    for (int k = 0; k < 4; ++k) {
        trace();
        cairo_set_line_width(cr, widths[k]);
        setColour(cr, colours[k], alphas[k]);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void paintColumn(cairo_t* cr, double x, double ground, double w, double h, const TreeLight& light,
                 bool broken) {
    if (!broken) {
        columnShaft(cr, x, ground, w, h, light);
        return;
    }
    cairo_save(cr);
    // The clip is 4w wide with a ragged top between 0.8h and h; drawing the shaft 1.2h tall puts
    // its capital above the clip, so it is cut away.
    cairo_move_to(cr, x - w * 2, ground + 2);
    cairo_line_to(cr, x - w * 2, ground - h * 0.9);
    cairo_line_to(cr, x - w * 0.4, ground - h);
    cairo_line_to(cr, x - w * 0.1, ground - h * 0.86);
    cairo_line_to(cr, x + w * 0.2, ground - h * 0.95);
    cairo_line_to(cr, x + w * 2, ground - h * 0.8);
    cairo_line_to(cr, x + w * 2, ground + 2);
    cairo_close_path(cr);
    cairo_clip(cr);
    columnShaft(cr, x, ground, w, h * 1.2, light);
    cairo_restore(cr);
}

Pt paintTempleHall(Canvas& canvas, double altarX, double warmth) {
    cairo_t* cr = canvas.cr();
    int w = canvas.width(), h = canvas.height();
    Colour cold{0.34, 0.33, 0.48}, gold{0.85, 0.55, 0.30};
    // warmth 0 gives cold stone and 1 mixes 60% of the way to gold; this fill covers the whole
    // canvas.
    Colour wall = mix(cold, gold, warmth * 0.6);
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinearPreserve(cr, 0, 0, 0, h, scaled(wall, 0.55), scaled(wall, 0.9));
    cairo_new_path(cr);
    // The high round window over the altar and the light falling from it.
    double horizon = h * 0.62;
    cairo_arc(cr, altarX, h * 0.2, 70, 0, 2 * M_PI);
    setColour(cr, mix({0.5, 0.5, 0.65}, {1.0, 0.9, 0.6}, warmth));
    cairo_fill(cr);
    for (int k = 0; k < 8; ++k) {
        cairo_move_to(cr, altarX, h * 0.2);
        cairo_line_to(cr, altarX + std::cos(k * M_PI / 4) * 70, h * 0.2 + std::sin(k * M_PI / 4) * 70);
    }
    cairo_set_line_width(cr, 4);
    setColour(cr, scaled(wall, 0.5));
    cairo_stroke(cr);
    RayStyle shaft;
    // Rays aim down, pi/2 in y-down space, and their alpha grows from 0.1 to 0.2 with warmth.
    shaft.count = 7, shaft.length = h * 0.8, shaft.spread = 0.5, shaft.direction = M_PI / 2,
    shaft.alpha = 0.1 + 0.1 * warmth;
    shaft.width = 0.08;
    lightRays(cr, altarX, h * 0.2, mix({0.7, 0.75, 0.9}, {1.0, 0.85, 0.5}, warmth), shaft, 77);
    // The floor: flagstones running to the far wall.
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    fillLinearPreserve(cr, 0, horizon, 0, h, scaled(wall, 0.7), scaled(wall, 0.35));
    cairo_new_path(cr);
    for (int k = -12; k <= 12; ++k) {
        cairo_move_to(cr, altarX + k * 18, horizon);
        cairo_line_to(cr, altarX + k * 160, h);
    }
    // Row gaps grow by 1.35 each time: rows at 6, 14.1 and about 25 below the horizon.
    for (double y = horizon + 6, step = 6; y < h; step *= 1.35, y += step) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_set_line_width(cr, 1.2);
    setColour(cr, scaled(wall, 0.3), 0.5);
    cairo_stroke(cr);
    // Two rows of columns, nearer ones taller and further apart.
    TreeLight stone{scaled(wall, 0.75), mix({0.7, 0.7, 0.85}, {1.0, 0.85, 0.5}, warmth), {0, -1}};
    // Far columns come first so nearer ones overlap them. depth = 0.72^k runs from 1 to about
    // 0.19: near columns are 60 wide and 570 from altarX, far ones about 24.5 wide and 231 out.
    for (int k = 5; k >= 0; --k) {
        double depth = std::pow(0.72, k), ground = horizon + (h - horizon) * 0.55 * depth + 8;
        double colH = (ground - h * 0.02) * (0.55 + 0.45 * depth), offset = 150 + 420 * depth;
        for (int side = -1; side <= 1; side += 2)
            paintColumn(cr, altarX + side * offset, ground, 16 + 44 * depth, colH, stone, false);
    }
    return paintAltar(cr, altarX, horizon + 40, 150, stone);
}

void paintVolcano(Canvas& canvas, double x, double base, double h, const TreeLight& light, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    // Base half-width 1.3h and crater half-width 0.16h; the rim dips in a notch between the crater
    // edges.
    double half = h * 1.3, crater = h * 0.16, top = base - h;
    glowSpot(cr, x, top, h * 0.9, {1.0, 0.35, 0.1}, 0.45);
    cairo_move_to(cr, x - half, base);
    cairo_curve_to(cr, x - half * 0.5, base - h * 0.35, x - crater * 1.4, top + h * 0.1, x - crater, top);
    cairo_line_to(cr, x - crater * 0.4, top + h * 0.04);
    cairo_line_to(cr, x + crater * 0.3, top + h * 0.02);
    cairo_line_to(cr, x + crater, top);
    cairo_curve_to(cr, x + crater * 1.4, top + h * 0.1, x + half * 0.5, base - h * 0.35, x + half, base);
    cairo_close_path(cr);
    bool fromLeft = light.toLight.x < 0;
    // The gradient runs from the lit base edge to 0.3 half past centre; beyond that the far flank
    // takes the end colour, body.
    fillLinearPreserve(cr, fromLeft ? x - half : x + half, 0, fromLeft ? x + half * 0.3 : x - half * 0.3, 0,
                       mix(light.body, light.rim, 0.25), light.body);
    cairo_new_path(cr);
    // Ridges of old flows running down the slopes.
    for (int k = 0; k < 24; ++k) {
        double t = rng.range(-0.95, 0.95), from = rng.range(0.05, 0.6), to = from + rng.range(0.12, 0.3);
        auto flank = [&](double d) {
            // flank maps d from 0 at the rim to 1 at the base: y moves linearly while x spreads by
            // d squared, so ridges bow outward; t picks the side and distance from centre.
            return Pt{x + t * (crater + (half - crater) * d * d * 0.9), top + h * d};
        };
        Pt a = flank(from), b = flank((from + to) / 2), c = flank(to);
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, b.x + rng.range(-6, 6), b.y, b.x, b.y, c.x, c.y);
        cairo_set_line_width(cr, rng.range(1, 2.5));
        // Ridges whose t has the opposite sign to toLight.x get the rim tint; the others are
        // darkened.
        setColour(cr, t * light.toLight.x < 0 ? mix(light.body, light.rim, 0.2) : scaled(light.body, 0.6),
                  0.6);
        cairo_stroke(cr);
    }
    // Lava spilling over the crater's lip and down the flanks, thinning as it cools.
    for (int k = 0; k < 4; ++k) {
        // Rivers alternate sides, k even to the left; six steps down and outward give seven
        // points, three full curves in paintLavaRiver. Width drops 15% per river with a floor of
        // 2: h = 300 gives 3.6 down to 2.
        double side = k % 2 ? 1 : -1, start = x + side * crater * rng.range(0.2, 0.9);
        std::vector<Pt> path = {{start, top + h * 0.02}};
        double px = start, py = top + h * 0.02;
        for (int step = 0; step < 6; ++step) {
            py += h * rng.range(0.07, 0.12);
            px += side * h * rng.range(0.05, 0.14) + rng.range(-8, 8);
            path.push_back({px, py});
        }
        paintLavaRiver(canvas, path, std::max(2.0, h * 0.012 * (1 - k * 0.15)));
    }
    glowSpot(cr, x, top + 4, crater * 2.5, {1.0, 0.8, 0.4}, 0.8);
}

void paintEmberCracks(Canvas& canvas, const Ridge& ridge, double x0, double x1, int count, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < count; ++i) {
        // Cracks start 20 to 90 below the ridge, so depth runs from about 0.22 to 1; deeper cracks
        // get longer steps, wider strokes and larger glows.
        double x = rng.range(x0, x1), y = ridge.at(x) + rng.range(20, 90), depth = (y - ridge.at(x)) / 90;
        std::vector<Pt> crack = {{x, y}};
        for (int k = 0; k < 5; ++k)
            crack.push_back(
                {crack.back().x + rng.range(10, 40) * (0.6 + depth), crack.back().y + rng.range(-8, 8)});
        glowSpot(cr, crack[2].x, crack[2].y, 50 + 40 * depth, {1.0, 0.35, 0.1}, 0.3);
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, crack[0].x, crack[0].y);
            for (const Pt& p : crack)
                cairo_line_to(cr, p.x, p.y);
            // Pass 0 strokes a wide orange band and pass 1 a thin pale core over it, both scaled
            // by 0.6 + depth.
            cairo_set_line_width(cr, (pass ? 1.2 : 4) * (0.6 + depth));
            pass ? cairo_set_source_rgba(cr, 1.0, 0.85, 0.4, 0.95)
                 : cairo_set_source_rgba(cr, 1.0, 0.35, 0.08, 0.8);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}
