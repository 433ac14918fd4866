#include "core/game_files.h"
#include "groups.h"
#include "painterly.h"
#include "panel_art.h"
#include "scenery.h"

#include <cmath>

// The pictures around the pairs puzzle: the picker panel that rises over the
// main menu with its thumbnail frames, the puzzle screen's backdrop with the
// selection frame of one tile, and the popup that shows the finished picture.
// The comments give the screen places the game draws them at.

namespace {

// Thumbnails are 152 x 114, a fifth of the 760 x 570 picture.
constexpr int thumbW = 152, thumbH = 114;

// The picker panel: 780 x 726, handle (390, 726), so at rest it spans x 122 to
// 902 from y 42. The title is written centred on x 512 from y 84; the
// thumbnails lie in a ring from (164, 86) to (874, 610) around the
// description, which is written from (356, 234) in a column 320 wide; the OK
// button stands below them; the card ends at y 712.
CanvasPtr pickerPanel() {
    const double left = 122, top = 42;
    auto c = dialogPanel(780, 726, 670);
    cairo_t* cr = c->cr();
    drawDivider(cr, 512 - left, 134 - top, 170);
    drawWell(cr, 346 - left, 222 - top, 340, 256, 16);
    const int picks[10][2] = {{164, 86},  {164, 222}, {164, 358}, {164, 494}, {348, 494},
                              {524, 494}, {718, 494}, {718, 358}, {718, 222}, {718, 86}};
    for (const auto& p : picks)
        drawWell(cr, p[0] - 4 - left, p[1] - 4 - top, thumbW + 8, thumbH + 8, 6);
    return c;
}

// Laid over a resting thumbnail one pixel to its left: a gold rim round the
// picture, its edges shaded inward and a soft shadow falling right and down.
CanvasPtr thumbnailShadow() {
    auto c = std::make_shared<Canvas>(thumbW + 10, thumbH + 10);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 1, 0, thumbW, thumbH);
    setColour(cr, palette::night);
    cairo_fill(cr);
    addDropShadow(*c, 3, 4, 3, 0.7);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 1, 0, thumbW, thumbH);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (int k = 0; k < 6; ++k) {
        cairo_rectangle(cr, 1 + k + 0.5, k + 0.5, thumbW - 2 * k - 1, thumbH - 2 * k - 1);
        cairo_set_source_rgba(cr, 0.05, 0.02, 0.10, 0.22 - k * 0.035);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 1.75, 0.75, thumbW - 1.5, thumbH - 1.5);
    setGoldRimSource(cr, 1, 0, 1 + thumbW * 0.3, thumbH);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c;
}

// The hover frame: 10 px larger than a thumbnail on every side, a glowing
// gold ring round it and a faint light over the picture.
CanvasPtr thumbnailHover() {
    auto c = std::make_shared<Canvas>(thumbW + 20, thumbH + 20);
    cairo_t* cr = c->cr();
    roundedRect(cr, 6, 6, thumbW + 8, thumbH + 8, 5);
    cairo_set_line_width(cr, 4);
    setColour(cr, palette::gold);
    cairo_stroke(cr);
    addGlow(*c, 4, 1.0, 0.7, 0.25, 1.4);
    roundedRect(cr, 6, 6, thumbW + 8, thumbH + 8, 5);
    setGoldRimSource(cr, 6, 6, 6 + thumbW * 0.4, thumbH + 14);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 10, 10, thumbW, thumbH);
    setLinearFade(cr, 10, 10, 10 + thumbW * 0.6, 10 + thumbH, palette::goldLight, 0.16);
    cairo_fill(cr);
    return c;
}

// The puzzle screen's backdrop: a darkened, softened temple evening behind a
// panel whose well holds the grid (x 132 to 892, y 69 to 639); the strip
// below the panel, from y 676, is left for the MENU button.
CanvasPtr pairsBackground() {
    auto c = std::make_shared<Canvas>(1024, 768);
    SceneStyle evening = stageScenes()[9];
    evening.seed = 4101;
    paintScene(*c, evening);
    blurCanvas(*c, 5);
    brushTexture(*c, 4102, 0.4);
    cairo_t* cr = c->cr();
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.12, 0.45);
    cairo_paint(cr);
    drawPanel(cr, 100, 36, 824, 636, 26);
    cairo_rectangle(cr, 126, 63, 772, 582);
    setGoldRimSource(cr, 126, 63, 400, 645);
    cairo_fill(cr);
    cairo_rectangle(cr, 129, 66, 766, 576);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    for (double x : {126.0, 898.0})
        for (double y : {63.0, 645.0})
            paintSunStone(*c, x, y, 9, 0.6);
    grain(*c, 4103, 0.015);
    return c;
}

// The selection frame of one 95 x 95 tile, drawn at half alpha over it: a
// bright double gold ring and a glow falling inward.
CanvasPtr tileFrame() {
    auto c = std::make_shared<Canvas>(95, 95);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 0, 95, 95);
    cairo_rectangle(cr, 14, 14, 67, 67);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* g = cairo_pattern_create_radial(47.5, 47.5, 30, 47.5, 47.5, 68);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.6, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.6, 0.6);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, 2.5, 2.5, 90, 90);
    strokeDouble(cr, palette::goldDark, 5, palette::goldLight, 2.5);
    cairo_rectangle(cr, 8.5, 8.5, 78, 78);
    setColour(cr, palette::goldLight, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c;
}

// The closing popup: 560 x 500 centred on (512, 384), so it spans x 232 to 792
// and y 134 to 634, wide enough for its line of words centred on x 512 at y 190; the
// finished picture shrinks into the frame round x 331 to 693, y 254 to 526;
// the OK button stands below it, above y 620.
CanvasPtr pairsPopUp() {
    const double left = 232, top = 134;
    auto c = std::make_shared<Canvas>(560, 500);
    cairo_t* cr = c->cr();
    drawPanel(cr, 8, 4, 544, 484, 28);
    addDropShadow(*c, 2, 6, 8, 0.6);
    drawDivider(cr, 512 - left, 232 - top, 200);
    const double px = 331 - left, py = 254 - top, pw = 362, ph = 272;
    cairo_rectangle(cr, px - 7, py - 7, pw + 14, ph + 14);
    setGoldRimSource(cr, px - 7, py - 7, px + pw * 0.3, py + ph + 7);
    cairo_fill(cr);
    cairo_rectangle(cr, px - 3, py - 3, pw + 6, ph + 6);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    for (double x : {px - 5, px + pw + 5})
        for (double y : {py - 5, py + ph + 5})
            paintSunStone(*c, x, y, 7, 0.5);
    return c;
}

} // namespace

void makePuzzleScreens(AssetSink& sink) {
    sink.png("puzzle screens", gameFiles::pickerPanel, pickerPanel());
    sink.png("puzzle screens", gameFiles::pickerShadow, thumbnailShadow());
    sink.png("puzzle screens", gameFiles::pickerHover, thumbnailHover());
    sink.jpeg("puzzle screens", gameFiles::pairsBackground, pairsBackground());
    sink.png("puzzle screens", gameFiles::pairsFrame, tileFrame());
    sink.png("puzzle screens", gameFiles::pairsPopUp, pairsPopUp());
}
