/*
 * Draws the main game screen's pictures with cairo and writes them to the sink under
 * gfx/gui/mainGame/. Small helpers (the gold, clock and coin icons, the medallion's base and
 * gloss, the bomb, the gem) add shapes to a context they are handed. Each builder makes its own
 * Canvas sized to its picture, draws on it with those helpers, adds a shadow or glow last and
 * returns it. makeGameScreen saves every builder's result, padding the power-ups first with
 * powerUpOnStand. The exported ...Picture functions return fresh, unpadded copies of five of these
 * pictures to other code.
 */
#include "board_pieces.h"
#include "groups.h"
#include "scenery.h"

#include <cmath>

// The game screen's own pictures: the top panel, the power-up buttons with
// their lock, plinth and pop-up, the hint arrow, the flying bomb, the MENU button.

namespace {

// Every file name in makeGameScreen is appended to this folder.
const std::string dir = "gfx/gui/mainGame/";

// A rounded gold square of side s centred on (x, y), with eight light rays running from 0.12 s to
// 0.36 s from the centre. For s = 20 each ray runs from 2.4 to 7.2 px, inside the square's
// half-side of 10.
void goldIcon(cairo_t* cr, double x, double y, double s) {
    roundedRect(cr, x - s / 2, y - s / 2, s, s, 3);
    fillLinearPreserve(cr, x - s / 2, y - s / 2, x + s / 2, y + s / 2, Colour{1, 0.95, 0.6},
                       Colour{0.8, 0.45, 0.08});
    strokeInk(cr, 1.2);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, x + std::cos(a) * s * 0.12, y + std::sin(a) * s * 0.12);
        cairo_line_to(cr, x + std::cos(a) * s * 0.36, y + std::sin(a) * s * 0.36);
    }
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// A clock face of radius r: a cream disc with an orange rim and two hands. One hand points
// straight up (0.65 r); the other points right and slightly down (0.5 r across, 0.1 r down). Both
// hands are stroked together with round caps.
void clockIcon(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.98, 0.93, 0.82);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.85, 0.58, 0.18);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - r * 0.65);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + r * 0.5, y + r * 0.1);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Three elliptic coins, stacked. k runs from 2 down to 0, so the lowest coin (centre y + 4) is
// drawn first and each higher one (y + 0.5, then y - 3) overlaps the one below it.
void coinIcon(cairo_t* cr, double x, double y, double r) {
    for (int k = 2; k >= 0; --k) {
        double cy = y + k * 3.5 - 3;
        // The scale is undone before the fill and stroke, so the path keeps its ellipse shape
        // while the gradient and the 1 px line stay in unscaled coordinates.
        cairo_save(cr);
        cairo_translate(cr, x, cy);
        cairo_scale(cr, r, r * 0.55);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        fillLinearPreserve(cr, x - r, cy - r, x + r, cy + r, Colour{1, 0.95, 0.6}, Colour{0.78, 0.45, 0.1});
        setColour(cr, palette::goldDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// The top panel: texts go at x 140 (gold cells left), 270 (clock), 764 (level
// number), 942 (coins) on y 14 to 34; the collect counters hang in the tray
// around x 531, chips at y 28 and their numbers from y 49.
CanvasPtr topPanel() {
    // The outline is a 46 px bar across the full 1024 width whose middle, between x 332 and 730,
    // drops in a curved tray to y 76. The canvas is 84 tall, leaving 8 px below the tray.
    auto c = std::make_shared<Canvas>(1024, 84);
    cairo_t* cr = c->cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 1024, 0);
    cairo_line_to(cr, 1024, 46);
    cairo_line_to(cr, 730, 46);
    cairo_curve_to(cr, 712, 46, 712, 76, 690, 76);
    cairo_line_to(cr, 372, 76);
    cairo_curve_to(cr, 350, 76, 350, 46, 332, 46);
    cairo_line_to(cr, 0, 46);
    cairo_close_path(cr);
    // The path is copied because cairo_fill consumes it; the copy is replayed for both trim
    // strokes and freed after them.
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, 76);
    cairo_pattern_add_color_stop_rgba(body, 0, 0.30, 0.22, 0.52, 0.96);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.12, 0.08, 0.28, 0.96);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Gold trim along the lower edge.
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    // Two strokes on the same outline: a 5 px dark band first, then a 2.5 px light line down its
    // centre, so a dark edge shows 1.25 px on either side of the light one.
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgb(cr, 0.62, 0.36, 0.08);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgb(cr, 1.0, 0.80, 0.36);
    cairo_stroke(cr);
    cairo_path_destroy(shape);
    // Sheen on the top half.
    cairo_rectangle(cr, 0, 0, 1024, 18);
    // Fades from 0.18 alpha at the top edge to nothing at y 18, so only that band is lightened.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, 0, 18);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 0.92, 0.85, 0.18);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 0.92, 0.85, 0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    // These are the wells behind the texts named above the function. The fifth, 326 x 68 with
    // radius 34, lines the tray from x 368 to 694.
    drawWell(cr, 88, 9, 96, 30, 15);
    drawWell(cr, 198, 9, 128, 30, 15);
    drawWell(cr, 702, 9, 124, 30, 15);
    drawWell(cr, 866, 9, 152, 30, 15);
    drawWell(cr, 368, 4, 326, 68, 34);
    // The gold and clock icons sit at the left ends of their wells; the coin stack stands at x
    // 848, just left of its well, which starts at x 866.
    goldIcon(cr, 104, 24, 20);
    clockIcon(cr, 214, 24, 10);
    coinIcon(cr, 848, 24, 11);
    addDropShadow(*c, 0, 3, 4, 0.6);
    return c;
}

// Worked for r = 50: a gold disc of radius 50, an ink disc of 43, then enamel of 41. This leaves a
// 7 px gold rim and a 2 px dark ring around the enamel.
void medallionBase(cairo_t* cr, double x, double y, double r, Colour enamel) {
    // Gold scrolls either side.
    for (int side = -1; side <= 1; side += 2) {
        // The scroll is built once in local coordinates. Translating to x ± (r + 6) and scaling x
        // by side mirrors it for the left side, so the two scrolls match. For r = 50 they are
        // anchored at x ± 56, 18 px below the centre.
        cairo_save(cr);
        cairo_translate(cr, x + side * (r + 6), y + 18);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, -10, -6);
        cairo_curve_to(cr, 20, -26, 46, -6, 36, 14);
        cairo_curve_to(cr, 30, 24, 16, 18, 22, 8);
        cairo_curve_to(cr, 26, 2, 16, -8, -8, 8);
        cairo_close_path(cr);
        fillLinearPreserve(cr, 0, -20, 0, 20, Colour{1, 0.92, 0.55}, Colour{0.62, 0.34, 0.06});
        strokeInk(cr, 1.2);
        cairo_restore(cr);
    }
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* rim = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.95, 0.65);
    cairo_pattern_add_color_stop_rgb(rim, 0.5, 0.90, 0.62, 0.18);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.50, 0.27, 0.05);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_arc(cr, x, y, r - 7, 0, 2 * M_PI);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r - 9, 0, 2 * M_PI);
    // The radial gradient's inner circle sits up and to the left of the centre, which puts the
    // light stop there. Its outer circle has radius r, so the dark stop falls past the enamel's
    // edge at r - 9.
    cairo_pattern_t* e = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.35, 2, x, y, r);
    Colour light = mix(enamel, {1, 1, 1}, 0.35), dark = scaled(enamel, 0.35);
    cairo_pattern_add_color_stop_rgb(e, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(e, 0.6, enamel.r, enamel.g, enamel.b);
    cairo_pattern_add_color_stop_rgb(e, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, e);
    cairo_fill(cr);
    cairo_pattern_destroy(e);
}

// Clipped to the enamel disc (r - 9), so the gloss never spills onto the rim. The ellipse sits
// 0.15 r left of and 0.5 r above the centre, with radii 0.75 r by 0.42 r (37.5 by 21 for r = 50).
// It fades from 0.45 white at the medallion's top to clear at its centre line. The outer
// save/restore removes the clip; the inner one removes only the scale.
void medallionGloss(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_arc(cr, x, y, r - 9, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, x - r * 0.15, y - r * 0.5);
    cairo_scale(cr, r * 0.75, r * 0.42);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - r, 0, y);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A bomb of radius r: a gradient body with an ink outline, and a fuse curving up and right. A
// spark of radius 0.6 r glows at the fuse's end (x + 1.2 r, y - 1.5 r), outside the body's circle.
void smallBomb(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, 0, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.6, 0.55, 0.8);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.05, 0.16);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    strokeInk(cr, 1.2);
    cairo_move_to(cr, x + r * 0.5, y - r * 0.8);
    cairo_curve_to(cr, x + r * 0.7, y - r * 1.3, x + r, y - r * 1.2, x + r * 1.2, y - r * 1.5);
    cairo_set_source_rgb(cr, 0.8, 0.6, 0.3);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    double sx = x + r * 1.2, sy = y - r * 1.5;
    cairo_pattern_t* s = cairo_pattern_create_radial(sx, sy, 0, sx, sy, r * 0.6);
    cairo_pattern_add_color_stop_rgba(s, 0, 1, 1, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(s, 1, 1, 0.5, 0.1, 0);
    cairo_set_source(cr, s);
    cairo_arc(cr, sx, sy, r * 0.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(s);
}

// A regular octagon of radius r around (x, y), with vertices every 45° starting at the right,
// handed to drawFacetedGem together with the centre.
void miniGem(cairo_t* cr, double x, double y, double r, Colour colour) {
    std::vector<Pt> pts;
    for (int i = 0; i < 8; ++i)
        pts.push_back({x + std::cos(i * M_PI / 4) * r, y + std::sin(i * M_PI / 4) * r});
    drawFacetedGem(cr, pts, {x, y}, colour, 0.5);
}

// The four power-ups: a row blast, a gem sweep, a rain of bombs, the board bomb.
CanvasPtr powerUp(int n) {
    auto c = std::make_shared<Canvas>(200, 128);
    cairo_t* cr = c->cr();
    const Colour enamel[4] = {{0.10, 0.60, 0.62}, {0.55, 0.25, 0.80}, {0.80, 0.22, 0.40}, {0.92, 0.50, 0.10}};
    const double cx = 100, cy = 66, r = 50;
    medallionBase(cr, cx, cy, r, enamel[n]);
    switch (n) {
    // The gems sit at x 78, 100 and 122 on the beam. The arrowheads point outward, with tips at cx
    // ± 42 and bases at cx ± 32, just past the beam's ends at cx ± 34.
    case 0: {
        // A beam across a row of gems, arrows at both ends.
        cairo_rectangle(cr, cx - 34, cy - 4, 68, 8);
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.9);
        cairo_fill(cr);
        const Colour gems[3] = {{0.9, 0.1, 0.2}, {0.15, 0.4, 0.95}, {0.1, 0.72, 0.3}};
        for (int k = 0; k < 3; ++k)
            miniGem(cr, cx - 22 + k * 22, cy, 9, gems[k]);
        for (int side = -1; side <= 1; side += 2) {
            polygonPath(cr, {{cx + side * 42, cy}, {cx + side * 32, cy - 9}, {cx + side * 32, cy + 9}});
            cairo_set_source_rgb(cr, 1, 0.9, 0.5);
            cairo_fill_preserve(cr);
            strokeInk(cr, 1);
        }
        break;
    }
    case 1: {
        // One gem caught in a swirl of sparkles.
        miniGem(cr, cx, cy + 2, 17, {0.15, 0.85, 0.85});
        // The arc runs from -2.6 to 1.2 rad, which with y growing downward goes from upper left
        // over the top and round the right to the bottom. The three sparkles at -2.4, -0.9 and 0.6
        // rad sit just outside it, at radius 30.
        cairo_arc(cr, cx, cy + 2, 27, -2.6, 1.2);
        cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        for (int k = 0; k < 3; ++k) {
            double a = -2.4 + k * 1.5;
            double sx = cx + std::cos(a) * 30, sy = cy + 2 + std::sin(a) * 30;
            cairo_arc(cr, sx, sy, 3, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 1, 1, 0.85);
            cairo_fill(cr);
        }
        break;
    }
    case 2:
        smallBomb(cr, cx - 16, cy + 12, 11);
        smallBomb(cr, cx + 16, cy + 10, 11);
        smallBomb(cr, cx, cy - 10, 12);
        break;
    // One big bomb, 4 px left of and 6 px below the centre, with eight short rays between radius
    // 27 and 33 around it, turned 0.3 rad off the axes.
    default:
        smallBomb(cr, cx - 4, cy + 6, 22);
        for (int k = 0; k < 8; ++k) {
            double a = k * M_PI / 4 + 0.3;
            cairo_move_to(cr, cx - 4 + std::cos(a) * 27, cy + 6 + std::sin(a) * 27);
            cairo_line_to(cr, cx - 4 + std::cos(a) * 33, cy + 6 + std::sin(a) * 33);
        }
        cairo_set_source_rgba(cr, 1, 0.9, 0.5, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    }
    medallionGloss(cr, cx, cy, r);
    addDropShadow(*c, 2, 3, 4, 0.6);
    return c;
}

// The game draws the power-ups with their bottom edge on the screen's and the stand 104 to 126
// px below each one's top: the picture is the medallion with room above it, so that the stand,
// a low ledge, ends on the screen while the medallion keeps its place over the locks.
constexpr int powerUpRoom = 10;
constexpr int standHeight = 12;

// Copies the medallion onto a canvas powerUpRoom taller, offset down by that amount. The result is
// 200 x 138 with a clear 10 px band on top and the medallion's pixels unchanged.
CanvasPtr powerUpOnStand(int n) {
    CanvasPtr medallion = powerUp(n);
    auto c = std::make_shared<Canvas>(medallion->width(), medallion->height() + powerUpRoom);
    cairo_set_source_surface(c->cr(), medallion->surface(), 0, powerUpRoom);
    cairo_paint(c->cr());
    return c;
}

// A low arch 250 wide. From (6, 11) the top curve rises to y 1.5 at the middle x 125 and falls to
// (244, 11), and close_path shuts it along the bottom.
CanvasPtr plinth() {
    auto c = std::make_shared<Canvas>(250, standHeight);
    cairo_t* cr = c->cr();
    const double h = standHeight;
    cairo_move_to(cr, 6, h - 1);
    cairo_curve_to(cr, 20, 2, 60, 1.5, 125, 1.5);
    cairo_curve_to(cr, 190, 1.5, 230, 2, 244, h - 1);
    cairo_close_path(cr);
    fillLinearPreserve(cr, 0, 1, 0, h, Colour{0.40, 0.30, 0.62}, Colour{0.12, 0.08, 0.26});
    cairo_set_source_rgb(cr, 0.95, 0.70, 0.28);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return c;
}

// The shackle is the upper half of a circle of radius 10 at (20, 20), with a leg down to y 24 on
// each side. π to 2π runs over the top because y grows downward. The right leg continues the arc;
// the left one is a separate subpath.
CanvasPtr lock() {
    auto c = std::make_shared<Canvas>(40, 48);
    cairo_t* cr = c->cr();
    cairo_arc(cr, 20, 20, 10, M_PI, 2 * M_PI);
    cairo_line_to(cr, 30, 24);
    cairo_move_to(cr, 10, 24);
    cairo_line_to(cr, 10, 20);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgb(cr, 0.80, 0.80, 0.88);
    // stroke_preserve keeps the shackle path, so a thin light line can run down the middle of the
    // thick grey one.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.96, 0.96, 1.0);
    cairo_stroke(cr);
    roundedRect(cr, 5, 22, 30, 22, 4);
    fillLinearPreserve(cr, 5, 22, 35, 44, Colour{1.0, 0.92, 0.55}, Colour{0.68, 0.38, 0.06});
    strokeInk(cr, 1.5);
    // The keyhole's round top and its slot are filled in ink together, as one path.
    cairo_arc(cr, 20, 31, 3, 0, 2 * M_PI);
    cairo_rectangle(cr, 18.8, 31, 2.4, 7);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    addDropShadow(*c, 1.5, 2, 2, 0.6);
    return c;
}

CanvasPtr arrow() {
    auto c = std::make_shared<Canvas>(40, 32);
    cairo_t* cr = c->cr();
    // Points to the right; the game turns it for the other directions.
    polygonPath(cr, {{4, 11}, {20, 11}, {20, 3}, {36, 16}, {20, 29}, {20, 21}, {4, 21}});
    fillLinearPreserve(cr, 0, 3, 0, 29, Colour{1.0, 0.98, 0.75}, Colour{1.0, 0.62, 0.15});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeInk(cr, 1.8);
    addGlow(*c, 4, 1, 0.8, 0.3, 1.2);
    return c;
}

CanvasPtr explosive() {
    auto c = std::make_shared<Canvas>(44, 44);
    cairo_t* cr = c->cr();
    // The gradient ends at radius 21 with zero alpha, so cairo_paint leaves the canvas clear
    // outside that circle. The bomb below sits at (20, 24), radius 10.
    cairo_pattern_t* fire = cairo_pattern_create_radial(22, 22, 2, 22, 22, 21);
    cairo_pattern_add_color_stop_rgba(fire, 0, 1, 1, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(fire, 0.35, 1, 0.75, 0.25, 0.9);
    cairo_pattern_add_color_stop_rgba(fire, 0.7, 0.9, 0.25, 0.45, 0.45);
    cairo_pattern_add_color_stop_rgba(fire, 1, 0.6, 0.1, 0.6, 0);
    cairo_set_source(cr, fire);
    cairo_paint(cr);
    cairo_pattern_destroy(fire);
    smallBomb(cr, 20, 24, 10);
    return c;
}

CanvasPtr popupMini() {
    auto c = std::make_shared<Canvas>(320, 76);
    cairo_t* cr = c->cr();
    // A 316 x 58 rounded box with a triangular pointer under its middle, from y 58 down to the tip
    // at (160, 74). The winding rule fills the box and pointer as one shape. The copied path is
    // replayed for the gold outline because the fill consumed it.
    roundedRect(cr, 2, 2, 316, 58, 16);
    cairo_move_to(cr, 146, 58);
    cairo_line_to(cr, 160, 74);
    cairo_line_to(cr, 174, 58);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 60);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.34, 0.26, 0.58, 0.97);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.13, 0.09, 0.30, 0.97);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    cairo_set_source_rgb(cr, 0.98, 0.75, 0.30);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    addDropShadow(*c, 2, 3, 4, 0.5);
    return c;
}

// look 0, 1 and 2 are saved as menu, menu-over and menu-down. The body is inset 1 px in the 76 x
// 34 canvas.
CanvasPtr menuButton(int look) {
    auto c = std::make_shared<Canvas>(76, 34);
    drawButtonBody(c->cr(), 1, 1, 74, 32, look, {0.45, 0.22, 0.62});
    return c;
}

} // namespace

// Each call draws a new picture. powerUpPicture returns the medallion without the 10 px band that
// makeGameScreen adds.
CanvasPtr powerUpPicture(int n) {
    return powerUp(n);
}
CanvasPtr lockPicture() {
    return lock();
}
CanvasPtr hintArrowPicture() {
    return arrow();
}
CanvasPtr flyingBombPicture() {
    return explosive();
}
CanvasPtr topPanelPicture() {
    return topPanel();
}

void makeGameScreen(AssetSink& sink) {
    sink.png("gamescreen", dir + "up.png", topPanel());
    for (int n = 0; n < 4; ++n)
        sink.png("gamescreen", dir + "powerUp" + std::to_string(n) + ".png", powerUpOnStand(n));
    sink.png("gamescreen", dir + "powerup-cover.png", plinth());
    sink.png("gamescreen", dir + "lock.png", lock());
    sink.png("gamescreen", dir + "arrow.png", arrow());
    sink.png("gamescreen", dir + "explosive.png", explosive());
    sink.png("gamescreen", dir + "popupmini.png", popupMini());
    sink.png("gamescreen", dir + "menu.png", menuButton(0));
    sink.png("gamescreen", dir + "menu-over.png", menuButton(1));
    sink.png("gamescreen", dir + "menu-down.png", menuButton(2));
}
