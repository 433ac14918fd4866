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

// How much a facet whose middle lies at p faces the light, -1 to 1, with a
// touch of its own so neighbouring facets sparkle differently.
double facing(Pt p, Rng& rng) {
    double dx = p.x - centreX, dy = p.y - centreY, len = std::hypot(dx, dy);
    double f = len > 0 ? (dx * lightX + dy * lightY) / len : 0;
    return std::clamp(f * 0.8 + rng.range(-0.35, 0.35), -1.0, 1.0);
}

Colour amberFor(double f) {
    const Colour deep{0.55, 0.16, 0.02}, base{1.0, 0.55, 0.10}, light{1.0, 0.92, 0.58};
    return f < 0 ? mix(base, deep, -f) : mix(base, light, f);
}

// One facet: a lit gradient across it and fine edges.
void facet(cairo_t* cr, const std::vector<Pt>& pts, Rng& rng) {
    Pt mid{0, 0};
    for (const Pt& p : pts)
        mid = {mid.x + p.x / pts.size(), mid.y + p.y / pts.size()};
    double f = facing(mid, rng);
    polygonPath(cr, pts);
    cairo_pattern_t* g = cairo_pattern_create_linear(pts[0].x, pts[0].y, mid.x, mid.y);
    Colour near = amberFor(f + 0.25), far = amberFor(f - 0.2);
    cairo_pattern_add_color_stop_rgb(g, 0, near.r, near.g, near.b);
    cairo_pattern_add_color_stop_rgb(g, 1, far.r, far.g, far.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.35);
    cairo_stroke(cr);
}

// The gem: an oval brilliant cut, a table in the middle, star and girdle facets round it.
void paintGem(cairo_t* cr) {
    Rng rng(2701);
    const double step = 2 * M_PI / girdlePoints;
    auto girdle = [&](int i) { return onOval(-M_PI / 2 + i * step, settingWidth - 2); };
    auto table = [&](int j) { return onOval(-M_PI / 2 + 2 * j * step, settingWidth, 0.5); };
    const int tablePoints = girdlePoints / 2;
    for (int j = 0; j < tablePoints; ++j) {
        Pt t = table(j), next = table((j + 1) % tablePoints);
        facet(cr, {girdle(2 * j - 1 + girdlePoints), girdle(2 * j), t}, rng);
        facet(cr, {girdle(2 * j + 1), t, girdle(2 * j)}, rng);
        facet(cr, {girdle(2 * j + 1), next, t}, rng);
    }
    std::vector<Pt> top;
    for (int j = 0; j < tablePoints; ++j)
        top.push_back(table(j));
    polygonPath(cr, top);
    cairo_pattern_t* g = cairo_pattern_create_radial(centreX - 30, centreY - 40, 8, centreX, centreY, 120);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.98, 0.82);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 1.0, 0.80, 0.36);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.92, 0.46, 0.08);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.6);
    cairo_stroke(cr);
}

// The light living inside the gem: a warm heart, rays through the facets and glints on them.
void paintInnerLight(cairo_t* cr) {
    cairo_save(cr);
    ovalPath(cr, settingWidth - 2);
    cairo_clip(cr);
    glowSpot(cr, centreX - 10, centreY - 14, 230, {1.0, 0.72, 0.30}, 0.55);
    glowSpot(cr, centreX - 10, centreY - 14, 70, {1.0, 0.95, 0.75}, 0.6);
    RayStyle rays;
    rays.count = 22, rays.length = 260, rays.alpha = 0.18, rays.width = 0.07;
    lightRays(cr, centreX - 10, centreY - 14, {1.0, 0.88, 0.55}, rays, 2702);
    // A broad reflection of the sky across the upper left of the gem.
    cairo_move_to(cr, 60, 150);
    cairo_curve_to(cr, 110, 80, 180, 50, 250, 46);
    cairo_line_to(cr, 262, 70);
    cairo_curve_to(cr, 190, 78, 130, 110, 88, 176);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.95, 0.22);
    cairo_fill(cr);
    Rng rng(2703);
    for (int k = 0; k < 14; ++k) {
        double a = rng.range(0, 2 * M_PI), r = rng.range(0.25, 0.9);
        Pt p = onOval(a, settingWidth, r);
        double lit = std::max(0.0, -(std::cos(a) * lightX + std::sin(a) * lightY) * -1);
        starGlint(cr, p.x, p.y, rng.range(5, 11) * (0.5 + lit), rng.range(0.45, 0.85));
    }
    starGlint(cr, centreX - 58, centreY - 88, 26, 0.95);
    cairo_restore(cr);
}

// The gold setting: a bevelled band with a row of beads and claws over the gem's edge.
void paintSetting(cairo_t* cr) {
    ovalPath(cr, 0);
    ovalPath(cr, settingWidth);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setGoldRimSource(cr, centreX - radiusX * 0.8, centreY - radiusY, centreX + radiusX * 0.7,
                     centreY + radiusY);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Bevels: light along the outer edge facing the light, a groove along the inner.
    ovalPath(cr, 3);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 0.97, 0.78, 0.45);
    cairo_stroke(cr);
    ovalPath(cr, settingWidth - 4);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.35, 0.18, 0.05, 0.7);
    cairo_stroke(cr);
    const int beads = 44;
    for (int k = 0; k < beads; ++k) {
        double a = k * 2 * M_PI / beads;
        Pt p = onOval(a, settingWidth / 2 + 1);
        cairo_arc(cr, p.x + 0.8, p.y + 1.2, 4.8, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.35, 0.18, 0.04, 0.6);
        cairo_fill(cr);
        cairo_arc(cr, p.x, p.y, 4.4, 0, 2 * M_PI);
        setGoldRimSource(cr, p.x - 4, p.y - 4, p.x + 3, p.y + 4);
        cairo_fill(cr);
        cairo_arc(cr, p.x - 1.4, p.y - 1.6, 1.4, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.85);
        cairo_fill(cr);
    }
    for (int k = 0; k < 8; ++k) {
        double a = M_PI / 8 + k * M_PI / 4;
        Pt base1 = onOval(a - 0.07, settingWidth - 3), base2 = onOval(a + 0.07, settingWidth - 3);
        Pt tip = onOval(a, settingWidth + 20);
        cairo_move_to(cr, base1.x, base1.y);
        cairo_curve_to(cr, base1.x, base1.y, tip.x, tip.y, tip.x, tip.y);
        cairo_line_to(cr, base2.x, base2.y);
        cairo_close_path(cr);
        setGoldRimSource(cr, tip.x - 10, tip.y - 10, tip.x + 10, tip.y + 10);
        cairo_fill_preserve(cr);
        strokeInk(cr, 1.2);
    }
    ovalPath(cr, settingWidth - 2);
    strokeInk(cr, 1.6);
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
    grain(*c, 2704, 0.03);
    bloom(*c, 0.8, 10, 0.5);
    cutToOutline(*c);
    return c;
}

CanvasPtr paintEmptySilhouette(const std::vector<std::vector<Pt>>& cracks) {
    auto c = std::make_shared<Canvas>(stoneWidth, stoneHeight);
    cairo_t* cr = c->cr();
    ovalPath(cr, 0);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(centreX + 30, centreY + 40, 20, centreX, centreY, radiusY);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.20, 0.15, 0.36);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.07, 0.05, 0.16);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The recess: its upper left rim casts a shadow in, its lower right catches light.
    ovalPath(cr, settingWidth);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.85, 0.62, 0.30, 0.28);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& line : cracks) {
        cairo_move_to(cr, line[0].x, line[0].y);
        for (const Pt& p : line)
            cairo_line_to(cr, p.x, p.y);
    }
    cairo_set_source_rgba(cr, 0.75, 0.6, 1.0, 0.22);
    cairo_stroke(cr);
    cairo_save(cr);
    ovalPath(cr, 0);
    cairo_clip(cr);
    ovalPath(cr, -10);
    cairo_set_line_width(cr, 34);
    cairo_pattern_t* rim = cairo_pattern_create_linear(centreX - radiusX, centreY - radiusY,
                                                       centreX + radiusX, centreY + radiusY);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0.05, 0.7);
    cairo_pattern_add_color_stop_rgba(rim, 0.6, 0, 0, 0.05, 0.2);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.6, 0.5, 0.9, 0.25);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    ovalPath(cr, 0);
    strokeInk(cr, 3);
    cairo_restore(cr);
    cutToOutline(*c);
    return c;
}
