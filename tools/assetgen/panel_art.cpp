/*
 * Builds the panel pictures shared by the menus. dialogPanel draws the card, a faint sun at its
 * foot and a shadow. crestedPanel starts from dialogPanel and adds a gold medallion, a sun stone
 * and a divider. writePanelButtons writes the violet and ruby button families in four looks each.
 */
#include "panel_art.h"
#include "scenery.h"

#include <cmath>

namespace {
// Room at the card's sides and foot for its shadow.
constexpr int shadowRoom = 8;
} // namespace

CanvasPtr dialogPanel(int w, int h, int cardH) {
    auto c = std::make_shared<Canvas>(w, h);
    // The card is inset by shadowRoom on both sides. For example, w 520 gives a card 504 wide
    // starting at x 8.
    const double cardW = w - 2.0 * shadowRoom;
    drawPanel(c->cr(), shadowRoom, 0, cardW, cardH, 28);
    // The sun is centred across the picture, 12 px above the card's foot, at strength 0.5.
    drawSunRise(c->cr(), w / 2.0, cardH - 12, 0.5);
    // The shadow is added after all the drawing so that it follows the card's outline.
    addDropShadow(*c, 2, 6, 8, 0.6);
    return c;
}

CanvasPtr crestedPanel(int w, int h, int cardH, double crestY, double crestR, double dividerY) {
    auto c = dialogPanel(w, h, cardH);
    cairo_t* cr = c->cr();
    const double x = w / 2.0;
    cairo_arc(cr, x, crestY, crestR, 0, 2 * M_PI);
    fillLinearPreserve(cr, x - crestR, crestY - crestR, x + crestR, crestY + crestR, palette::goldLight,
                       palette::goldDark);
    strokeInk(cr, 1.5);
    cairo_arc(cr, x, crestY, crestR * 0.78, 0, 2 * M_PI);
    fillLinearPreserve(cr, x, crestY - crestR, x, crestY + crestR, Colour{0.28, 0.18, 0.48},
                       Colour{0.08, 0.05, 0.20});
    // The disc's preserved path is cleared so it does not carry over into paintSunStone's drawing.
    cairo_new_path(cr);
    paintSunStone(*c, x, crestY, crestR * 0.6, 0.9);
    drawDivider(cr, x, dividerY, w * 0.37);
    return c;
}

void writePanelButtons(AssetSink& sink) {
    const char* looks[4] = {"", "-over", "-down", "-off"};
    const std::pair<const char*, Colour> families[2] = {{"violet", {0.45, 0.22, 0.62}},
                                                        {"ruby", {0.76, 0.16, 0.30}}};
    // Two families times four looks gives eight files.
    for (const auto& [name, body] : families)
        for (int look = 0; look < 4; ++look)
            sink.png("panels", std::string("gfx/gui/buttons/") + name + looks[look] + ".png",
                     buttonPicture(220, 56, look, body));
}
