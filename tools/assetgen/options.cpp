/*
 * Draws the options panel and its controls with cairo and writes each one as a PNG under
 * gfx/gui/options/ through the sink. makeOptions writes the panel and title, then three looks
 * (plain, -over, -down) for the wide button and the minus and plus buttons, then four check box
 * states. Layout figures are given in screen pixels and become panel-local by subtracting
 * panelLeft and panelTop.
 */
#include "groups.h"
#include "panel_art.h"
#include "style.h"

#include <cmath>

// The options panel and its buttons. The panel rises from the bottom edge:
// 520 x 650, its top at y 118 when shown; the volume bars are drawn by the
// game at x 407 to 617, y 262 and 372, between their buttons; the check boxes
// stand on rows at y 466 and 522, the wide buttons on rows from y 576 and 640,
// down to y 696; the card ends at y 730.

namespace {

const std::string dir = "gfx/gui/options/";
// The 520-wide panel is centred on x 512, so its left edge is at 512 - 260 = 252. Its top is the
// shown-panel top of 118.
constexpr double panelLeft = 512 - 260, panelTop = 118;

void barSlot(cairo_t* cr, double screenY) {
    // The slot starts 4 px left of and 4 px above the bar. For the bar at 262 this gives local x
    // 403 - 252 = 151 and y 262 - 4 - 118 = 140, and the width of 218 runs from 403 to 621,
    // covering the bar's 407 to 617.
    double x = 403 - panelLeft, y = screenY - 4 - panelTop;
    roundedRect(cr, x, y, 218, 24, 6);
    cairo_set_source_rgba(cr, 0.02, 0.01, 0.06, 0.7);
    cairo_fill(cr);
    // The outline is half a pixel outside the fill and one pixel larger, so the 1-px stroke sits
    // on whole pixels around the dark slot.
    roundedRect(cr, x - 0.5, y - 0.5, 219, 25, 6);
    cairo_set_source_rgba(cr, 1, 0.8, 0.4, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

CanvasPtr panel() {
    // The card is 612 tall, so it ends at 118 + 612 = 730 on screen. The rest of the 650-px
    // picture stays clear.
    auto c = dialogPanel(520, 650, 612);
    cairo_t* cr = c->cr();
    barSlot(cr, 262);
    barSlot(cr, 372);
    // Dividers between the volumes, the switches and the buttons.
    for (double screenY : {424.0, 558.0}) {
        // Each divider is converted to local y, for example 424 becomes 306. Both lines gather in
        // one path and are stroked together below.
        cairo_move_to(cr, 60, screenY - panelTop);
        cairo_line_to(cr, 460, screenY - panelTop);
    }
    cairo_set_source_rgba(cr, 1, 0.8, 0.4, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return c;
}

CanvasPtr wideButton(int look) {
    return buttonPicture(220, 56, look, {0.45, 0.22, 0.62});
}

CanvasPtr roundButton(int look, bool plus) {
    auto c = std::make_shared<Canvas>(48, 48);
    cairo_t* cr = c->cr();
    drawButtonBody(cr, 2, 2, 42, 42, look, {0.20, 0.45, 0.62});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The down look (2) moves the symbol one pixel lower so the button reads as pressed.
    double dy = look == 2 ? 1 : 0;
    cairo_move_to(cr, 14, 23 + dy);
    cairo_line_to(cr, 32, 23 + dy);
    // The minus is only the level bar. The plus adds a vertical bar that crosses it at (23, 23).
    if (plus) {
        cairo_move_to(cr, 23, 14 + dy);
        cairo_line_to(cr, 23, 32 + dy);
    }
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 7);
    // A 7-wide ink stroke is kept as a path and covered by a 4-wide light stroke, which leaves a
    // 1.5-px dark outline on each side.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 0.95, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    addDropShadow(*c, 1, 2, 2, 0.5);
    return c;
}

CanvasPtr checkBox(bool on, bool hover) {
    auto c = std::make_shared<Canvas>(40, 40);
    cairo_t* cr = c->cr();
    roundedRect(cr, 3, 3, 34, 34, 7);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 3, 0, 37);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.60, 0.34, 0.08);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    roundedRect(cr, 6, 6, 28, 28, 5);
    // Hover lightens the inner well. The rim gradient stays the same for all four states.
    Colour inside = hover ? Colour{0.30, 0.22, 0.50} : Colour{0.12, 0.08, 0.26};
    setColour(cr, inside);
    cairo_fill(cr);
    if (on) {
        cairo_move_to(cr, 11, 20);
        cairo_line_to(cr, 18, 28);
        cairo_line_to(cr, 31, 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 0.45, 1.0, 0.55);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    addDropShadow(*c, 1, 2, 2, 0.5);
    return c;
}

} // namespace

void makeOptions(AssetSink& sink) {
    sink.png("options", dir + "panel.png", panel());
    sink.png("options", dir + "title.png", ribbonPicture(300, 58));
    // The index matches wideButton's and roundButton's look values 0..2. Plain buttons get no
    // suffix.
    const char* looks[3] = {"", "-over", "-down"};
    for (int look = 0; look < 3; ++look) {
        sink.png("options", dir + "button" + looks[look] + ".png", wideButton(look));
        sink.png("options", dir + "minus" + looks[look] + ".png", roundButton(look, false));
        sink.png("options", dir + "plus" + looks[look] + ".png", roundButton(look, true));
    }
    sink.png("options", dir + "check-off.png", checkBox(false, false));
    sink.png("options", dir + "check-off-over.png", checkBox(false, true));
    sink.png("options", dir + "check-on.png", checkBox(true, false));
    sink.png("options", dir + "check-on-over.png", checkBox(true, true));
}
