/*
 * Paints the ground into the canvas pixels. Terrain first fills a height for every pixel, because
 * lighting needs neighbouring heights, then colours each pixel: sky and far ridges above the
 * horizon, a 40 px blend band, and below it ground from blended region looks shaded by slope, with
 * brush strokes, water and haze. Colours are packed into opaque ARGB words row by row, and the
 * canvas is marked dirty once all rows are written.
 */
#include "map.h"

#include <algorithm>
#include <cmath>

// The ground of the map, pixel by pixel: a height field lit from the upper
// left (hills, ridges, dune ripples), coloured by region, brushed with grass
// strokes and grain, hazed toward the far top; water by depth; and at the top
// the sky over far ridges, night on the left turning to the sun temple's gold.

namespace worldmap {

namespace {

double smoothstep(double a, double b, double x) {
    double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Each channel is clamped and rounded to 0–255 (0.5 gives 128), with alpha fixed at 255.
uint32_t pack(Colour c) {
    auto ch = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return 0xFF000000u | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

// Night over the starlit heights, gold over the sun temple.
Colour skyColour(double x, double y) {
    // Day fades in from x = 900 to 2100; t runs from the top edge down to y = 260.
    double day = smoothstep(900, 2100, x);
    double t = std::clamp(y / 260, 0.0, 1.0);
    Colour night = mix(Colour{0.03, 0.03, 0.12}, Colour{0.22, 0.20, 0.50}, t);
    Colour dawn = mix(Colour{0.22, 0.10, 0.36}, Colour{1.0, 0.76, 0.44}, t * t);
    Colour c = mix(night, dawn, day);
    // Gaussian sun centred at (2330, 120) with σ of 380 px; the vertical distance counts three
    // times in the squared distance, so the glow is wider than tall.
    double sun = std::exp(-(std::pow(x - 2330, 2) + std::pow(y - 120, 2) * 3) / (2 * 380.0 * 380.0));
    return mix(c, Colour{1.0, 0.88, 0.58}, 0.8 * sun);
}

struct Ridge {
    double base, amp, scale;
    double haze;
};
// Per ridge: base y, how far it rises, horizontal noise scale, and how much it is hazed toward the
// sky.
const Ridge farRidges[] = {{165, 100, 210, 0.7}, {195, 60, 150, 0.45}};

class Terrain {
  public:
    Terrain(Canvas& canvas, const RegionField& regions, const WaterField& water)
        : canvas(canvas), regions(regions), water(water), noise(5), detail(6), strokes(7),
          heights(size_t(width) * height) {}

    void paint() {
        fillHeights();
        for (int y = 0; y < height; ++y) {
            uint32_t* row = canvas.row(y);
            for (int x = 0; x < width; ++x)
                row[x] = pack(pixel(x, y));
        }
        canvas.markDirty();
    }

  private:
    struct Blend {
        Colour low{}, high{}, light{}, shadow{}, haze{};
        double relief = 0, ridges = 0, dunes = 0, strokes = 0;
    };

    Blend blendAt(double x, double y) const {
        auto w = regions.weights(x, y);
        Blend b;
        for (int k = 0; k < stages; ++k) {
            // Regions weighing under 0.002 are skipped; the rest add their looks scaled by weight.
            if (w[k] < 0.002f) continue;
            const GroundLook& g = groundLooks()[k];
            auto add = [&](Colour& to, Colour c) {
                to.r += c.r * w[k], to.g += c.g * w[k], to.b += c.b * w[k];
            };
            add(b.low, g.low), add(b.high, g.high), add(b.light, g.light), add(b.shadow, g.shadow);
            add(b.haze, g.haze);
            b.relief += g.relief * w[k], b.ridges += g.ridges * w[k], b.dunes += g.dunes * w[k];
            b.strokes += g.strokes * w[k];
        }
        return b;
    }

    void fillHeights() {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Blend b = blendAt(x, y);
                double hills = noise.fbm(x / 330.0, y / 330.0, 5);
                // Ridge noise peaks where fbm equals 0.5 and is squared below to sharpen crests;
                // the ripple is a diagonal sine bent by slow noise, weighted by dunes.
                double ridge = 1 - std::abs(2 * noise.fbm(x / 240.0 + 50, y / 240.0, 5) - 1);
                double ripple =
                    0.5 + 0.5 * std::sin((x * 0.55 + y * 0.85) / 24 + 9 * noise.fbm(x / 600.0, y / 600.0, 2));
                double h = b.relief * (hills * (1 - b.ridges) + ridge * ridge * b.ridges) +
                           b.dunes * 0.05 * ripple * ripple + 0.06 * detail.fbm(x / 36.0, y / 36.0, 3);
                heights[size_t(y) * width + x] = float(h);
            }
    }

    double heightAt(int x, int y) const {
        // Clamped so central differences at the borders reuse the edge heights.
        x = std::clamp(x, 0, width - 1), y = std::clamp(y, 0, height - 1);
        return heights[size_t(y) * width + x];
    }

    Colour pixel(int x, int y) const {
        double horizon = horizonAt(x);
        if (y < horizon + 40) {
            Colour far = farLand(x, y);
            if (y < horizon) return far;
            return mix(far, ground(x, y), smoothstep(horizon, horizon + 40, y));
        }
        return ground(x, y);
    }

    Colour farLand(int x, int y) const {
        Colour c = skyColour(x, y);
        for (const Ridge& r : farRidges) {
            double top = r.base - r.amp * std::pow(noise.fbm(x / r.scale, r.base, 4), 1.5) * 1.4;
            if (y < top) continue;
            // Ridge colour comes from the region looks at the fixed row y = 240; a later ridge
            // replaces, not blends with, what an earlier one set, and rim light fades over about 3
            // px below each ridge top.
            Blend b = blendAt(x, 240);
            Colour land = mix(b.low, skyColour(x, top), r.haze);
            double rim = std::exp(-(y - top) / 3.0) * 0.5;
            c = mix(land, b.light, rim * (1 - r.haze * 0.5));
        }
        return c;
    }

    Colour ground(int x, int y) const {
        Blend b = blendAt(x, y);
        const double k = 210;
        // k turns small height differences into slopes. The light vector has length 1, so flat
        // ground gives lambert 0.6 and shade 0, neither lit nor shadowed; slopes facing the upper
        // left give positive shade.
        double gx = (heightAt(x + 1, y) - heightAt(x - 1, y)) * 0.5 * k;
        double gy = (heightAt(x, y + 1) - heightAt(x, y - 1)) * 0.5 * k;
        double len = std::sqrt(gx * gx + gy * gy + 1);
        const double lx = -0.48, ly = -0.64, lz = 0.6; // from the upper left, raised
        double lambert = (-gx * lx - gy * ly + lz) / len;
        double shade = lambert - lz;
        double h = heightAt(x, y);
        double tone = std::clamp(noise.fbm(x / 150.0 + 9, y / 150.0, 4) * 1.3 - 0.15 + h * 0.2, 0.0, 1.0);
        Colour c = mix(b.low, b.high, tone);
        c = shade > 0 ? mix(c, b.light, std::min(0.75, shade * 1.1))
                      : mix(c, b.shadow, std::min(0.8, -shade * 1.4));
        // Grass-like brush strokes and a fine grain keep the ground from looking flat.
        double stroke = strokes.fbm(x / 7.0 + y / 21.0, y / 2.6, 2) - 0.5;
        c = scaled(c, 1 + stroke * 0.35 * b.strokes + (detail.at(x * 0.9, y * 0.9) - 0.5) * 0.07);
        c = waterAndShore(c, x, y);
        // Haze is strongest at y = 150 and gone by y = 1650.
        double far = std::pow(std::clamp(1 - (y - 150) / 1500.0, 0.0, 1.0), 1.4);
        return mix(c, b.haze, 0.28 * far);
    }

    Colour waterAndShore(Colour land, int x, int y) const {
        double d = water.depth(x, y);
        // Land more than 7 px from water is untouched; closer, it darkens toward the shore, ×0.99
        // at depth −7 and ×0.81 at −1.
        if (d < -7) return land;
        if (d < 0) return scaled(land, 0.78 + 0.03 * -d); // wet earth along the shore
        Blend b = blendAt(x, y);
        Colour shallow = mix(Colour{0.30, 0.62, 0.72}, b.light, 0.25);
        Colour deep = mix(Colour{0.05, 0.12, 0.32}, b.shadow, 0.3);
        Colour mid = mix(shallow, deep, 0.55);
        // Depth 0–9 fades shallow to mid, 9–70 mid to deep, and beyond that stays deep.
        Colour c = d < 9 ? mix(shallow, mid, smoothstep(0, 9, d)) : mix(mid, deep, smoothstep(9, 70, d));
        // Reflected sky light on open water, in long soft streaks.
        double streak = strokes.fbm(x / 90.0, y / 7.0, 3);
        c = mix(c, b.haze, 0.25 * smoothstep(0.45, 0.8, streak));
        if (d < 2.5) c = mix(c, Colour{0.95, 0.97, 1.0}, 0.65 * (1 - d / 2.5)); // foam at the shore
        return c;
    }

    Canvas& canvas;
    const RegionField& regions;
    const WaterField& water;
    Noise2D noise, detail, strokes;
    std::vector<float> heights;
};

} // namespace

double horizonAt(double x) {
    // The horizon's y wanders between 150 and 206 across the map.
    return 178 + 18 * std::sin(x / 190) + 10 * std::sin(x / 67 + 1.3);
}

void paintTerrain(Canvas& canvas, const RegionField& regions, const WaterField& water) {
    Terrain(canvas, regions, water).paint();
}

} // namespace worldmap
