/*
 * Shared drawing helpers for the asset generator: colour blending, font loading, path shapes, and
 * ready-made gold-and-violet pieces (faceted gems, panels, buttons, lettering and drop shadows).
 * Fonts live in module state that initFonts fills and fontFace reads, so initFonts must run before
 * any text is measured or drawn. Effects that need blurring (shadows, lettering glow) are built on
 * a separate same-sized Canvas and then merged back, which keeps the blur from touching what is
 * already on the target.
 */
#include "style.h"

#include <algorithm>
#include <cairo-ft.h>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdexcept>

// Plain linear blend per channel with t unclamped: at t = 0.5, a red of 0.2 and 1.0 give 0.6, and
// t outside 0..1 extrapolates.
Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Brightening saturates rather than overflowing: a channel of 0.8 scaled by 1.5 gives 1.2, clamped
// to 1.0.
Colour scaled(Colour c, double f) {
    return {std::clamp(c.r * f, 0.0, 1.0), std::clamp(c.g * f, 0.0, 1.0), std::clamp(c.b * f, 0.0, 1.0)};
}

void setColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {
// Stays null until initFonts runs.
FT_Library ftLibrary = nullptr;
// Slot 0 holds the bold face and slot 1 the plain face; both stay null until initFonts fills them.
cairo_font_face_t* faces[2] = {nullptr, nullptr};

// Throws std::runtime_error naming the path if FreeType cannot open the file. The returned cairo
// face wraps the FreeType face.
cairo_font_face_t* loadFace(const std::string& path) {
    FT_Face face;
    if (FT_New_Face(ftLibrary, path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot load font " + path);
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}
} // namespace

// Loads bold first. If that load throws, faces[1] stays null.
void initFonts(const std::string& boldPath, const std::string& plainPath) {
    FT_Init_FreeType(&ftLibrary);
    faces[0] = loadFace(boldPath);
    faces[1] = loadFace(plainPath);
}

// Any kind other than Bold resolves to the plain face.
cairo_font_face_t* fontFace(FontKind kind) {
    return faces[kind == FontKind::Bold ? 0 : 1];
}

// Clamps the radius to half the shorter side, so a 40x20 box asked for r = 30 gets r = 10 and
// fully round ends. new_sub_path adds the shape to the current path without a joining line; the
// corners run clockwise from the top right.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// Discards whatever path was pending before tracing the points as one closed polygon.
void polygonPath(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_new_path(cr);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, pts[i].x, pts[i].y);
        else
            cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_close_path(cr);
}

void drawFacetedGem(cairo_t* cr, const std::vector<Pt>& outline, Pt centre, Colour base, double tableScale) {
    const Colour dark = scaled(base, 0.35);
    const Colour light = mix(base, {1, 1, 1}, 0.55);
    std::vector<Pt> table;
    for (const Pt& p : outline)
        table.push_back(
            {centre.x + (p.x - centre.x) * tableScale - 1.0, centre.y + (p.y - centre.y) * tableScale - 1.2});
    // Facets: lit by how much their outward direction faces the light.
    size_t n = outline.size();
    // facing is the dot product of the edge midpoint's direction with (lightX, lightY), divided
    // only by the midpoint's length. t maps facing from -1..1 onto 0..1: facing 0.6 gives t 0.8,
    // which draws mix(base, light, 0.6).
    for (size_t i = 0; i < n; ++i) {
        const Pt& a = outline[i];
        const Pt& b = outline[(i + 1) % n];
        double mx = (a.x + b.x) / 2 - centre.x, my = (a.y + b.y) / 2 - centre.y;
        double len = std::hypot(mx, my);
        // A midpoint lying exactly on the centre has no direction; it gets facing 0, t 0.5 and
        // plain base.
        double facing = len > 0 ? (mx * lightX + my * lightY) / len : 0;
        double t = std::clamp(0.5 + 0.5 * facing, 0.0, 1.0);
        Colour c = t < 0.5 ? mix(dark, base, t * 2) : mix(base, light, (t - 0.5) * 2);
        polygonPath(cr, {a, b, table[(i + 1) % n], table[i]});
        setColour(cr, c);
        cairo_fill_preserve(cr);
        // Stroking each facet thinly in its own fill colour covers the antialiased seams that
        // would otherwise show between neighbouring facets.
        cairo_set_line_width(cr, 0.6);
        setColour(cr, c);
        cairo_stroke(cr);
    }
    // The table: a gradient from the lit corner.
    polygonPath(cr, table);
    // ext is the farthest table corner from the centre. It sizes the table gradient, the glint and
    // the sparkle, so they all scale with the gem.
    double ext = 0;
    for (const Pt& p : table)
        ext = std::max(ext, std::hypot(p.x - centre.x, p.y - centre.y));
    // Runs from the upper left (the light stop) to the lower right (the deep stop), the same side
    // the glint sits on.
    cairo_pattern_t* grad = cairo_pattern_create_linear(centre.x - ext * 0.7, centre.y - ext * 0.8,
                                                        centre.x + ext, centre.y + ext);
    cairo_pattern_add_color_stop_rgb(grad, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(grad, 0.55, base.r, base.g, base.b);
    Colour deep = scaled(base, 0.7);
    cairo_pattern_add_color_stop_rgb(grad, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, grad);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);
    // Facet edges, faint.
    cairo_set_line_width(cr, 0.7);
    for (size_t i = 0; i < n; ++i) {
        cairo_move_to(cr, outline[i].x, outline[i].y);
        cairo_line_to(cr, table[i].x, table[i].y);
    }
    polygonPath(cr, table);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_stroke(cr);
    // Rim.
    polygonPath(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, scaled(base, 0.28), 0.95);
    cairo_stroke(cr);
    // Glint on the lit side of the table.
    double gx = centre.x - ext * 0.42, gy = centre.y - ext * 0.45;
    cairo_pattern_t* glint = cairo_pattern_create_radial(gx, gy, 0, gx, gy, ext * 0.55);
    cairo_pattern_add_color_stop_rgba(glint, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(glint, 0.35, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(glint, 1, 1, 1, 1, 0);
    // Clipping to the outline keeps the radial glint on the gem. save/restore then removes the
    // clip for later drawing.
    cairo_save(cr);
    polygonPath(cr, outline);
    cairo_clip(cr);
    cairo_set_source(cr, glint);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(glint);
    // A small four-point sparkle.
    cairo_save(cr);
    cairo_translate(cr, gx + 1, gy + 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    // Each arm reaches s = 0.32 * ext (6.4 px when ext is 20). The control points sit 0.8 px from
    // the middle, pinching the star into thin points.
    double s = ext * 0.32;
    cairo_move_to(cr, 0, -s);
    cairo_curve_to(cr, 0.8, -0.8, 0.8, -0.8, s, 0);
    cairo_curve_to(cr, 0.8, 0.8, 0.8, 0.8, 0, s);
    cairo_curve_to(cr, -0.8, 0.8, -0.8, 0.8, -s, 0);
    cairo_curve_to(cr, -0.8, -0.8, -0.8, -0.8, 0, -s);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The canvas is copied shifted by (dx, dy). The IN operator then swaps its colour for a fixed dark
// violet while keeping its alpha, and the copy is blurred and faded to alpha before
// paintOverAndReplace merges it with the canvas. The shadow is the same size as the canvas, so ink
// shifted past an edge is lost and callers need a margin.
void addDropShadow(Canvas& canvas, double dx, double dy, int blur, double alpha) {
    Canvas shadow(canvas.width(), canvas.height());
    cairo_set_source_surface(shadow.cr(), canvas.surface(), dx, dy);
    cairo_paint(shadow.cr());
    cairo_set_operator(shadow.cr(), CAIRO_OPERATOR_IN);
    cairo_set_source_rgba(shadow.cr(), 0.05, 0.02, 0.10, 1);
    cairo_paint(shadow.cr());
    blurCanvas(shadow, blur);
    Canvas merged(canvas.width(), canvas.height());
    cairo_set_source_surface(merged.cr(), shadow.surface(), 0, 0);
    cairo_paint_with_alpha(merged.cr(), alpha);
    paintOverAndReplace(canvas, merged);
}

// Measures with the bold face on a throwaway 4x4 canvas. It returns the advance width rather than
// the ink width, the same measure centredTextPath centres on.
double letteringWidth(const std::string& text, double size) {
    Canvas probe(4, 4);
    cairo_set_font_face(probe.cr(), fontFace(FontKind::Bold));
    cairo_set_font_size(probe.cr(), size);
    cairo_text_extents_t ext;
    cairo_text_extents(probe.cr(), text.c_str(), &ext);
    return ext.x_advance;
}

namespace {
// Replaces the current path with the glyph outlines. Centring uses the advance width across, and
// down it puts the baseline at cy + 0.36 * size, so size 40 puts the baseline 14.4 px below cy.
void centredTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    cairo_set_font_face(cr, fontFace(FontKind::Bold));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    // Centre on the cap height, not on the ink, so every word sits on one line.
    double capHeight = size * 0.72;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - ext.x_advance / 2, cy + capHeight / 2);
    cairo_text_path(cr, text.c_str());
}
} // namespace

// Drawn on a separate full-size layer so addGlow blurs only the text before the layer is painted
// over the canvas. The outline is stroked before the fill, which covers its inner half, so only
// about half of size * outlineWidth shows outside the letters.
void drawLettering(Canvas& canvas, const std::string& text, double cx, double cy, const LetteringStyle& st) {
    auto layer = std::make_unique<Canvas>(canvas.width(), canvas.height());
    cairo_t* cr = layer->cr();
    centredTextPath(cr, text, cx, cy, st.size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, st.size * st.outlineWidth);
    setColour(cr, st.outline);
    cairo_stroke_preserve(cr);
    // Gold body: light from above, deeper amber at the foot of the letters.
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, cy - st.size * 0.45, 0, cy + st.size * 0.4);
    cairo_pattern_add_color_stop_rgb(grad, 0, st.top.r, st.top.g, st.top.b);
    Colour mid = mix(st.top, st.bottom, 0.55);
    cairo_pattern_add_color_stop_rgb(grad, 0.5, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, st.bottom.r, st.bottom.g, st.bottom.b);
    cairo_set_source(cr, grad);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(grad);
    // Bevel: a light edge on the upper left of each stroke, a shade on the lower right.
    cairo_save(cr);
    // clip_preserve keeps the glyph path for the stroke that follows and limits it to the letters'
    // inside, so only the inner half of the 0.06 * size line shows.
    cairo_clip_preserve(cr);
    cairo_translate(cr, st.size * 0.035, st.size * 0.045);
    cairo_set_line_width(cr, st.size * 0.06);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.55);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The glow radius is truncated to whole pixels: size 40 gives 14.
    addGlow(*layer, int(st.size * 0.35), st.glow.r, st.glow.g, st.glow.b, st.glowStrength);
    cairo_set_source_surface(canvas.cr(), layer->surface(), 0, 0);
    cairo_paint(canvas.cr());
}

// Stacks inset layers: a gold rim over the full box, a dark groove 4 px in, a violet body 6 px in,
// a thin gold line, then a sheen clipped to the body. The radius shrinks with each inset so the
// corners stay concentric.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Outer gold rim.
    roundedRect(cr, x, y, w, h, radius);
    cairo_pattern_t* rim = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(rim, 0.5, 0.86, 0.58, 0.18);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.55, 0.30, 0.08);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    // Dark groove.
    roundedRect(cr, x + 4, y + 4, w - 8, h - 8, radius - 3);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    // Body: dusk violet lit from the top.
    roundedRect(cr, x + 6, y + 6, w - 12, h - 12, radius - 5);
    cairo_pattern_t* body = cairo_pattern_create_linear(x, y, x, y + h);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.30, 0.23, 0.50);
    cairo_pattern_add_color_stop_rgb(body, 0.25, 0.20, 0.15, 0.38);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.10, 0.08, 0.24);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Thin inner gold line.
    roundedRect(cr, x + 11.5, y + 11.5, w - 23, h - 23, radius - 9);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgba(cr, 1.0, 0.80, 0.40, 0.45);
    cairo_stroke(cr);
    // Soft sheen across the top.
    cairo_save(cr);
    roundedRect(cr, x + 6, y + 6, w - 12, h - 12, radius - 5);
    cairo_clip(cr);
    // Brightest at a point 30% along the top edge, fading to nothing at 0.8 * w away.
    cairo_pattern_t* sheen = cairo_pattern_create_radial(x + w * 0.3, y, 0, x + w * 0.3, y, w * 0.8);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 0.9, 0.8, 0.16);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 0.9, 0.8, 0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
}

// look 0 is the resting button, 1 is lighter (hover) and 2 is darker at the top (pressed). r = h /
// 2 gives round pill ends through roundedRect's clamp.
void drawButtonBody(cairo_t* cr, double x, double y, double w, double h, int look, Colour body) {
    double r = h / 2;
    double press = look == 2 ? 1.5 : 0;
    roundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* rim = cairo_pattern_create_linear(x, y, x, y + h);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.60, 0.34, 0.08);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    roundedRect(cr, x + 3, y + 3, w - 6, h - 6, r - 3);
    Colour top = look == 1 ? mix(body, {1, 1, 1}, 0.45) : mix(body, {1, 1, 1}, 0.25);
    Colour bottom = look == 2 ? scaled(body, 0.45) : scaled(body, 0.65);
    // For look 2 the top becomes scaled(body, 0.45) and the bottom the 25% white mix, so the
    // button reads as sunk in.
    if (look == 2) std::swap(top, bottom);
    cairo_pattern_t* fill = cairo_pattern_create_linear(x, y + 3, x, y + h - 3);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, body.r * (look == 1 ? 1.15 : 1),
                                     body.g * (look == 1 ? 1.15 : 1), body.b * (look == 1 ? 1.1 : 1));
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_pattern_destroy(rim);
    // Glass highlight on the upper half (hidden when pressed in).
    if (look != 2) {
        roundedRect(cr, x + 7, y + 5 + press, w - 14, h * 0.38, r * 0.6);
        cairo_pattern_t* hi = cairo_pattern_create_linear(x, y + 5, x, y + 5 + h * 0.38);
        cairo_pattern_add_color_stop_rgba(hi, 0, 1, 1, 1, look == 1 ? 0.55 : 0.4);
        cairo_pattern_add_color_stop_rgba(hi, 1, 1, 1, 1, 0.02);
        cairo_set_source(cr, hi);
        cairo_fill(cr);
        cairo_pattern_destroy(hi);
    }
}

CanvasPtr paintTextButton(int width, int height, int look, Colour body) {
    auto c = std::make_shared<Canvas>(width, height);
    // Leaves 2 px above and at the sides but 4 px below the body, room for the shadow offset 1
    // right and 2 down.
    drawButtonBody(c->cr(), 2, 2, width - 4, height - 6, look, body);
    addDropShadow(*c, 1, 2, 2, 0.5);
    return c;
}

// Same centring as drawLettering, but a flat fill with no outline, bevel or glow.
void drawCentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Colour colour) {
    centredTextPath(cr, text, cx, cy, size);
    setColour(cr, colour);
    cairo_fill(cr);
}

// Keeps the path so the caller can stroke it or must clear it with cairo_new_path.
void fillLinearPreserve(cairo_t* cr, double x0, double y0, double x1, double y1, Colour from, Colour to) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(gradient, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, to.r, to.g, to.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

// Consumes the current path.
void strokeInk(cairo_t* cr, double width) {
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
