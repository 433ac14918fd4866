/*
 * Builds the ground look of each of the ten stages and a coarse grid that tells, for any map
 * point, how much it belongs to each stage's region. The RegionField constructor samples the road
 * every 8 units. For each grid node it shifts the node's position with noise, finds the nearest
 * road sample of each stage, and turns those distances into weights that sum to one. It also
 * stores each node's unshifted distance to the road. weights() and roadDistance() interpolate
 * bilinearly between the four surrounding nodes, and region() picks the stage with the largest
 * weight.
 */
#include "map.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The ten regions' ground, in the palettes and moods of the ten level
// backgrounds, and the field that tells which region a place belongs to.

namespace worldmap {

// Built once on the first call, then shared; the entries are indexed by stage, in the same order
// as the stage numbers 0 to 9.
const std::array<GroundLook, stages>& groundLooks() {
    static const std::array<GroundLook, stages> looks = {{
        // Dawn meadow: gold-green grass in peach light.
        {{0.27, 0.40, 0.25},
         {0.62, 0.66, 0.34},
         {1.0, 0.78, 0.58},
         {0.20, 0.14, 0.32},
         {0.95, 0.65, 0.55},
         0.3,
         0,
         0,
         1.0},
        // Whispering forest: deep teal moss.
        {{0.07, 0.20, 0.19},
         {0.20, 0.40, 0.30},
         {0.60, 0.90, 0.70},
         {0.04, 0.07, 0.16},
         {0.36, 0.56, 0.58},
         0.35,
         0,
         0,
         0.8},
        // Lake of mirrors: blue-green shore meadows under moonlight.
        {{0.18, 0.28, 0.38},
         {0.42, 0.52, 0.60},
         {0.78, 0.85, 1.0},
         {0.10, 0.10, 0.28},
         {0.45, 0.55, 0.85},
         0.25,
         0,
         0,
         0.7},
        // Misty mountains: lavender rock.
        {{0.30, 0.28, 0.42},
         {0.64, 0.60, 0.74},
         {0.98, 0.86, 0.96},
         {0.13, 0.10, 0.27},
         {0.80, 0.70, 0.88},
         1.1,
         0.8,
         0,
         0.3},
        // Amber dunes: sand in low sun.
        {{0.70, 0.42, 0.24},
         {0.98, 0.74, 0.42},
         {1.0, 0.86, 0.56},
         {0.46, 0.20, 0.24},
         {1.0, 0.62, 0.30},
         0.3,
         0,
         1.0,
         0},
        // Temple ruins at dusk: rose and mauve earth.
        {{0.34, 0.21, 0.31},
         {0.66, 0.42, 0.48},
         {1.0, 0.64, 0.55},
         {0.15, 0.07, 0.21},
         {0.85, 0.45, 0.55},
         0.4,
         0.2,
         0,
         0.5},
        // Crystal caves: dark blue stone.
        {{0.06, 0.11, 0.23},
         {0.18, 0.30, 0.46},
         {0.45, 0.90, 1.0},
         {0.03, 0.04, 0.12},
         {0.20, 0.45, 0.65},
         0.8,
         0.6,
         0,
         0},
        // Ember peaks: scorched red rock.
        {{0.15, 0.06, 0.08},
         {0.42, 0.17, 0.16},
         {1.0, 0.45, 0.18},
         {0.06, 0.02, 0.06},
         {0.75, 0.25, 0.25},
         1.0,
         0.9,
         0,
         0},
        // Starlit heights: indigo uplands, silver where the starlight falls.
        {{0.10, 0.10, 0.26},
         {0.38, 0.38, 0.62},
         {0.78, 0.82, 1.0},
         {0.03, 0.03, 0.12},
         {0.22, 0.20, 0.50},
         0.9,
         0.7,
         0,
         0.2},
        // The sun temple: golden stone in full light.
        {{0.56, 0.34, 0.25},
         {0.98, 0.80, 0.50},
         {1.0, 0.92, 0.62},
         {0.34, 0.14, 0.22},
         {1.0, 0.78, 0.42},
         0.5,
         0.3,
         0,
         0.3},
    }};
    return looks;
}

RegionField::RegionField(const Road& road)
    : cols(width / cell + 2), rows(height / cell + 2), grid(size_t(cols) * rows),
      distance(size_t(cols) * rows) {
    struct Sample {
        Pt p;
        int stage;
    };
    std::vector<Sample> samples;
    // Sampling starts at 0 and includes the very end of the road when its length is a multiple of
    // 8.
    for (double s = 0; s <= road.length(); s += 8)
        samples.push_back({road.at(s), road.stageAt(s)});
    Noise2D warp(77);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            double x = c * cell, y = r * cell;
            // Borders meander instead of following the road's shape exactly.
            double qx = x + (warp.fbm(x / 240, y / 240, 3) - 0.5) * 220;
            // The y shift reads the noise 40 units away from the x shift, so the two offsets vary
            // independently.
            double qy = y + (warp.fbm(x / 240 + 40, y / 240 + 40, 3) - 0.5) * 220;
            std::array<double, stages> nearest;
            // A stage with no samples keeps this maximum, so its excess below is enormous and its
            // weight underflows to 0.
            nearest.fill(std::numeric_limits<double>::max());
            double plain = std::numeric_limits<double>::max();
            for (const Sample& s : samples) {
                double d = (s.p.x - qx) * (s.p.x - qx) + (s.p.y - qy) * (s.p.y - qy);
                nearest[s.stage] = std::min(nearest[s.stage], d);
                // Measured from the unshifted node, so roadDistance gives the true distance to the
                // road while the borders meander.
                plain = std::min(plain, (s.p.x - x) * (s.p.x - x) + (s.p.y - y) * (s.p.y - y));
            }
            double best = std::sqrt(*std::min_element(nearest.begin(), nearest.end()));
            std::array<float, stages>& w = grid[size_t(r) * cols + c];
            double sum = 0;
            for (int k = 0; k < stages; ++k) {
                // The weight falls off as a Gaussian of how much farther a stage is than the
                // nearest one. For example, if the nearest stage is 100 away and another is 160
                // away, the excess is 1 and the weight is e^-1 ≈ 0.37; at 220 away it is e^-4 ≈
                // 0.018. The nearest stage always gets weight 1, so sum is at least 1.
                double excess = (std::sqrt(nearest[k]) - best) / 60.0;
                w[k] = float(std::exp(-excess * excess));
                sum += w[k];
            }
            for (float& v : w)
                v = float(v / sum);
            distance[size_t(r) * cols + c] = float(std::sqrt(plain));
        }
}

std::array<float, stages> RegionField::weights(double x, double y) const {
    // Clamping to cols-1.001 keeps c at most cols-2, so c+1 stays in range; points left of or
    // above the map use the first cell.
    double fx = std::clamp(x / cell, 0.0, cols - 1.001), fy = std::clamp(y / cell, 0.0, rows - 1.001);
    int c = int(fx), r = int(fy);
    float tx = float(fx - c), ty = float(fy - r);
    const auto& a = grid[size_t(r) * cols + c];
    const auto& b = grid[size_t(r) * cols + c + 1];
    const auto& d = grid[size_t(r + 1) * cols + c];
    const auto& e = grid[size_t(r + 1) * cols + c + 1];
    std::array<float, stages> w;
    for (int k = 0; k < stages; ++k)
        w[k] = (a[k] * (1 - tx) + b[k] * tx) * (1 - ty) + (d[k] * (1 - tx) + e[k] * tx) * ty;
    return w;
}

int RegionField::region(double x, double y) const {
    auto w = weights(x, y);
    // On a tie, max_element returns the first maximum, so the lower stage index wins.
    return int(std::max_element(w.begin(), w.end()) - w.begin());
}

double RegionField::roadDistance(double x, double y) const {
    // Uses the same clamping and cell selection as weights().
    double fx = std::clamp(x / cell, 0.0, cols - 1.001), fy = std::clamp(y / cell, 0.0, rows - 1.001);
    int c = int(fx), r = int(fy);
    double tx = fx - c, ty = fy - r;
    auto at = [&](int rr, int cc) { return double(distance[size_t(rr) * cols + cc]); };
    return (at(r, c) * (1 - tx) + at(r, c + 1) * tx) * (1 - ty) +
           (at(r + 1, c) * (1 - tx) + at(r + 1, c + 1) * tx) * ty;
}

} // namespace worldmap
