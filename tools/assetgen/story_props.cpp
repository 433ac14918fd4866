/*
 * Shared painting helpers for the story scenes: ridges that give a ground line as a function of x,
 * ground fills below them, meadows of tufts and flowers, shards and their flight trails, clouds,
 * reeds, rocks, cairns, trees, leaves, lights, motes, stars and a vignette. Each public helper
 * that draws random values builds its own Rng from the seed it is given, so the same arguments
 * paint the same shapes. Many helpers take a Ridge and call Ridge::at to stand their shapes on its
 * line. Most draw straight onto the given context, while paintClouds first paints into a separate
 * blurred layer.
 */
#include "story_props.h"
#include "painterly.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

// Reseeds the Rng on every call, so the three phases depend only on the seed and at(x) traces the
// same curve however often it is called. The wave weights sum to 1, so wave stays within -1..1 and
// the result stays within amplitude of the line base + slope × x. Since y grows downward, a
// positive wave lifts the ridge.
double Ridge::at(double x) const {
    Rng rng(seed);
    double p1 = rng.range(0, 6.28), p2 = rng.range(0, 6.28), p3 = rng.range(0, 6.28);
    double wave =
        0.5 * std::sin(x * 0.0042 + p1) + 0.3 * std::sin(x * 0.0093 + p2) + 0.2 * std::sin(x * 0.021 + p3);
    return base + slope * x - amplitude * wave;
}

namespace {

// Closes the area below the ridge. The path starts 10 px past the bottom-left corner and follows
// the ridge every 4 px from x = -10 to width + 10, then drops to 10 px past the bottom-right, so
// no edge of the fill shows.
void ridgePath(cairo_t* cr, const Ridge& ridge, int width, int height) {
    cairo_move_to(cr, -10, height + 10);
    for (int x = -10; x <= width + 10; x += 4)
        cairo_line_to(cr, x, ridge.at(x));
    cairo_line_to(cr, width + 10, height + 10);
    cairo_close_path(cr);
}

// An open polyline along the ridge shifted down by dy, for rim strokes; it starts at -10 and
// continues from -6, so both ends stay off the canvas.
void ridgeLine(cairo_t* cr, const Ridge& ridge, int width, double dy) {
    cairo_move_to(cr, -10, ridge.at(-10) + dy);
    for (int x = -6; x <= width + 10; x += 4)
        cairo_line_to(cr, x, ridge.at(x) + dy);
}

// A tapered blade 2 × width wide at its root (x, y), curving to a point at (x + lean, y - h); the
// caller fills it.
void blade(cairo_t* cr, double x, double y, double h, double lean, double width) {
    cairo_move_to(cr, x - width, y);
    cairo_curve_to(cr, x - width * 0.5, y - h * 0.5, x + lean * 0.5, y - h * 0.8, x + lean, y - h);
    cairo_curve_to(cr, x + lean * 0.4, y - h * 0.75, x + width * 0.5, y - h * 0.45, x + width, y);
    cairo_close_path(cr);
}

// Draws a stem and then either a bud or an open flower at the stem's top, (x + lean, y - h). The
// petal radius is drawn from rng before the branch, so buds and blooms use the same first draw.
void flower(cairo_t* cr, double x, double y, double h, double lean, double scale, Colour petal, double open,
            Rng& rng) {
    double hx = x + lean, hy = y - h;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x, y - h * 0.5, hx - lean * 0.3, hy + h * 0.2, hx, hy);
    cairo_set_line_width(cr, 1.2 * scale);
    cairo_set_source_rgba(cr, 0.16, 0.22, 0.18, 0.9);
    cairo_stroke(cr);
    double r = rng.range(3.2, 5.5) * scale;
    // Any open value below 0.5 gives a bud, and any other gives a full bloom; nothing is drawn
    // half open.
    if (open < 0.5) {
        // A closed bud nodding on its stem.
        cairo_save(cr);
        cairo_translate(cr, hx + 1.5, hy + 2);
        cairo_rotate(cr, 0.9);
        cairo_scale(cr, r * 0.55, r);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path survives cairo_restore, so the unit circle is built squashed and rotated and
        // then filled in normal space.
        cairo_restore(cr);
        setColour(cr, scaled(petal, 0.55), 0.9);
        cairo_fill(cr);
        return;
    }
    // Five petals 72° apart, each angle pushed by up to 1 rad, sit on a ring 0.55 × r wide and
    // 0.45 × r tall around the head; the first petal is lightened toward white by 0.35.
    for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5 + rng.range(0, 1);
        cairo_save(cr);
        cairo_translate(cr, hx + std::cos(a) * r * 0.55, hy + std::sin(a) * r * 0.45);
        cairo_rotate(cr, a);
        cairo_scale(cr, r * 0.6, r * 0.38);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, mix(petal, {1, 1, 1}, k == 0 ? 0.35 : 0.0), 0.95);
        cairo_fill(cr);
    }
    cairo_arc(cr, hx, hy, r * 0.3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.35);
    cairo_fill(cr);
}

} // namespace

void paintGround(Canvas& canvas, const Ridge& ridge, const GroundStyle& style) {
    cairo_t* cr = canvas.cr();
    int w = canvas.width(), h = canvas.height();
    ridgePath(cr, ridge, w, h);
    double top = ridge.base - ridge.amplitude;
    fillLinearPreserve(cr, 0, top, 0, h, mix(style.land, style.rim, 0.08), scaled(style.land, 0.6));
    // Drops the path kept by fillLinearPreserve, so the rim strokes do not also trace the fill's
    // outline.
    cairo_new_path(cr);
    ridgeLine(cr, ridge, w, 5);
    cairo_set_line_width(cr, 10);
    setColour(cr, style.rim, style.rimAlpha * 0.12);
    cairo_stroke(cr);
    ridgeLine(cr, ridge, w, 1);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, style.rim, style.rimAlpha * 0.6);
    cairo_stroke(cr);
}

// Scatters style.blades tufts over x -10..width + 10 and, when style.flowers is not empty, blades
// / 9 flowers over 0..width. Each plant's depth sets how far below the ridge it stands and how
// large it is.
void paintMeadow(Canvas& canvas, const Ridge& ridge, const MeadowStyle& style, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    int w = canvas.width();
    struct Plant {
        double x, depth;
        bool isFlower;
    };
    std::vector<Plant> plants;
    for (int i = 0; i < style.blades; ++i)
        plants.push_back({rng.range(-10, w + 10), rng.uniform(), false});
    // Flowers get depths below 0.8, so they stay out of the nearest band of grass.
    for (int i = 0; i < style.blades / 9 && !style.flowers.empty(); ++i)
        plants.push_back({rng.range(0, w), rng.uniform() * 0.8, true});
    // Far (near the ridge line) first, so the nearer plants overlap them.
    std::sort(plants.begin(), plants.end(), [](const Plant& a, const Plant& b) { return a.depth < b.depth; });
    for (const Plant& p : plants) {
        // Depth 0 stands 2 px below the ridge at scale 0.5, and depth 1 stands 112 px below it at
        // scale 1.8.
        double y = ridge.at(p.x) + 2 + p.depth * 110, scale = 0.5 + p.depth * 1.3;
        // The sine term leans neighbouring plants the same way, with up to ±0.5 of random lean on
        // top; at scale 1 the lean reaches at most (0.6 + 0.5) × 14 = 15.4 px.
        double lean = (std::sin(p.x * 0.01) * 0.6 + rng.range(-0.5, 0.5)) * 14 * scale;
        if (p.isFlower) {
            Colour c = style.flowers[rng.intRange(0, int(style.flowers.size()) - 1)];
            // Flower colours are scaled from 1.0 at depth 0 down to 0.68 at depth 0.8.
            flower(cr, p.x, y, rng.range(18, 40) * scale, lean, scale, scaled(c, 0.6 + 0.4 * (1 - p.depth)),
                   style.flowerOpen, rng);
            continue;
        }
        // A tuft: a few blades from one root, splayed.
        Colour c = mix(style.grassLight, style.grass, std::min(1.0, 0.35 + p.depth * 1.2));
        int count = rng.intRange(2, 4);
        for (int k = 0; k < count; ++k) {
            // Blades spread evenly about the root: with 3 blades the offsets are -9, 0 and +9
            // times scale. Each root shifts by only a fifth of its offset, while its tip leans by
            // the whole of it.
            double splay = (k - (count - 1) / 2.0) * 9 * scale;
            blade(cr, p.x + splay * 0.2, y, rng.range(12, 40) * scale, lean + splay,
                  rng.range(1.0, 2.2) * scale);
            setColour(cr, scaled(c, rng.range(0.8, 1.15)), 0.95);
            cairo_fill(cr);
        }
    }
}

// Paints two halos, an orange outer one and a pale inner one, whose size and strength grow with
// glow. At glow 0 the outer halo is 3 × size across, and at glow 1 it is 7 × size. Eight rays as
// long as the outer halo follow, then a faceted gem and a glint at its upper left.
void paintShard(Canvas& canvas, double x, double y, double size, double angle, double glow, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    glowSpot(cr, x, y, size * (3 + 4 * glow), {1.0, 0.55, 0.15}, 0.35 + 0.4 * glow);
    glowSpot(cr, x, y, size * 1.6, {1.0, 0.85, 0.5}, 0.4 + 0.4 * glow);
    RayStyle rays;
    rays.count = 8;
    rays.length = size * (3 + 4 * glow);
    rays.alpha = 0.15 * glow + 0.05;
    lightRays(cr, x, y, {1.0, 0.85, 0.5}, rays, seed);
    std::vector<Pt> outline;
    // The outline has 5 to 7 points at jittered, near-even angles starting from angle. The first
    // point reaches 1.3 times farther so the gem points that way, and y is squashed to 0.9.
    int n = rng.intRange(5, 7);
    for (int i = 0; i < n; ++i) {
        double a = angle + (i + rng.range(-0.3, 0.3)) * 2 * M_PI / n;
        double r = size * rng.range(0.65, 1.0) * (i == 0 ? 1.3 : 1.0);
        outline.push_back({x + std::cos(a) * r, y + std::sin(a) * r * 0.9});
    }
    drawFacetedGem(cr, outline, {x, y}, {1.0, 0.60, 0.12}, 0.5);
    starGlint(cr, x - size * 0.35, y - size * 0.4, size * 0.9, 0.9);
}

// Draws a curved trail from `from` to `to` and a shard at `to` pointing along the line of flight.
// Both control points sit at the chord's midpoint, pushed sideways by bend along the unit normal
// (-dy, dx) / len, so the sign of bend chooses the side the trail bows toward.
void paintFallingShard(Canvas& canvas, Pt from, Pt to, double bend, double size, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    Pt mid{(from.x + to.x) / 2 - dy / len * bend, (from.y + to.y) / 2 + dx / len * bend};
    cairo_save(cr);
    // Additive blending lets the three strokes, from wide and faint to thin and bright, pile up
    // into a hot core; save and restore keep the shard itself painted normally.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double widths[3] = {size * 2.2, size * 1.0, size * 0.35};
    const double alphas[3] = {0.12, 0.3, 0.8};
    for (int k = 0; k < 3; ++k) {
        // Each stroke is transparent at from, at half its alpha 70 % of the way along and at full
        // alpha at to, so the trail fades out behind the shard.
        cairo_pattern_t* g = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.6, 0.2, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 1.0, 0.7, 0.3, alphas[k] * 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.9, 0.6, alphas[k]);
        cairo_move_to(cr, from.x, from.y);
        cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, to.x, to.y);
        cairo_set_line_width(cr, widths[k]);
        cairo_set_source(cr, g);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
    paintShard(canvas, to.x, to.y, size, std::atan2(dy, dx), 0.8, seed);
}

// Paints all clouds into a separate layer, blurs it by 3 and composites it with s.alpha, so
// overlapping clouds merge before they meet the sky. Each cloud is 0.2 to 0.3 times as tall as it
// is wide and lies between s.top and s.bottom. Its depth runs from 0 at s.top to 1 at s.bottom,
// and max(1, ...) keeps the depth finite when the two bounds are equal.
void paintClouds(Canvas& canvas, const CloudStyle& s, uint64_t seed) {
    Canvas layer(canvas.width(), canvas.height());
    cairo_t* cr = layer.cr();
    Rng rng(seed);
    for (int i = 0; i < s.count; ++i) {
        double cw = rng.range(s.minWidth, s.maxWidth), ch = cw * rng.range(0.2, 0.3);
        double cx = rng.range(-100, canvas.width() + 100), cy = rng.range(s.top, s.bottom);
        double depth = (cy - s.top) / std::max(1.0, s.bottom - s.top);
        cairo_save(cr);
        // A flat base, heaped puffs above it.
        cairo_rectangle(cr, cx - cw, cy - ch * 3, cw * 2, ch * 3);
        cairo_clip(cr);
        cairo_new_path(cr);
        int puffs = rng.intRange(5, 9);
        for (int k = 0; k < puffs; ++k) {
            double t = (k + 0.5) / puffs, px = cx - cw / 2 + cw * t;
            // Puffs are largest mid-cloud: t = 0.5 gives 1.15 × ch before jitter, while the
            // outermost of ten puffs (t = 0.05) gives about 0.48 × ch.
            double pr = ch * (0.35 + 0.8 * std::sin(t * M_PI)) * rng.range(0.8, 1.1);
            cairo_new_sub_path(cr);
            cairo_arc(cr, px, cy - pr * 0.5, pr, 0, 2 * M_PI);
        }
        // The path is copied because the fill consumes it; it is appended again and clipped so the
        // highlights land only inside the puffs.
        cairo_path_t* shape = cairo_copy_path(cr);
        // Clouds near s.top get up to 10 % of the lit colour mixed into their shade.
        Colour shade = mix(s.shade, s.lit, 0.1 * (1 - depth));
        setColour(cr, shade);
        cairo_fill(cr);
        cairo_append_path(cr, shape);
        cairo_clip(cr);
        // Light on the tops and on the side facing the light source.
        cairo_pattern_t* top = cairo_pattern_create_linear(0, cy - ch * 1.4, 0, cy);
        cairo_pattern_add_color_stop_rgba(top, 0, s.lit.r, s.lit.g, s.lit.b, 0.55);
        cairo_pattern_add_color_stop_rgba(top, 1, s.lit.r, s.lit.g, s.lit.b, 0);
        cairo_set_source(cr, top);
        cairo_paint(cr);
        cairo_pattern_destroy(top);
        // Whenever the light is at least 1 px off the cloud's centre, side is +1 if it lies to the
        // right and -1 if to the left. The side gradient then runs from 0.55 × cw on that side to
        // 0.1 × cw past the centre.
        double dx = s.light.x - cx, d = std::max(1.0, std::abs(dx)), side = dx / d;
        cairo_pattern_t* g = cairo_pattern_create_linear(cx + side * cw * 0.55, 0, cx - side * cw * 0.1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, s.lit.r, s.lit.g, s.lit.b, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, s.lit.r, s.lit.g, s.lit.b, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_path_destroy(shape);
        // Restoring drops both clips before the next cloud.
        cairo_restore(cr);
    }
    blurCanvas(layer, 3);
    cairo_set_source_surface(canvas.cr(), layer.surface(), 0, 0);
    cairo_paint_with_alpha(canvas.cr(), s.alpha);
}

// Reeds root up to 20 px below the shore line, stand 40 to 120 px tall and lean up to 12 px either
// way; about 30 % get a bulrush head.
void paintReeds(cairo_t* cr, const Ridge& shore, double x0, double x1, int count, Colour c, uint64_t seed) {
    Rng rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), y = shore.at(x) + rng.range(0, 20), h = rng.range(40, 120);
        double lean = rng.range(-12, 12);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - h * 0.5, x + lean * 0.6, y - h * 0.8, x + lean, y - h);
        cairo_set_line_width(cr, rng.range(1.2, 2.4));
        setColour(cr, scaled(c, rng.range(0.8, 1.2)));
        cairo_stroke(cr);
        if (rng.uniform() < 0.3) {
            // A bulrush head.
            cairo_save(cr);
            // The head sits at 88 % of the stalk's height and near its lean, turned by atan2(lean,
            // h) to follow the stalk's tilt.
            cairo_translate(cr, x + lean * 0.92, y - h * 0.88);
            cairo_rotate(cr, std::atan2(lean, h));
            roundedRect(cr, -2.6, -9, 5.2, 18, 2.6);
            cairo_restore(cr);
            setColour(cr, mix(c, {0.45, 0.28, 0.2}, 0.6));
            cairo_fill(cr);
        }
    }
}

// Each rock's radius is 45 % to 100 % of size, and its base sinks 0.3 × r below the ridge. toward
// is the unit vector to the light and moves the radial highlight to the lit side.
void paintRocks(cairo_t* cr, const Ridge& ridge, double x0, double x1, int count, double size,
                const TreeLight& light, uint64_t seed) {
    Rng rng(seed);
    double len = std::hypot(light.toLight.x, light.toLight.y);
    Pt toward{light.toLight.x / len, light.toLight.y / len};
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), r = size * rng.range(0.45, 1.0), y = ridge.at(x) + r * 0.3;
        // A rounded lump: a smooth closed curve through jittered points on an upper half-ellipse.
        std::vector<Pt> pts;
        const int n = 7;
        for (int k = 0; k <= n; ++k) {
            // Angles from π to 2π trace the upper half of the ellipse, since y grows downward. The
            // two end points keep j = 1, so the base runs straight from x - r to x + r.
            double a = M_PI + k * M_PI / n, j = k == 0 || k == n ? 1.0 : rng.range(0.8, 1.1);
            pts.push_back({x + std::cos(a) * r * j, y + std::sin(a) * r * 0.75 * j});
        }
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (int k = 1; k <= n; ++k) {
            Pt a = pts[k - 1], b = pts[k];
            // Both control points are lifted 0.12 × r above their ends, rounding each segment
            // outward.
            cairo_curve_to(cr, a.x + (b.x - a.x) * 0.5, a.y - r * 0.12, b.x - (b.x - a.x) * 0.5,
                           b.y - r * 0.12, b.x, b.y);
        }
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(
            x + toward.x * r * 0.5, y - r * 0.5 + toward.y * r * 0.2, 0, x, y - r * 0.3, r * 1.2);
        Colour lit = mix(light.body, light.rim, 0.45), mid = mix(light.body, light.rim, 0.12);
        cairo_pattern_add_color_stop_rgb(g, 0, lit.r, lit.g, lit.b);
        cairo_pattern_add_color_stop_rgb(g, 0.45, mid.r, mid.g, mid.b);
        cairo_pattern_add_color_stop_rgb(g, 1, light.body.r, light.body.g, light.body.b);
        cairo_set_source(cr, g);
        // fill_preserve keeps the outline for the dark edge stroke.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColour(cr, scaled(light.body, 0.6), 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // A crack across its face.
        cairo_move_to(cr, x - r * 0.3, y - r * 0.55);
        cairo_line_to(cr, x - r * 0.05, y - r * 0.3);
        cairo_line_to(cr, x + r * 0.1, y - r * 0.35);
        setColour(cr, scaled(light.body, 0.5), 0.6);
        cairo_stroke(cr);
    }
}

void paintCairn(cairo_t* cr, double x, double ground, double height, const TreeLight& light) {
    double y = ground, w = height * 0.7;
    for (int k = 0; k < 5; ++k) {
        double sh = height * (0.26 - k * 0.03), sw = w * (1 - k * 0.17);
        double cx = x + (k % 2 ? 1 : -1) * sw * 0.06;
        cairo_save(cr);
        cairo_translate(cr, cx, y - sh / 2);
        cairo_scale(cr, sw / 2, sh / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        // The gradient crosses the stone from the side toLight.x points to, in the lit colour, to
        // the opposite side in body colour.
        fillLinearPreserve(cr, cx + light.toLight.x * sw / 2, y - sh, cx - light.toLight.x * sw / 2, y,
                           mix(light.body, light.rim, 0.45), light.body);
        // fillLinearPreserve keeps the path, so it is cleared before the next stone.
        cairo_new_path(cr);
        y -= sh * 0.82;
    }
}

namespace {

// Outline of a trunk with base half-width h × trunk, flared to 2.8 times that when roots is set
// and narrowing to 0.3 of it at crownAt height. It starts 4 px below ground so the base sinks in.
void trunkPath(cairo_t* cr, double x, double ground, double h, const TreeShape& t) {
    double tw = h * t.trunk, root = t.roots ? 2.8 : 1.0;
    cairo_move_to(cr, x - tw * root, ground + 4);
    cairo_curve_to(cr, x - tw * 1.2, ground - h * 0.02, x - tw * 0.8, ground - h * 0.1, x - tw * 0.6,
                   ground - h * 0.45);
    cairo_line_to(cr, x - tw * 0.3, ground - h * t.crownAt);
    cairo_line_to(cr, x + tw * 0.3, ground - h * t.crownAt);
    cairo_line_to(cr, x + tw * 0.6, ground - h * 0.45);
    cairo_curve_to(cr, x + tw * 0.8, ground - h * 0.1, x + tw * 1.2, ground - h * 0.02, x + tw * root,
                   ground + 4);
    cairo_close_path(cr);
}

} // namespace

// Paints trunk, bark, branches, crown and leaf dapples in that order, each over the last; away is
// the unit vector pointing away from the light.
void paintTree(cairo_t* cr, double x, double ground, double h, const TreeShape& t, const TreeLight& light,
               uint64_t seed) {
    Rng rng(seed);
    double len = std::hypot(light.toLight.x, light.toLight.y);
    Pt away{-light.toLight.x / len, -light.toLight.y / len};
    // Trunk: lit edge first, the body over it shifted away from the light.
    double shift = std::max(1.5, h * t.trunk * 0.12);
    trunkPath(cr, x, ground, h, t);
    setColour(cr, mix(light.body, light.rim, 0.5));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, away.x * shift, 0);
    trunkPath(cr, x, ground, h, t);
    setColour(cr, light.body);
    cairo_fill(cr);
    cairo_restore(cr);
    // Bark and branches.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Bark marks scale with trunk thickness, e.g. trunk 0.05 gives 6 marks; they share one path
    // stroked once.
    for (int i = 0; i < int(t.trunk * 120); ++i) {
        double bx = x + rng.range(-0.5, 0.5) * h * t.trunk * 0.9, top = ground - h * rng.range(0.1, 0.6);
        cairo_move_to(cr, bx, top);
        cairo_curve_to(cr, bx + 2, top + h * 0.02, bx - 2, top + h * 0.04, bx,
                       top + h * rng.range(0.03, 0.07));
    }
    cairo_set_line_width(cr, std::max(1.0, h * 0.004));
    setColour(cr, mix(light.body, light.rim, 0.18), 0.8);
    cairo_stroke(cr);
    // 4 + clumps / 6 branches alternate sides and rise into the crown; e.g. 30 clumps give 9.
    for (int i = 0; i < 4 + t.clumps / 6; ++i) {
        double sy = ground - h * rng.range(t.crownAt * 0.65, t.crownAt * 0.9), side = i % 2 ? 1 : -1;
        cairo_move_to(cr, x, sy);
        cairo_curve_to(cr, x + side * h * 0.1, sy - h * 0.08, x + side * h * 0.2, sy - h * 0.1,
                       x + side * h * t.crownWidth * rng.range(0.6, 0.9), sy - h * rng.range(0.12, 0.22));
        cairo_set_line_width(cr, h * t.trunk * 0.3);
        setColour(cr, light.body);
        cairo_stroke(cr);
    }
    // The crown: clumps lit on their rims, then leaf dapples on the lit side.
    std::vector<Pt> clumps;
    std::vector<double> radii;
    for (int i = 0; i < t.clumps; ++i) {
        // The square root of a uniform draw spreads clump centres evenly over the ellipse's area
        // instead of bunching them at the centre.
        double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform());
        clumps.push_back({x + std::cos(a) * d * h * t.crownWidth,
                          ground - h * t.crownAt + std::sin(a) * d * h * t.crownHeight});
        // Radii grow with the crown's width relative to 0.3.
        radii.push_back(h * rng.range(0.07, 0.12) * (t.crownWidth / 0.3));
    }
    // The second pass paints body-coloured clumps shifted up to 7 px away from the light, so only
    // a lit rim of the first pass shows.
    double off = std::min(h * 0.022, 7.0);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < t.clumps; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, clumps[i].x + (pass ? away.x * off : 0), clumps[i].y + (pass ? away.y * off : 0),
                      radii[i], 0, 2 * M_PI);
        }
        setColour(cr, pass ? light.body : mix(light.body, light.rim, 0.55));
        cairo_fill(cr);
    }
    for (int i = 0; i < t.clumps * 10; ++i) {
        int k = rng.intRange(0, t.clumps - 1);
        double a = rng.range(0, 2 * M_PI), d = radii[k] * rng.range(0.5, 0.95);
        double lx = clumps[k].x + std::cos(a) * d, ly = clumps[k].y + std::sin(a) * d;
        // Ten dapples per clump; lit is the cosine between a dapple's direction from its clump
        // centre and the direction toward the light, clamped at 0, so dapples on the lit side come
        // out lighter.
        double lit = std::max(0.0, -(std::cos(a) * away.x + std::sin(a) * away.y));
        double r = std::max(1.5, h * rng.range(0.005, 0.011));
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, a);
        cairo_scale(cr, r, r * 0.55);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, mix(light.body, light.rim, 0.08 + 0.4 * lit), 0.85);
        cairo_fill(cr);
    }
}

// About 30 % of the leaves are lit, with a glow behind them and a gold-mixed colour; the rest are
// darkened by a random factor of 0.6 to 1.0.
void paintDriftingLeaves(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Colour c,
                         uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), y = rng.range(y0, y1), size = rng.range(4, 9);
        bool lit = rng.uniform() < 0.3;
        if (lit) glowSpot(cr, x, y, size * 3, {1.0, 0.9, 0.5}, 0.25);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, 2 * M_PI));
        cairo_move_to(cr, -size, 0);
        cairo_curve_to(cr, -size * 0.3, -size * 0.6, size * 0.4, -size * 0.5, size, 0);
        cairo_curve_to(cr, size * 0.4, size * 0.5, -size * 0.3, size * 0.6, -size, 0);
        setColour(cr, lit ? mix(c, {1.0, 0.9, 0.5}, 0.5) : scaled(c, rng.range(0.6, 1.0)), 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Each light is a warm glow of radius 6 to 14 with a 2.4 px bright square at its centre, spread
// over width along x and within 8 px of y.
void paintVillageLights(cairo_t* cr, double x, double y, double width, int count, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double lx = x + rng.range(0, width), ly = y + rng.range(-8, 8);
        glowSpot(cr, lx, ly, rng.range(6, 14), {1.0, 0.65, 0.3}, 0.6);
        cairo_rectangle(cr, lx - 1.2, ly - 1.2, 2.4, 2.4);
        cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.95);
        cairo_fill(cr);
    }
}

// Each mote is a soft glow 2.5 times its radius around a small core 0.22 times it, mixed toward
// white.
void paintMotes(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Colour c, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), y = rng.range(y0, y1), r = rng.range(3, 9);
        glowSpot(cr, x, y, r * 2.5, c, 0.35);
        cairo_arc(cr, x, y, r * 0.22, 0, 2 * M_PI);
        setColour(cr, mix(c, {1, 1, 1}, 0.6), 0.9);
        cairo_fill(cr);
    }
}

void paintStarfield(cairo_t* cr, double width, double height, int count, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Raising the uniform draw to the power 1.6 crowds stars toward the top, and fade dims
        // them toward the bottom. About 8 % are large (radius 1.2 to 2.0), and only those above
        // 1.6 get a glint and a glow.
        double x = rng.range(0, width), y = std::pow(rng.uniform(), 1.6) * height;
        double fade = 1 - y / height, r = rng.uniform() < 0.08 ? rng.range(1.2, 2.0) : rng.range(0.4, 1.1);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.96, 0.88, rng.range(0.4, 1.0) * fade);
        cairo_fill(cr);
        if (r > 1.6) {
            starGlint(cr, x, y, r * 5, 0.5 * fade);
            glowSpot(cr, x, y, r * 6, {0.8, 0.85, 1.0}, 0.3 * fade);
        }
    }
}

void paintVignette(cairo_t* cr, int width, int height, double strength) {
    cairo_pattern_t* g = cairo_pattern_create_radial(width / 2.0, height * 0.45, height * 0.42, width / 2.0,
                                                     height * 0.45, width * 0.72);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.04, 0.02, 0.10, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.02, 0.10, strength);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}
