/*
 * Draws the small emblems for the main menu's buttons with cairo. drawMenuIcon picks one drawing
 * function per MenuIcon value. Each function starts a fresh path centred on (x, y), builds its
 * outline and mostly ends with fillAndInk. The padlock and the door add gold parts with gradient
 * or double strokes of their own.
 */
#include "main_menu_art.h"

#include <cmath>

// Small emblems for the menu buttons, each drawn in cream with the deep-violet
// ink outline, about 30 px across and centred on (x, y).

namespace {

const Colour cream = palette::cream;

// Strokes before filling, so the cream fill covers the inner half of the ink line; with ink 3 only
// about 1.5 px of outline shows outside the shape. The stroke keeps the path for the fill, and the
// fill then clears it.
void fillAndInk(cairo_t* cr, double ink) {
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, ink);
    cairo_stroke_preserve(cr);
    setColour(cr, cream);
    cairo_fill(cr);
}

// Head and shoulders go into one path and share a single fillAndInk call. The head is a circle of
// radius 5s whose centre sits 5s above y. The shoulders are a separate closed subpath running from
// y + 1s down to y + 9s.
void bust(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y - 5 * s, 5 * s, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - 9 * s, y + 9 * s);
    cairo_curve_to(cr, x - 9 * s, y + 1 * s, x - 5 * s, y + 1 * s, x, y + 1 * s);
    cairo_curve_to(cr, x + 5 * s, y + 1 * s, x + 9 * s, y + 1 * s, x + 9 * s, y + 9 * s);
    cairo_close_path(cr);
    fillAndInk(cr, 3);
}

// The smaller back bust is drawn first, up and to the right, so the larger front bust's fill and
// outline paint over the part they overlap.
void players(cairo_t* cr, double x, double y) {
    bust(cr, x + 6, y - 1, 0.85);
    bust(cr, x - 4, y + 1, 1.0);
}

// Sixteen arcs of π/8 alternate between radius 14 (even i) and 10.5 (odd i). Each cairo_arc joins
// its start to the previous end with a straight line, and those joins form the radial flanks of
// the teeth. The centre hole is traced in the opposite direction, so cairo's default winding fill
// leaves it empty.
void gear(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth, r = i % 2 ? 10.5 : 14;
        if (i == 0) cairo_move_to(cr, x + std::cos(a0) * r, y + std::sin(a0) * r);
        cairo_arc(cr, x, y, r, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x, y, 4.5, 2 * M_PI, 0);
    fillAndInk(cr, 2.6);
}

// The top arc runs from 0.8π through 1.5π, so a knob bulges upward. The right arc passes through
// angle 0, so a knob bulges right. The bottom arc is negative, running from 0.2π back through
// −0.5π, so it dents a socket up into the piece.
void puzzlePiece(cairo_t* cr, double x, double y) {
    const double s = 10;
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y - s);
    cairo_line_to(cr, x - 3, y - s);
    cairo_arc(cr, x, y - s - 1, 4, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, x + s, y - s);
    cairo_line_to(cr, x + s, y - 3);
    cairo_arc(cr, x + s + 1, y, 4, -M_PI * 0.7, M_PI * 0.7);
    cairo_line_to(cr, x + s, y + s);
    cairo_line_to(cr, x + 3, y + s);
    cairo_arc_negative(cr, x, y + s - 1, 4, M_PI * 0.2, M_PI * 0.8);
    cairo_line_to(cr, x - s, y + s);
    cairo_close_path(cr);
    fillAndInk(cr, 2.6);
}

// The shackle is drawn first so the body covers its ends. The body keeps its path after the
// gradient fill, so a new path is started before the keyhole's circle and slot.
void padlock(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y - 4, 7, M_PI, 2 * M_PI);
    strokeDouble(cr, palette::ink, 7, {0.86, 0.86, 0.94}, 3.4);
    roundedRect(cr, x - 11, y - 3, 22, 16, 3);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    fillLinearPreserve(cr, x, y - 3, x, y + 13, palette::goldLight, palette::goldDark);
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 4, 2.4, 0, 2 * M_PI);
    cairo_rectangle(cr, x - 1, y + 4, 2, 5);
    setColour(cr, palette::ink);
    cairo_fill(cr);
}

// The three text rules at y − 5, y and y + 5 are stroked together in faint ink.
void scroll(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 9, y - 12);
    cairo_line_to(cr, x + 11, y - 12);
    cairo_curve_to(cr, x + 7, y - 4, x + 13, y + 4, x + 9, y + 12);
    cairo_line_to(cr, x - 11, y + 12);
    cairo_curve_to(cr, x - 7, y + 4, x - 13, y - 4, x - 9, y - 12);
    cairo_close_path(cr);
    fillAndInk(cr, 2.6);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, x - 5, y - 5 + k * 5);
        cairo_line_to(cr, x + 5, y - 5 + k * 5);
    }
    setColour(cr, palette::ink, 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// The arched doorway spans x − 10 to x + 6, and the arrow reaches out to x + 12, past its right
// side.
void door(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 10, y + 12);
    cairo_line_to(cr, x - 10, y - 4);
    cairo_arc(cr, x - 2, y - 4, 8, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 6, y + 12);
    cairo_close_path(cr);
    fillAndInk(cr, 2.6);
    // An arrow leaving through it.
    cairo_move_to(cr, x - 3, y + 3);
    cairo_line_to(cr, x + 12, y + 3);
    cairo_move_to(cr, x + 7, y - 2);
    cairo_line_to(cr, x + 12, y + 3);
    cairo_line_to(cr, x + 7, y + 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeDouble(cr, palette::ink, 5, palette::gold, 2.4);
}

} // namespace

// There is no default branch, so a value outside these six cases draws nothing.
void drawMenuIcon(cairo_t* cr, MenuIcon icon, double x, double y) {
    switch (icon) {
    case MenuIcon::Players:
        players(cr, x, y);
        break;
    case MenuIcon::Options:
        gear(cr, x, y);
        break;
    case MenuIcon::Puzzles:
        puzzlePiece(cr, x, y);
        break;
    case MenuIcon::Locked:
        padlock(cr, x, y);
        break;
    case MenuIcon::Credits:
        scroll(cr, x, y);
        break;
    case MenuIcon::Quit:
        door(cr, x, y);
        break;
    }
}
