#include "core/game_files.h"
#include "groups.h"
#include "main_menu_art.h"

#include <cmath>
#include <functional>

// The main menu's pictures: the backdrop, the hero, the frame over them and
// the buttons. The play button is wide and ruby; the others are the house's
// violet buttons with an emblem in a gold medallion at their left end, which
// is why their layout shifts the caption to the right.

namespace {

const std::string dir = "gfx/gui/mainMenu/";
const char* lookSuffix[4] = {"", "-over", "-down", "-off"};

constexpr int frameBand = 16;

// The frame: an opaque gold-lined band round the edge with jewelled corners,
// and a soft shade falling inward from it; the middle stays clear.
CanvasPtr frame() {
    auto c = std::make_shared<Canvas>(1024, 768);
    cairo_t* cr = c->cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (int k = 0; k < 28; ++k) {
        double inset = frameBand + k;
        cairo_rectangle(cr, 0, 0, 1024, 768);
        roundedRect(cr, inset, inset, 1024 - 2 * inset, 768 - 2 * inset, 20);
        cairo_set_source_rgba(cr, 0.04, 0.02, 0.10, 0.05 * (1 - k / 28.0));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, 1024, 768);
    roundedRect(cr, frameBand, frameBand, 1024 - 2 * frameBand, 768 - 2 * frameBand, 18);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgb(band, 0, 0.22, 0.16, 0.40);
    cairo_pattern_add_color_stop_rgb(band, 1, 0.10, 0.07, 0.22);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Gold lines: a bright one along the inner edge, a fine one near the outer edge.
    roundedRect(cr, frameBand - 1.5, frameBand - 1.5, 1024 - 2 * frameBand + 3, 768 - 2 * frameBand + 3,
                19.5);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.90, 0.58);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.70, 0.42, 0.12);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_rectangle(cr, 4.5, 4.5, 1015, 759);
    cairo_set_source_rgba(cr, 1.0, 0.80, 0.40, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Jewelled corners with gold scrolls, and a gem at the middle of the foot.
    const Pt corners[4] = {{0, 0}, {1024, 0}, {0, 768}, {1024, 768}};
    for (const Pt& p : corners) {
        double sx = p.x == 0 ? 1 : -1, sy = p.y == 0 ? 1 : -1;
        double x = p.x + sx * 22, y = p.y + sy * 22;
        for (int arm = 0; arm < 2; ++arm) {
            cairo_move_to(cr, x, y);
            if (arm == 0)
                cairo_curve_to(cr, x + sx * 30, y - sy * 10, x + sx * 56, y + sy * 6, x + sx * 70,
                               y - sy * 4);
            else
                cairo_curve_to(cr, x - sx * 10, y + sy * 30, x + sx * 6, y + sy * 56, x - sx * 4,
                               y + sy * 70);
        }
        strokeDouble(cr, palette::goldDark, 5, palette::gold, 2.2);
        cairo_arc(cr, x, y, 15, 0, 2 * M_PI);
        fillLinearPreserve(cr, x - 15, y - 15, x + 15, y + 15, palette::goldLight, palette::goldDark);
        strokeInk(cr, 1.5);
        std::vector<Pt> gem;
        for (int i = 0; i < 8; ++i)
            gem.push_back({x + std::cos(i * M_PI / 4) * 10, y + std::sin(i * M_PI / 4) * 10});
        drawFacetedGem(cr, gem, {x, y}, {0.85, 0.20, 0.35}, 0.5);
    }
    drawFacetedGem(cr, {{512, 752}, {524, 760}, {512, 768}, {500, 760}}, {512, 760}, palette::amber, 0.45);
    return c;
}

CanvasPtr playButton(int look) {
    auto c = buttonPicture(320, 84, look, {0.76, 0.16, 0.30});
    cairo_t* cr = c->cr();
    for (int side = -1; side <= 1; side += 2) {
        double x = 160 + side * 128, y = 41 + (look == 2 ? 1 : 0);
        drawFacetedGem(cr, {{x, y - 11}, {x + 8, y}, {x, y + 11}, {x - 8, y}}, {x, y},
                       look == 3 ? Colour{0.6, 0.55, 0.5} : palette::gold, 0.45);
    }
    return c;
}

CanvasPtr iconButton(int look, MenuIcon icon) {
    auto c = buttonPicture(280, 62, look, {0.45, 0.22, 0.62});
    cairo_t* cr = c->cr();
    const double x = 33, y = 30 + (look == 2 ? 1 : 0);
    cairo_arc(cr, x, y, 25, 0, 2 * M_PI);
    fillLinearPreserve(cr, x, y - 25, x, y + 25, look == 3 ? Colour{0.7, 0.66, 0.6} : palette::goldLight,
                       look == 3 ? Colour{0.35, 0.3, 0.28} : palette::goldDark);
    strokeInk(cr, 1.5);
    cairo_arc(cr, x, y, 20, 0, 2 * M_PI);
    fillLinearPreserve(cr, x, y - 20, x, y + 20, Colour{0.30, 0.20, 0.50}, Colour{0.10, 0.06, 0.22});
    cairo_new_path(cr);
    drawMenuIcon(cr, icon, x, y);
    return c;
}

void writeLooks(AssetSink& sink, const std::string& name, const std::function<CanvasPtr(int)>& make) {
    for (int look = 0; look < 4; ++look)
        sink.png("mainmenu", dir + name + lookSuffix[look] + ".png", make(look));
}

} // namespace

void makeMainMenu(AssetSink& sink) {
    sink.jpeg("mainmenu", gameFiles::menuBackdrop, menuBackdrop(), 92);
    sink.png("mainmenu", gameFiles::menuHero, menuHero());
    sink.png("mainmenu", gameFiles::menuFrame, frame());
    for (const Wording& words : wordings())
        sink.png("mainmenu", inLanguage(gameFiles::titleLogo, words), titleLogo(words));
    writeLooks(sink, "play", playButton);
    const std::pair<const char*, MenuIcon> icons[] = {
        {"players", MenuIcon::Players}, {"options", MenuIcon::Options}, {"puzzles", MenuIcon::Puzzles},
        {"locked", MenuIcon::Locked},   {"credits", MenuIcon::Credits}, {"quit", MenuIcon::Quit}};
    for (const auto& [name, icon] : icons)
        writeLooks(sink, name, [icon = icon](int look) { return iconButton(look, icon); });
}
