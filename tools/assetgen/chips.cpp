/*
 * Draws the eight gem chips and the bomb and lightning chips, each on a 48-pixel canvas centred
 * near (24, 23.5). A GemKind pairs an id, a base colour, an outline generator and a table value.
 * gem hands the outline to drawFacetedGem and adds a drop shadow, while the two special chips are
 * painted by hand and finished with a tinted glow. gemKinds is the one list that both chipPicture
 * and makeChips read.
 */
#include "board_pieces.h"
#include "groups.h"
#include "style.h"

#include <cmath>
#include <functional>

namespace {

constexpr int chipSize = 48;
constexpr double cx = 24, cy = 23.5;

std::vector<Pt> regular(int n, double radius, double rotation, double sx = 1, double sy = 1) {
    std::vector<Pt> pts;
    for (int i = 0; i < n; ++i) {
        double a = rotation + i * 2 * M_PI / n;
        pts.push_back({cx + std::cos(a) * radius * sx, cy + std::sin(a) * radius * sy});
    }
    return pts;
}

std::vector<Pt> star(int points, double outer, double inner) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        double a = -M_PI / 2 + i * M_PI / points;
        double r = (i % 2) ? inner : outer;
        pts.push_back({cx + std::cos(a) * r, cy + 1.5 + std::sin(a) * r});
    }
    return pts;
}

// Returns a 30-by-38 rectangle about the centre with each corner chamfered 6 units, listed
// clockwise from the left end of the top edge.
std::vector<Pt> emeraldCut() {
    double w = 15, h = 19, c = 6;
    return {{cx - w + c, cy - h}, {cx + w - c, cy - h}, {cx + w, cy - h + c}, {cx + w, cy + h - c},
            {cx + w - c, cy + h}, {cx - w + c, cy + h}, {cx - w, cy + h - c}, {cx - w, cy - h + c}};
}

std::vector<Pt> triangle() {
    // A trillion cut: a triangle with softly cut corners.
    std::vector<Pt> corners = {{cx, cy - 20}, {cx + 21, cy + 17}, {cx - 21, cy + 17}};
    std::vector<Pt> pts;
    for (int i = 0; i < 3; ++i) {
        // Each corner is replaced by two points 12% of the way toward its neighbours, so the six
        // points keep the sides and trim the tips.
        Pt a = corners[i], prev = corners[(i + 2) % 3], next = corners[(i + 1) % 3];
        pts.push_back({a.x + (prev.x - a.x) * 0.12, a.y + (prev.y - a.y) * 0.12});
        pts.push_back({a.x + (next.x - a.x) * 0.12, a.y + (next.y - a.y) * 0.12});
    }
    return pts;
}

std::vector<Pt> teardrop() {
    std::vector<Pt> pts;
    for (int i = 0; i < 16; ++i) {
        double t = i * 2 * M_PI / 16;
        // Round at the bottom, drawn to a point at the top.
        double x = std::sin(t) * 15 * std::pow(std::sin(t / 2), 0.9);
        double y = -std::cos(t) * 20;
        pts.push_back({cx + x, cy + 2 + y});
    }
    return pts;
}

// Samples a parametric heart curve at 20 points, with y negated for screen space and both axes
// scaled by 1.2. t = 0 gives y = −(13 − 5 − 2 − 1) = −5, the dip between the lobes.
std::vector<Pt> heart() {
    std::vector<Pt> pts;
    for (int i = 0; i < 20; ++i) {
        double t = i * 2 * M_PI / 20;
        double x = 16 * std::pow(std::sin(t), 3);
        double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        pts.push_back({cx + x * 1.2, cy + 1 + y * 1.2});
    }
    return pts;
}

// outline is called anew for each gem drawn, and table is passed with it to drawFacetedGem.
struct GemKind {
    int id;
    Colour colour;
    std::function<std::vector<Pt>()> outline;
    double table;
};

CanvasPtr gem(const GemKind& kind) {
    auto canvas = std::make_shared<Canvas>(chipSize, chipSize);
    // The outline is faceted around a centre one unit below the chip centre.
    drawFacetedGem(canvas->cr(), kind.outline(), {cx, cy + 1}, kind.colour, kind.table);
    addDropShadow(*canvas, 1.5, 2.0, 3, 0.55);
    return canvas;
}

// The bomb: a dark enamel orb banded in gold with a burning fuse.
CanvasPtr bombChip() {
    auto canvas = std::make_shared<Canvas>(chipSize, chipSize);
    cairo_t* cr = canvas->cr();
    // The orb sits 3 units below the chip centre, which leaves room above it for the neck; the
    // neck's top is at by − r − 2 = 9.
    double bx = 23, by = 27, r = 16;
    cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
    cairo_pattern_t* body = cairo_pattern_create_radial(bx - 6, by - 7, 1, bx, by, r);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.62, 0.52, 0.95);
    cairo_pattern_add_color_stop_rgb(body, 0.45, 0.26, 0.17, 0.55);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.07, 0.04, 0.16);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    strokeInk(cr, 1.4);
    // Gold band around the middle.
    cairo_save(cr);
    cairo_arc(cr, bx, by, r - 0.7, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.95, 0.70, 0.25);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, r, 0, M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Neck and fuse.
    roundedRect(cr, bx + 4, by - r - 2, 9, 7, 2);
    cairo_set_source_rgb(cr, 0.85, 0.62, 0.22);
    cairo_fill_preserve(cr);
    strokeInk(cr, 1);
    cairo_move_to(cr, bx + 9, by - r - 2);
    cairo_curve_to(cr, bx + 11, by - r - 7, bx + 16, by - r - 6, bx + 17, by - r - 9);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.55, 0.40, 0.25);
    cairo_stroke(cr);
    // Spark at the tip of the fuse.
    double sx = bx + 17, sy = by - r - 9;
    cairo_pattern_t* spark = cairo_pattern_create_radial(sx, sy, 0, sx, sy, 7);
    cairo_pattern_add_color_stop_rgba(spark, 0, 1, 1, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(spark, 0.3, 1, 0.75, 0.2, 0.9);
    cairo_pattern_add_color_stop_rgba(spark, 1, 1, 0.4, 0.1, 0);
    cairo_set_source(cr, spark);
    cairo_arc(cr, sx, sy, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(spark);
    // Highlight.
    cairo_arc(cr, bx - 6, by - 7, 4, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    // The glow has radius 5, is tinted violet and has strength 1, so it is painted once.
    addGlow(*canvas, 5, 0.85, 0.35, 1.0, 1.0);
    return canvas;
}

// The lightning chip: a glowing sun orb with a bolt across it.
CanvasPtr lightningChip() {
    auto canvas = std::make_shared<Canvas>(chipSize, chipSize);
    cairo_t* cr = canvas->cr();
    // Sun rays.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a - 0.13) * 13, cy + std::sin(a - 0.13) * 13);
        cairo_line_to(cr, cx + std::cos(a) * 21, cy + std::sin(a) * 21);
        cairo_line_to(cr, cx + std::cos(a + 0.13) * 13, cy + std::sin(a + 0.13) * 13);
    }
    cairo_set_source_rgb(cr, 1.0, 0.72, 0.20);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
    cairo_pattern_t* orb = cairo_pattern_create_radial(cx - 5, cy - 6, 1, cx, cy, 15);
    cairo_pattern_add_color_stop_rgb(orb, 0, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgb(orb, 0.5, 1, 0.8, 0.25);
    cairo_pattern_add_color_stop_rgb(orb, 1, 0.85, 0.38, 0.05);
    cairo_set_source(cr, orb);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(orb);
    cairo_set_source_rgb(cr, 0.45, 0.18, 0.05);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // The bolt.
    std::vector<Pt> bolt = {{cx + 3, cy - 13}, {cx - 7, cy + 2}, {cx - 1, cy + 2}, {cx - 4, cy + 13},
                            {cx + 7, cy - 3},  {cx + 1, cy - 3}, {cx + 5, cy - 13}};
    polygonPath(cr, bolt);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.55, 0.20, 0.05);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // A strength of 1.3 paints the glow once fully and once at 0.3 alpha.
    addGlow(*canvas, 6, 1.0, 0.65, 0.15, 1.3);
    return canvas;
}

// chipPicture returns the first entry whose id matches, so a duplicate id would be hidden from it;
// makeChips names each file by its id.
std::vector<GemKind> gemKinds() {
    return {
        {1, {0.90, 0.10, 0.20}, [] { return regular(16, 19, 0); }, 0.52},          // ruby, round
        {2, {1.00, 0.52, 0.08}, [] { return regular(6, 20, 0, 1.0, 0.95); }, 0.5}, // amber, hexagon
        {3, {1.00, 0.84, 0.12}, [] { return star(5, 22, 11); }, 0.42},             // topaz, star
        {4, {0.10, 0.72, 0.30}, emeraldCut, 0.55},                                 // emerald, cut rectangle
        {5,
         {0.16, 0.38, 0.98},
         [] { return regular(4, 21, -M_PI / 2, 0.82, 1.0); },
         0.45},                                  // sapphire, rhombus
        {6, {0.62, 0.24, 0.92}, triangle, 0.45}, // amethyst, triangle
        {7, {0.15, 0.85, 0.85}, teardrop, 0.5},  // aquamarine, drop
        {8, {1.00, 0.48, 0.74}, heart, 0.5},     // rose quartz, heart
    };
}

} // namespace

// Ids 101 and 102 are checked before the gem list. Any id not found gives a blank, transparent
// 48-pixel canvas rather than an error.
CanvasPtr chipPicture(int id) {
    if (id == 101) return bombChip();
    if (id == 102) return lightningChip();
    for (const auto& k : gemKinds())
        if (k.id == id) return gem(k);
    return std::make_shared<Canvas>(chipSize, chipSize);
}

void makeChips(AssetSink& sink) {
    for (const auto& k : gemKinds())
        sink.png("chips", "gfx/chips/chip" + std::to_string(k.id) + ".png", gem(k));
    sink.png("chips", "gfx/chips/bomb.png", bombChip());
    sink.png("chips", "gfx/chips/lightning.png", lightningChip());
}
