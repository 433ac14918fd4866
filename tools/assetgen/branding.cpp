/*
 * Paints the branding pictures with Cairo and passes each to the sink under the "branding" group.
 * Each painter in the anonymous namespace builds and returns its own canvas, and makeBranding
 * calls them in turn and fixes every output path. The icon is one 64-unit design rendered at each
 * size. The loading background reuses paintScene and paintSunStone. Only that background is
 * written as JPEG; the rest are PNG.
 */
#include "groups.h"
#include "scenery.h"

#include <cmath>
#include <string>

// The studio splash, the loading screen, the cursor, the probe point and the
// window and desktop icons.

namespace {

CanvasPtr cursor() {
    auto c = std::make_shared<Canvas>(32, 32);
    cairo_t* cr = c->cr();
    // The tip is the hot spot at (2, 2).
    polygonPath(cr, {{2, 2}, {2, 24}, {8, 18.5}, {12.5, 28}, {17, 26}, {12.8, 16.8}, {20.5, 16.5}});
    // The gradient runs from the tip toward the lower tail, pale at the point and deeper orange at
    // the end.
    cairo_pattern_t* g = cairo_pattern_create_linear(2, 2, 18, 26);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.96, 0.72);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.98, 0.76, 0.28);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.45, 0.10);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // Round joins keep the ink outline's sharp corners, the tip above all, from growing mitre
    // spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, palette::ink);
    cairo_stroke(cr);
    addDropShadow(*c, 1.5, 2, 2, 0.5);
    return c;
}

// A radial glow fades from opaque pale yellow at the centre to fully transparent at radius 6, the
// canvas edge. cairo_paint covers the whole 12-by-12 surface, so no path is needed.
CanvasPtr probe() {
    auto c = std::make_shared<Canvas>(12, 12);
    cairo_pattern_t* g = cairo_pattern_create_radial(6, 6, 0, 6, 6, 6);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 0.8, 0.3, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.2, 0);
    cairo_set_source(c->cr(), g);
    cairo_paint(c->cr());
    cairo_pattern_destroy(g);
    return c;
}

// The sun stone on a violet tile, drawn on a 64-unit grid scaled to the given size, so the
// desktop's icon sizes are all sharp renderings of one design.
CanvasPtr icon(int size) {
    // k maps design units to pixels; for size 16, k = 0.25, so the 60-unit tile becomes 15 pixels.
    const double k = size / 64.0;
    auto c = std::make_shared<Canvas>(size, size);
    cairo_t* cr = c->cr();
    cairo_scale(cr, k, k);
    roundedRect(cr, 2, 2, 60, 60, 14);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 64);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.22, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.07, 0.25);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // paintSunStone is given a Canvas rather than this scaled context, so the stone is painted on
    // a separate canvas in pixel units, with its centre and radius multiplied by k by hand.
    Canvas stone(size, size);
    paintSunStone(stone, 32 * k, 33 * k, 15 * k);
    cairo_save(cr);
    // The tile shape, built under the scale, becomes the clip so the stone cannot spill past the
    // rounded corners. Resetting to the identity matrix then paints the pixel-sized stone surface
    // at (0, 0) without scaling it a second time.
    roundedRect(cr, 2, 2, 60, 60, 14);
    cairo_clip(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, stone.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // The gold border is stroked after the clip is restored, one unit inside the tile edge.
    roundedRect(cr, 3, 3, 58, 58, 13);
    cairo_set_source_rgb(cr, 0.95, 0.72, 0.28);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return c;
}

// A pine tree with a glowing hollow in its trunk.
void hollowPine(cairo_t* cr, double x, double y, double size) {
    // Four stacked triangles form the crown. Each lower triangle starts 0.2·size further down and
    // is 0.1·size wider in half width; with size 170 the top one starts at y − 170 with half width
    // 30.6.
    for (int k = 0; k < 4; ++k) {
        double top = y - size + k * size * 0.2, wd = size * (0.18 + k * 0.1), bottom = top + size * 0.38;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + wd, bottom);
        cairo_line_to(cr, x - wd, bottom);
        cairo_close_path(cr);
    }
    // The trunk rectangle joins the crown's path, so crown and trunk fill together in one colour.
    cairo_rectangle(cr, x - size * 0.09, y - size * 0.05, size * 0.18, size * 0.35);
    cairo_set_source_rgb(cr, 0.86, 0.92, 0.88);
    cairo_fill(cr);
    cairo_save(cr);
    // The hollow is an ellipse with half axes 0.05·size by 0.08·size, centred 0.12·size below the
    // base point and filled in amber over the trunk.
    cairo_translate(cr, x, y + size * 0.12);
    cairo_scale(cr, size * 0.05, size * 0.08);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1.0, 0.72, 0.25);
    cairo_fill(cr);
}

// Draws a radial background from a lit centre to near black, then a ring of radius 120 around the
// tree, then two centred text lines below them.
CanvasPtr splash() {
    auto c = std::make_shared<Canvas>(1024, 768);
    cairo_t* cr = c->cr();
    cairo_pattern_t* bg = cairo_pattern_create_radial(512, 330, 40, 512, 384, 700);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.14, 0.20, 0.26);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.03, 0.05, 0.08);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);
    cairo_arc(cr, 512, 320, 120, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.86, 0.92, 0.88);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // A base point of y = 340 and size 170 put the crown's top at 170 and the trunk's foot at 391,
    // inside the ring that spans 200..440.
    hollowPine(cr, 512, 340, 170);
    drawCentredText(cr, "hollowpine", 512, 510, 64, {0.90, 0.95, 0.92});
    drawCentredText(cr, "g  a  m  e  s", 512, 570, 22, {1.0, 0.75, 0.35});
    return c;
}

CanvasPtr loadingBackground() {
    auto c = std::make_shared<Canvas>(1024, 768);
    // The colours and land are set by position. stars, fireflies and seed are then set by name
    // before painting, and the sun stone goes on top at the centre with radius 70.
    SceneStyle s{{0.10, 0.07, 0.28}, {0.95, 0.60, 0.45}, {1.0, 0.72, 0.40},
                 {0.45, 0.30, 0.52}, {0.08, 0.05, 0.17}, Land::Hills};
    s.stars = 160, s.fireflies = true, s.seed = 77;
    paintScene(*c, s);
    paintSunStone(*c, 512, 400, 70);
    return c;
}

// Draws one state of the loading bar. A gold rim surrounds a body that is a warm gradient when
// full and pale lilac when empty, and a white sheen lies across the upper part. A corner radius of
// 15.5 on the 31-high rect makes the ends fully round.
CanvasPtr bar(bool full) {
    auto c = std::make_shared<Canvas>(480, 32);
    cairo_t* cr = c->cr();
    roundedRect(cr, 0.5, 0.5, 479, 31, 15.5);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, 32);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.92, 0.60);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.55, 0.30, 0.08);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    roundedRect(cr, 3, 3, 474, 26, 13);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 3, 0, 29);
    // Light inside both bars: the loading text is drawn over them in black.
    if (full) {
        cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.97, 0.75);
        cairo_pattern_add_color_stop_rgb(body, 0.5, 1.0, 0.78, 0.30);
        cairo_pattern_add_color_stop_rgb(body, 1, 0.95, 0.55, 0.15);
    } else {
        cairo_pattern_add_color_stop_rgb(body, 0, 0.72, 0.66, 0.78);
        cairo_pattern_add_color_stop_rgb(body, 1, 0.90, 0.86, 0.92);
    }
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The sheen covers 5 to 14 down, the upper part of the 26-high body, and is more opaque on the
    // full bar (0.45 against 0.25).
    roundedRect(cr, 8, 5, 464, 9, 4.5);
    cairo_set_source_rgba(cr, 1, 1, 1, full ? 0.45 : 0.25);
    cairo_fill(cr);
    return c;
}

} // namespace

void makeBranding(AssetSink& sink) {
    sink.png("branding", "gfx/gui/mouse.png", cursor());
    sink.png("branding", "gfx/point.png", probe());
    // This 64-pixel icon is written to the game's own path. The loop below renders the same design
    // afresh at each listed size rather than scaling one bitmap.
    sink.png("branding", "gfx/icon.png", icon(64));
    // The desktop entry's icon in the sizes the icon theme looks for (installed, not read by
    // the game itself).
    for (int size : {16, 24, 32, 48, 128, 256})
        sink.png("branding", "gfx/icons/icon-" + std::to_string(size) + ".png", icon(size));
    sink.png("branding", "gfx/branding/splash0.png", splash());
    sink.jpeg("branding", "gfx/gui/loadingScreen/background.jpg", loadingBackground());
    sink.png("branding", "gfx/gui/loadingScreen/bar0.png", bar(false));
    sink.png("branding", "gfx/gui/loadingScreen/bar1.png", bar(true));
}
