/*
 * Draws the board's cell tiles, the cell frame, the single and crossed chain overlays and the
 * chest with Cairo, each on its own 48-by-48 canvas. The painters in the anonymous namespace share
 * no state: each builds a fresh canvas and returns it, so they can be called any number of times.
 * makeBoard hands its six pictures to the sink under the "board" group, using paths from
 * gameFiles. The public wrappers let other drawings reuse the same painters.
 */
#include "board_pieces.h"
#include "core/game_files.h"
#include "groups.h"
#include "style.h"

#include <cmath>

namespace {

// Side of every canvas in this file, in pixels; the hard-coded 46- and 45-unit rects below assume
// it stays 48, with a 1-unit inset on each side (1 + 46 = 47).
constexpr int cell = 48;

// Fills a rounded violet body that is slightly translucent (alpha 0.80 to 0.84), then strokes a
// rim inset half a unit so that the stroke sits just inside the filled edge.
CanvasPtr plainTile() {
    auto c = std::make_shared<Canvas>(cell, cell);
    cairo_t* cr = c->cr();
    roundedRect(cr, 1, 1, 46, 46, 6);
    // A gradient from (0, 0) to (48, 48) runs along the diagonal, so the colour shifts from the
    // top-left corner to the bottom-right one.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 48, 48);
    cairo_pattern_add_color_stop_rgba(body, 0, 0.27, 0.24, 0.50, 0.80);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.10, 0.09, 0.26, 0.84);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Bevel: lit rim on the upper left, shade on the lower right.
    roundedRect(cr, 1.5, 1.5, 45, 45, 5.5);
    // Rim gradient goes from a pale highlight through nearly clear at the middle (alpha 0.10) to a
    // dark shade, so the two edges read differently on one stroke.
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 48, 48);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0.70, 0.65, 1.0, 0.45);
    cairo_pattern_add_color_stop_rgba(rim, 0.5, 0.50, 0.45, 0.8, 0.10);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.02, 0.0, 0.08, 0.55);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return c;
}

// Builds all sixteen ray triangles into one path and fills them with one call, then covers their
// bases with a disc. Each ray's base sits at 0.45·r from the centre, ±0.12 radians either side of
// its angle. Even rays reach r and odd ones reach 0.82·r, so long and short rays alternate. The
// π/16 offset turns ray 0 off the horizontal, to 11.25°.
void sunEmblem(cairo_t* cr, double x, double y, double r, double alpha) {
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8 + M_PI / 16;
        double len = i % 2 ? r * 0.82 : r;
        cairo_move_to(cr, x + std::cos(a - 0.12) * r * 0.45, y + std::sin(a - 0.12) * r * 0.45);
        cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
        cairo_line_to(cr, x + std::cos(a + 0.12) * r * 0.45, y + std::sin(a + 0.12) * r * 0.45);
    }
    cairo_set_source_rgba(cr, 1, 0.97, 0.75, alpha);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.38, 0, 2 * M_PI);
    // The disc is 1.2 times as opaque as the rays, e.g. 0.42 against the gold tile's 0.35, so the
    // centre stands out.
    cairo_set_source_rgba(cr, 1, 0.97, 0.8, alpha * 1.2);
    cairo_fill(cr);
}

// The gold cell: bright, warm and engraved with the sun, so it reads as "clear me".
CanvasPtr goldTile() {
    auto c = std::make_shared<Canvas>(cell, cell);
    cairo_t* cr = c->cr();
    roundedRect(cr, 1, 1, 46, 46, 6);
    // The radial gradient starts from a small highlight at (17, 15) and runs out to a 36-unit
    // circle about the centre, which puts the brightest spot up and left of the middle.
    cairo_pattern_t* body = cairo_pattern_create_radial(17, 15, 2, 24, 24, 36);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.98, 0.82, 0.42);
    cairo_pattern_add_color_stop_rgb(body, 0.5, 0.80, 0.52, 0.14);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.52, 0.27, 0.06);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The emblem is drawn after the body but before both rim strokes, so the rims pass over its
    // ray tips; r = 19 keeps the rays within the face (24 ± 19).
    sunEmblem(cr, 24, 24, 19, 0.35);
    roundedRect(cr, 1.5, 1.5, 45, 45, 5.5);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 48, 48);
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.45, 0.20, 0.02, 0.9);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    roundedRect(cr, 4.5, 4.5, 39, 39, 4);
    cairo_set_source_rgba(cr, 0.55, 0.28, 0.02, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c;
}

// Only strokes, no fill: a strong gold outer frame and a fainter violet inner line, which leave
// the centre of the canvas transparent.
CanvasPtr cellOutline() {
    auto c = std::make_shared<Canvas>(cell, cell);
    cairo_t* cr = c->cr();
    roundedRect(c->cr(), 1.5, 1.5, 45, 45, 6);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1.0, 0.82, 0.40, 0.9);
    cairo_stroke(cr);
    roundedRect(c->cr(), 3.5, 3.5, 41, 41, 4.5);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.35, 0.18, 0.45, 0.7);
    cairo_stroke(cr);
    return c;
}

// One chain link seen face on (a ring) or edge on (a bar), in iron.
void link(cairo_t* cr, double x, double y, double angle, bool faceOn, Colour metal, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // len is the link's long axis, along the chain's direction. A face-on link is 0.55 of its
    // length wide and an edge-on one 0.2, e.g. 7.7 and 2.8 units for size 14.
    double len = size, wid = faceOn ? size * 0.55 : size * 0.2;
    cairo_save(cr);
    // Scaling a unit circle by the half axes makes the ellipse. The scale is restored before
    // filling and stroking, so the 1-unit outline is not stretched.
    cairo_scale(cr, len / 2, wid / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    if (faceOn) {
        cairo_save(cr);
        // The hole is a smaller ellipse traced the other way, 3.2 units in from the outer one on
        // each axis. Its minor half axis is held at 0.5 or more so that it stays positive for
        // small links, e.g. size 10 gives 2.75 − 3.2.
        cairo_scale(cr, len / 2 - 3.2, std::max(0.5, wid / 2 - 3.2));
        cairo_arc_negative(cr, 0, 0, 1, 2 * M_PI, 0);
        cairo_restore(cr);
    }
    // The gradient runs across the link's width in its rotated frame, light on one edge and dark
    // on the other.
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, -wid / 2, 0, wid / 2);
    Colour hi = mix(metal, {1, 1, 1}, 0.6), lo = scaled(metal, 0.45);
    cairo_pattern_add_color_stop_rgb(grad, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(grad, 0.45, metal.r, metal.g, metal.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, grad);
    // Even-odd filling leaves the inner ellipse unpainted. fill_preserve keeps the path, so the
    // ink stroke traces both the outer and the inner edge.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(grad);
    setColour(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Places five links at 10%, 30%, 50%, 70% and 90% of the segment, all turned to its angle.
// Even-numbered links are face on and odd ones edge on, so they alternate like an interlocked
// chain, and the segment's ends stay bare.
void chainAcross(cairo_t* cr, double x0, double y0, double x1, double y1, Colour metal, double size) {
    const int links = 5;
    double angle = std::atan2(y1 - y0, x1 - x0);
    for (int i = 0; i < links; ++i) {
        double t = (i + 0.5) / links;
        link(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, angle, i % 2 == 0, metal, size);
    }
}

// Strength 1 draws one pale steel chain from the top left to the bottom right. Any other value
// draws two iron chains crossing in an X, with a padlock over the crossing. The drop shadow is
// applied after all drawing.
CanvasPtr chain(int strength) {
    auto c = std::make_shared<Canvas>(cell, cell);
    cairo_t* cr = c->cr();
    if (strength == 1) {
        chainAcross(cr, 0, 0, 48, 48, {0.74, 0.76, 0.84}, 14);
    } else {
        Colour iron{0.55, 0.50, 0.62};
        // The top-right-to-bottom-left chain is drawn first, so the top-left chain lies over it.
        chainAcross(cr, 48, 0, 0, 48, iron, 15);
        chainAcross(cr, 0, 0, 48, 48, iron, 15);
        // A padlock where the chains cross.
        roundedRect(cr, 17, 23, 14, 12, 2.5);
        // The padlock body spans 17..31 across and 23..35 down. It is centred at x = 24, as are
        // the shackle arc and keyhole below.
        fillLinearPreserve(cr, 17, 23, 31, 35, Colour{1.0, 0.88, 0.45}, Colour{0.62, 0.34, 0.06});
        strokeInk(cr, 1);
        // In Cairo's y-down space, the arc from π to 2π runs over the top. This upper half circle
        // sits on the body's top edge as the shackle.
        cairo_arc(cr, 24, 23, 4.5, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 2.2);
        cairo_set_source_rgb(cr, 0.78, 0.78, 0.86);
        cairo_stroke(cr);
        // The keyhole is a dot plus a slot below it, filled together in ink.
        cairo_arc(cr, 24, 28, 1.6, 0, 2 * M_PI);
        cairo_rectangle(cr, 23.3, 28, 1.4, 4);
        setColour(cr, palette::ink);
        cairo_fill(cr);
    }
    addDropShadow(*c, 1, 1.5, 2, 0.6);
    return c;
}

// Layers go body, lid, plank seams, gold bands and rim, lock plate and keyhole, then one ink
// outline of the whole shape and a lid highlight, so the outline covers every fill edge. x, y, w
// and h keep the chest within 3..45 across and 7..43 down.
CanvasPtr chest() {
    auto c = std::make_shared<Canvas>(cell, cell);
    cairo_t* cr = c->cr();
    const double x = 3, y = 7, w = 42, h = 36;
    // Body.
    roundedRect(cr, x, y + 12, w, h - 12, 3);
    // The body starts 12 units below the chest's top, under the lid, and its gradient spans only
    // that part (y + 12 to y + h).
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, y + 12, 0, y + h);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.62, 0.34, 0.16);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.34, 0.16, 0.07);
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    // Curved lid.
    cairo_move_to(cr, x, y + 14);
    cairo_line_to(cr, x, y + 7);
    cairo_curve_to(cr, x + 2, y - 1, x + w - 2, y - 1, x + w, y + 7);
    cairo_line_to(cr, x + w, y + 14);
    cairo_close_path(cr);
    cairo_pattern_t* lid = cairo_pattern_create_linear(0, y, 0, y + 14);
    cairo_pattern_add_color_stop_rgb(lid, 0, 0.80, 0.48, 0.24);
    cairo_pattern_add_color_stop_rgb(lid, 1, 0.50, 0.25, 0.10);
    cairo_set_source(cr, lid);
    cairo_fill(cr);
    cairo_pattern_destroy(lid);
    // Plank lines.
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 0.2, 0.08, 0.03, 0.6);
    // Two plank seams across the body are stroked together as one path.
    for (double py : {y + 22.5, y + 30.5}) {
        cairo_move_to(cr, x + 1, py);
        cairo_line_to(cr, x + w - 1, py);
    }
    cairo_stroke(cr);
    // Gold bands and rim.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.92, 0.55);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 0.90, 0.62, 0.18);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.60, 0.34, 0.06);
    // Two vertical bands, each 5 wide and 6 units in from its side, run from y + 2 to the bottom.
    // A 3.5-high strip along the lid's lower edge is added, and all of them take one fill from a
    // gradient that spans the chest's full height.
    for (double bx : {x + 6, x + w - 11})
        cairo_rectangle(cr, bx, y + 2, 5, h - 2);
    cairo_rectangle(cr, x, y + 12, w, 3.5);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    // Lock plate.
    roundedRect(cr, 24 - 5.5, y + 11, 11, 13, 2);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    strokeInk(cr, 1);
    cairo_pattern_destroy(gold);
    cairo_arc(cr, 24, y + 16, 1.8, 0, 2 * M_PI);
    cairo_rectangle(cr, 23.2, y + 16, 1.6, 4.5);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    // Outline of the whole chest.
    cairo_move_to(cr, x, y + h - 3);
    cairo_line_to(cr, x, y + 7);
    cairo_curve_to(cr, x + 2, y - 1, x + w - 2, y - 1, x + w, y + 7);
    cairo_line_to(cr, x + w, y + h - 3);
    cairo_arc(cr, x + w - 3, y + h - 3, 3, 0, M_PI / 2);
    cairo_arc(cr, x + 3, y + h - 3, 3, M_PI / 2, M_PI);
    cairo_close_path(cr);
    strokeInk(cr, 1.4);
    // Light on the lid.
    cairo_move_to(cr, x + 5, y + 5);
    cairo_curve_to(cr, x + 12, y + 1, x + 25, y + 0.8, x + 32, y + 2);
    cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    addDropShadow(*c, 1.5, 2, 3, 0.6);
    return c;
}

} // namespace

// Each wrapper returns a freshly painted canvas, the same picture that makeBoard writes.
CanvasPtr cellPicture(bool gold) {
    return gold ? goldTile() : plainTile();
}
CanvasPtr cellOutlinePicture() {
    return cellOutline();
}
CanvasPtr chainPicture(int strength) {
    return chain(strength);
}
CanvasPtr chestPicture() {
    return chest();
}

void makeBoard(AssetSink& sink) {
    sink.png("board", gameFiles::plainCellPicture, plainTile());
    sink.png("board", gameFiles::goldCellPicture, goldTile());
    sink.png("board", gameFiles::cellFramePicture, cellOutline());
    // chain(1) gives the single chain and chain(2) the crossed pair with the padlock.
    sink.png("board", gameFiles::chainPicture, chain(1));
    sink.png("board", gameFiles::doubleChainPicture, chain(2));
    sink.png("board", gameFiles::chestPicture, chest());
}
