/*
 * Scatters scenery over the map and returns each piece as a deferred draw call keyed by its base
 * y. scenery makes 40000 seeded candidates, picks a weighted kind and a size from the region's
 * table row, takes a per-piece seed, then thins them by density and drops spots near the horizon,
 * road, water or clearings. Each survivor adds a covered circle and a Standing whose closure later
 * calls drawPiece, which rebuilds an Rng from that seed so the shape does not depend on when it is
 * drawn. Every shape lays its ground shadow first, then lit and shadowed faces.
 */
#include "map.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

// Scenery scattered over the regions: trees, peaks, rocks, crystals and
// broken columns, each lit from the upper left with a shadow to the lower
// right, kept off the road, the water and the landmarks.

namespace worldmap {

// Elliptical shadow shifted toward the lower right of the base point. The scale turns both the
// unit circle and the radial gradient into an rx by ry ellipse that fades from alpha at the centre
// to nothing at the rim, and restore drops the scale again.
void groundShadow(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x + rx * 0.35, y + ry * 0.2);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.04, 0.02, 0.10, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.02, 0.10, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Full alpha at the centre, 40 percent of it at 35 percent of the radius and zero at the rim, so
// most of the light stays near the middle.
void softGlow(cairo_t* cr, double x, double y, double radius, Colour c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, alpha * 0.4);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

namespace {

enum class Kind { RoundTree, Conifer, Cypress, Palm, DeadTree, Peak, Rock, Crystal, Column };

struct Piece {
    Kind kind;
    // Relative chance within its region; pickKind draws against the sum of a row's weights, so
    // they need not add up to any fixed total.
    double weight;
};

// What grows in each region, and how thickly.
struct RegionScenery {
    std::vector<Piece> pieces;
    double density; // candidates kept per thousand
    Colour foliage, stone;
    // Zero means no snow; otherwise it scales the snow alpha, so 0.8 gives 0.85 × 0.8 = 0.68 on
    // conifer tips.
    double snow;
    // An all-zero colour means no glow: peaks test its channel sum, crystals use it directly for
    // halo and facets.
    Colour glow;
};

// One row per region number as returned by regions.region, built once on first call: weighted
// kinds, density, foliage, stone, snow and glow.
const std::array<RegionScenery, stages>& regionScenery() {
    static const std::array<RegionScenery, stages> table = {{
        {{{Kind::RoundTree, 5}, {Kind::Conifer, 0.5}, {Kind::Rock, 1}},
         70,
         {0.36, 0.52, 0.24},
         {0.62, 0.52, 0.55},
         0,
         {}},
        {{{Kind::Conifer, 6}, {Kind::RoundTree, 2}, {Kind::Rock, 0.5}},
         420,
         {0.10, 0.34, 0.28},
         {0.35, 0.40, 0.45},
         0,
         {}},
        {{{Kind::RoundTree, 3}, {Kind::Conifer, 2}, {Kind::Rock, 1.5}},
         110,
         {0.22, 0.42, 0.40},
         {0.55, 0.58, 0.72},
         0,
         {}},
        {{{Kind::Peak, 1.6}, {Kind::Conifer, 3}, {Kind::Rock, 2}},
         110,
         {0.20, 0.30, 0.34},
         {0.56, 0.50, 0.70},
         0.8,
         {}},
        {{{Kind::Rock, 3}, {Kind::Palm, 0.6}, {Kind::DeadTree, 0.4}},
         45,
         {0.45, 0.55, 0.25},
         {0.78, 0.50, 0.36},
         0,
         {}},
        {{{Kind::Column, 0.5}, {Kind::Cypress, 3}, {Kind::Rock, 2}},
         75,
         {0.20, 0.26, 0.22},
         {0.80, 0.62, 0.62},
         0,
         {}},
        {{{Kind::Crystal, 4}, {Kind::Rock, 3}, {Kind::Peak, 1}},
         140,
         {0.2, 0.4, 0.5},
         {0.20, 0.30, 0.46},
         0,
         {0.4, 0.9, 1.0}},
        {{{Kind::Peak, 2}, {Kind::DeadTree, 1.5}, {Kind::Rock, 2}},
         110,
         {0.2, 0.1, 0.1},
         {0.36, 0.14, 0.14},
         0,
         {1.0, 0.45, 0.12}},
        {{{Kind::Peak, 2}, {Kind::Conifer, 3}, {Kind::Rock, 1}},
         120,
         {0.16, 0.22, 0.36},
         {0.34, 0.34, 0.60},
         1.0,
         {}},
        {{{Kind::Cypress, 3}, {Kind::Column, 0.2}, {Kind::RoundTree, 2}},
         70,
         {0.50, 0.48, 0.20},
         {0.98, 0.80, 0.52},
         0,
         {}},
    }};
    return table;
}

Colour litSide(Colour c, int region) {
    return mix(c, groundLooks()[region].light, 0.45);
}
// Darkened to 55 percent first, then moved 45 percent toward the region's shadow tone.
Colour darkSide(Colour c, int region) {
    return mix(scaled(c, 0.55), groundLooks()[region].shadow, 0.45);
}

// A crown of overlapping leafy blobs, dark below, lit on the upper left.
void roundTree(cairo_t* cr, double x, double y, double s, Colour leaf, int region, Rng& rng) {
    groundShadow(cr, x + s * 0.3, y, s * 0.9, s * 0.35, 0.45);
    cairo_rectangle(cr, x - s * 0.08, y - s * 0.7, s * 0.16, s * 0.7);
    setColour(cr, scaled(groundLooks()[region].shadow, 1.3));
    cairo_fill(cr);
    double cy = y - s * 0.95;
    // Three layers of five blobs, dark, base, then lit; each layer sits 0.1s further up and left,
    // spreads less (0.28s, 0.196s, 0.112s from centre) and has smaller radii (0.42s, 0.32s, 0.22s
    // before jitter), so the lit blobs end on top toward the light.
    for (int layer = 0; layer < 3; ++layer) {
        Colour c = layer == 0 ? darkSide(leaf, region) : layer == 1 ? leaf : litSide(leaf, region);
        for (int i = 0; i < 5; ++i) {
            double a = rng.range(0, 2 * M_PI), d = s * 0.28 * (1 - layer * 0.3);
            double bx = x + std::cos(a) * d - layer * s * 0.1,
                   by = cy + std::sin(a) * d * 0.8 - layer * s * 0.1;
            cairo_arc(cr, bx, by, s * (0.42 - layer * 0.1) * rng.range(0.8, 1.1), 0, 2 * M_PI);
            setColour(cr, c);
            cairo_fill(cr);
        }
    }
}

// No rng is used, so conifers of equal size and region look alike.
void conifer(cairo_t* cr, double x, double y, double s, Colour leaf, int region, double snow) {
    groundShadow(cr, x + s * 0.25, y, s * 0.55, s * 0.2, 0.45);
    double h = s * 1.7, w = s * 0.45;
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers go top first, each lower, wider and painted over the one above: with h = 1.7s,
        // tier 0 spans y − h to y − 0.34h with half width 0.55w, tier 2 spans y − 0.5h to y − 0.1h
        // with half width 1.05w.
        double top = y - h + tier * h * 0.25, bottom = y - h * 0.1 - (2 - tier) * h * 0.12;
        double half = w * (0.55 + tier * 0.25);
        // Shadowed right half, lit left half.
        polygonPath(cr, {{x, top}, {x + half, bottom}, {x, bottom - h * 0.04}});
        setColour(cr, darkSide(leaf, region));
        cairo_fill(cr);
        polygonPath(cr, {{x, top}, {x - half, bottom}, {x, bottom - h * 0.04}});
        setColour(cr, litSide(leaf, region));
        cairo_fill(cr);
        if (snow > 0) {
            polygonPath(cr, {{x, top},
                             {x - half * 0.35, top + (bottom - top) * 0.35},
                             {x + half * 0.2, top + (bottom - top) * 0.3}});
            cairo_set_source_rgba(cr, 0.92, 0.94, 1.0, 0.85 * snow);
            cairo_fill(cr);
        }
    }
}

void cypress(cairo_t* cr, double x, double y, double s, Colour leaf, int region) {
    groundShadow(cr, x + s * 0.3, y, s * 0.5, s * 0.18, 0.45);
    // Restore comes before the fill, so the path keeps its elliptical shape while the gradient is
    // set in unscaled coordinates, running across the trunk from lit left to dark right.
    cairo_save(cr);
    cairo_translate(cr, x, y - s * 0.9);
    cairo_scale(cr, s * 0.22, s * 0.9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLinearPreserve(cr, x - s * 0.22, 0, x + s * 0.22, 0, litSide(leaf, region), darkSide(leaf, region));
    cairo_new_path(cr);
}

void palm(cairo_t* cr, double x, double y, double s, Colour leaf, int region) {
    groundShadow(cr, x + s * 0.4, y, s * 0.7, s * 0.22, 0.4);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + s * 0.1, y - s * 0.6, x + s * 0.25, y - s * 1.1, x + s * 0.2, y - s * 1.5);
    setColour(cr, scaled(regionScenery()[region].stone, 0.6));
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        // Six fronds fan from −π/2 − 1.5 to −π/2 + 1.5 radians in steps of 0.6; the first three
        // point left, toward the light, and take the lit colour.
        double a = -M_PI / 2 + (i - 2.5) * 0.6;
        double tx = x + s * 0.2 + std::cos(a) * s * 0.75,
               ty = y - s * 1.5 + std::sin(a) * s * 0.35 + s * 0.25;
        cairo_move_to(cr, x + s * 0.2, y - s * 1.5);
        cairo_curve_to(cr, (x + s * 0.2 + tx) / 2, y - s * 1.75, tx, ty - s * 0.1, tx, ty);
        setColour(cr, i < 3 ? litSide(leaf, region) : leaf);
        cairo_set_line_width(cr, s * 0.12);
        cairo_stroke(cr);
    }
}

void deadTree(cairo_t* cr, double x, double y, double s, Colour bark, Rng& rng) {
    groundShadow(cr, x + s * 0.3, y, s * 0.5, s * 0.15, 0.35);
    // Trunk and four branches share one path and one stroke; branches alternate sides starting
    // left, at heights 0.5s to 0.95s.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * 0.05, y - s * 1.1);
    for (int i = 0; i < 4; ++i) {
        double by = y - s * (0.5 + i * 0.15), side = i % 2 ? 1 : -1;
        cairo_move_to(cr, x + s * 0.03, by);
        cairo_line_to(cr, x + side * s * rng.range(0.25, 0.45), by - s * rng.range(0.2, 0.35));
    }
    setColour(cr, bark);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
}

// A mountain seen from above and in front: a lit western face, a shadowed
// eastern face, a snow cap or a glowing crown.
void peak(cairo_t* cr, double x, double y, double s, const RegionScenery& rs, int region, Rng& rng) {
    double w = s * 1.5, h = s * rng.range(0.9, 1.3);
    double tipX = x + rng.range(-0.15, 0.15) * w;
    groundShadow(cr, x + w * 0.15, y, w * 0.75, s * 0.25, 0.5);
    std::vector<Pt> left = {{x - w / 2, y}}, right = {{x + w / 2, y}};
    // Three points per ridge at quarter steps from the base corner toward the tip, jittered by up
    // to 4 px across and 6 px vertically whatever the size.
    for (int i = 1; i < 4; ++i) {
        double t = i / 4.0;
        left.push_back({x - w / 2 + (tipX - x + w / 2) * t + rng.range(-4, 4), y - h * t + rng.range(-6, 6)});
        right.push_back(
            {x + w / 2 + (tipX - x - w / 2) * t + rng.range(-4, 4), y - h * t + rng.range(-6, 6)});
    }
    Pt tip{tipX, y - h};
    // Both faces end at this foot just right of the tip, so the lit western face takes slightly
    // more than half the base and the two fills meet along the tip-to-foot line.
    Pt foot{tipX + w * 0.08, y};
    std::vector<Pt> west = left, east = right;
    west.push_back(tip);
    west.push_back(foot);
    east.push_back(tip);
    east.push_back(foot);
    polygonPath(cr, west);
    fillLinearPreserve(cr, 0, y - h, 0, y, litSide(rs.stone, region), rs.stone);
    cairo_new_path(cr);
    polygonPath(cr, east);
    fillLinearPreserve(cr, 0, y - h, 0, y, darkSide(rs.stone, region),
                       scaled(darkSide(rs.stone, region), 0.8));
    cairo_new_path(cr);
    if (rs.snow > 0) {
        // The cap covers the top 38 percent of the height, with a jagged lower edge.
        double cap = 0.38;
        polygonPath(cr, {{tip.x - w * 0.5 * cap, tip.y + h * cap},
                         {tip.x - w * 0.1 * cap, tip.y + h * cap * 0.7},
                         tip,
                         {tip.x + w * 0.3 * cap, tip.y + h * cap * 0.8},
                         {tip.x + w * 0.06, tip.y + h * cap}});
        cairo_set_source_rgba(cr, 0.95, 0.96, 1.0, 0.9 * rs.snow);
        cairo_fill(cr);
    }
    if (rs.glow.r + rs.glow.g + rs.glow.b > 0) {
        // Lava seams down the slopes, brightest at the top.
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, tip.x, tip.y + 3);
            double sx = tip.x + rng.range(-0.25, 0.25) * w;
            cairo_curve_to(cr, tip.x + rng.range(-10, 10), tip.y + h * 0.4, sx, y - h * 0.3,
                           sx + rng.range(-8, 8), y - 4);
            setColour(cr, rs.glow, 0.75);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
        softGlow(cr, tip.x, tip.y, s * 0.6, rs.glow, 0.55);
    }
    // Rim light along the western ridge.
    cairo_new_path(cr);
    for (size_t i = 0; i < left.size(); ++i)
        i == 0 ? cairo_move_to(cr, left[i].x, left[i].y) : cairo_line_to(cr, left[i].x, left[i].y);
    cairo_line_to(cr, tip.x, tip.y);
    setColour(cr, groundLooks()[region].light, 0.7);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void rock(cairo_t* cr, double x, double y, double s, Colour stone, int region, Rng& rng) {
    groundShadow(cr, x + s * 0.2, y, s * 0.7, s * 0.25, 0.45);
    std::vector<Pt> outline;
    // Angles π to 2π in steps of π/6 put the seven points on the upper half of a jittered ellipse,
    // since y grows downward; closing the polygon runs a flat edge along the ground.
    for (int i = 0; i < 7; ++i) {
        double a = M_PI + i * M_PI / 6;
        outline.push_back(
            {x + std::cos(a) * s * rng.range(0.4, 0.6), y + std::sin(a) * s * rng.range(0.35, 0.6)});
    }
    polygonPath(cr, outline);
    fillLinearPreserve(cr, x - s * 0.4, y - s * 0.5, x + s * 0.4, y, litSide(stone, region),
                       darkSide(stone, region));
    cairo_new_path(cr);
}

void crystal(cairo_t* cr, double x, double y, double s, const RegionScenery& rs, Rng& rng) {
    softGlow(cr, x, y - s * 0.5, s * 1.6, rs.glow, 0.35);
    groundShadow(cr, x + s * 0.2, y, s * 0.5, s * 0.18, 0.4);
    for (int i = 0; i < 3; ++i) {
        double lean = rng.range(-0.5, 0.5), h = s * rng.range(0.6, 1.2), w = s * 0.16;
        // Shards stand at −1.4w, 0 and +1.4w; each tip leans by lean × h/2; the left facet is the
        // glow mixed halfway to white, the right the glow at 55 percent.
        double bx = x + (i - 1) * w * 1.4;
        Pt tip{bx + lean * h * 0.5, y - h};
        polygonPath(cr, {{bx - w, y}, {tip.x - w * 0.6, tip.y + w}, tip, {bx, y}});
        setColour(cr, mix(rs.glow, {1, 1, 1}, 0.5));
        cairo_fill(cr);
        polygonPath(cr, {{bx, y}, tip, {tip.x + w * 0.6, tip.y + w}, {bx + w, y}});
        setColour(cr, scaled(rs.glow, 0.55));
        cairo_fill(cr);
    }
}

void column(cairo_t* cr, double x, double y, double s, Colour stone, int region, Rng& rng) {
    double h = s * rng.range(0.6, 1.1), w = s * 0.34;
    groundShadow(cr, x + h * 0.3, y, h * 0.5, s * 0.14, 0.45);
    // Plinth and shaft share one path, so a single horizontal gradient shades both.
    cairo_rectangle(cr, x - w * 0.8, y - w * 0.4, w * 1.6, w * 0.4);
    cairo_rectangle(cr, x - w / 2, y - h, w, h);
    fillLinearPreserve(cr, x - w, 0, x + w, 0, litSide(stone, region), darkSide(stone, region));
    cairo_new_path(cr);
    // A broken, jagged top.
    polygonPath(cr, {{x - w / 2, y - h},
                     {x - w * 0.1, y - h - w * 0.6},
                     {x + w * 0.2, y - h - w * 0.2},
                     {x + w / 2, y - h - w * 0.4},
                     {x + w / 2, y - h}});
    setColour(cr, litSide(stone, region));
    cairo_fill(cr);
}

void drawPiece(cairo_t* cr, Kind kind, double x, double y, double s, int region, uint64_t seed) {
    // Each piece draws from its own seed, so its shape is the same whatever was drawn before it.
    Rng rng(seed);
    const RegionScenery& rs = regionScenery()[region];
    switch (kind) {
    case Kind::RoundTree:
        roundTree(cr, x, y, s, rs.foliage, region, rng);
        break;
    case Kind::Conifer:
        conifer(cr, x, y, s, rs.foliage, region, rs.snow);
        break;
    case Kind::Cypress:
        cypress(cr, x, y, s, rs.foliage, region);
        break;
    case Kind::Palm:
        palm(cr, x, y, s, rs.foliage, region);
        break;
    case Kind::DeadTree:
        deadTree(cr, x, y, s, scaled(rs.stone, 0.6), rng);
        break;
    case Kind::Peak:
        peak(cr, x, y, s, rs, region, rng);
        break;
    case Kind::Rock:
        rock(cr, x, y, s, rs.stone, region, rng);
        break;
    case Kind::Crystal:
        crystal(cr, x, y, s, rs, rng);
        break;
    case Kind::Column:
        column(cr, x, y, s, rs.stone, region, rng);
        break;
    }
}

double pieceSize(Kind kind, Rng& rng) {
    // Sizes in pixels: peaks 60–130, rocks 8–18, crystals 18–34, columns 28–46, every other kind
    // 16–28.
    switch (kind) {
    case Kind::Peak:
        return rng.range(60, 130);
    case Kind::Rock:
        return rng.range(8, 18);
    case Kind::Crystal:
        return rng.range(18, 34);
    case Kind::Column:
        return rng.range(28, 46);
    default:
        return rng.range(16, 28);
    }
}

// pick falls between 0 and the weight total, and weights are subtracted in order until it drops to
// zero or below. With 5, 0.5, 1 (total 6.5), pick 5.2 leaves 0.2 after the first and −0.3 after
// the second, so the second kind wins.
Kind pickKind(const RegionScenery& rs, Rng& rng) {
    double total = 0;
    for (const Piece& p : rs.pieces)
        total += p.weight;
    double pick = rng.range(0, total);
    for (const Piece& p : rs.pieces)
        if ((pick -= p.weight) <= 0) return p.kind;
    // Reached only if pick stays above zero after the last weight.
    return rs.pieces.back().kind;
}

} // namespace

std::vector<Standing> scenery(const RegionField& regions, const WaterField& water,
                              const std::vector<Clearing>& clearings, std::vector<Clearing>& covered) {
    std::vector<Standing> out;
    Rng rng(2024);
    for (int i = 0; i < 40000; ++i) {
        double x = rng.range(0, width), y = rng.range(0, height);
        int region = regions.region(x, y);
        const RegionScenery& rs = regionScenery()[region];
        Kind kind = pickKind(rs, rng);
        double s = pieceSize(kind, rng);
        // Kind, size and seed come before the density test, so every candidate makes the same
        // calls on rng whether it is kept or not.
        uint64_t seed = rng.next();
        if (rng.uniform() * 1000 > rs.density) continue;
        // Footprint radius against road and clearings: 0.9s for peaks, 0.6s otherwise.
        double reach = kind == Kind::Peak ? s * 0.9 : s * 0.6;
        // Drops spots above the horizon or within 30 px below it, and spots nearer the road than
        // reach + 18, which is 30 px for a tree of size 20.
        if (y < horizonAt(x) + 30 || regions.roadDistance(x, y) < reach + 18) continue;
        if (kind != Kind::Peak && regions.roadDistance(x, y - s) < 20) continue;
        // Depth is negative on land; the base must be at least 0.4s inland (depth −8 or less for s
        // = 20) and the point half a size up at least 4 px from water.
        if (water.depth(x, y) > -s * 0.4 || water.depth(x, y - s * 0.5) > -4) continue;
        // Only the given clearings are tested; covered is output only, so scenery pieces may
        // overlap one another.
        if (std::any_of(clearings.begin(), clearings.end(), [&](const Clearing& c) {
                return std::hypot(c.centre.x - x, c.centre.y - y) < c.radius + reach;
            }))
            continue;
        // Circle 0.6s above the base, radius s for peaks and 0.8s otherwise; paintMap adds these
        // to the clearings that water sparkles avoid.
        covered.push_back({{x, y - s * 0.6}, s * (kind == Kind::Peak ? 1.0 : 0.8)});
        out.push_back({y, [=](cairo_t* cr) { drawPiece(cr, kind, x, y, s, region, seed); }});
    }
    return out;
}

} // namespace worldmap
