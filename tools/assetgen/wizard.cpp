/*
 * Paints a robed figure with a staff and a lantern onto a canvas at a given feet position, height,
 * facing and pose, and returns the lantern's position on that canvas. paintWizard sets up a Frame
 * box around the figure and draws a black silhouette mask and a coloured figure layer in figure
 * units through Frame::enter. It warms the figure with lantern light, cuts a rim light and a
 * blurred halo from the mask, and then composites a ground light pool, the figure, the additive
 * halo and a lantern glow onto the caller's canvas. staffFor supplies the per-pose points, and the
 * WizardLook methods return altered copies.
 */
#include "wizard.h"
#include "painterly.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

// The figure is drawn in its own units: 100 from his feet (y 0) to the tip of
// his hat (y -100), facing right (+x); the look's facing mirrors it.

namespace {

// Points in figure units: feet at y 0, hat tip near y -100.
struct StaffShape {
    Pt foot, top, hook1, hook2, hookEnd;
    Pt hand;      // the hand that holds the staff
    Pt lantern;   // centre of the lantern
    Pt frontHand; // the hand in front of him
    bool onStaff; // the lantern hangs from the staff's hook
};

// Raising and Offering have their own shapes; every other pose gets the default. Only Offering
// sets onStaff to false, so in that pose the lantern hangs from the front hand.
StaffShape staffFor(WizardPose pose) {
    switch (pose) {
    case WizardPose::Raising:
        return {{13, -28},   {30, -110}, {30, -117},  {38, -118}, {40, -112},
                {19.5, -64}, {40, -102}, {19.5, -64}, true};
    case WizardPose::Offering:
        return {{-19, 1},     {-13, -92}, {-14, -99}, {-6, -101}, {-4, -95},
                {-15.6, -52}, {26, -42},  {25, -52},  false};
    default:
        return {{27, 1},     {22, -95}, {21, -102},  {29, -104}, {31, -98},
                {24.7, -44}, {31, -88}, {24.7, -44}, true};
    }
}

// The figure's layers share one frame: a box around him on the canvas.
struct Frame {
    WizardLook look;
    double unit;
    Pt origin;
    int width, height;

    // Horizontally the box spans -40 to 50 units, mirrored to -50 to 40 when facing isn't
    // positive; vertically it spans -124 to 6 units, plus a margin of 30% of the height all round.
    // For a right-facing look of height 80 with feet at (190, 134): margin 24, origin (134, 10.8),
    // size 120 x 152.
    explicit Frame(const WizardLook& l) : look(l), unit(l.height / 100.0) {
        double margin = l.height * 0.3;
        double left = l.facing > 0 ? -40 : -50, right = l.facing > 0 ? 50 : 40;
        origin = {l.x + left * unit - margin, l.y - 124 * unit - margin};
        width = int((right - left) * unit + 2 * margin);
        height = int(130 * unit + 2 * margin);
    }
    // Saves the state, then maps figure units onto the frame's own canvas with the feet at (0, 0);
    // the sign of facing mirrors x. Every caller must cairo_restore afterwards, as paintWizard
    // does after each enter.
    void enter(cairo_t* cr) const {
        cairo_save(cr);
        cairo_translate(cr, look.x - origin.x, look.y - origin.y);
        cairo_scale(cr, look.facing * unit, unit);
    }
    // The same mapping as enter, but into the caller's canvas rather than the frame. paintWizard
    // subtracts origin from it to get frame-local pixels.
    Pt onCanvas(Pt local) const { return {look.x + local.x * look.facing * unit, look.y + local.y * unit}; }
};

void robePath(cairo_t* cr) {
    cairo_move_to(cr, 4, -60);
    cairo_curve_to(cr, 10, -50, 12, -36, 14, -22);
    cairo_curve_to(cr, 16, -12, 19, -5, 21, 0);
    cairo_curve_to(cr, 12, 2, 2, -1, -6, 1);
    cairo_curve_to(cr, -14, 3, -22, 0, -31, 2);
    cairo_curve_to(cr, -26, -10, -20, -24, -16, -36);
    cairo_curve_to(cr, -13, -46, -10, -54, -7, -60);
    cairo_curve_to(cr, -4, -63, 0, -63, 4, -60);
    cairo_close_path(cr);
}

// A cone plus an elliptical brim, made by scaling a unit circle 16 x 3.6 about (1.5, -67.5). Cairo
// fixes path points when they are added, so the restore undoes only the transform and the brim
// stays in the path.
void hatPath(cairo_t* cr) {
    cairo_move_to(cr, -9, -68);
    cairo_curve_to(cr, -8, -80, -9, -90, -17, -99);
    cairo_curve_to(cr, -6, -95, 2, -86, 11, -68);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 1.5, -67.5);
    cairo_scale(cr, 16, 3.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void beardPath(cairo_t* cr) {
    cairo_move_to(cr, -1, -64);
    cairo_curve_to(cr, 8, -63, 12.5, -59, 12.5, -53);
    cairo_curve_to(cr, 12.5, -47, 10.5, -41, 8, -35);
    cairo_curve_to(cr, 5, -42, 1.5, -50, -1, -57);
    cairo_close_path(cr);
}

void headPath(cairo_t* cr) {
    cairo_arc(cr, 2.5, -64, 6.2, 0, 2 * M_PI);
}

// Runs from the shoulder at (1, -58) to the hand. The elbow b sits halfway across and 10 units
// below whichever of shoulder and hand is lower. For a hand at (24.7, -44), b = (12.85, -34).
void armPath(cairo_t* cr, Pt hand) {
    Pt s{1, -58};
    Pt b{(s.x + hand.x) / 2, std::max(s.y, hand.y) + 10};
    cairo_move_to(cr, s.x, s.y);
    cairo_curve_to(cr, s.x + 4, s.y - 1.5, hand.x - 5, hand.y - 3.5, hand.x - 0.5, hand.y - 2.8);
    cairo_line_to(cr, hand.x + 0.5, hand.y + 2.8);
    cairo_curve_to(cr, hand.x - 3, hand.y + 4, b.x + 3, b.y, b.x, b.y);
    cairo_curve_to(cr, b.x - 4, b.y - 2, 4, -46, 3, -50);
    cairo_close_path(cr);
}

// An open path with a hooked top, which callers stroke, never fill.
void staffPath(cairo_t* cr, const StaffShape& s) {
    cairo_move_to(cr, s.foot.x, s.foot.y);
    cairo_line_to(cr, s.top.x, s.top.y);
    cairo_curve_to(cr, s.hook1.x, s.hook1.y, s.hook2.x, s.hook2.y, s.hookEnd.x, s.hookEnd.y);
}

// Everything that belongs to his outline, filled with one colour.
void fillSilhouette(cairo_t* cr, const StaffShape& staff, Colour c) {
    setColour(cr, c);
    staffPath(cr, staff);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    robePath(cr);
    cairo_fill(cr);
    headPath(cr);
    cairo_fill(cr);
    hatPath(cr);
    cairo_fill(cr);
    beardPath(cr);
    cairo_fill(cr);
    armPath(cr, staff.frontHand);
    cairo_fill(cr);
    cairo_arc(cr, staff.frontHand.x + 0.6, staff.frontHand.y, 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
    if (!staff.onStaff) {
        cairo_arc(cr, staff.hand.x, staff.hand.y, 2.4, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Both control points of each curve sit 0.15 r from the centre along a diagonal, which pinches the
// sides into a thin four-pointed star.
void fourPointStar(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
    cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
    cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
    cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
    cairo_close_path(cr);
}

// Everything up to the restore is clipped to the robe. The belt knot and the boot toe come after
// it, so they can reach past the robe's outline.
void robeDetails(cairo_t* cr, const WizardLook& look, uint64_t seed) {
    cairo_save(cr);
    robePath(cr);
    cairo_clip(cr);
    // Shading: lighter toward the shoulders, the hem sinking into shadow.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -62, 0, 2);
    Colour top = mix(look.body, {0.55, 0.45, 0.75}, 0.25), bottom = scaled(look.body, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Darkens toward x -30, the back of the figure away from the way it faces.
    cairo_pattern_t* side = cairo_pattern_create_linear(16, 0, -30, 0);
    cairo_pattern_add_color_stop_rgba(side, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(side, 1, 0.02, 0.0, 0.06, 0.45);
    cairo_set_source(cr, side);
    cairo_paint(cr);
    cairo_pattern_destroy(side);
    // Folds falling from the belt.
    const double folds[4][4] = {{-4, -33, -12, 1}, {3, -33, 2, 0}, {9, -30, 13, 0}, {-9, -34, -22, 1}};
    for (const auto& f : folds) {
        cairo_move_to(cr, f[0], f[1]);
        cairo_curve_to(cr, f[0] + (f[2] - f[0]) * 0.3, f[1] + 12, f[2] - 1, f[3] - 14, f[2], f[3]);
        cairo_set_line_width(cr, 1.6);
        setColour(cr, scaled(look.body, 0.55), 0.7);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 0.6);
        setColour(cr, mix(look.body, {0.7, 0.6, 0.9}, 0.35), 0.5);
        cairo_stroke(cr);
    }
    // Embroidered stars.
    Rng rng(seed);
    for (int i = 0; i < 16; ++i) {
        // Stars are spread across a width that narrows toward the shoulders: the factor is 0.35 at
        // y -62 and 1.0 at y 0, and at y -56 it is about 0.41. The seed comes from the look's
        // position, so the same spot always gets the same stars.
        double y = rng.range(-56, -3), x = rng.range(-22, 18) * (0.35 + 0.65 * (y + 62) / 62);
        fourPointStar(cr, x, y, rng.range(0.8, 1.6));
        cairo_set_source_rgba(cr, 1.0, 0.84, 0.45, rng.range(0.45, 0.85));
        cairo_fill(cr);
    }
    // Rope belt with a hanging knot.
    cairo_move_to(cr, -16, -35);
    cairo_curve_to(cr, -6, -31, 6, -31, 15, -35);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgb(cr, 0.78, 0.55, 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 8, -32.5);
    cairo_curve_to(cr, 9, -28, 7, -24, 8.5, -20);
    cairo_set_line_width(cr, 1.1);
    cairo_set_source_rgb(cr, 0.78, 0.55, 0.22);
    cairo_stroke(cr);
    // Boot toe peeping out under the hem.
    cairo_save(cr);
    cairo_translate(cr, 19, -0.8);
    cairo_scale(cr, 4.5, 1.8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLinearPreserve(cr, 15, -3, 22, 1, Colour{0.52, 0.34, 0.24}, Colour{0.22, 0.13, 0.10});
    // fillLinearPreserve leaves the path in place, so it is cleared here to keep it from leaking
    // into the next draw.
    cairo_new_path(cr);
}

// Clipped to the hat, so the shading, the band and the moon can't spill past its outline.
void hatDetails(cairo_t* cr, const WizardLook& look) {
    cairo_save(cr);
    hatPath(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-12, -100, 10, -66);
    Colour lit = mix(look.body, {0.5, 0.4, 0.75}, 0.3), deep = scaled(look.body, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Gold band and a crescent moon.
    cairo_move_to(cr, -9.5, -70.5);
    cairo_curve_to(cr, -3, -68.5, 5, -68.5, 11, -70.5);
    cairo_set_line_width(cr, 2.2);
    cairo_set_source_rgb(cr, 0.95, 0.70, 0.28);
    cairo_stroke(cr);
    cairo_arc(cr, -3, -82, 3.2, 0, 2 * M_PI);
    // The second circle runs the other way and sits slightly offset. The even-odd fill leaves only
    // the part of the first circle it doesn't cover, which gives the crescent.
    cairo_arc_negative(cr, -1.8, -82.8, 2.6, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 1.0, 0.86, 0.5, 0.9);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
}

// The head is filled in a darker body colour first, and the clipped skin patch then covers only
// its front, from x 2.2. The pale ellipse, nose and eye are drawn after the clip is released.
void faceAndBeard(cairo_t* cr, const WizardLook& look) {
    // A hood behind, the face in the shadow of the brim; the nose and eye catch the lantern.
    cairo_save(cr);
    headPath(cr);
    cairo_clip(cr);
    setColour(cr, scaled(look.body, 0.85));
    cairo_paint(cr);
    cairo_rectangle(cr, 2.2, -72, 12, 14);
    fillLinearPreserve(cr, 2, -68, 9, -60, Colour{0.62, 0.40, 0.36}, Colour{0.36, 0.22, 0.26});
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, -1.8, -62.5);
    cairo_scale(cr, 3.4, 3.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLinearPreserve(cr, -4, -65, 0, -60, Colour{0.88, 0.88, 0.94}, Colour{0.5, 0.5, 0.62});
    cairo_new_path(cr);
    cairo_arc(cr, 9.2, -63.2, 2.1, 0, 2 * M_PI);
    fillLinearPreserve(cr, 8, -65, 11, -61, Colour{0.98, 0.72, 0.55}, Colour{0.70, 0.42, 0.35});
    cairo_new_path(cr);
    cairo_arc(cr, 5.6, -65.3, 0.75, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.10);
    cairo_fill(cr);
    cairo_arc(cr, 5.9, -65.6, 0.28, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 0.95, 0.85);
    cairo_fill(cr);
    // Bushy brow.
    cairo_move_to(cr, 3.5, -66.8);
    cairo_curve_to(cr, 5, -67.8, 7, -67.6, 8.2, -66.6);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.92);
    cairo_stroke(cr);
    // Silver beard with strands.
    beardPath(cr);
    fillLinearPreserve(cr, 0, -64, 6, -35, Colour{0.92, 0.92, 0.97}, Colour{0.55, 0.55, 0.68});
    cairo_save(cr);
    cairo_clip(cr);
    // Six strands spaced 1.8 units apart, from x 1.5 to 10.5, that gather toward x 8 at y -36.
    // Their end x is 8 + (x - 6) * 0.2, so they run from 7.1 to 8.9.
    for (int i = 0; i < 6; ++i) {
        double x = 1.5 + i * 1.8;
        cairo_move_to(cr, x, -61);
        cairo_curve_to(cr, x + 1.5, -52, x - 0.5, -46, 8 + (x - 6) * 0.2, -36);
    }
    cairo_set_line_width(cr, 0.35);
    cairo_set_source_rgba(cr, 0.35, 0.35, 0.48, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The brown stroke is laid down first, and a thin lighter stroke on the same preserved path
// follows it. The hands are drawn afterwards so they sit over the staff.
void staffAndHands(cairo_t* cr, const StaffShape& s) {
    staffPath(cr, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.0);
    cairo_set_source_rgb(cr, 0.36, 0.22, 0.14);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.6);
    cairo_set_source_rgba(cr, 0.75, 0.52, 0.32, 0.7);
    cairo_stroke(cr);
    for (Pt h : {s.hand, s.frontHand}) {
        cairo_arc(cr, h.x + 0.6, h.y, 2.3, 0, 2 * M_PI);
        fillLinearPreserve(cr, h.x - 2, h.y - 2, h.x + 2, h.y + 2, Colour{0.95, 0.70, 0.55},
                           Colour{0.6, 0.38, 0.32});
        cairo_new_path(cr);
    }
}

// Gold cage, glass and the spark of the stone; drawn in figure units around (0, 0).
void lanternBody(cairo_t* cr, double brightness) {
    // brightness raises only the blue of the middle colour stop, whitening the glass as the
    // lantern brightens.
    cairo_pattern_t* glass = cairo_pattern_create_radial(0, 0, 0, 0, 0, 6);
    cairo_pattern_add_color_stop_rgb(glass, 0, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgb(glass, 0.5, 1, 0.78, 0.30 + 0.2 * brightness);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.85, 0.42, 0.10);
    roundedRect(cr, -4.2, -5, 8.4, 9.6, 2.2);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    std::vector<Pt> gem;
    for (int i = 0; i < 8; ++i)
        gem.push_back({std::cos(i * M_PI / 4) * 2.6, std::sin(i * M_PI / 4) * 2.6});
    drawFacetedGem(cr, gem, {0, 0}, {1.0, 0.62, 0.14}, 0.5);
    Colour gold{0.95, 0.70, 0.28}, dark{0.45, 0.24, 0.06};
    cairo_set_line_width(cr, 0.7);
    for (double x : {-4.2, 0.0, 4.2}) {
        cairo_move_to(cr, x, -5);
        cairo_line_to(cr, x, 4.6);
    }
    setColour(cr, gold);
    cairo_stroke(cr);
    polygonPath(cr, {{-5, -4.8}, {5, -4.8}, {2.4, -7.6}, {-2.4, -7.6}});
    fillLinearPreserve(cr, 0, -7.6, 0, -4.8, Colour{1.0, 0.9, 0.55}, dark);
    cairo_new_path(cr);
    roundedRect(cr, -5, 4.4, 10, 1.8, 0.6);
    fillLinearPreserve(cr, 0, 4.4, 0, 6.2, gold, dark);
    cairo_new_path(cr);
    // The ring's centre at y -9 is the point the lantern's cord runs to.
    cairo_arc(cr, 0, -9, 1.5, 0, 2 * M_PI);
    cairo_set_line_width(cr, 0.6);
    setColour(cr, gold);
    cairo_stroke(cr);
}

void lantern(cairo_t* cr, const StaffShape& s, double brightness) {
    // Hangs from the hook's end when the lantern is on the staff, and otherwise from just below
    // the front hand. The cord ends at the ring 9 units above the lantern's centre.
    Pt hang = s.onStaff ? s.hookEnd : Pt{s.frontHand.x, s.frontHand.y + 1};
    cairo_move_to(cr, hang.x, hang.y);
    cairo_line_to(cr, s.lantern.x, s.lantern.y - 9);
    cairo_set_line_width(cr, 0.5);
    cairo_set_source_rgb(cr, 0.7, 0.55, 0.3);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, s.lantern.x, s.lantern.y);
    lanternBody(cr, brightness);
    cairo_restore(cr);
}

// The edge of the silhouette that faces the light: the figure minus itself
// moved away from the light.
CanvasPtr rimOf(const Canvas& mask, Pt toLight, double width, Colour rim) {
    auto layer = std::make_shared<Canvas>(mask.width(), mask.height());
    cairo_t* cr = layer->cr();
    cairo_set_source_surface(cr, mask.surface(), 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_IN);
    setColour(cr, rim);
    cairo_paint(cr);
    double len = std::hypot(toLight.x, toLight.y);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(cr, mask.surface(), -toLight.x / len * width, -toLight.y / len * width);
    cairo_paint(cr);
    return layer;
}

void warmFromLantern(Canvas& figure, Pt lanternAt, double reach, double brightness) {
    cairo_t* cr = figure.cr();
    cairo_save(cr);
    // ATOP tints only pixels the figure already covers, so the warmth never spreads onto the
    // transparent frame. At brightness 0.4, the centre alpha is 0.55 * 0.4 + 0.1 = 0.32.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(lanternAt.x, lanternAt.y, 0, lanternAt.x, lanternAt.y, reach);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.72, 0.32, 0.55 * brightness + 0.1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1.0, 0.55, 0.25, 0.18 * brightness + 0.04);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.5, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The lantern's light lying on the ground around his feet.
void lightPool(cairo_t* cr, Pt at, double radius, double brightness) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // The vertical scale of 0.28 flattens the round glow into an ellipse lying on the ground.
    cairo_scale(cr, 1, 0.28);
    glowSpot(cr, 0, 0, radius, {1.0, 0.6, 0.25}, 0.2 + 0.25 * brightness);
    cairo_restore(cr);
}

} // namespace

// at, turned and posed each return an altered copy and leave the original look unchanged.
WizardLook WizardLook::at(Pt feet) const {
    WizardLook moved = *this;
    moved.x = feet.x, moved.y = feet.y;
    return moved;
}

WizardLook WizardLook::turned() const {
    WizardLook other = *this;
    other.facing = -facing;
    return other;
}

WizardLook WizardLook::posed(WizardPose other) const {
    WizardLook look = *this;
    look.pose = other;
    return look;
}

// Three glows from wide and dim to small and bright, then ten faint rays. With size 4 and
// brightness 0.4, the outer radius is 4 * (6 + 3.2) = 36.8. The ray seed comes from the position,
// so a given spot always gets the same rays.
void paintLanternGlow(Canvas& canvas, Pt at, double size, double brightness) {
    cairo_t* cr = canvas.cr();
    glowSpot(cr, at.x, at.y, size * (6 + 8 * brightness), {1.0, 0.55, 0.18}, 0.3 + 0.3 * brightness);
    glowSpot(cr, at.x, at.y, size * (2 + 2 * brightness), {1.0, 0.78, 0.4}, 0.45 + 0.3 * brightness);
    glowSpot(cr, at.x, at.y, size * 0.9, {1.0, 0.95, 0.8}, 0.55 + 0.25 * brightness);
    RayStyle rays;
    rays.count = 10;
    rays.length = size * (3 + 5 * brightness);
    rays.alpha = 0.08 + 0.12 * brightness;
    rays.width = 0.05;
    lightRays(cr, at.x, at.y, {1.0, 0.8, 0.45}, rays, uint64_t(at.x * 7 + at.y));
}

Pt paintWizard(Canvas& canvas, const WizardLook& look) {
    Frame f(look);
    StaffShape staff = staffFor(look.pose);
    Pt lanternAt = f.onCanvas(staff.lantern);
    // The lantern's position inside the frame canvas, which warmFromLantern needs because it
    // paints in frame pixels.
    Pt lanternLocal{lanternAt.x - f.origin.x, lanternAt.y - f.origin.y};

    // The mask is used only to cut the rim; it never reaches the output.
    Canvas mask(f.width, f.height);
    f.enter(mask.cr());
    fillSilhouette(mask.cr(), staff, {0, 0, 0});
    cairo_restore(mask.cr());

    Canvas figure(f.width, f.height);
    cairo_t* cr = figure.cr();
    f.enter(cr);
    fillSilhouette(cr, staff, look.body);
    robeDetails(cr, look, uint64_t(look.x * 13 + look.y));
    // The front arm is filled again in a lighter tint over the robe details, so it reads as lying
    // in front of the body.
    armPath(cr, staff.frontHand);
    setColour(cr, mix(look.body, {0.5, 0.4, 0.72}, 0.18));
    cairo_fill(cr);
    hatDetails(cr, look);
    faceAndBeard(cr, look);
    staffAndHands(cr, staff);
    cairo_restore(cr);
    // Warming happens after the figure is painted and before the rim and the lantern, so neither
    // of those is tinted.
    warmFromLantern(figure, lanternLocal, look.height * 0.55, look.lantern);

    // The rim: a crisp edge and a soft bloom around it.
    CanvasPtr rim = rimOf(mask, look.toLight, std::max(1.5, f.unit * 0.9), look.rim);
    Canvas halo(f.width, f.height);
    cairo_set_source_surface(halo.cr(), rim->surface(), 0, 0);
    cairo_paint(halo.cr());
    blurCanvas(halo, std::max(3, int(f.unit * 3)));
    cairo_set_source_surface(cr, rim->surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.9);

    // The lantern is drawn after the rim and the warming, so it is neither rim-lit nor tinted.
    f.enter(cr);
    lantern(cr, staff, look.lantern);
    cairo_restore(cr);

    cairo_t* out = canvas.cr();
    // The pool lies at the feet's height below the lantern and is painted before the figure so it
    // stays underneath.
    lightPool(out, {lanternAt.x, look.y}, look.height * 0.45, look.lantern);
    cairo_set_source_surface(out, figure.surface(), f.origin.x, f.origin.y);
    cairo_paint(out);
    cairo_save(out);
    // ADD brightens what lies under the halo instead of covering it.
    cairo_set_operator(out, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(out, halo.surface(), f.origin.x, f.origin.y);
    cairo_paint_with_alpha(out, 0.8);
    cairo_restore(out);
    paintLanternGlow(canvas, lanternAt, f.unit * 5, look.lantern);
    // Callers get the lantern's canvas position, for example to place more light around it.
    return lanternAt;
}
