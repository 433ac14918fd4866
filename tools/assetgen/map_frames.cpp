#include "groups.h"
#include "scenery.h"
#include "style.h"

#include <cmath>

// The frame laid over the quest map with its buttons, and the level browser's
// panel that slides up over the map, all in the shared panel style.
//
// Map frame: 1024 x 768, open in the middle down to y 688; the button bar
// below holds MENU at x 40, CONTINUE at x 402 and HELP at x 764 (220 x 56, top
// at y 704); between them two plaques where the game writes the player's level
// (centred on x 331) and coins (from x 664, after the coin at x 648), text
// centred on y 732. Level browser: 440 x 628 with its top 110 rows empty, hung from
// (220, 738), so when shown its body spans y 140 to 658 on screen: the title
// at y 170, the miniature well around (512, 384), BACK and PLAY at y 566.

namespace {

const Colour purple{0.45, 0.22, 0.62}, amber{0.85, 0.45, 0.12};
constexpr double barTop = 688, border = 14;

void frameBody(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    roundedRect(cr, border, border, 1024 - 2 * border, barTop - border, 26);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.24, 0.18, 0.42);
    cairo_pattern_add_color_stop_rgb(body, 0.85, 0.14, 0.10, 0.30);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.08, 0.06, 0.20);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void goldTrim(cairo_t* cr) {
    roundedRect(cr, border - 1.5, border - 1.5, 1024 - 2 * border + 3, barTop - border + 3, 27);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 300, 768);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(rim, 0.5, 0.86, 0.58, 0.18);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.55, 0.30, 0.08);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    roundedRect(cr, 4.5, 4.5, 1015, 759, 10);
    cairo_set_source_rgba(cr, 1.0, 0.80, 0.40, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A coin of the quest's gold, as the player's purse shows it.
void coin(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fillLinearPreserve(cr, x - r, y - r, x + r, y + r, palette::goldLight, palette::goldDark);
    strokeInk(cr, 1.2);
    cairo_arc(cr, x, y, r * 0.62, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.55, 0.32, 0.08, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.22, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.8);
    cairo_fill(cr);
}

// The sunken plaques between the buttons, for the player's level and coins.
void plaques(cairo_t* cr) {
    for (double left : {270.0, 632.0})
        drawWell(cr, left, 712, 122, 40, 12);
    coin(cr, 648, 732, 10);
}

// Small gems at the corners of the opening.
void ornaments(Canvas& canvas) {
    const Pt corners[4] = {{border + 6, border + 6},
                           {1024 - border - 6, border + 6},
                           {border + 6, barTop - 6},
                           {1024 - border - 6, barTop - 6}};
    for (const Pt& p : corners) {
        std::vector<Pt> gem;
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 + M_PI / 8;
            gem.push_back({p.x + std::cos(a) * 11, p.y + std::sin(a) * 11});
        }
        drawFacetedGem(canvas.cr(), gem, p, {0.85, 0.30, 0.45}, 0.5);
    }
}

CanvasPtr mapFrame() {
    auto c = std::make_shared<Canvas>(1024, 768);
    frameBody(c->cr());
    // Shadow cast inward onto the map, so the frame stands above it.
    addDropShadow(*c, 0, 2, 14, 0.75);
    goldTrim(c->cr());
    ornaments(*c);
    plaques(c->cr());
    return c;
}

CanvasPtr browserPanel() {
    auto c = std::make_shared<Canvas>(440, 628);
    cairo_t* cr = c->cr();
    drawPanel(cr, 6, 110, 428, 512, 28);
    // A dark ribbon behind the title and a sunken well for the miniature.
    roundedRect(cr, 80, 134, 280, 48, 14);
    cairo_set_source_rgba(cr, 0.04, 0.02, 0.10, 0.45);
    cairo_fill(cr);
    roundedRect(cr, 60, 200, 320, 308, 16);
    cairo_set_source_rgba(cr, 0.04, 0.02, 0.10, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1.0, 0.80, 0.40, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    paintSunStone(*c, 62, 158, 9);
    paintSunStone(*c, 378, 158, 9);
    addDropShadow(*c, 2, 5, 8, 0.6);
    // Nothing above the body: those rows stay on screen while the panel is hidden.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, 0, 440, 110);
    cairo_fill(cr);
    return c;
}

void buttonLooks(AssetSink& sink, const std::string& group, const std::string& path, int width, Colour body) {
    const char* looks[3] = {"", "-over", "-down"};
    for (int look = 0; look < 3; ++look)
        sink.png(group, path + looks[look] + ".png", buttonPicture(width, 56, look, body));
}

} // namespace

void makeMapFrames(AssetSink& sink) {
    sink.png("mapframes", "gfx/gui/mapScreen/panel.png", mapFrame());
    buttonLooks(sink, "mapframes", "gfx/gui/mapScreen/button", 220, purple);
    buttonLooks(sink, "mapframes", "gfx/gui/mapScreen/continue", 220, amber);
    sink.png("mapframes", "gfx/gui/showLevels/panel.png", browserPanel());
    buttonLooks(sink, "mapframes", "gfx/gui/showLevels/button", 180, purple);
    buttonLooks(sink, "mapframes", "gfx/gui/showLevels/play", 180, amber);
}
