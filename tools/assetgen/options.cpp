#include "groups.h"
#include "style.h"

#include <cmath>

// The options panel and its buttons. The panel rises from the bottom edge:
// 520 x 650, its top at y 118 when shown; the volume bars are drawn by the
// game at x 400 to 610, y 238 and 308.

namespace {

const std::string dir = "gfx/gui/options/";
constexpr double panelLeft = 512 - 260, panelTop = 118;

void barSlot(cairo_t* cr, double screenY) {
    double x = 396 - panelLeft, y = screenY - 4 - panelTop;
    roundedRect(cr, x, y, 218, 24, 6);
    cairo_set_source_rgba(cr, 0.02, 0.01, 0.06, 0.7);
    cairo_fill(cr);
    roundedRect(cr, x - 0.5, y - 0.5, 219, 25, 6);
    cairo_set_source_rgba(cr, 1, 0.8, 0.4, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

CanvasPtr panel() {
    auto c = std::make_shared<Canvas>(520, 650);
    cairo_t* cr = c->cr();
    drawPanel(cr, 0, 0, 520, 690, 28); // runs past the lower edge: only the top corners are round
    barSlot(cr, 238);
    barSlot(cr, 308);
    // Divider under the settings and a sun at the foot of the panel.
    cairo_move_to(cr, 60, 310);
    cairo_line_to(cr, 460, 310);
    cairo_set_source_rgba(cr, 1, 0.8, 0.4, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        double a = M_PI + i * M_PI / 11;
        cairo_move_to(cr, 260 + std::cos(a) * 30, 640 + std::sin(a) * 30);
        cairo_line_to(cr, 260 + std::cos(a) * 70, 640 + std::sin(a) * 70);
    }
    cairo_set_source_rgba(cr, 1, 0.8, 0.4, 0.25);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, 260, 640, 24, M_PI, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 0.8, 0.4, 0.35);
    cairo_fill(cr);
    return c;
}

CanvasPtr titleRibbon() {
    auto c = std::make_shared<Canvas>(300, 58);
    cairo_t* cr = c->cr();
    for (int side = -1; side <= 1; side += 2) {
        double x = 150 + side * 130;
        polygonPath(cr, {{x, 14}, {x + side * 18, 14}, {x + side * 10, 30}, {x + side * 18, 46}, {x, 46}});
        cairo_set_source_rgb(cr, 0.55, 0.16, 0.22);
        cairo_fill(cr);
    }
    roundedRect(cr, 20, 6, 260, 46, 8);
    fillLinearPreserve(cr, 0, 6, 0, 52, Colour{0.92, 0.35, 0.38}, Colour{0.55, 0.12, 0.22});
    cairo_set_source_rgb(cr, 1, 0.8, 0.38);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    addDropShadow(*c, 1, 3, 3, 0.5);
    return c;
}

CanvasPtr roundButton(int look, bool plus) {
    auto c = std::make_shared<Canvas>(48, 48);
    cairo_t* cr = c->cr();
    drawButtonBody(cr, 2, 2, 42, 42, look, {0.20, 0.45, 0.62});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double dy = look == 2 ? 1 : 0;
    cairo_move_to(cr, 14, 23 + dy);
    cairo_line_to(cr, 32, 23 + dy);
    if (plus) {
        cairo_move_to(cr, 23, 14 + dy);
        cairo_line_to(cr, 23, 32 + dy);
    }
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 7);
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
    sink.png("options", dir + "title.png", titleRibbon());
    const char* looks[3] = {"", "-over", "-down"};
    for (int look = 0; look < 3; ++look) {
        sink.png("options", dir + "button" + looks[look] + ".png",
                 paintTextButton(220, 56, look, {0.45, 0.22, 0.62}));
        sink.png("options", dir + "minus" + looks[look] + ".png", roundButton(look, false));
        sink.png("options", dir + "plus" + looks[look] + ".png", roundButton(look, true));
    }
    sink.png("options", dir + "check-off.png", checkBox(false, false));
    sink.png("options", dir + "check-off-over.png", checkBox(false, true));
    sink.png("options", dir + "check-on.png", checkBox(true, false));
    sink.png("options", dir + "check-on-over.png", checkBox(true, true));
}
