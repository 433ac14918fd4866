#include "groups.h"
#include "story_props.h"
#include "style.h"

#include <cmath>

// The markers drawn over the quest map: a medallion for each stage's levels,
// the small default marker, the wizard who walks the road, and the bubble
// that offers a level when the pointer rests on it, and the shard that marks a
// tenth level whose shard is still to be found.

namespace {

const std::string dir = "gfx/gui/mapScreen/";

// Enamel colour of each stage's medallion: the jewel tone of its region.
const Colour stageColours[10] = {
    {0.95, 0.50, 0.45}, {0.22, 0.68, 0.48}, {0.32, 0.52, 0.95}, {0.62, 0.48, 0.90}, {1.00, 0.60, 0.20},
    {0.88, 0.38, 0.55}, {0.28, 0.82, 0.92}, {0.92, 0.28, 0.15}, {0.36, 0.36, 0.86}, {1.00, 0.80, 0.28}};

void emblemPath(cairo_t* cr, int stage, double cx, double cy, double r) {
    cairo_new_path(cr);
    switch (stage) {
    case 0: // rising sun
        cairo_arc(cr, cx, cy + r * 0.35, r * 0.5, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        for (int i = 0; i < 5; ++i) {
            double a = M_PI + (i + 0.5) * M_PI / 5;
            cairo_move_to(cr, cx + std::cos(a) * r * 0.65, cy + r * 0.35 + std::sin(a) * r * 0.65);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.95, cy + r * 0.35 + std::sin(a) * r * 0.95);
        }
        break;
    case 1: // fir tree
        polygonPath(cr, {{cx, cy - r * 0.85},
                         {cx + r * 0.55, cy + r * 0.45},
                         {cx + r * 0.12, cy + r * 0.45},
                         {cx + r * 0.12, cy + r * 0.8},
                         {cx - r * 0.12, cy + r * 0.8},
                         {cx - r * 0.12, cy + r * 0.45},
                         {cx - r * 0.55, cy + r * 0.45}});
        break;
    case 2: // waves
        for (int row = 0; row < 2; ++row) {
            double y = cy - r * 0.2 + row * r * 0.5;
            cairo_move_to(cr, cx - r * 0.75, y);
            cairo_curve_to(cr, cx - r * 0.4, y - r * 0.4, cx - r * 0.2, y + r * 0.4, cx, y);
            cairo_curve_to(cr, cx + r * 0.2, y - r * 0.4, cx + r * 0.4, y + r * 0.4, cx + r * 0.75, y);
        }
        break;
    case 3: // twin peaks
        polygonPath(cr, {{cx - r * 0.85, cy + r * 0.55},
                         {cx - r * 0.25, cy - r * 0.6},
                         {cx + r * 0.05, cy - r * 0.05},
                         {cx + r * 0.3, cy - r * 0.4},
                         {cx + r * 0.85, cy + r * 0.55}});
        break;
    case 4: // obelisk on a dune
        polygonPath(cr, {{cx - r * 0.16, cy + r * 0.5},
                         {cx - r * 0.1, cy - r * 0.55},
                         {cx, cy - r * 0.8},
                         {cx + r * 0.1, cy - r * 0.55},
                         {cx + r * 0.16, cy + r * 0.5}});
        cairo_move_to(cr, cx - r * 0.85, cy + r * 0.6);
        cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.2, cx + r * 0.3, cy + r * 0.2, cx + r * 0.85,
                       cy + r * 0.6);
        break;
    case 5: // column
        cairo_rectangle(cr, cx - r * 0.5, cy - r * 0.7, r, r * 0.22);
        cairo_rectangle(cr, cx - r * 0.3, cy - r * 0.48, r * 0.6, r * 0.98);
        cairo_rectangle(cr, cx - r * 0.5, cy + r * 0.5, r, r * 0.22);
        break;
    case 6: // crystal
        polygonPath(cr, {{cx, cy - r * 0.85},
                         {cx + r * 0.45, cy - r * 0.2},
                         {cx, cy + r * 0.85},
                         {cx - r * 0.45, cy - r * 0.2}});
        break;
    case 7: // flame
        cairo_move_to(cr, cx, cy - r * 0.85);
        cairo_curve_to(cr, cx + r * 0.7, cy - r * 0.1, cx + r * 0.6, cy + r * 0.75, cx, cy + r * 0.75);
        cairo_curve_to(cr, cx - r * 0.6, cy + r * 0.75, cx - r * 0.7, cy, cx - r * 0.1, cy - r * 0.35);
        cairo_curve_to(cr, cx - r * 0.05, cy - r * 0.1, cx + r * 0.05, cy - r * 0.5, cx, cy - r * 0.85);
        cairo_close_path(cr);
        break;
    case 8: { // star
        std::vector<Pt> star;
        for (int i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.36 : r * 0.85;
            star.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        polygonPath(cr, star);
        break;
    }
    default: // the sun itself
        cairo_arc(cr, cx, cy, r * 0.38, 0, 2 * M_PI);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            cairo_move_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.85, cy + std::sin(a) * r * 0.85);
        }
    }
}

// Filled shapes and strokes alike get an ink outline, then a cream face.
void drawEmblem(cairo_t* cr, int stage, double cx, double cy, double r) {
    bool stroked = stage == 0 || stage == 2 || stage == 4 || stage == 9;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    emblemPath(cr, stage, cx, cy + 0.8, r);
    setColour(cr, palette::ink, 0.8);
    cairo_set_line_width(cr, stroked ? 5 : 3);
    stroked ? cairo_stroke_preserve(cr) : cairo_fill_preserve(cr);
    cairo_stroke(cr);
    emblemPath(cr, stage, cx, cy, r);
    setColour(cr, palette::cream);
    cairo_set_line_width(cr, 2.6);
    if (stroked) cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void goldRing(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r * 0.6, cy + r);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.95, 0.68);
    cairo_pattern_add_color_stop_rgb(rim, 0.5, 0.90, 0.62, 0.20);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.50, 0.28, 0.08);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    strokeInk(cr, 1.5);
}

void enamel(cairo_t* cr, double cx, double cy, double r, Colour c) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    Colour light = mix(c, {1, 1, 1}, 0.35), deep = scaled(c, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, scaled(c, 0.3), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void glassShine(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_arc(cr, cx - r * 0.25, cy - r * 0.75, r * 0.85, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

CanvasPtr stageIcon(int stage) {
    auto c = std::make_shared<Canvas>(48, 48);
    cairo_t* cr = c->cr();
    const double cx = 23.5, cy = 23;
    goldRing(cr, cx, cy, 20);
    enamel(cr, cx, cy, 15, stageColours[stage]);
    drawEmblem(cr, stage, cx, cy, 11);
    glassShine(cr, cx, cy, 15);
    addDropShadow(*c, 1, 2, 2, 0.6);
    return c;
}

CanvasPtr defaultIcon() {
    auto c = std::make_shared<Canvas>(28, 28);
    cairo_t* cr = c->cr();
    goldRing(cr, 13.5, 13, 11);
    enamel(cr, 13.5, 13, 7, {0.45, 0.22, 0.62});
    glassShine(cr, 13.5, 13, 7);
    addDropShadow(*c, 1, 1, 2, 0.6);
    return c;
}

// The wizard: hat and robe in deep blue, a white beard, the staff with the
// sun stone glowing at its head; the stone's light rims his right side.
void wizardFigure(cairo_t* cr) {
    const Colour robe{0.26, 0.22, 0.62}, robeDark{0.12, 0.09, 0.32};
    // Robe, widening to the hem at the feet (y 94).
    cairo_move_to(cr, 18, 42);
    cairo_curve_to(cr, 14, 60, 9, 80, 8, 94);
    cairo_line_to(cr, 36, 94);
    cairo_curve_to(cr, 35, 80, 33, 60, 30, 42);
    cairo_close_path(cr);
    fillLinearPreserve(cr, 8, 0, 36, 0, robeDark, robe);
    cairo_new_path(cr);
    // Sleeve reaching to the staff.
    cairo_move_to(cr, 28, 46);
    cairo_curve_to(cr, 33, 50, 36, 54, 39, 56);
    cairo_set_line_width(cr, 7);
    setColour(cr, robe);
    cairo_stroke(cr);
    // Beard and face.
    cairo_arc(cr, 24, 36, 5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.95, 0.76, 0.62);
    cairo_fill(cr);
    polygonPath(cr, {{19, 38}, {29, 38}, {25, 56}});
    cairo_set_source_rgb(cr, 0.94, 0.93, 0.98);
    cairo_fill(cr);
    // Hat: a wide brim and a tall crooked cone.
    cairo_save(cr);
    cairo_translate(cr, 24, 32);
    cairo_scale(cr, 13, 3.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, robeDark);
    cairo_fill(cr);
    cairo_move_to(cr, 15, 31);
    cairo_curve_to(cr, 18, 20, 16, 12, 9, 5);
    cairo_curve_to(cr, 20, 9, 27, 20, 32, 31);
    cairo_close_path(cr);
    fillLinearPreserve(cr, 12, 0, 32, 0, robeDark, robe);
    cairo_new_path(cr);
    // Hat band with a gold star.
    cairo_arc(cr, 24, 26, 2, 0, 2 * M_PI);
    setColour(cr, palette::gold);
    cairo_fill(cr);
    // Staff.
    cairo_move_to(cr, 40, 94);
    cairo_line_to(cr, 41, 20);
    cairo_set_source_rgb(cr, 0.45, 0.28, 0.16);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_arc(cr, 39, 56, 3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.95, 0.76, 0.62);
    cairo_fill(cr);
}

void rimLight(Canvas& canvas) {
    // Warm light from the lantern on the right: a copy of the figure's
    // shape, shifted left, cut away from it, leaves a bright right edge.
    Canvas rim(canvas.width(), canvas.height());
    cairo_set_source_surface(rim.cr(), canvas.surface(), 0, 0);
    cairo_paint(rim.cr());
    cairo_set_operator(rim.cr(), CAIRO_OPERATOR_IN);
    cairo_set_source_rgba(rim.cr(), 1.0, 0.78, 0.35, 1);
    cairo_paint(rim.cr());
    cairo_set_operator(rim.cr(), CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(rim.cr(), canvas.surface(), -1.6, 0);
    cairo_paint(rim.cr());
    cairo_set_source_surface(canvas.cr(), rim.surface(), 0, 0);
    cairo_paint_with_alpha(canvas.cr(), 0.85);
}

CanvasPtr wizard() {
    auto c = std::make_shared<Canvas>(50, 100);
    cairo_t* cr = c->cr();
    wizardFigure(cr);
    rimLight(*c);
    // A dark outline keeps him readable on any region.
    addGlow(*c, 2, palette::ink.r, palette::ink.g, palette::ink.b, 2.2);
    // The sun stone lantern, glowing, over everything.
    cairo_pattern_t* glow = cairo_pattern_create_radial(41, 15, 0, 41, 15, 12);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.9, 0.5, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 0.4, 1.0, 0.6, 0.15, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.5, 0.1, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 41, 15, 12, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    std::vector<Pt> gem;
    for (int i = 0; i < 6; ++i) {
        double a = -M_PI / 2 + i * M_PI / 3;
        gem.push_back({41 + std::cos(a) * 4.5, 15 + std::sin(a) * 4.5});
    }
    drawFacetedGem(cr, gem, {41, 15}, {1.0, 0.6, 0.15}, 0.5);
    // Shadow at the feet, under everything.
    Canvas under(50, 100);
    cairo_save(under.cr());
    cairo_translate(under.cr(), 25, 95);
    cairo_scale(under.cr(), 16, 3.5);
    cairo_arc(under.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(under.cr());
    cairo_set_source_rgba(under.cr(), 0.04, 0.02, 0.1, 0.45);
    cairo_fill(under.cr());
    paintOverAndReplace(*c, under);
    return c;
}

// The game writes "Play" and the level number on the plaque, its text's top
// at half the bubble's height less 25; the tail points down at the marker.
CanvasPtr bubble() {
    auto c = std::make_shared<Canvas>(150, 64);
    cairo_t* cr = c->cr();
    polygonPath(cr, {{63, 36}, {75, 53}, {87, 36}});
    fillLinearPreserve(cr, 0, 36, 0, 53, {1.0, 0.90, 0.55}, {0.65, 0.38, 0.10});
    strokeInk(cr, 1.2);
    drawPanel(cr, 3, 2, 144, 40, 14);
    addDropShadow(*c, 1, 3, 3, 0.55);
    return c;
}

// The shard still to be found at a tenth level: a broken piece of the Sunstone
// in its own glow over a soft dusky shadow, so it stands out on the pale road
// as well as on grass and snow; 96 x 96 so the glow fades out inside the
// picture, centred on the level's point.
CanvasPtr shardMark() {
    auto c = std::make_shared<Canvas>(96, 96);
    cairo_t* cr = c->cr();
    cairo_pattern_t* shade = cairo_pattern_create_radial(48, 50, 0, 48, 50, 26);
    cairo_pattern_add_color_stop_rgba(shade, 0, palette::ink.r, palette::ink.g, palette::ink.b, 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 1, palette::ink.r, palette::ink.g, palette::ink.b, 0);
    cairo_set_source(cr, shade);
    cairo_arc(cr, 48, 50, 26, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    paintShard(*c, 48, 48, 14, 0.5, 0.1, 5101);
    return c;
}

} // namespace

void makeMapMarkers(AssetSink& sink) {
    for (int k = 0; k < 10; ++k)
        sink.png("mapmarkers", dir + "stage-" + std::to_string(k + 1) + ".png", stageIcon(k));
    sink.png("mapmarkers", dir + "stageImg1.png", defaultIcon());
    sink.png("mapmarkers", dir + "wizard.png", wizard());
    sink.png("mapmarkers", dir + "overPanel.png", bubble());
    sink.png("mapmarkers", dir + "shard.png", shardMark());
}
