#include "groups.h"
#include "panel_art.h"

#include <cmath>

// The dialogs over the menu: the pop-up with its message, the panel where a
// player types a name, and the profile manager with its list of players. All
// three rise from the bottom edge; each is drawn in its own coordinates, and
// the comments give the screen places where the game writes on it.

namespace {

// The pop-up: 460 x 640, its top at screen y 128 (handle 640). The message is
// centred on x 510 and on y 345 in lines at most 340 px wide; OK and Cancel
// stand one above the other below it, down to y 580; the card ends at y 614.
CanvasPtr popUpPanel() {
    auto c = crestedPanel(460, 640, 486, 58, 28, 108);
    drawWell(c->cr(), 40, 124, 380, 190, 18);
    return c;
}

// The name entry: 520 x 580, its top at screen y 188 (handle 580). The title
// is written at y 260 to 310, the typed name at y 373 centred on x 500 inside
// the field, the warning at y 440; OK and Cancel side by side below, down to
// y 550; the card ends at y 584.
CanvasPtr enterTextPanel() {
    auto c = crestedPanel(520, 580, 396, 40, 22, 136);
    cairo_t* cr = c->cr();
    // The field: a deep well with a lit rim and a faint line under the letters.
    drawWell(cr, 62, 170, 396, 66, 16);
    roundedRect(cr, 68, 176, 384, 54, 12);
    cairo_set_source_rgba(cr, 0.35, 0.25, 0.60, 0.25);
    cairo_fill(cr);
    cairo_move_to(cr, 96, 222);
    cairo_line_to(cr, 424, 222);
    cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c;
}

// The profile manager: 520 x 614, its top at screen y 154 (handle 614). The
// title is written at y 185 to 235 on a violet plaque, up to five names from
// y 256 in rows of 36 px inside the list (the game lights a row from x 370 to
// 660); the four buttons stand in two rows below, down to y 588, and under
// them the line that tells why NEW is greyed at y 600; the card ends at y 646.
CanvasPtr managerPanel() {
    auto c = dialogPanel(520, 614, 492);
    cairo_t* cr = c->cr();
    drawRibbon(cr, 260, 26, 300, 58, {0.40, 0.28, 0.64}, {0.17, 0.10, 0.34});
    const double listTop = 94, rowTop = 102, row = 36;
    drawWell(cr, 48, listTop, 424, 196, 18);
    for (int i = 1; i < 5; ++i) {
        cairo_move_to(cr, 80, rowTop + i * row);
        cairo_line_to(cr, 440, rowTop + i * row);
    }
    cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.14);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c;
}

} // namespace

void makeDialogs(AssetSink& sink) {
    writePanelButtons(sink);
    sink.png("panels", "gfx/gui/popUp/popup.png", popUpPanel());
    sink.png("panels", "gfx/gui/enterText/text-popup.png", enterTextPanel());
    sink.png("panels", "gfx/gui/profileManager/manager.png", managerPanel());
}
