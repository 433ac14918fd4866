#include "main_menu_art.h"
#include "rng.h"
#include "scenery.h"
#include "texture.h"

#include <algorithm>
#include <cmath>
#include <functional>

// The main menu's backdrop: the quest's world at dusk, seen from the hill the
// hero stands on. The sun sets behind the sun temple on a far mesa, whose beam
// of light is where the quest leads; a path winds down to the lake, and forests
// and mountains fall back into haze. The menu shows the picture zoomed from
// 1.25 down to 1.0 about its centre, the logo over the sky, the hero at the
// lower left and the buttons over the darker hills on the right, so the sun
// and the temple sit in the open gap between the hero and the buttons.

namespace {

constexpr int W = 1024, H = 768;
constexpr double horizon = 470;
constexpr double sunX = 468, sunY = 418, sunR = 70;
const Colour sunGlow{1.0, 0.70, 0.42};

using Ridge = std::function<double(double)>;

Colour skyAt(double y) {
    struct Stop {
        double at;
        Colour c;
    };
    static const Stop stops[] = {{0.00, {0.04, 0.03, 0.14}}, {0.30, {0.12, 0.08, 0.30}},
                                 {0.55, {0.32, 0.14, 0.42}}, {0.78, {0.72, 0.31, 0.46}},
                                 {0.92, {0.97, 0.55, 0.42}}, {1.00, {1.00, 0.76, 0.50}}};
    double t = std::clamp(y / horizon, 0.0, 1.0);
    for (size_t i = 1; i < std::size(stops); ++i)
        if (t <= stops[i].at)
            return mix(stops[i - 1].c, stops[i].c, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    return stops[std::size(stops) - 1].c;
}

// Light of the low sun, spread wider than high.
double sunLight(double x, double y) {
    double d = std::hypot(x - sunX, (y - sunY) * 1.7);
    return 0.55 * std::exp(-d / 260) + 0.4 * std::exp(-d / 70);
}

Colour screenAdd(Colour c, Colour light, double amount) {
    return {c.r + (1 - c.r) * light.r * amount, c.g + (1 - c.g) * light.g * amount,
            c.b + (1 - c.b) * light.b * amount};
}

void paintSkyGradient(Canvas& canvas) {
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Colour c = screenAdd(skyAt(y), sunGlow, sunLight(x, y));
            canvas.row(y)[x] =
                0xFF000000u | uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255);
        }
    canvas.markDirty();
}

void paintStars(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 260; ++i) {
        double x = rng.range(0, W), y = rng.range(0, horizon * 0.7);
        double fade = 1 - y / (horizon * 0.72),
               r = rng.uniform() < 0.08 ? rng.range(1.2, 1.8) : rng.range(0.4, 1.0);
        double a = rng.range(0.35, 0.95) * fade;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.96, 0.88, a);
        cairo_fill(cr);
        if (r < 1.2) continue;
        setRadialFade(cr, x, y, 0, r * 6, {1, 0.95, 0.85}, a * 0.45);
        cairo_arc(cr, x, y, r * 6, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_move_to(cr, x - r * 5, y);
        cairo_line_to(cr, x + r * 5, y);
        cairo_move_to(cr, x, y - r * 5);
        cairo_line_to(cr, x, y + r * 5);
        cairo_set_source_rgba(cr, 1, 0.95, 0.85, a * 0.5);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
}

void paintMoon(Canvas& canvas, double x, double y, double r) {
    cairo_t* cr = canvas.cr();
    setRadialFade(cr, x, y, r, r * 5, {0.85, 0.85, 1.0}, 0.25);
    cairo_paint(cr);
    Canvas crescent(W, H);
    cairo_arc(crescent.cr(), x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgb(crescent.cr(), 1.0, 0.96, 0.86);
    cairo_fill(crescent.cr());
    cairo_set_operator(crescent.cr(), CAIRO_OPERATOR_DEST_OUT);
    cairo_arc(crescent.cr(), x + r * 0.45, y - r * 0.25, r * 0.92, 0, 2 * M_PI);
    cairo_fill(crescent.cr());
    cairo_set_source_surface(cr, crescent.surface(), 0, 0);
    cairo_paint(cr);
}

// Long bands of cloud, their undersides lit by the sun below them.
struct CloudBand {
    double centre, halfHeight, threshold, density;
};

void paintClouds(Canvas& canvas) {
    canvas.flush();
    const CloudBand bands[] = {{110, 40, 0.48, 0.8}, {240, 52, 0.45, 0.95}, {360, 32, 0.44, 1.0}};
    Noise2D noise(71);
    const Colour shade{0.20, 0.11, 0.30};
    for (int y = 60; y < horizon; ++y)
        for (int x = 0; x < W; ++x) {
            double amount = 0, lit = 0;
            for (const CloudBand& b : bands) {
                double v = (y - b.centre) / b.halfHeight;
                double shape = std::exp(-v * v) * b.density;
                double n = noise.fbm(x / 330.0 + b.centre, y / 34.0, 5);
                double d = smoothstep(b.threshold, b.threshold + 0.2, n) * shape;
                if (d > amount) amount = d, lit = smoothstep(-0.8, 1.0, v);
            }
            if (amount <= 0.01) continue;
            double nearSun = std::exp(-std::abs(x - sunX) / 380.0) * (0.4 + 0.6 * y / horizon);
            Colour litColour = mix(Colour{0.78, 0.36, 0.52}, Colour{1.0, 0.72, 0.50}, nearSun);
            blendPixel(canvas, x, y, mix(shade, litColour, lit * (0.35 + 0.65 * nearSun)), amount * 0.9);
        }
    canvas.markDirty();
}

// Soft shafts of light fanning up from the sun, and the disc itself.
void paintSun(Canvas& canvas) {
    Canvas shafts(W, H);
    cairo_t* sc = shafts.cr();
    const double angles[7] = {-2.75, -2.35, -1.95, -1.5, -1.1, -0.75, -0.4};
    for (int i = 0; i < 7; ++i) {
        double a = angles[i], spread = 0.05 + (i % 3) * 0.025;
        cairo_move_to(sc, sunX, sunY);
        cairo_line_to(sc, sunX + std::cos(a - spread) * 900, sunY + std::sin(a - spread) * 900);
        cairo_line_to(sc, sunX + std::cos(a + spread) * 900, sunY + std::sin(a + spread) * 900);
        cairo_close_path(sc);
        setRadialFade(sc, sunX, sunY, sunR, 560, {1, 0.85, 0.55}, 0.5);
        cairo_fill(sc);
    }
    blurCanvas(shafts, 24);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(cr, shafts.surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.5);
    cairo_restore(cr);
    cairo_pattern_t* disc = cairo_pattern_create_radial(sunX - 8, sunY - 10, 0, sunX, sunY, sunR);
    cairo_pattern_add_color_stop_rgb(disc, 0, 1.0, 0.99, 0.90);
    cairo_pattern_add_color_stop_rgb(disc, 0.7, 1.0, 0.90, 0.62);
    cairo_pattern_add_color_stop_rgb(disc, 1, 1.0, 0.76, 0.45);
    cairo_set_source(cr, disc);
    cairo_arc(cr, sunX, sunY, sunR, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
}

std::vector<Pt> ridgeLine(const Ridge& top, double from, double to) {
    std::vector<Pt> pts;
    for (double x = from; x <= to; x += 3)
        pts.push_back({x, top(x)});
    return pts;
}

void fillBelow(cairo_t* cr, const std::vector<Pt>& ridge, Colour upper, Colour lower, double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, ridge.front().x, bottom);
    for (const Pt& p : ridge)
        cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, ridge.back().x, bottom);
    cairo_close_path(cr);
    double top = bottom;
    for (const Pt& p : ridge)
        top = std::min(top, p.y);
    fillLinearPreserve(cr, 0, top, 0, bottom, upper, lower);
    cairo_new_path(cr);
}

// Warm light along the slopes that face the sun: left of it the slopes going
// down to the right, right of it those going down to the left.
void rimLight(cairo_t* cr, const std::vector<Pt>& ridge, Colour light, double alpha, double width) {
    for (size_t i = 1; i < ridge.size(); ++i) {
        const Pt &a = ridge[i - 1], &b = ridge[i];
        double slope = (b.y - a.y) / (b.x - a.x);
        double facing = a.x < sunX ? slope : -slope;
        if (facing <= -0.05) continue;
        double near = std::exp(-std::abs(a.x - sunX) / 420.0);
        cairo_move_to(cr, a.x, a.y + width / 2);
        cairo_line_to(cr, b.x, b.y + width / 2);
        setColour(cr, light, alpha * std::min(1.0, 0.3 + facing * 2) * (0.35 + 0.65 * near));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
}

// Faces of the land: under the ridge, a wash of light where the slope faces
// the sun and of shade where it turns away, fading with depth and broken up
// by noise like strata of rock.
void shadeSlopes(Canvas& canvas, const Ridge& top, Colour light, Colour shade, double depth, double strength,
                 uint64_t seed) {
    canvas.flush();
    Noise2D strata(seed);
    for (int x = 0; x < W; ++x) {
        double slope = (top(x + 22) - top(x - 22)) / 44;
        double facing = std::clamp((x < sunX ? slope : -slope) * 1.6, -1.0, 1.0);
        facing *= smoothstep(0, 60, std::abs(x - sunX)); // right under the sun nothing faces it
        Colour c = facing > 0 ? light : shade;
        double y0 = top(x);
        for (int y = std::max(0, int(y0)); y < std::min(H, int(y0 + depth * 3)); ++y) {
            double d = y - y0, grain = 0.45 + 1.1 * strata.fbm(x / 60.0, y / 7.0, 3);
            blendPixel(canvas, x, y, c, std::abs(facing) * strength * std::exp(-d / depth) * grain);
        }
    }
    canvas.markDirty();
}

void mistBand(cairo_t* cr, double y, double height, Colour c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - height / 2, 0, y + height / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, y - height / 2, W, height);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void farMountains(Canvas& canvas, const Noise2D& noise) {
    cairo_t* cr = canvas.cr();
    Ridge top = [&](double x) {
        double n = noise.fbm(x / 260.0, 3.5, 5);
        double peak = std::pow(1 - std::abs(2 * n - 1), 1.6);
        double open = 0.18 + 0.82 * smoothstep(40, 380, std::abs(x - sunX));
        return horizon + 10 - open * (30 + 190 * peak) - 8 * noise.at(x / 23.0, 9.0);
    };
    auto ridge = ridgeLine(top, -6, W + 6);
    fillBelow(cr, ridge, {0.55, 0.33, 0.55}, {0.44, 0.24, 0.46}, 620);
    shadeSlopes(canvas, top, {1.0, 0.72, 0.62}, {0.22, 0.12, 0.34}, 110, 0.32, 41);
    rimLight(cr, ridge, {1.0, 0.80, 0.60}, 0.8, 2.0);
    mistBand(cr, horizon + 4, 60, {1.0, 0.66, 0.52}, 0.45);
}

// The sun temple: a stepped platform, a colonnade under a long roof, side
// towers and a slender spire whose stone sends a beam into the sky.
void sunTemple(cairo_t* cr, double x, double ground) {
    const Colour stone{0.22, 0.10, 0.26};
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -x, -ground);
    cairo_new_path(cr);
    for (int step = 0; step < 3; ++step) {
        double w = 120 - step * 10;
        cairo_rectangle(cr, x - w / 2, ground - (step + 1) * 4, w, 4.5);
    }
    double floor = ground - 12, roof = floor - 22;
    for (int k = 0; k < 7; ++k)
        cairo_rectangle(cr, x - 42 + k * 14 - 1.6, roof, 3.2, 22);
    cairo_rectangle(cr, x - 50, roof - 5, 100, 5);
    cairo_move_to(cr, x - 54, roof - 5);
    cairo_line_to(cr, x, roof - 19);
    cairo_line_to(cr, x + 54, roof - 5);
    cairo_close_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        double tx = x + side * 56;
        cairo_rectangle(cr, tx - 6, floor - 40, 12, 40);
        cairo_move_to(cr, tx - 8, floor - 40);
        cairo_line_to(cr, tx, floor - 52);
        cairo_line_to(cr, tx + 8, floor - 40);
        cairo_close_path(cr);
    }
    cairo_move_to(cr, x - 7, roof - 14);
    cairo_line_to(cr, x - 3, roof - 58);
    cairo_line_to(cr, x + 3, roof - 58);
    cairo_line_to(cr, x + 7, roof - 14);
    cairo_close_path(cr);
    setColour(cr, stone);
    cairo_fill(cr);
    // Light between the columns and in the tower windows.
    for (int k = 0; k < 6; ++k)
        cairo_rectangle(cr, x - 35 + k * 14 - 5, roof + 3, 10, 19);
    cairo_set_source_rgba(cr, 1, 0.82, 0.5, 0.55);
    cairo_fill(cr);
    // The stone on the spire, and its beam fading into the sky.
    double sy = roof - 62;
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, sy, 0, x, sy, 26);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.97, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.2, 1, 0.85, 0.5, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.7, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, sy, 26, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_move_to(cr, x - 2.5, sy);
    cairo_line_to(cr, x - 12, 30);
    cairo_line_to(cr, x + 12, 30);
    cairo_line_to(cr, x + 2.5, sy);
    cairo_close_path(cr);
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, sy, 0, 30);
    cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.95, 0.78, 0.8);
    cairo_pattern_add_color_stop_rgba(beam, 0.45, 1, 0.85, 0.55, 0.2);
    cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.85, 0.55, 0);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    cairo_restore(cr);
}

// A pine: tiers of drooping boughs on a thin trunk, lit on the side facing the sun.
std::vector<Pt> pineOutline(double x, double ground, double height, Rng& rng) {
    const int tiers = 5 + int(height / 60);
    const double width = height * rng.range(0.26, 0.34);
    std::vector<double> spread(tiers);
    for (double& w : spread)
        w = rng.range(0.85, 1.1);
    auto tier = [&](int k) { return ground - height + height * 0.92 * (k + 1) / tiers; };
    auto reach = [&](int k) { return width * (0.18 + 0.82 * (k + 1) / tiers) * spread[k]; };
    std::vector<Pt> pts{{x, ground - height}};
    for (int k = 0; k < tiers; ++k) {
        pts.push_back({x + reach(k), tier(k)});
        pts.push_back({x + reach(k) * 0.38, tier(k) - height * 0.04});
    }
    pts.push_back({x + width * 0.08, ground});
    pts.push_back({x - width * 0.08, ground});
    for (int k = tiers - 1; k >= 0; --k) {
        pts.push_back({x - reach(k) * 0.38, tier(k) - height * 0.04});
        pts.push_back({x - reach(k) * 0.92, tier(k)});
    }
    return pts;
}

// Fills a silhouette and lights its edge on the side facing the sun: the lit
// colour is laid over it, then the silhouette again, shifted away from the sun.
void litSilhouette(cairo_t* cr, const std::vector<Pt>& outline, Colour body, Colour rim, double rimAlpha,
                   double offset) {
    double cx = 0;
    for (const Pt& p : outline)
        cx += p.x / outline.size();
    const double side = cx < sunX ? 1 : -1;
    polygonPath(cr, outline);
    setColour(cr, body);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    setColour(cr, rim, rimAlpha);
    cairo_paint(cr);
    cairo_translate(cr, -side * offset, offset * 0.6);
    polygonPath(cr, outline);
    setColour(cr, body);
    cairo_fill(cr);
    cairo_restore(cr);
}

void forest(cairo_t* cr, const Ridge& ground, double from, double to, int count, double minH, double maxH,
            Colour body, Colour rim, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(from, to), height = rng.range(minH, maxH);
        double near = std::exp(-std::abs(x - sunX) / 380.0);
        litSilhouette(cr, pineOutline(x, ground(x) + rng.range(4, 10), height, rng), body, rim,
                      0.15 + 0.45 * near, std::clamp(height / 70, 1.2, 2.5));
    }
}

// The hill under the temple, backlit: dark against the sun, rimmed with gold.
void templeHill(Canvas& canvas, const Noise2D& noise) {
    cairo_t* cr = canvas.cr();
    Ridge top = [&](double x) {
        double d = std::abs(x - sunX);
        double lean = x < sunX ? 1.0 : 0.8;
        return horizon + 30 - 58 * lean * (1 - smoothstep(40, 230, d)) - 14 * noise.fbm(x / 30.0, 21.0, 4);
    };
    auto ridge = ridgeLine(top, sunX - 300, sunX + 300);
    const Colour hill{0.30, 0.14, 0.33}, rim{1.0, 0.8, 0.6};
    forest(cr, top, sunX - 260, sunX - 110, 14, 12, 26, hill, rim, 201);
    forest(cr, top, sunX + 110, sunX + 260, 12, 12, 26, hill, rim, 202);
    fillBelow(cr, ridge, hill, {0.34, 0.17, 0.38}, 620);
    shadeSlopes(canvas, top, {0.95, 0.55, 0.50}, {0.12, 0.05, 0.18}, 50, 0.45, 42);
    rimLight(cr, ridge, {1.0, 0.86, 0.60}, 0.9, 1.8);
    sunTemple(cr, sunX, top(sunX) + 4);
}

void midHills(Canvas& canvas, const Noise2D& noise) {
    cairo_t* cr = canvas.cr();
    Ridge top = [&](double x) {
        double valley = smoothstep(80, 300, std::abs(x - sunX));
        return 548 - valley * (18 + 50 * noise.fbm(x / 210.0, 12.5, 4)) - 6;
    };
    const Colour body{0.14, 0.13, 0.30}, trees{0.12, 0.16, 0.30};
    forest(cr, top, -20, sunX - 90, 60, 26, 60, trees, {1, 0.7, 0.5}, 301);
    forest(cr, top, sunX + 90, W + 20, 70, 26, 64, trees, {1, 0.7, 0.5}, 302);
    auto ridge = ridgeLine(top, -6, W + 6);
    fillBelow(cr, ridge, body, {0.09, 0.09, 0.24}, 600);
    shadeSlopes(canvas, top, {0.9, 0.5, 0.55}, {0.05, 0.03, 0.12}, 30, 0.4, 43);
    rimLight(cr, ridge, {1.0, 0.70, 0.55}, 0.6, 1.6);
    mistBand(cr, 556, 50, {0.80, 0.45, 0.55}, 0.35);
}

// The lake mirrors the sky upside down, darker, with the sun's path across it.
void lake(Canvas& canvas, double top, double bottom, Rng& rng) {
    canvas.flush();
    for (int y = int(top); y < int(bottom); ++y)
        for (int x = 0; x < W; ++x) {
            double mirrored = horizon - (y - top) * 2.2 - 10;
            Colour c = scaled(
                screenAdd(skyAt(mirrored), sunGlow, sunLight(x, horizon - (y - top) * 1.2) * 0.8), 0.62);
            c = mix(c, {0.10, 0.10, 0.30}, smoothstep(top, bottom + 40, y) * 0.6);
            canvas.row(y)[x] =
                0xFF000000u | uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255);
        }
    canvas.markDirty();
    cairo_t* cr = canvas.cr();
    // The dark far shore mirrored just under the waterline.
    setLinearFade(cr, 0, top, 0, top + 34, {0.10, 0.06, 0.20}, 0.75);
    cairo_rectangle(cr, 0, top, W, 34);
    cairo_fill(cr);
    for (int i = 0; i < 260; ++i) {
        double y = rng.range(top + 2, bottom), depth = (y - top) / (bottom - top);
        bool sunPath = rng.uniform() < 0.55;
        double x = sunPath ? sunX + rng.range(-1, 1) * (20 + depth * 90) : rng.range(0, W);
        double len = rng.range(6, 26) * (0.5 + depth);
        cairo_move_to(cr, x - len / 2, y);
        cairo_line_to(cr, x + len / 2, y);
        if (sunPath)
            cairo_set_source_rgba(cr, 1, 0.85, 0.6, rng.range(0.35, 0.8) * (1 - depth * 0.5));
        else
            cairo_set_source_rgba(cr, 0.9, 0.7, 0.9, rng.range(0.08, 0.22));
        cairo_set_line_width(cr, 1 + depth);
        cairo_stroke(cr);
    }
}

// A path winding down from the hero's hill to the shore, narrowing with the
// distance, its edge toward the sun catching the light.
void path(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 340, H + 4);
    cairo_curve_to(cr, 400, 736, 400, 712, 480, 700);
    cairo_curve_to(cr, 530, 692, 570, 684, 598, 677);
    cairo_curve_to(cr, 592, 683, 566, 692, 530, 700);
    cairo_curve_to(cr, 470, 712, 470, 740, 436, H + 4);
    cairo_close_path(cr);
    fillLinearPreserve(cr, 0, 676, 0, H, Colour{0.46, 0.30, 0.38}, Colour{0.16, 0.10, 0.22});
    cairo_new_path(cr);
    cairo_move_to(cr, 598, 677);
    cairo_curve_to(cr, 566, 688, 530, 694, 480, 700);
    cairo_curve_to(cr, 400, 712, 400, 736, 340, H + 4);
    setColour(cr, {1.0, 0.74, 0.52}, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Stones along the hero's hill, lit on the side toward the sun, and small
// glowing flowers in the grass.
void stonesAndFlowers(cairo_t* cr, const Ridge& ground, Rng& rng) {
    for (int i = 0; i < 9; ++i) {
        double x = rng.range(20, 600), y = ground(x) + rng.range(14, 60), r = rng.range(6, 16);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r, r * 0.6);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
        fillLinearPreserve(cr, x - r, y - r, x + r, y, Colour{0.10, 0.07, 0.20}, Colour{0.30, 0.20, 0.32});
        cairo_new_path(cr);
    }
    const Colour blooms[3] = {{0.4, 1.0, 0.85}, {1.0, 0.55, 0.8}, {1.0, 0.85, 0.45}};
    for (int i = 0; i < 22; ++i) {
        double x = rng.range(10, 620), y = ground(x) + rng.range(4, 30), r = rng.range(1.0, 2.0);
        const Colour& c = blooms[i % 3];
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 4);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 0.3, c.r, c.g, c.b, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r * 4, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Birds far off, flying home across the glow.
void birds(cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 7; ++i) {
        double x = sunX - 60 + rng.range(0, 140), y = 318 + rng.range(-22, 22), s = rng.range(3, 6);
        cairo_move_to(cr, x - s, y - s * 0.3);
        cairo_curve_to(cr, x - s * 0.5, y - s * 0.7, x - s * 0.2, y - s * 0.4, x, y);
        cairo_curve_to(cr, x + s * 0.2, y - s * 0.4, x + s * 0.5, y - s * 0.7, x + s, y - s * 0.3);
        setColour(cr, {0.18, 0.09, 0.24}, 0.8);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

void nearHills(cairo_t* cr, Rng& rng) {
    // The hero's hill on the left, falling toward the lake.
    Ridge left = [](double x) { return 600 + 95 * smoothstep(120, 620, x) + 8 * std::sin(x / 37.0); };
    auto leftRidge = ridgeLine(left, -6, 700);
    // The wooded rise on the right.
    Ridge right = [](double x) { return 720 - 120 * smoothstep(520, 900, x) + 6 * std::sin(x / 29.0); };
    auto rightRidge = ridgeLine(right, 500, W + 6);
    const Colour body{0.08, 0.07, 0.19}, deep{0.03, 0.02, 0.10};
    forest(cr, right, 640, W + 30, 26, 60, 150, {0.07, 0.08, 0.19}, {1, 0.7, 0.5}, 401);
    fillBelow(cr, rightRidge, body, deep, H + 4);
    rimLight(cr, rightRidge, {1.0, 0.72, 0.50}, 0.75, 2.2);
    fillBelow(cr, leftRidge, {0.11, 0.08, 0.22}, deep, H + 4);
    rimLight(cr, leftRidge, {1.0, 0.76, 0.52}, 0.9, 2.4);
    path(cr);
    stonesAndFlowers(cr, left, rng);
    // Tall framing pines at both edges.
    const Colour edgeRim{0.85, 0.55, 0.75};
    forest(
        cr, [](double) { return double(H); }, -30, 60, 3, 380, 560, {0.05, 0.03, 0.11}, edgeRim, 501);
    forest(
        cr, [](double) { return double(H); }, 930, W + 40, 3, 420, 600, {0.05, 0.03, 0.11}, edgeRim, 502);
    // Grass along the hero's hill, lit at the tips.
    for (int i = 0; i < 220; ++i) {
        double x = rng.range(0, 640), y = left(x) + rng.range(0, 6), h = rng.range(5, 16);
        cairo_move_to(cr, x - 1.5, y + 2);
        cairo_curve_to(cr, x, y - h * 0.5, x + rng.range(-4, 4), y - h * 0.8, x + rng.range(-5, 5), y - h);
        cairo_line_to(cr, x + 1.5, y + 2);
        cairo_close_path(cr);
        setColour(cr, mix(body, {1.0, 0.7, 0.5}, rng.range(0.0, 0.35)));
        cairo_fill(cr);
    }
}

} // namespace

CanvasPtr menuBackdrop() {
    auto canvas = std::make_shared<Canvas>(W, H);
    cairo_t* cr = canvas->cr();
    Rng rng(2024);
    Noise2D noise(97);
    paintSkyGradient(*canvas);
    paintStars(cr, rng);
    paintMoon(*canvas, 884, 104, 19);
    paintClouds(*canvas);
    paintSun(*canvas);
    farMountains(*canvas, noise);
    templeHill(*canvas, noise);
    birds(cr, rng);
    midHills(*canvas, noise);
    lake(*canvas, 560, 700, rng);
    nearHills(cr, rng);
    paintFireflies(cr, W, H, rng);
    paintVignette(cr, W, H);
    addPaintTexture(*canvas, 0.05, 11);
    return canvas;
}
