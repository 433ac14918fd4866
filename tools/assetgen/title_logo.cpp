#include "main_menu_art.h"
#include "rng.h"
#include "scenery.h"
#include "wording.h"

#include <cmath>

// The title logo, 680 x 280, drawn centred on (512, 140) of the menu. The
// menu lays its glints at five fixed points, which in the logo's own pixels
// are (161, 78), (564, 221), (273, 166), (514, 120) and (390, 227): the
// plaque behind the title word carries the first, third and fourth, the ribbon
// behind the smaller word the second and fifth, so every glint lands on the logo.

namespace {

constexpr double centreX = 340;
// The room for the words: the plaque between its shield ends, the ribbon between its two stars.
constexpr double titleRoom = 560, ribbonRoom = 250;

// The given letter size, or a smaller one where a longer word would overrun its room.
double fittedSize(const std::string& text, double size, double room) {
    const double width = letteringWidth(text, size);
    return width > room ? size * room / width : size;
}

// The plaque: a wide shield-ended band whose top rises to the gem in the middle.
void plaquePath(cairo_t* cr, double inset) {
    const double left = 22 + inset * 1.6, right = 658 - inset * 1.6;
    const double top = 48 + inset, crown = 26 + inset, bottom = 184 - inset, belly = 192 - inset;
    cairo_new_path(cr);
    cairo_move_to(cr, left, 110);
    cairo_curve_to(cr, left + 14, 86, left + 24, top + 6, left + 40, top);
    cairo_curve_to(cr, 200, top - 4, 270, crown, centreX, crown);
    cairo_curve_to(cr, 410, crown, 480, top - 4, right - 40, top);
    cairo_curve_to(cr, right - 24, top + 6, right - 14, 86, right, 110);
    cairo_curve_to(cr, right - 14, 134, right - 24, bottom - 6, right - 40, bottom);
    cairo_curve_to(cr, 480, bottom + 2, 410, belly, centreX, belly);
    cairo_curve_to(cr, 270, belly, 200, bottom + 2, left + 40, bottom);
    cairo_curve_to(cr, left + 24, bottom - 6, left + 14, 134, left, 110);
    cairo_close_path(cr);
}

void plaque(cairo_t* cr) {
    plaquePath(cr, 0);
    setGoldRimSource(cr, 0, 26, 0, 192);
    cairo_fill(cr);
    plaquePath(cr, 4);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    plaquePath(cr, 6);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 30, 0, 190);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.32, 0.24, 0.54);
    cairo_pattern_add_color_stop_rgb(body, 0.45, 0.19, 0.13, 0.38);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.09, 0.06, 0.22);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Star dust inside the band.
    cairo_save(cr);
    cairo_clip(cr);
    Rng rng(4242);
    for (int i = 0; i < 90; ++i) {
        double x = rng.range(30, 650), y = rng.range(30, 190), r = rng.range(0.5, 1.4);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.92, 0.75, rng.range(0.15, 0.5));
        cairo_fill(cr);
    }
    setRadialFade(cr, 250, 20, 0, 420, {1, 0.9, 0.8}, 0.22);
    cairo_paint(cr);
    cairo_restore(cr);
    plaquePath(cr, 11);
    cairo_set_source_rgba(cr, 1.0, 0.80, 0.40, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void ribbonStar(cairo_t* cr, double x, double y) {
    drawFacetedGem(cr, {{x, y - 8}, {x + 6, y}, {x, y + 8}, {x - 6, y}}, {x, y}, palette::gold, 0.4);
}

} // namespace

CanvasPtr titleLogo(const Wording& words) {
    auto c = std::make_shared<Canvas>(680, 280);
    cairo_t* cr = c->cr();
    drawRibbon(cr, centreX, 190, 540, 60, {0.92, 0.35, 0.38}, {0.55, 0.12, 0.22});
    ribbonStar(cr, 196, 220);
    ribbonStar(cr, 484, 220);
    plaque(cr);
    addDropShadow(*c, 0, 4, 6, 0.55);
    paintSunStone(*c, centreX, 38, 20, 0.4); // the stone crowning the plaque
    LetteringStyle big{fittedSize(words.titleWord, 100, titleRoom)};
    big.outlineWidth = 0.17;
    big.glowStrength = 1.2;
    drawLettering(*c, words.titleWord, centreX, 112, big);
    LetteringStyle small{fittedSize(words.titleRibbon, 52, ribbonRoom)};
    small.top = {1.0, 0.97, 0.90};
    small.bottom = {0.98, 0.70, 0.42};
    small.glow = {1.0, 0.45, 0.30};
    small.glowStrength = 1.0;
    drawLettering(*c, words.titleRibbon, centreX, 220, small);
    return c;
}
