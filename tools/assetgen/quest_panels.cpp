#include "groups.h"
#include "panel_art.h"

// The two panels of the quest's way: the summary over the board after a won
// level, and the question over the menu whether to continue the quest. Both
// rise from the bottom edge; the comments give the screen places where the
// game writes on them.

namespace {

// The summary: 560 x 580, its top at screen y 188 (handle 580). The layout's
// title ribbon sits on its top; the labels end at x 530 and the numbers start
// at x 554, on rows at y 300, 350 and 400, and the total at y 450 in a larger
// font; the OK button stands below them, down to y 586; the card ends at y 620.
CanvasPtr summaryPanel() {
    auto c = dialogPanel(560, 580, 432);
    cairo_t* cr = c->cr();
    const double left = 232, top = 188;
    drawWell(cr, 282 - left, 290 - top, 460, 222, 18);
    // A faint line between labels and numbers, and one over the total.
    cairo_move_to(cr, 542 - left, 300 - top);
    cairo_line_to(cr, 542 - left, 440 - top);
    cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.16);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawDivider(cr, 542 - left, 444 - top, 190);
    return c;
}

// The continue question: 560 x 640, its top at screen y 128 (handle 640). The
// title is written centred on x 520 from y 220, the words under it from y 320
// in a column 380 px wide from x 325; the buttons stand below, down to y 586;
// the card ends at y 620.
CanvasPtr continuePanel() {
    return crestedPanel(560, 640, 492, 48, 28, 172);
}

} // namespace

void makeQuestPanels(AssetSink& sink) {
    sink.png("panels", "gfx/gui/levelSummary/panel.png", summaryPanel());
    sink.png("panels", "gfx/gui/continueQuest/panel.png", continuePanel());
}
