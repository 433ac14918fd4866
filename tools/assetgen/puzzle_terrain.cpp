/*
 * Textures a polygon of ground with cairo. It clips to the area, lays soft elliptical patches of
 * light and shade, then lays short brush strokes over them. Both passes draw positions from the
 * polygon's bounding box and share one Rng, so the seed fixes the whole result, and the clip trims
 * whatever falls outside.
 */
#include "puzzle_terrain.h"
#include "painterly.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

namespace {

struct Bounds {
    double left, top, right, bottom;
};

Bounds boundsOf(const std::vector<Pt>& area) {
    Bounds b{area[0].x, area[0].y, area[0].x, area[0].y};
    for (const Pt& p : area) {
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

void patches(cairo_t* cr, const Bounds& b, const TerrainLook& look, Rng& rng) {
    for (int i = 0; i < look.patches; ++i) {
        double x = rng.range(b.left, b.right), y = rng.range(b.top, b.bottom);
        // Radius scales from 0.5 at the top of the box to 1.5 at its bottom. The max keeps a flat
        // area from dividing by zero.
        double r = rng.range(40, 110) * (0.5 + (y - b.top) / std::max(1.0, b.bottom - b.top));
        bool lit = i % 2 == 0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.45);
        setRadialFade(cr, 0, 0, 0, r, lit ? look.light : look.shade, look.patchAlpha * rng.range(0.6, 1.2));
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void strokes(cairo_t* cr, const Bounds& b, const TerrainLook& look, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double height = std::max(1.0, b.bottom - b.top);
    // Strokes are counted over the box, not the polygon. Density 1.4 on a 400 x 200 box gives 1.4
    // * 80000 / 100 = 1120 strokes.
    const int count = int(look.strokeDensity * (b.right - b.left) * height / 100);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(b.left, b.right), y = rng.range(b.top, b.bottom), near = (y - b.top) / height;
        // Length runs from a third at the top to full at the bottom, so a length of 14 gives about
        // 4.6 far away and 14 up close.
        double len = look.strokeLength * (0.33 + 0.67 * near) * rng.range(0.6, 1.3);
        double a = look.strokeAngle + 0.25 * std::sin(x * 0.013 + y * 0.021) + rng.range(-0.2, 0.2);
        cairo_move_to(cr, x - std::cos(a) * len / 2, y - std::sin(a) * len / 2);
        cairo_line_to(cr, x + std::cos(a) * len / 2, y + std::sin(a) * len / 2);
        cairo_set_line_width(cr, (1 + 2.2 * near) * rng.range(0.7, 1.3));
        setColour(cr, mix(look.shade, look.light, rng.uniform()), look.strokeAlpha * rng.range(0.5, 1.0));
        cairo_stroke(cr);
    }
}

} // namespace

std::vector<Pt> belowRidge(const Ridge& ridge, double width, double height) {
    std::vector<Pt> area;
    // Samples every 4 px and overshoots each edge by 4 px, then closes below the bottom so the
    // clip leaves no seam.
    for (double x = -4; x <= width + 4; x += 4)
        area.push_back({x, ridge.at(x)});
    area.push_back({width + 4, height + 4});
    area.push_back({-4, height + 4});
    return area;
}

void paintTerrain(Canvas& canvas, const std::vector<Pt>& area, const TerrainLook& look, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    Bounds b = boundsOf(area);
    cairo_save(cr);
    polygonPath(cr, area);
    cairo_clip(cr);
    patches(cr, b, look, rng);
    strokes(cr, b, look, rng);
    cairo_restore(cr);
}

void paintTerrain(Canvas& canvas, const Ridge& ridge, const TerrainLook& look, uint64_t seed) {
    paintTerrain(canvas, belowRidge(ridge, canvas.width(), canvas.height()), look, seed);
}
