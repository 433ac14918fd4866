/*
 * Draws a button body and, when pointing is nonzero, a row of chevrons. Each chevron is stroked
 * twice, dark ink and then gold over it, and a drop shadow is added last.
 */
#include "arrow_button.h"
#include "style.h"

namespace {

void chevronPath(cairo_t* cr, double x, double y, int pointing, int count) {
    for (int k = 0; k < count; ++k) {
        // Chevrons sit 9 pixels apart, stepping in the pointing direction. Each tip reaches 4
        // pixels past its centre.
        double cx = x + pointing * k * 9;
        cairo_move_to(cr, cx - pointing * 4, y - 8);
        cairo_line_to(cr, cx + pointing * 4, y);
        cairo_line_to(cr, cx - pointing * 4, y + 8);
    }
}

} // namespace

CanvasPtr arrowButton(int width, int height, int look, int pointing, int chevrons) {
    auto c = std::make_shared<Canvas>(width, height);
    cairo_t* cr = c->cr();
    drawButtonBody(cr, 2, 2, width - 4, height - 6, look, {0.45, 0.22, 0.62});
    if (pointing != 0) {
        // With 3 chevrons the span is 18. With width 200 pointing right, the first centre is at
        // 160 and the tips fall at 164, 173 and 182. A pressed look drops the chevrons by 1 pixel.
        double span = (chevrons - 1) * 9, y = (height - 4) / 2.0 + (look == 2 ? 1 : 0);
        double x = pointing < 0 ? 22 + span : width - 22 - span;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        chevronPath(cr, x, y, pointing, chevrons);
        strokeInk(cr, 5);
        // The path is traced again for the thinner gold stroke, which lies over the ink one.
        chevronPath(cr, x, y, pointing, chevrons);
        cairo_set_line_width(cr, 2.6);
        cairo_set_source_rgb(cr, 1.0, 0.86, 0.45);
        cairo_stroke(cr);
    }
    addDropShadow(*c, 1, 2, 2, 0.5);
    return c;
}
