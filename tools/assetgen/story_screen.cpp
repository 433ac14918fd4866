#include "arrow_button.h"
#include "core/game_files.h"
#include "groups.h"
#include "painterly.h"
#include "rng.h"

#include <cmath>

// The story screen's own pictures: the text panel laid over each page, its top
// and bottom caps, and the continue button (two chevrons) in its three looks.
//
// The game centres the panel 32 px below the middle of the page's text and
// starts the text 46 px inside the panel's left edge, 400 px wide: so the
// panel is 492 wide, and the band under the text holds the ornament.

namespace {

const std::string dir = "gfx/gui/storyScreen/";
constexpr int panelWidth = 492, panelHeight = 340;

// A rising sun of gold rays over a line, the crest of the panel's foot.
void sunCrest(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 13; ++i) {
        double a = M_PI + i * M_PI / 12, len = i % 2 ? r * 1.5 : r * 2.1;
        cairo_move_to(cr, x + std::cos(a - 0.06) * r * 1.1, y + std::sin(a - 0.06) * r * 1.1);
        cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
        cairo_line_to(cr, x + std::cos(a + 0.06) * r * 1.1, y + std::sin(a + 0.06) * r * 1.1);
    }
    cairo_set_source_rgba(cr, 1.0, 0.78, 0.35, 0.55);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillLinearPreserve(cr, x, y - r, x, y, Colour{1.0, 0.95, 0.7}, Colour{0.95, 0.58, 0.15});
    cairo_new_path(cr);
}

// A curling gold flourish either side of a point, like the end of a scroll.
void flourish(cairo_t* cr, double x, double y, double span, double alpha) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x + side * span * 0.12, y);
        cairo_curve_to(cr, x + side * span * 0.4, y - span * 0.06, x + side * span * 0.7, y + span * 0.07,
                       x + side * span * 0.9, y);
        cairo_curve_to(cr, x + side * span * 1.0, y - span * 0.05, x + side * span * 0.92, y - span * 0.11,
                       x + side * span * 0.85, y - span * 0.06);
    }
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1.0, 0.8, 0.4, alpha);
    cairo_stroke(cr);
}

// Faint stars sprinkled on the panel's body, as on Orlo's robe.
void starDust(cairo_t* cr, double w, double h, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 60; ++i) {
        double x = rng.range(20, w - 20), y = rng.range(20, h - 20), r = rng.range(0.6, 1.6);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1.0, 0.9, 0.7, rng.range(0.08, 0.22));
        cairo_fill(cr);
    }
}

CanvasPtr textPanel() {
    auto c = std::make_shared<Canvas>(panelWidth, panelHeight);
    cairo_t* cr = c->cr();
    drawPanel(cr, 6, 6, panelWidth - 12, panelHeight - 12, 26);
    starDust(cr, panelWidth, panelHeight, 51);
    double foot = panelHeight - 48;
    sunCrest(cr, panelWidth / 2.0, foot + 6, 13);
    flourish(cr, panelWidth / 2.0, foot + 8, 150, 0.7);
    addDropShadow(*c, 2, 4, 5, 0.6);
    return c;
}

// The caps: a gold arc with a small sun for the top, a flourish for the foot.
CanvasPtr cap(bool top) {
    auto c = std::make_shared<Canvas>(260, 56);
    cairo_t* cr = c->cr();
    if (top) {
        cairo_move_to(cr, 20, 44);
        cairo_curve_to(cr, 80, 14, 180, 14, 240, 44);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgb(cr, 0.95, 0.70, 0.28);
        cairo_stroke(cr);
        sunCrest(cr, 130, 30, 11);
    } else {
        flourish(cr, 130, 26, 120, 1.0);
        cairo_arc(cr, 130, 26, 6, 0, 2 * M_PI);
        fillLinearPreserve(cr, 124, 20, 136, 32, Colour{1.0, 0.95, 0.7}, Colour{0.9, 0.55, 0.15});
        cairo_new_path(cr);
    }
    addGlow(*c, 5, 1.0, 0.7, 0.3, 0.8);
    return c;
}

} // namespace

void makeStoryScreen(AssetSink& sink) {
    sink.png("storyscreen", gameFiles::storyPanel, textPanel());
    sink.png("storyscreen", gameFiles::storyPanelTop, cap(true));
    sink.png("storyscreen", gameFiles::storyPanelBottom, cap(false));
    const char* looks[3] = {"", "-over", "-down"};
    for (int look = 0; look < 3; ++look)
        sink.png("storyscreen", dir + "button" + looks[look] + ".png", arrowButton(220, 56, look, 1, 2));
}
