#include "sunstone_cut.h"
#include "rng.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sunstone {

namespace {

// Angles of the outline points where cracks end, left or right side by height,
// or on the lower half by x.
double rightAt(double y) {
    return std::asin((y - centreY) / radiusY);
}
double leftAt(double y) {
    return M_PI - rightAt(y);
}
double lowerAt(double x) {
    return std::acos((x - centreX) / radiusX);
}

// Where cracks reach the outline.
const double edge6L = leftAt(50), edge6R = rightAt(45), edge74 = rightAt(265), edge42 = rightAt(400),
             edge23 = rightAt(427), edge13 = lowerAt(158), edge51 = leftAt(335), edge85 = leftAt(301);

// Where cracks meet inside the stone.
constexpr Pt top8 = {130, 100}, top10 = {200, 114}, top7 = {270, 100};
constexpr Pt meet7 = {258, 268}, meet8 = {108, 268}, meet5 = {172, 300}, meet9 = {186, 296};
constexpr Pt meet4 = {270, 300}, meet3 = {205, 350};

// The cracks as drawn by hand, before roughening. Each names the two shards it
// parts (ids), for reading; the shards below name them by index.
enum Crack {
    C6_8,
    C6_10,
    C6_7,
    C7_10,
    C7_4,
    C8_10,
    C8_5,
    C10_5,
    C10_1,
    C10_9,
    C9_4,
    C4_2,
    C9_2,
    C2_3,
    C9_1,
    C1_3,
    C5_1,
    crackCount
};

std::vector<std::vector<Pt>> plainCracks() {
    std::vector<std::vector<Pt>> c(crackCount);
    c[C6_8] = {onOutline(edge6L), top8};
    c[C6_10] = {top8, top10, top7};
    c[C6_7] = {top7, onOutline(edge6R)};
    c[C7_10] = {top7, {255, 150}, {275, 215}, meet7};
    c[C7_4] = {meet7, {330, 275}, onOutline(edge74)};
    c[C8_10] = {top8, {112, 160}, {130, 230}, meet8};
    c[C8_5] = {meet8, {62, 280}, onOutline(edge85)};
    c[C10_5] = {meet8, {140, 282}, meet5};
    c[C10_1] = {meet5, meet9};
    c[C10_9] = {meet9, {225, 278}, meet7};
    c[C9_4] = {meet7, meet4};
    c[C4_2] = {meet4, {300, 350}, {320, 390}, onOutline(edge42)};
    c[C9_2] = {meet4, {245, 330}, meet3};
    c[C2_3] = {meet3, {235, 372}, {270, 400}, onOutline(edge23)};
    c[C9_1] = {meet9, meet3};
    c[C1_3] = {meet3, {185, 385}, {165, 420}, onOutline(edge13)};
    c[C5_1] = {meet5, {130, 330}, {75, 338}, onOutline(edge51)};
    return c;
}

// Breaks every stretch of a crack into short steps with small sideways jolts,
// keeping its corners and ends where they are.
std::vector<Pt> roughened(const std::vector<Pt>& corners, Rng& rng) {
    std::vector<Pt> out{corners.front()};
    for (size_t k = 1; k < corners.size(); ++k) {
        Pt a = corners[k - 1], b = corners[k];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        int steps = std::max(1, int(std::ceil(len / 13)));
        double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
        for (int s = 1; s < steps; ++s) {
            double t = double(s) / steps + rng.range(-0.2, 0.2) / steps, jolt = rng.range(-2.4, 2.4);
            out.push_back({a.x + (b.x - a.x) * t + nx * jolt, a.y + (b.y - a.y) * t + ny * jolt});
        }
        out.push_back(b);
    }
    return out;
}

// One shard's border: along the outline from one angle to another (when it
// reaches the outline), then along cracks, each forwards or backwards, back to
// where the outline part began.
struct Step {
    int crack;
    bool backwards;
};
struct ShardBorder {
    bool onEdge;
    double from, to;
    std::vector<Step> steps;
};

// By id 1 to 10 (index id - 1), going clockwise round each shard.
std::vector<ShardBorder> borders() {
    return {
        {true, edge13, edge51, {{C5_1, true}, {C10_1, false}, {C9_1, false}, {C1_3, false}}},
        {true, edge42, edge23, {{C2_3, true}, {C9_2, true}, {C4_2, false}}},
        {true, edge23, edge13, {{C1_3, true}, {C2_3, false}}},
        {true, edge74, edge42, {{C4_2, true}, {C9_4, true}, {C7_4, false}}},
        {true, edge51, edge85, {{C8_5, true}, {C10_5, false}, {C5_1, false}}},
        {true, edge6L, edge6R, {{C6_7, true}, {C6_10, true}, {C6_8, true}}},
        {true, edge6R, edge74, {{C7_4, true}, {C7_10, true}, {C6_7, false}}},
        {true, edge85, edge6L, {{C6_8, false}, {C8_10, false}, {C8_5, false}}},
        {false, 0, 0, {{C10_9, false}, {C9_4, false}, {C9_2, false}, {C9_1, true}}},
        {false,
         0,
         0,
         {{C6_10, false}, {C7_10, false}, {C10_9, true}, {C10_1, true}, {C10_5, true}, {C8_10, true}}},
    };
}

// How far past the outline the shards' borders reach, so the soft edge of the
// outline falls inside one of them.
constexpr double margin = 8;

std::vector<Pt> shardPolygon(const ShardBorder& border, const std::vector<std::vector<Pt>>& lines) {
    std::vector<Pt> poly;
    if (border.onEdge) {
        double to = border.to;
        while (to <= border.from)
            to += 2 * M_PI;
        int samples = std::max(2, int((to - border.from) * 60));
        for (int s = 0; s <= samples; ++s)
            poly.push_back(onOutline(border.from + (to - border.from) * s / samples, margin));
    }
    for (const Step& step : border.steps) {
        const auto& line = lines[step.crack];
        if (step.backwards)
            poly.insert(poly.end(), line.rbegin(), line.rend());
        else
            poly.insert(poly.end(), line.begin(), line.end());
    }
    return poly;
}

// Even-odd crossing test with half-open edges, so a point on a border shared by
// two shards falls in exactly one of them.
bool inside(const std::vector<Pt>& poly, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt &a = poly[i], &b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

void checkSlot(int index, const std::vector<int8_t>& map) {
    const Slot& slot = slots[index];
    for (int y = 0; y < stoneHeight; ++y)
        for (int x = 0; x < stoneWidth; ++x) {
            if (map[size_t(y) * stoneWidth + x] != index) continue;
            double dx = std::hypot((x + 0.5 - centreX) / radiusX, (y + 0.5 - centreY) / radiusY);
            if (dx > 1 + 1 / radiusX) continue; // over a pixel beyond the outline: never drawn
            if (x + stoneScreenX < slot.x || y + stoneScreenY < slot.y)
                throw std::runtime_error("shard " + std::to_string(index + 1) +
                                         " reaches left of or above its slot at (" + std::to_string(x) +
                                         ", " + std::to_string(y) + ")");
        }
}

} // namespace

Pt onOutline(double a, double grow) {
    return {centreX + (radiusX + grow) * std::cos(a), centreY + (radiusY + grow) * std::sin(a)};
}

std::vector<std::vector<Pt>> cracks(uint64_t seed) {
    Rng rng(seed);
    std::vector<std::vector<Pt>> lines;
    for (const auto& corners : plainCracks())
        lines.push_back(roughened(corners, rng));
    return lines;
}

std::vector<int8_t> shardMap(uint64_t seed) {
    const auto lines = cracks(seed);
    std::vector<std::vector<Pt>> polys;
    for (const ShardBorder& border : borders())
        polys.push_back(shardPolygon(border, lines));
    std::vector<int8_t> map(size_t(stoneWidth) * stoneHeight, -1);
    for (int y = 0; y < stoneHeight; ++y)
        for (int x = 0; x < stoneWidth; ++x)
            for (int k = 0; k < shardCount; ++k)
                if (inside(polys[k], x + 0.5, y + 0.5)) {
                    map[size_t(y) * stoneWidth + x] = int8_t(k);
                    break;
                }
    for (int k = 0; k < shardCount; ++k)
        checkSlot(k, map);
    return map;
}

} // namespace sunstone
