/*
 * Draws one landmark per region beside the quest map's road, plus a lake tower at a fixed point, a
 * sun temple just past the road's end, and a bridge where the road runs through the deepest water.
 * landmarks() draws nothing itself. It returns Standing entries whose lambdas hold each position,
 * with a base y for the caller's top-down ordering, and it appends a Clearing for each so that
 * scenery keeps away. Colours are shaded with each region's GroundLook light and shadow colours
 * through lit and dark, so every landmark takes on its region's lighting.
 */
#include "map.h"
#include "rng.h"
#include "scenery.h"

#include <algorithm>
#include <cmath>

// One landmark for each region along the road, from the wizard's cottage and
// the windmill of the meadow to the sun temple at the road's end, plus the
// bridge where the road crosses the river.

namespace worldmap {

namespace {

const Colour warmLight{1.0, 0.82, 0.45};

// region indexes groundLooks() in stage order, so it must be below stages. The colour is mixed
// halfway toward that region's light colour.
Colour lit(Colour c, int region) {
    return mix(c, groundLooks()[region].light, 0.5);
}
// The colour is first halved, then mixed halfway with the region's shadow. For example, {0.80,
// 0.70, 0.62} becomes {0.40, 0.35, 0.31} before the mix.
Colour dark(Colour c, int region) {
    return mix(scaled(c, 0.5), groundLooks()[region].shadow, 0.5);
}

// A block lit on its left face and shadowed on its right.
void litBox(cairo_t* cr, double x, double y, double w, double h, Colour c, int region) {
    cairo_rectangle(cr, x, y, w, h);
    // The gradient runs across x only, with the base colour at 45%, so the lit left side is
    // narrower than the dark right side.
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    Colour a = lit(c, region), b = dark(c, region);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void roof(cairo_t* cr, double x, double y, double w, double h, Colour c, int region) {
    // Two triangles meet at the ridge x + w/2 and each overhangs the wall by 4 px. The left one is
    // lit and the right one dark, matching litBox.
    polygonPath(cr, {{x - 4, y}, {x + w / 2, y - h}, {x + w / 2, y}});
    setColour(cr, lit(c, region));
    cairo_fill(cr);
    polygonPath(cr, {{x + w / 2, y - h}, {x + w + 4, y}, {x + w / 2, y}});
    setColour(cr, dark(c, region));
    cairo_fill(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h) {
    // The glow, three times the pane's width in radius, is laid first so the bright pane sits on
    // top of it.
    softGlow(cr, x + w / 2, y + h / 2, w * 3, warmLight, 0.5);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgb(cr, 1.0, 0.86, 0.5);
    cairo_fill(cr);
}

void cottage(cairo_t* cr, double x, double y) {
    // (x, y) is the foot at ground level, and everything rises into negative y from there. The
    // shadow is pushed right, away from the light on the left.
    groundShadow(cr, x + 10, y, 46, 14, 0.5);
    litBox(cr, x - 26, y - 30, 52, 30, {0.80, 0.70, 0.62}, 0);
    roof(cr, x - 30, y - 30, 60, 26, {0.62, 0.26, 0.30}, 0);
    litBox(cr, x + 10, y - 62, 8, 20, {0.5, 0.4, 0.45}, 0);
    window(cr, x - 16, y - 22, 9, 9);
    window(cr, x + 6, y - 22, 9, 9);
    // Smoke from the chimney.
    for (int i = 0; i < 5; ++i)
        softGlow(cr, x + 16 + i * 7, y - 70 - i * 10, 8 + i * 3, {0.9, 0.85, 0.9}, 0.35 - i * 0.05);
}

void windmill(cairo_t* cr, double x, double y) {
    groundShadow(cr, x + 20, y, 50, 14, 0.5);
    polygonPath(cr, {{x - 20, y}, {x - 12, y - 78}, {x + 12, y - 78}, {x + 20, y}});
    fillLinearPreserve(cr, x - 20, 0, x + 20, 0, lit({0.86, 0.78, 0.70}, 0), dark({0.86, 0.78, 0.70}, 0));
    cairo_new_path(cr);
    roof(cr, x - 15, y - 78, 30, 20, {0.55, 0.25, 0.30}, 0);
    window(cr, x - 4, y - 40, 8, 10);
    // Four sails, caught mid-turn.
    double hx = x + 2, hy = y - 74;
    for (int i = 0; i < 4; ++i) {
        // The sails start 0.35 rad round and step by quarter turns. Each is drawn in a frame
        // rotated about the hub, with the sail starting 6 px out from it and its spar running from
        // 0 to 60.
        double a = 0.35 + i * M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, 6, -7, 52, 14);
        cairo_set_source_rgba(cr, 0.98, 0.92, 0.82, 0.92);
        cairo_fill(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 60, 0);
        cairo_set_source_rgb(cr, 0.35, 0.22, 0.22);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The hub is drawn last, over the inner ends of the four spars.
    cairo_arc(cr, hx, hy, 4, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.35, 0.22, 0.22);
    cairo_fill(cr);
}

void shrine(cairo_t* cr, double x, double y) {
    softGlow(cr, x, y - 26, 90, {0.6, 1.0, 0.75}, 0.35);
    groundShadow(cr, x + 10, y, 44, 12, 0.5);
    litBox(cr, x - 34, y - 8, 68, 8, {0.55, 0.60, 0.62}, 1);
    litBox(cr, x - 24, y - 42, 6, 34, {0.60, 0.30, 0.28}, 1);
    litBox(cr, x + 18, y - 42, 6, 34, {0.60, 0.30, 0.28}, 1);
    polygonPath(cr, {{x - 40, y - 42}, {x - 30, y - 66}, {x + 30, y - 66}, {x + 40, y - 42}});
    fillLinearPreserve(cr, x - 40, 0, x + 40, 0, lit({0.25, 0.45, 0.40}, 1), dark({0.25, 0.45, 0.40}, 1));
    cairo_new_path(cr);
    // The spirit lantern hanging inside.
    softGlow(cr, x, y - 28, 40, {0.7, 1.0, 0.8}, 0.8);
    cairo_arc(cr, x, y - 28, 6, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.9, 1.0, 0.9);
    cairo_fill(cr);
}

void lakeTower(cairo_t* cr, double x, double y) {
    // Island, reflection, then the tower.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Scaling a unit circle inside save/restore makes a 60 x 18 ellipse. The path keeps that shape
    // after the restore, but the fill happens unscaled.
    cairo_scale(cr, 60, 18);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, {0.22, 0.30, 0.36});
    cairo_fill(cr);
    // The reflection hangs below the island and fades out over 74 px downward.
    cairo_rectangle(cr, x - 14, y + 4, 28, 70);
    cairo_pattern_t* refl = cairo_pattern_create_linear(0, y, 0, y + 74);
    cairo_pattern_add_color_stop_rgba(refl, 0, 0.7, 0.75, 0.95, 0.35);
    cairo_pattern_add_color_stop_rgba(refl, 1, 0.7, 0.75, 0.95, 0);
    cairo_set_source(cr, refl);
    cairo_fill(cr);
    cairo_pattern_destroy(refl);
    litBox(cr, x - 14, y - 96, 28, 96, {0.62, 0.64, 0.80}, 2);
    polygonPath(cr, {{x - 19, y - 96}, {x, y - 134}, {x + 19, y - 96}});
    fillLinearPreserve(cr, x - 19, 0, x + 19, 0, lit({0.30, 0.32, 0.62}, 2), dark({0.30, 0.32, 0.62}, 2));
    cairo_new_path(cr);
    window(cr, x - 4, y - 84, 8, 12);
    window(cr, x - 4, y - 50, 8, 12);
    softGlow(cr, x, y - 136, 30, {0.8, 0.9, 1.0}, 0.7);
}

void mountainPass(cairo_t* cr, double x, double y) {
    // A watchtower with a banner guarding the pass.
    groundShadow(cr, x + 16, y, 40, 12, 0.5);
    litBox(cr, x - 16, y - 70, 32, 70, {0.62, 0.58, 0.70}, 3);
    // Four merlons at a 10 px pitch span x - 18 to x + 19, slightly wider than the 32 px tower.
    for (int i = 0; i < 4; ++i)
        litBox(cr, x - 18 + i * 10, y - 80, 7, 10, {0.62, 0.58, 0.70}, 3);
    window(cr, x - 4, y - 52, 8, 11);
    cairo_move_to(cr, x + 6, y - 80);
    cairo_line_to(cr, x + 6, y - 112);
    cairo_set_source_rgb(cr, 0.3, 0.25, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    polygonPath(cr, {{x + 7, y - 112}, {x + 30, y - 106}, {x + 7, y - 98}});
    cairo_set_source_rgb(cr, 0.85, 0.25, 0.35);
    cairo_fill(cr);
}

void obelisks(cairo_t* cr, double x, double y) {
    const double offsets[3][2] = {{-40, 8}, {0, 0}, {38, 10}};
    const double heights[3] = {70, 104, 62};
    for (int i = 0; i < 3; ++i) {
        double ox = x + offsets[i][0], oy = y + offsets[i][1], h = heights[i];
        // Long evening shadows to the lower right.
        polygonPath(
            cr, {{ox - 8, oy}, {ox + 8, oy}, {ox + h * 0.9, oy + h * 0.25}, {ox + h * 0.85, oy + h * 0.3}});
        cairo_set_source_rgba(cr, 0.35, 0.12, 0.18, 0.45);
        cairo_fill(cr);
        // Each stone is two halves split down its centre line, meeting at a tip 12 px above h. The
        // left half is lit and the right half dark.
        polygonPath(cr, {{ox - 9, oy}, {ox - 6, oy - h}, {ox, oy - h - 12}, {ox, oy}});
        setColour(cr, lit({0.78, 0.56, 0.42}, 4));
        cairo_fill(cr);
        polygonPath(cr, {{ox, oy}, {ox, oy - h - 12}, {ox + 6, oy - h}, {ox + 9, oy}});
        setColour(cr, dark({0.78, 0.56, 0.42}, 4));
        cairo_fill(cr);
        softGlow(cr, ox, oy - h - 8, 18, palette::gold, 0.8);
    }
}

void ruinedTemple(cairo_t* cr, double x, double y) {
    const Colour stone{0.86, 0.70, 0.70};
    groundShadow(cr, x + 20, y, 90, 18, 0.5);
    litBox(cr, x - 80, y - 10, 160, 10, stone, 5);
    litBox(cr, x - 70, y - 18, 140, 8, stone, 5);
    // Six columns at a 24 px pitch run from x - 62 to x + 70, matching the 140 px upper step. The
    // 44 and 28 heights are the broken columns.
    const double heights[6] = {70, 70, 44, 70, 28, 70};
    for (int i = 0; i < 6; ++i)
        litBox(cr, x - 62 + i * 24, y - 18 - heights[i], 12, heights[i], stone, 5);
    // What is left of the roof: one end of the pediment.
    polygonPath(cr, {{x - 72, y - 88}, {x - 8, y - 88}, {x - 20, y - 104}, {x - 50, y - 112}});
    setColour(cr, lit(stone, 5));
    cairo_fill(cr);
    litBox(cr, x - 72, y - 90, 70, 6, stone, 5);
    softGlow(cr, x + 40, y - 40, 60, {1.0, 0.55, 0.5}, 0.25);
}

void caveMouth(cairo_t* cr, double x, double y) {
    const Colour rockColour{0.20, 0.28, 0.44};
    groundShadow(cr, x + 20, y, 90, 20, 0.55);
    cairo_move_to(cr, x - 90, y);
    cairo_curve_to(cr, x - 80, y - 70, x - 30, y - 100, x + 10, y - 96);
    cairo_curve_to(cr, x + 60, y - 92, x + 90, y - 50, x + 92, y);
    cairo_close_path(cr);
    fillLinearPreserve(cr, x - 90, y - 100, x + 90, y, lit(rockColour, 6), dark(rockColour, 6));
    cairo_new_path(cr);
    // The glowing mouth.
    softGlow(cr, x, y - 20, 120, {0.4, 0.9, 1.0}, 0.6);
    cairo_move_to(cr, x - 30, y);
    cairo_curve_to(cr, x - 30, y - 40, x + 30, y - 40, x + 30, y);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y - 5, 0, x, y - 5, 40);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.85, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.6, 0.85);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 5; ++i) {
        // The crystals alternate between 24 and 42 px high, following i % 2.
        double cx = x - 60 + i * 30, h = 24 + (i % 2) * 18;
        polygonPath(cr, {{cx - 6, y - 2}, {cx, y - h}, {cx + 6, y - 2}});
        cairo_set_source_rgba(cr, 0.6, 1.0, 1.0, 0.9);
        cairo_fill(cr);
    }
}

void volcano(cairo_t* cr, double x, double y) {
    const Colour rockColour{0.36, 0.14, 0.14};
    groundShadow(cr, x + 30, y, 130, 24, 0.55);
    polygonPath(cr, {{x - 120, y}, {x - 26, y - 130}, {x + 26, y - 130}, {x + 120, y}});
    fillLinearPreserve(cr, x - 120, 0, x + 120, 0, lit(rockColour, 7), dark(rockColour, 7));
    cairo_new_path(cr);
    // The fixed seed gives the same lava streaks on every run, whatever the other random streams
    // draw.
    Rng rng(88);
    for (int i = 0; i < 4; ++i) {
        double sx = x - 18 + i * 12;
        cairo_move_to(cr, sx, y - 128);
        cairo_curve_to(cr, sx + rng.range(-30, 30), y - 80, sx + rng.range(-50, 50), y - 40,
                       sx + rng.range(-70, 70), y - 4);
        cairo_set_source_rgba(cr, 1.0, 0.55, 0.15, 0.9);
        cairo_set_line_width(cr, 3.5 - i * 0.5);
        cairo_stroke(cr);
    }
    softGlow(cr, x, y - 134, 120, {1.0, 0.45, 0.12}, 0.8);
    cairo_save(cr);
    cairo_translate(cr, x, y - 130);
    cairo_scale(cr, 26, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1.0, 0.78, 0.35);
    cairo_fill(cr);
}

void observatory(cairo_t* cr, double x, double y) {
    const Colour stone{0.50, 0.50, 0.72};
    groundShadow(cr, x + 16, y, 50, 14, 0.55);
    litBox(cr, x - 24, y - 70, 48, 70, stone, 8);
    // In cairo's y-down space the arc from π to 2π is the upper half, so the dome sits on the
    // tower's top.
    cairo_arc(cr, x, y - 70, 28, M_PI, 2 * M_PI);
    fillLinearPreserve(cr, x - 28, 0, x + 28, 0, lit({0.75, 0.78, 0.95}, 8), dark({0.55, 0.58, 0.80}, 8));
    cairo_new_path(cr);
    // The telescope reaching out of the dome's slit toward the stars.
    cairo_move_to(cr, x + 2, y - 84);
    cairo_line_to(cr, x + 30, y - 116);
    cairo_set_source_rgb(cr, 0.85, 0.70, 0.40);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    window(cr, x - 12, y - 50, 8, 12);
    window(cr, x + 4, y - 50, 8, 12);
    for (int i = 0; i < 3; ++i)
        softGlow(cr, x - 40 + i * 50, y - 140 - (i % 2) * 24, 14, {0.9, 0.9, 1.0}, 0.9);
}

void sunTemple(Canvas& canvasForStone, cairo_t* cr, double x, double y) {
    const Colour stone{0.98, 0.80, 0.52};
    softGlow(cr, x, y - 110, 260, {1.0, 0.80, 0.40}, 0.55);
    groundShadow(cr, x + 30, y, 150, 26, 0.5);
    for (int step = 0; step < 4; ++step) {
        // The steps are 230, 186, 142 and 98 px wide and 20 px high each, so top (y - 80) is the
        // upper face of the fourth step.
        double w = 230 - step * 44, h = 20;
        litBox(cr, x - w / 2, y - (step + 1) * h, w, h, stone, 9);
    }
    double top = y - 80;
    litBox(cr, x - 36, top - 46, 72, 46, stone, 9);
    polygonPath(cr, {{x - 46, top - 46}, {x, top - 76}, {x + 46, top - 46}});
    fillLinearPreserve(cr, x - 46, 0, x + 46, 0, lit(stone, 9), dark(stone, 9));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 11, top - 34, 22, 34);
    cairo_set_source_rgb(cr, 1.0, 0.9, 0.6);
    cairo_fill(cr);
    // The sun stone goes straight onto the canvas rather than through cr, 112 px above the top
    // step.
    paintSunStone(canvasForStone, x, top - 112, 20);
}

void bridge(cairo_t* cr, Pt at, Pt along) {
    // The bridge is drawn in a frame turned to the road's direction and centred on the crossing.
    // The slightly larger dark rectangle is its shadow, the lines from -28 to 28 are eight plank
    // seams, and the upper rail is light while the lower one is dark.
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, std::atan2(along.y, along.x));
    cairo_rectangle(cr, -34, -17, 68, 34);
    cairo_set_source_rgba(cr, 0.05, 0.02, 0.1, 0.35);
    cairo_fill(cr);
    cairo_rectangle(cr, -32, -14, 64, 28);
    setColour(cr, {0.72, 0.60, 0.52});
    cairo_fill(cr);
    for (int i = -28; i <= 28; i += 8) {
        cairo_move_to(cr, i, -14);
        cairo_line_to(cr, i, 14);
    }
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.2, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, -34, side * 15 - 3, 68, 6);
        setColour(cr, side < 0 ? Colour{0.92, 0.84, 0.74} : Colour{0.45, 0.34, 0.34});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The place beside the road, at a distance on the far side (up the map).
Pt beside(const Road& road, double s, double distance) {
    // The perpendicular is flipped whenever it points down the map, so the place lies up the map.
    // Where the road runs straight up or down, normal.y is 0 and the side depends on which way the
    // road runs.
    Pt p = road.at(s), d = road.direction(s);
    Pt normal{d.y, -d.x};
    if (normal.y > 0) normal = {-normal.x, -normal.y};
    return {p.x + normal.x * distance, p.y + normal.y * distance};
}

double wettestArc(const Road& road, const WaterField& water) {
    // The road is sampled every 2 px of arc. Because deepest starts very low, a road that never
    // touches water still returns the sample with the least negative depth. Ties keep the first
    // sample.
    double best = 0, deepest = -1e9;
    for (double s = 0; s < road.length(); s += 2) {
        Pt p = road.at(s);
        double d = water.depth(p.x, p.y);
        if (d > deepest) deepest = d, best = s;
    }
    return best;
}

} // namespace

std::vector<Standing> landmarks(const Road& road, const WaterField& water, Canvas& canvas,
                                std::vector<Clearing>& clearings) {
    std::vector<Standing> out;
    // Each Clearing's centre is raised by half its radius so that it covers the drawing rising
    // above the foot. p and draw are copied into the Standing, so it stays valid after place
    // returns.
    auto place = [&](Pt p, double radius, std::function<void(cairo_t*, double, double)> draw) {
        clearings.push_back({{p.x, p.y - radius * 0.5}, radius});
        out.push_back({p.y, [=](cairo_t* cr) { draw(cr, p.x, p.y); }});
    };
    // The cottage sits 40 px along the road, near its start, rather than at a stage's middle.
    place(beside(road, 40, 46), 50, cottage);
    place(beside(road, road.stageArc(0, 0), 48), 60, windmill);
    place(beside(road, road.stageArc(1, 0), 46), 55, shrine);
    // The lake tower stands at a fixed map point, not beside the road, and takes the place of
    // stage 2's landmark.
    place({1850, 1398}, 70, lakeTower);
    place(beside(road, road.stageArc(3, 0), 44), 50, mountainPass);
    place(beside(road, road.stageArc(4, 0), 42), 60, obelisks);
    place(beside(road, road.stageArc(5, 0), 40), 85, ruinedTemple);
    place(beside(road, road.stageArc(6, 0), 40), 90, caveMouth);
    place(beside(road, road.stageArc(7, 0), 44), 110, volcano);
    place(beside(road, road.stageArc(8, 0), 44), 60, observatory);
    // The sun temple stands in stage 9's place, just past the road's end. Its 140 px clearing is
    // centred 60 px above the foot.
    Pt templeAt = road.at(road.length());
    templeAt.x += 60;
    templeAt.y -= 10;
    clearings.push_back({{templeAt.x, templeAt.y - 60}, 140});
    // The lambda holds a reference to canvas for the sun stone, so it must run while that canvas
    // still exists.
    out.push_back(
        {templeAt.y, [templeAt, &canvas](cairo_t* cr) { sunTemple(canvas, cr, templeAt.x, templeAt.y); }});
    double crossing = wettestArc(road, water);
    Pt at = road.at(crossing), along = road.direction(crossing);
    clearings.push_back({at, 40});
    // The base y is 20 px below the crossing, so the bridge is drawn after any standing whose base
    // lies less than 20 px below the crossing.
    out.push_back({at.y + 20, [at, along](cairo_t* cr) { bridge(cr, at, along); }});
    return out;
}

} // namespace worldmap
