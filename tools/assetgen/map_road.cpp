#include "map.h"
#include "rng.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// The road: a smooth curve through hand-placed waypoints that snakes from the
// meadow at the bottom of the map up to the sun temple at the top, two
// regions to each crossing of the map.

namespace worldmap {

namespace {

const std::vector<Pt> waypoints = {
    // Dawn meadow and the whispering forest, left to right along the coast.
    {120, 1800},
    {250, 1730},
    {420, 1660},
    {640, 1620},
    {860, 1690},
    {1080, 1640},
    {1290, 1600},
    {1480, 1680},
    {1700, 1620},
    {1920, 1700},
    {2140, 1650},
    {2330, 1570},
    // Up past the lake of mirrors and west into the misty mountains.
    {2420, 1420},
    {2300, 1270},
    {2080, 1200},
    {1850, 1230},
    {1620, 1180},
    {1380, 1250},
    {1140, 1200},
    {900, 1280},
    {660, 1250},
    {430, 1300},
    {230, 1230},
    // Up into the amber dunes and east to the ruins.
    {150, 1070},
    {300, 950},
    {520, 900},
    {760, 960},
    {1000, 890},
    {1240, 930},
    {1480, 870},
    {1720, 940},
    {1960, 880},
    {2200, 930},
    {2390, 850},
    // Up into the crystal caves and west to the ember peaks.
    {2420, 700},
    {2260, 600},
    {2030, 630},
    {1800, 570},
    {1560, 630},
    {1320, 580},
    {1080, 640},
    {840, 590},
    {600, 650},
    {380, 600},
    {200, 520},
    // Up onto the starlit heights and east to the sun temple.
    {170, 400},
    {330, 330},
    {560, 360},
    {800, 300},
    {1040, 350},
    {1280, 300},
    {1520, 340},
    {1760, 290},
    {1980, 330},
    {2180, 300},
    {2330, 270}};

Pt catmullRom(const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3, double t) {
    double t2 = t * t, t3 = t2 * t;
    auto axis = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

std::vector<Pt> smoothCurve() {
    std::vector<Pt> curve;
    size_t n = waypoints.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const Pt& p0 = waypoints[i == 0 ? 0 : i - 1];
        const Pt& p3 = waypoints[std::min(i + 2, n - 1)];
        for (int k = 0; k < 64; ++k)
            curve.push_back(catmullRom(p0, waypoints[i], waypoints[i + 1], p3, k / 64.0));
    }
    curve.push_back(waypoints.back());
    return curve;
}

// Even steps of about 2 px along the curve.
void resample(const std::vector<Pt>& curve, Road& road) {
    road.path = {curve.front()};
    road.arc = {0};
    double carried = 0;
    for (size_t i = 1; i < curve.size(); ++i) {
        double seg = std::hypot(curve[i].x - curve[i - 1].x, curve[i].y - curve[i - 1].y);
        carried += seg;
        if (carried >= 2.0 || i + 1 == curve.size()) {
            const Pt& last = road.path.back();
            road.arc.push_back(road.arc.back() + std::hypot(curve[i].x - last.x, curve[i].y - last.y));
            road.path.push_back(curve[i]);
            carried = 0;
        }
    }
}

// The promises the map screen relies on: every point well inside the
// picture and no two markers on top of each other.
void checkLevels(const Road& road) {
    for (size_t i = 0; i < road.levels.size(); ++i) {
        const Pt& p = road.levels[i];
        if (p.x < 30 || p.y < 30 || p.x > width - 30 || p.y > height - 30)
            throw std::runtime_error("level point " + std::to_string(i + 1) + " too near the map's edge");
        for (size_t j = 0; j < i; ++j)
            if (std::hypot(p.x - road.levels[j].x, p.y - road.levels[j].y) < 56)
                throw std::runtime_error("level points " + std::to_string(j + 1) + " and " +
                                         std::to_string(i + 1) + " overlap");
    }
}

} // namespace

Road buildRoad() {
    Road road;
    resample(smoothCurve(), road);
    // The road starts at the wizard's cottage and ends at the temple steps.
    road.firstArc = 110;
    road.spacing = (road.length() - 130 - road.firstArc) / (levelCount - 1);
    for (int k = 0; k < levelCount; ++k)
        road.levels.push_back(road.at(road.firstArc + k * road.spacing));
    checkLevels(road);
    return road;
}

Pt Road::at(double s) const {
    s = std::clamp(s, 0.0, length());
    size_t i = size_t(std::lower_bound(arc.begin(), arc.end(), s) - arc.begin());
    if (i == 0) return path.front();
    double t = (s - arc[i - 1]) / std::max(1e-9, arc[i] - arc[i - 1]);
    return {path[i - 1].x + (path[i].x - path[i - 1].x) * t, path[i - 1].y + (path[i].y - path[i - 1].y) * t};
}

Pt Road::direction(double s) const {
    Pt a = at(s - 4), b = at(s + 4);
    double len = std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y));
    return {(b.x - a.x) / len, (b.y - a.y) / len};
}

int Road::stageAt(double s) const {
    int nearest = int(std::lround((s - firstArc) / spacing));
    return std::clamp(nearest, 0, levelCount - 1) / levelsPerStage;
}

double Road::stageArc(int stage, double levelsIn) const {
    return firstArc + (stage * levelsPerStage + 4.5 + levelsIn) * spacing;
}

namespace {

Colour roadColour(int stage) {
    const GroundLook& look = groundLooks()[stage];
    return mix(Colour{0.88, 0.76, 0.56}, look.light, 0.3);
}

void strokeRoad(cairo_t* cr, const Road& road, double width, double dx, double dy) {
    cairo_new_path(cr);
    for (size_t i = 0; i < road.path.size(); i += 2)
        i == 0 ? cairo_move_to(cr, road.path[i].x + dx, road.path[i].y + dy)
               : cairo_line_to(cr, road.path[i].x + dx, road.path[i].y + dy);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The road's surface, piece by piece in the colour of the region it crosses.
void paintSurface(cairo_t* cr, const Road& road) {
    const double piece = 24;
    for (double s = 0; s < road.length(); s += piece) {
        Colour c = roadColour(road.stageAt(s + piece / 2));
        cairo_new_path(cr);
        for (double t = s; t <= std::min(road.length(), s + piece + 2); t += 4) {
            Pt p = road.at(t);
            t == s ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
        }
        setColour(cr, c);
        cairo_set_line_width(cr, 17);
        cairo_stroke(cr);
    }
}

// Worn wheel ruts, pebbles and flagstones.
void paintWear(cairo_t* cr, const Road& road) {
    Rng rng(4711);
    for (double s = 0; s < road.length(); s += 3.5) {
        Pt p = road.at(s), d = road.direction(s);
        double side = rng.range(-7, 7);
        double x = p.x - d.y * side, y = p.y + d.x * side;
        double r = rng.range(0.8, 2.2);
        bool light = rng.uniform() < 0.5;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        Colour c = scaled(roadColour(road.stageAt(s)), light ? 1.12 : 0.72);
        setColour(cr, c, rng.range(0.35, 0.75));
        cairo_fill(cr);
    }
}

} // namespace

void paintRoad(Canvas& canvas, const Road& road) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow, then the dark verge, then the surface lit from the upper left.
    cairo_set_source_rgba(cr, 0.05, 0.02, 0.10, 0.28);
    strokeRoad(cr, road, 34, 3, 5);
    cairo_set_source_rgba(cr, 0.16, 0.09, 0.14, 0.9);
    strokeRoad(cr, road, 25, 0, 0);
    paintSurface(cr, road);
    cairo_set_source_rgba(cr, 0.35, 0.20, 0.16, 0.25);
    strokeRoad(cr, road, 5, 3, 3);
    cairo_set_source_rgba(cr, 1, 0.96, 0.85, 0.28);
    strokeRoad(cr, road, 4, -3, -3);
    paintWear(cr, road);
    cairo_restore(cr);
}

} // namespace worldmap
