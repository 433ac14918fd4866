/*
 * Draws small particle pictures with cairo and writes them through makeParticles under
 * gfx/particles/. Most are built from white soft ellipses, often with tapered rays from rays, and
 * some are blurred. cloud, chainLink and chestPart use coloured gradients instead. Several files
 * come from the same generator with different sizes, point counts or rotations, and ring is
 * written under two names.
 */
#include "groups.h"
#include "rng.h"
#include "style.h"

#include <cmath>

// Particle pictures. Most are white so the game can tint them with the chip's
// colour and add them with light blending; the fragments keep their colours.

namespace {

CanvasPtr canvasOf(int w, int h) {
    return std::make_shared<Canvas>(w, h);
}

void softEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha, double core) {
    cairo_save(cr);
    // The unit circle is translated and scaled into an rx x ry ellipse, so the gradient and arc
    // can be defined in unit space. restore undoes the transform.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    // core is the gradient offset where alpha has fallen to 55%. For example, glowDot(32, 0.3)
    // holds most of its brightness inside the inner 30% of the radius.
    cairo_pattern_add_color_stop_rgba(g, core, 1, 1, 1, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A star of thin tapered rays.
void rays(cairo_t* cr, double cx, double cy, double r, int count, double width, double rotation,
          double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotation);
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        // Rays are spaced evenly, for example 90 degrees apart for count 4, on top of the common
        // rotation.
        cairo_rotate(cr, i * 2 * M_PI / count);
        cairo_move_to(cr, 0, -r);
        // The path runs from the tip at (0, -r) to (width, 0), then bulges below the centre to
        // (-width, 0), then returns to the tip. This makes a thin spike with a rounded foot around
        // the centre.
        cairo_curve_to(cr, width * 0.3, -width, width * 0.3, -width * 0.3, width, 0);
        cairo_curve_to(cr, width * 0.3, width * 0.3, -width * 0.3, width * 0.3, -width, 0);
        cairo_curve_to(cr, -width * 0.3, -width * 0.3, -width * 0.3, -width, 0, -r);
        // Each ray is filled separately, so alpha builds up where the feet overlap at the centre.
        cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

CanvasPtr glowDot(int size, double core) {
    auto c = canvasOf(size, size);
    softEllipse(c->cr(), size / 2.0, size / 2.0, size / 2.0, size / 2.0, 1.0, core);
    return c;
}

CanvasPtr sparkle(int size, int points, double width, double rotation) {
    auto c = canvasOf(size, size);
    double h = size / 2.0;
    // The soft glow spans 0.55 of the half-size at alpha 0.8. The rays reach h - 0.5 so their tips
    // stay inside the canvas.
    softEllipse(c->cr(), h, h, h * 0.55, h * 0.55, 0.8, 0.3);
    rays(c->cr(), h, h, h - 0.5, points, width, rotation, 1.0);
    return c;
}

// A glint of glitter: a pin-point core with four thin rays and no broad glow, so
// many of them along a road twinkle as they turn instead of merging into a band.
CanvasPtr glint(int size) {
    auto c = canvasOf(size, size);
    double h = size / 2.0;
    softEllipse(c->cr(), h, h, h * 0.22, h * 0.22, 0.8, 0.4);
    rays(c->cr(), h, h, h - 0.5, 4, size * 0.06, 0, 0.9);
    // A second set of four shorter, fainter rays, turned 45 degrees, sits between the long ones.
    rays(c->cr(), h, h, h * 0.5, 4, size * 0.04, M_PI / 4, 0.5);
    return c;
}

CanvasPtr flash() {
    auto c = canvasOf(64, 64);
    softEllipse(c->cr(), 32, 32, 31, 31, 0.9, 0.25);
    // The faint stroke at radius 26 lies inside the 31-px glow, and blurCanvas then softens both
    // of them.
    cairo_arc(c->cr(), 32, 32, 26, 0, 2 * M_PI);
    cairo_set_line_width(c->cr(), 3);
    cairo_set_source_rgba(c->cr(), 1, 1, 1, 0.5);
    cairo_stroke(c->cr());
    blurCanvas(*c, 2);
    return c;
}

CanvasPtr ring() {
    auto c = canvasOf(64, 64);
    cairo_arc(c->cr(), 32, 32, 27, 0, 2 * M_PI);
    cairo_set_line_width(c->cr(), 5);
    cairo_set_source_rgba(c->cr(), 1, 1, 1, 0.85);
    cairo_stroke(c->cr());
    blurCanvas(*c, 3);
    // The sharp 1.5-px line is drawn after the blur, so it stays crisp over the blurred 5-px halo.
    cairo_arc(c->cr(), 32, 32, 27, 0, 2 * M_PI);
    cairo_set_line_width(c->cr(), 1.5);
    cairo_set_source_rgba(c->cr(), 1, 1, 1, 1);
    cairo_stroke(c->cr());
    return c;
}

CanvasPtr ember() {
    auto c = canvasOf(16, 28);
    softEllipse(c->cr(), 8, 16, 6, 12, 1.0, 0.3);
    // A smaller, denser ellipse lower in the 16 x 28 canvas gives the ember a bright core.
    softEllipse(c->cr(), 8, 19, 3, 5, 1.0, 0.6);
    return c;
}

CanvasPtr cloud(uint64_t seed) {
    Rng rng(seed);
    auto c = canvasOf(64, 64);
    cairo_t* cr = c->cr();
    for (int i = 0; i < 7; ++i) {
        // The ranges keep every blob inside the 64-px canvas. For example, x 20 with r 17 reaches
        // 3, and y 42 with r 17 reaches 59.
        double x = rng.range(20, 44), y = rng.range(24, 42), r = rng.range(10, 17);
        // The gradient's inner circle is offset up and to the left, so each blob is lit from the
        // upper left.
        cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.4, 1, x, y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 0.88, 0.86, 0.95, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.72, 0.88, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    blurCanvas(*c, 2);
    return c;
}

CanvasPtr chainLink() {
    auto c = canvasOf(16, 24);
    cairo_t* cr = c->cr();
    cairo_save(cr);
    cairo_translate(cr, 8, 12);
    cairo_scale(cr, 5.5, 9.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 8, 12);
    cairo_scale(cr, 2.5, 6.3);
    // The inner ellipse runs in the opposite direction to the outer one, so under cairo's default
    // winding fill rule it cuts the link's hole.
    cairo_arc_negative(cr, 0, 0, 1, 2 * M_PI, 0);
    // restore returns the transform while keeping the path, so the gradient below is given in
    // pixel coordinates.
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(2, 2, 14, 22);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.95, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.62, 0.62, 0.72);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.28, 0.38);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    strokeInk(cr, 1);
    return c;
}

CanvasPtr rain() {
    auto c = canvasOf(8, 28);
    softEllipse(c->cr(), 4, 14, 2.5, 13, 0.9, 0.5);
    return c;
}

// Splinters of the chest lid: a plank end, a band with a rivet, a corner, a shard.
CanvasPtr chestPart(int k) {
    auto c = canvasOf(24, 24);
    cairo_t* cr = c->cr();
    cairo_translate(cr, 12, 12);
    // The tilt depends on k: from -0.4 rad for k 0 up to 1.7 rad for k 3.
    cairo_rotate(cr, k * 0.7 - 0.4);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, -8, 0, 8);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.78, 0.46, 0.22);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.40, 0.19, 0.08);
    // Each row holds four x, y corners of one quadrilateral.
    const double shapes[4][8] = {{-9, -4, 9, -5, 8, 4, -8, 5},
                                 {-6, -7, 6, -6, 7, 6, -7, 7},
                                 {-9, -6, 3, -6, 9, 6, -9, 4},
                                 {-5, -9, 5, -3, 4, 9, -6, 3}};
    // k must be 0..3. makeParticles only passes those values.
    const double* s = shapes[k];
    cairo_move_to(cr, s[0], s[1]);
    for (int i = 2; i < 8; i += 2)
        cairo_line_to(cr, s[i], s[i + 1]);
    cairo_close_path(cr);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    strokeInk(cr, 1);
    // Odd pieces (1 and 3) get a gold band with a dark rivet at the centre.
    if (k % 2 == 1) {
        cairo_rectangle(cr, -2, -7, 4, 14);
        cairo_set_source_rgb(cr, 0.95, 0.72, 0.25);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, 1.2, 0, 2 * M_PI);
        setColour(cr, palette::goldDark);
        cairo_fill(cr);
    }
    return c;
}

// Menu glints: soft sheens laid over the title, sized to the handles the menu uses.
CanvasPtr menuGlint(int w, int h) {
    auto c = canvasOf(w, h);
    softEllipse(c->cr(), w / 2.0, h / 2.0, w / 2.0, h / 2.0, 0.8, 0.35);
    // The rays fit the shorter side. For example, 202 x 68 gives ray length 33 and width 68 / 14 ≈
    // 4.9.
    rays(c->cr(), w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1, 4, std::min(w, h) / 14.0, 0, 0.9);
    return c;
}

} // namespace

void makeParticles(AssetSink& sink) {
    const std::string dir = "gfx/particles/";
    sink.png("particles", dir + "part0.png", glowDot(32, 0.3));
    sink.png("particles", dir + "part1.png", sparkle(32, 4, 3.0, 0));
    sink.png("particles", dir + "part2.png", sparkle(24, 4, 2.2, M_PI / 4));
    sink.png("particles", dir + "part3.png", flash());
    sink.png("particles", dir + "part4.png", glint(16));
    sink.png("particles", dir + "1.png", sparkle(32, 4, 2.0, 0));
    sink.png("particles", dir + "2.png", glowDot(24, 0.15));
    sink.png("particles", dir + "3.png", sparkle(32, 6, 2.2, 0));
    sink.png("particles", dir + "4.png", ember());
    sink.png("particles", dir + "5.png", sparkle(32, 8, 1.8, 0.2));
    sink.png("particles", dir + "6.png", ring());
    sink.png("particles", dir + "cloud-1.png", cloud(1));
    sink.png("particles", dir + "cloud-2.png", cloud(2));
    sink.png("particles", dir + "chain.png", chainLink());
    sink.png("particles", dir + "rain.png", rain());
    sink.png("particles", dir + "cloud-3.png", cloud(3));
    sink.png("particles", dir + "cloud-4.png", cloud(4));
    // The same ring picture as 6.png, written again under this name.
    sink.png("particles", dir + "ring.png", ring());
    for (int k = 0; k < 4; ++k)
        sink.png("particles", dir + "chest-part-" + std::to_string(k) + ".png", chestPart(k));
    // The width and height of each menu glint, in the order of their file numbers.
    const int menu[5][2] = {{202, 68}, {118, 40}, {60, 62}, {66, 42}, {68, 42}};
    for (int k = 0; k < 5; ++k)
        sink.png("particles", dir + "menu-" + std::to_string(k) + ".png", menuGlint(menu[k][0], menu[k][1]));
}
