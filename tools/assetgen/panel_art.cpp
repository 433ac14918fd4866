#include "panel_art.h"
#include "scenery.h"

#include <cmath>

CanvasPtr dialogPanel(int w, int h) {
    auto c = std::make_shared<Canvas>(w, h);
    drawPanel(c->cr(), 0, 0, w, h + 40, 28); // runs past the lower edge: only the top corners are round
    drawSunRise(c->cr(), w / 2.0, h - 10, 0.9);
    return c;
}

CanvasPtr crestedPanel(int w, int h, double crestY, double crestR, double dividerY) {
    auto c = dialogPanel(w, h);
    cairo_t* cr = c->cr();
    const double x = w / 2.0;
    cairo_arc(cr, x, crestY, crestR, 0, 2 * M_PI);
    fillLinearPreserve(cr, x - crestR, crestY - crestR, x + crestR, crestY + crestR, palette::goldLight,
                       palette::goldDark);
    strokeInk(cr, 1.5);
    cairo_arc(cr, x, crestY, crestR * 0.78, 0, 2 * M_PI);
    fillLinearPreserve(cr, x, crestY - crestR, x, crestY + crestR, Colour{0.28, 0.18, 0.48},
                       Colour{0.08, 0.05, 0.20});
    cairo_new_path(cr);
    paintSunStone(*c, x, crestY, crestR * 0.6, 0.9);
    drawDivider(cr, x, dividerY, w * 0.37);
    return c;
}

void writePanelButtons(AssetSink& sink) {
    const char* looks[4] = {"", "-over", "-down", "-off"};
    const std::pair<const char*, Colour> families[2] = {{"violet", {0.45, 0.22, 0.62}},
                                                        {"ruby", {0.76, 0.16, 0.30}}};
    for (const auto& [name, body] : families)
        for (int look = 0; look < 4; ++look)
            sink.png("panels", std::string("gfx/gui/buttons/") + name + looks[look] + ".png",
                     buttonPicture(220, 56, look, body));
}
