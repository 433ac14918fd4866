#include "sunstone.h"
#include "painterly.h"
#include "rng.h"
#include "sunstone_cut.h"

#include <algorithm>
#include <cmath>

using namespace sunstone;

namespace {

// How far in from the outline the gem begins: the width of the gold setting.
constexpr double settingWidth = 30;
constexpr int girdlePoints = 20;

void ovalPath(cairo_t* cr, double inset) {
    cairo_save(cr);
    cairo_translate(cr, centreX, centreY);
    cairo_scale(cr, radiusX - inset, radiusY - inset);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

Pt onOval(double a, double inset, double scale = 1) {
    return {centreX + (radiusX - inset) * scale * std::cos(a),
            centreY + (radiusY - inset) * scale * std::sin(a)};
}

// The light a facet sends back, -1 (deep) to 1 (bright): brighter toward the
// stone's heart and where the facet faces the light, with a touch of its own
// so that neighbouring facets sparkle differently.
double facetLight(Pt mid, Rng& rng) {
    double dx = mid.x - centreX, dy = mid.y - centreY, len = std::hypot(dx, dy);
    double facing = len > 0 ? (dx * lightX + dy * lightY) / len : 0;
    double heart = 1 - std::hypot(dx / radiusX, dy / radiusY);
    double v = 0.55 * heart + 0.4 * facing - 0.1 + rng.range(-0.3, 0.3);
    double fire = rng.uniform();
    if (fire < 0.1) v = 0.95;  // a flash of the light within
    if (fire > 0.93) v = -0.9; // a facet turned away into the deep
    return std::clamp(v, -1.0, 1.0);
}

Colour amberFor(double v) {
    const Colour deep{0.45, 0.10, 0.03}, base{1.0, 0.55, 0.10}, light{1.0, 0.93, 0.62};
    return v < 0 ? mix(base, deep, -v) : mix(base, light, v);
}

// One facet: a glassy gradient from its first corner across it, and fine light edges.
void facet(cairo_t* cr, const std::vector<Pt>& pts, Rng& rng) {
    Pt mid{0, 0};
    for (const Pt& p : pts)
        mid = {mid.x + p.x / pts.size(), mid.y + p.y / pts.size()};
    double v = facetLight(mid, rng);
    polygonPath(cr, pts);
    cairo_pattern_t* g = cairo_pattern_create_linear(pts[0].x, pts[0].y, mid.x, mid.y);
    Colour near = amberFor(v + 0.3), far = amberFor(v - 0.15);
    cairo_pattern_add_color_stop_rgb(g, 0, near.r, near.g, near.b);
    cairo_pattern_add_color_stop_rgb(g, 1, far.r, far.g, far.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 1, 0.93, 0.7, 0.3);
    cairo_stroke(cr);
}

// A point of the gem's facet rings: ring 0 is the girdle along the setting,
// scale shrinks it toward the middle; step counts twentieths of a turn from the top.
Pt gemPoint(double step, double scale) {
    return onOval(-M_PI / 2 + step * 2 * M_PI / girdlePoints, settingWidth - 2, scale);
}

// The table, seen into: the pavilion's facets below it mirrored as a star of faint lines.
void paintTable(cairo_t* cr) {
    std::vector<Pt> table;
    for (int j = 0; j < girdlePoints / 2; ++j)
        table.push_back(gemPoint(2 * j, 0.5));
    polygonPath(cr, table);
    cairo_pattern_t* g = cairo_pattern_create_radial(centreX - 30, centreY - 45, 10, centreX, centreY, 110);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.92, 0.60);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.68, 0.20);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.40, 0.06);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.6);
    cairo_stroke(cr);
    for (int j = 0; j < girdlePoints / 2; ++j) {
        Pt t = table[j], inner = gemPoint(2 * j + 1, 0.2);
        cairo_move_to(cr, t.x, t.y);
        cairo_line_to(cr, inner.x, inner.y);
        cairo_line_to(cr, table[(j + 1) % table.size()].x, table[(j + 1) % table.size()].y);
        cairo_move_to(cr, inner.x, inner.y);
        cairo_line_to(cr, centreX, centreY);
    }
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgba(cr, 0.6, 0.22, 0.02, 0.35);
    cairo_stroke(cr);
}

// The gem: an oval brilliant cut. From the setting inward: a ring of girdle
// facets, a ring of star facets fanning round the table's corners, the table.
void paintGem(cairo_t* cr) {
    Rng rng(2701);
    const double middle = 0.78, table = 0.5;
    for (int i = 0; i < girdlePoints; ++i) {
        facet(cr, {gemPoint(i, 1), gemPoint(i + 1, 1), gemPoint(i + 0.5, middle)}, rng);
        facet(cr, {gemPoint(i, 1), gemPoint(i + 0.5, middle), gemPoint(i - 0.5, middle)}, rng);
    }
    for (int j = 0; j < girdlePoints / 2; ++j) {
        Pt t = gemPoint(2 * j, table), next = gemPoint(2 * j + 2, table);
        facet(cr, {gemPoint(2 * j - 0.5, middle), gemPoint(2 * j + 0.5, middle), t}, rng);
        facet(cr, {gemPoint(2 * j + 0.5, middle), gemPoint(2 * j + 1.5, middle), t}, rng);
        facet(cr, {gemPoint(2 * j + 1.5, middle), next, t}, rng);
    }
    paintTable(cr);
}

// The light living inside the gem: a warm heart, rays through the facets and glints on them.
void paintInnerLight(cairo_t* cr) {
    cairo_save(cr);
    ovalPath(cr, settingWidth - 2);
    cairo_clip(cr);
    // Depth: the gem darkens toward its lower right, away from the light.
    cairo_pattern_t* shade =
        cairo_pattern_create_linear(centreX - 60, centreY - 80, centreX + radiusX, centreY + radiusY);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.45, 0.08, 0.02, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.45, 0.08, 0.02, 0.45);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    const double x = centreX - 12, y = centreY - 16;
    glowSpot(cr, x, y, 210, {1.0, 0.62, 0.22}, 0.32);
    glowSpot(cr, x, y, 60, {1.0, 0.92, 0.70}, 0.32);
    RayStyle rays;
    rays.count = 22, rays.length = 250, rays.alpha = 0.11, rays.width = 0.06;
    lightRays(cr, x, y, {1.0, 0.85, 0.5}, rays, 2702);
    // A broad reflection of the sky across the upper left of the gem.
    cairo_move_to(cr, 62, 160);
    cairo_curve_to(cr, 105, 88, 175, 52, 250, 46);
    cairo_line_to(cr, 258, 64);
    cairo_curve_to(cr, 190, 74, 128, 110, 86, 180);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.95, 0.18);
    cairo_fill(cr);
    Rng rng(2703);
    for (int k = 0; k < 16; ++k) {
        double step = rng.intRange(0, girdlePoints * 2 - 1) / 2.0, ring = rng.uniform() < 0.5 ? 0.78 : 0.5;
        Pt p = gemPoint(step, ring);
        double lit = std::max(0.0, ((p.x - centreX) * lightX + (p.y - centreY) * lightY) / radiusX);
        starGlint(cr, p.x, p.y, rng.range(4, 9) * (0.6 + lit), rng.range(0.4, 0.8));
    }
    starGlint(cr, centreX - 62, centreY - 96, 24, 0.9);
    starGlint(cr, centreX + 70, centreY + 60, 10, 0.6);
    cairo_restore(cr);
}

// A round gold stud with its shadow; its disc is left as the current path.
void goldStud(cairo_t* cr, Pt p, double r) {
    cairo_arc(cr, p.x + r * 0.15, p.y + r * 0.25, r * 1.05, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.3, 0.14, 0.03, 0.6);
    cairo_fill(cr);
    cairo_arc(cr, p.x, p.y, r, 0, 2 * M_PI);
    setGoldRimSource(cr, p.x - r, p.y - r, p.x + r * 0.8, p.y + r);
    cairo_fill_preserve(cr);
}

// A small gold collet holding a round amber cabochon, set into the band.
void paintCollet(cairo_t* cr, Pt p) {
    goldStud(cr, p, 10.5);
    strokeInk(cr, 1.0);
    cairo_arc(cr, p.x, p.y, 6.5, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(p.x - 2, p.y - 2.5, 0.5, p.x, p.y, 6.5);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 1.0, 0.55, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.14, 0.02);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The gold setting: a bevelled band with a row of beads and eight collets.
void paintSetting(cairo_t* cr) {
    ovalPath(cr, 0);
    ovalPath(cr, settingWidth);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setGoldRimSource(cr, centreX - radiusX * 0.8, centreY - radiusY, centreX + radiusX * 0.7,
                     centreY + radiusY);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Bevels: light along the outer edge, a groove along the inner.
    ovalPath(cr, 3.5);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 0.97, 0.78, 0.5);
    cairo_stroke(cr);
    ovalPath(cr, settingWidth - 4);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.35, 0.18, 0.05, 0.7);
    cairo_stroke(cr);
    const int collets = 8, beads = 56;
    for (int k = 0; k < beads; ++k) {
        double a = k * 2 * M_PI / beads;
        double fromCollet = std::remainder(a - M_PI / collets, 2 * M_PI / collets);
        if (std::abs(fromCollet) < 0.1) continue;
        Pt p = onOval(a, settingWidth / 2 + 1);
        goldStud(cr, p, 3.8);
        cairo_new_path(cr);
        cairo_arc(cr, p.x - 1.2, p.y - 1.4, 1.2, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.85);
        cairo_fill(cr);
    }
    for (int k = 0; k < collets; ++k)
        paintCollet(cr, onOval(M_PI / collets + k * 2 * M_PI / collets, settingWidth / 2 + 1));
    ovalPath(cr, settingWidth - 2);
    strokeInk(cr, 1.6);
}

// The setting's imprint in the empty place: its band, the pits of its beads and collets.
void paintSettingImprint(cairo_t* cr) {
    ovalPath(cr, 0);
    ovalPath(cr, settingWidth);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 0.75, 0.55, 0.45, 0.13);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const int pits = 28;
    for (int k = 0; k < pits; ++k) {
        Pt p = onOval(k * 2 * M_PI / pits, settingWidth / 2 + 1);
        cairo_arc(cr, p.x, p.y, k % 2 ? 2.6 : 4.5, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.02, 0.0, 0.06, 0.45);
        cairo_fill(cr);
    }
    ovalPath(cr, settingWidth);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.85, 0.62, 0.30, 0.3);
    cairo_stroke(cr);
}

void polylinesPath(cairo_t* cr, const std::vector<std::vector<Pt>>& lines) {
    for (const auto& line : lines) {
        cairo_move_to(cr, line[0].x, line[0].y);
        for (const Pt& p : line)
            cairo_line_to(cr, p.x, p.y);
    }
}

// The recess's edge: the upper left rim casts a shadow in, the lower right catches light.
void paintRecessRim(cairo_t* cr) {
    cairo_save(cr);
    ovalPath(cr, 0);
    cairo_clip(cr);
    ovalPath(cr, -10);
    cairo_set_line_width(cr, 34);
    cairo_pattern_t* rim = cairo_pattern_create_linear(centreX - radiusX, centreY - radiusY,
                                                       centreX + radiusX, centreY + radiusY);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0.05, 0.7);
    cairo_pattern_add_color_stop_rgba(rim, 0.6, 0, 0, 0.05, 0.2);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.9, 0.6, 0.6, 0.25);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    ovalPath(cr, 0);
    strokeInk(cr, 3);
    cairo_restore(cr);
}

} // namespace

void cutToOutline(Canvas& canvas) {
    Canvas shape(canvas.width(), canvas.height());
    ovalPath(shape.cr(), 0);
    cairo_set_source_rgb(shape.cr(), 1, 1, 1);
    cairo_fill(shape.cr());
    // Whatever was drawn is first made fully opaque inside, then cut to the outline.
    Canvas backing(canvas.width(), canvas.height());
    cairo_set_source_rgb(backing.cr(), 0.3, 0.12, 0.02);
    cairo_paint(backing.cr());
    cairo_set_source_surface(backing.cr(), canvas.surface(), 0, 0);
    cairo_paint(backing.cr());
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, backing.surface(), 0, 0);
    cairo_mask_surface(cr, shape.surface(), 0, 0);
    cairo_restore(cr);
}

CanvasPtr paintWholeStone() {
    auto c = std::make_shared<Canvas>(stoneWidth, stoneHeight);
    cairo_t* cr = c->cr();
    paintGem(cr);
    paintInnerLight(cr);
    paintSetting(cr);
    ovalPath(cr, 0);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    strokeInk(cr, 3);
    cairo_restore(cr);
    grain(*c, 2704, 0.015);
    bloom(*c, 0.85, 8, 0.35);
    cutToOutline(*c);
    return c;
}

CanvasPtr paintEmptySilhouette(const std::vector<std::vector<Pt>>& cracks) {
    auto c = std::make_shared<Canvas>(stoneWidth, stoneHeight);
    cairo_t* cr = c->cr();
    ovalPath(cr, 0);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(centreX + 30, centreY + 50, 20, centreX, centreY, radiusY);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.27, 0.16, 0.30);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.09, 0.05, 0.14);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    glowSpot(cr, centreX, centreY + 40, 200, {1.0, 0.55, 0.25}, 0.1);
    paintSettingImprint(cr);
    // Where each shard belongs: the cracks, faintly engraved.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polylinesPath(cr, cracks);
    cairo_set_line_width(cr, 2.4);
    cairo_set_source_rgba(cr, 0.02, 0.0, 0.06, 0.35);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.8, 1);
    polylinesPath(cr, cracks);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1.1);
    cairo_set_source_rgba(cr, 1.0, 0.75, 0.6, 0.22);
    cairo_stroke(cr);
    paintRecessRim(cr);
    cutToOutline(*c);
    return c;
}
