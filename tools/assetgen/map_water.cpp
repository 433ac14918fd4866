#include "map.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

// The map's water: the lake of mirrors, a mountain tarn, a desert oasis, the
// river that runs from the lake down to the sea, and the sea along the coast.

namespace worldmap {

namespace {

struct Lake {
    Pt centre;
    double rx, ry;
};
const Lake lakes[] = {{{1850, 1400}, 300, 100}, {{620, 1400}, 110, 45}, {{640, 1045}, 85, 36}};

double segmentDistance(Pt p, Pt a, Pt b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - dx * t, p.y - a.y - dy * t);
}

} // namespace

const std::vector<Pt>& WaterField::riverCourse() {
    static const std::vector<Pt> course = {{1720, 1470}, {1640, 1540}, {1590, 1610}, {1535, 1690},
                                           {1455, 1750}, {1350, 1795}, {1250, 1830}};
    return course;
}

WaterField::WaterField()
    : cols(width / cell + 2), rows(height / cell + 2), grid(size_t(cols) * rows), shoreNoise(31) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid[size_t(r) * cols + c] = float(exactDepth(c * cell, r * cell));
}

double WaterField::exactDepth(double x, double y) const {
    // The sea, with a bay reaching up to take in the river.
    double shore = 1872 + 16 * std::sin(x / 130) + 60 * (shoreNoise.fbm(x / 260, 3.5, 3) - 0.5) -
                   105 * std::exp(-std::pow((x - 1240) / 210, 2));
    double depth = y - shore;
    for (const Lake& lake : lakes) {
        double dx = (x - lake.centre.x) / lake.rx, dy = (y - lake.centre.y) / lake.ry;
        double wobble = 1 + 0.55 * (shoreNoise.fbm(x / 150, y / 150, 4) - 0.5);
        depth = std::max(depth, (1 - std::sqrt(dx * dx + dy * dy) * wobble) * lake.ry);
    }
    const auto& river = riverCourse();
    for (size_t i = 0; i + 1 < river.size(); ++i) {
        double halfWidth = 9 + 8 * double(i) / river.size() + 4 * shoreNoise.at(x / 40, y / 40);
        depth = std::max(depth, halfWidth - segmentDistance({x, y}, river[i], river[i + 1]));
    }
    return depth;
}

double WaterField::depth(double x, double y) const {
    double fx = std::clamp(x / cell, 0.0, cols - 1.001), fy = std::clamp(y / cell, 0.0, rows - 1.001);
    int c = int(fx), r = int(fy);
    double tx = fx - c, ty = fy - r;
    auto at = [&](int rr, int cc) { return double(grid[size_t(rr) * cols + cc]); };
    return (at(r, c) * (1 - tx) + at(r, c + 1) * tx) * (1 - ty) +
           (at(r + 1, c) * (1 - tx) + at(r + 1, c + 1) * tx) * ty;
}

void paintWaterDetail(Canvas& canvas, const WaterField& water) {
    cairo_t* cr = canvas.cr();
    Rng rng(808);
    // Ripple glints: short level strokes, denser and brighter on open water.
    for (int i = 0; i < 9000; ++i) {
        double x = rng.range(0, width), y = rng.range(0, height);
        double d = water.depth(x, y);
        if (d < 5) continue;
        double len = rng.range(4, 6 + std::min(d, 40.0) * 0.5);
        if (water.depth(x - len / 2, y) < 3 || water.depth(x + len / 2, y) < 3) continue;
        cairo_move_to(cr, x - len / 2, y);
        cairo_line_to(cr, x + len / 2, y);
        cairo_set_source_rgba(cr, 0.92, 0.95, 1.0, rng.range(0.12, 0.4));
        cairo_set_line_width(cr, rng.range(0.8, 1.6));
        cairo_stroke(cr);
    }
}

namespace {

// Water is painted bluer than it is red in every region; land and reflections of lights are not.
// The margin keeps the point on water after the picture's JPEG compression.
bool looksLikeWater(Canvas& painted, Pt p) {
    const uint32_t argb = painted.row(static_cast<int>(p.y))[static_cast<int>(p.x)];
    return static_cast<int>(argb & 255) >= static_cast<int>((argb >> 16) & 255) + 24;
}

} // namespace

std::vector<Pt> waterSparklePoints(const WaterField& water, const std::vector<Clearing>& clearings,
                                   Canvas& painted) {
    painted.flush();
    // Spread over the water, a few pixels inside every shore, none too close together.
    Rng rng(909);
    std::vector<Pt> points;
    for (int tries = 0; tries < 60000 && points.size() < 240; ++tries) {
        Pt p{rng.range(4, width - 4), rng.range(4, height - 4)};
        if (water.depth(p.x, p.y) < 4) continue;
        if (!looksLikeWater(painted, {std::round(p.x), std::round(p.y)})) continue;
        if (std::any_of(clearings.begin(), clearings.end(), [&](const Clearing& c) {
                return std::hypot(p.x - c.centre.x, p.y - c.centre.y) < c.radius;
            }))
            continue;
        bool crowded = std::any_of(points.begin(), points.end(),
                                   [&](const Pt& q) { return std::hypot(p.x - q.x, p.y - q.y) < 26; });
        if (!crowded) points.push_back({std::round(p.x), std::round(p.y)});
    }
    return points;
}

} // namespace worldmap
