/*
 * Implements the Canvas wrapper around a Cairo ARGB32 image surface, plus pixel effects built on
 * it. blurCanvas flushes Cairo, copies the premultiplied pixels into floats, runs three
 * horizontal-and-vertical box passes, writes the pixels back and then marks the surface dirty.
 * That flush and markDirty pairing brackets any direct use of row(). addGlow builds a tinted,
 * blurred copy and merges it under the picture through paintOverAndReplace.
 */
#include "canvas.h"

#include <algorithm>
#include <vector>

Canvas::Canvas(int width, int height) : w(width), h(height) {
    surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    context = cairo_create(surf);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(context);
    cairo_surface_destroy(surf);
}

// y must lie in 0..height − 1. Rows are stride bytes apart, and stride can exceed width × 4, so
// pixels are reached row by row rather than as one flat array.
uint32_t* Canvas::row(int y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surf) + y * stride());
}

int Canvas::stride() const {
    return cairo_image_surface_get_stride(surf);
}
void Canvas::flush() {
    cairo_surface_flush(surf);
}
void Canvas::markDirty() {
    cairo_surface_mark_dirty(surf);
}

namespace {

// One horizontal or vertical box pass over the four channels.
void boxPass(std::vector<float>& data, int w, int h, int radius, bool horizontal) {
    // Each line (a row or a column) is copied out, run through a sliding-window sum, then written
    // back. The window is 2·radius + 1 wide and its sum is always divided by that width, so
    // samples past the edge count as zero and ends darken: with radius 1, an end pixel is (itself
    // + neighbour) / 3.
    int len = horizontal ? w : h;
    int lines = horizontal ? h : w;
    std::vector<float> line(len * 4), out(len * 4);
    float norm = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < len; ++i) {
            int idx = horizontal ? (l * w + i) : (i * w + l);
            for (int c = 0; c < 4; ++c)
                line[i * 4 + c] = data[idx * 4 + c];
        }
        float acc[4] = {0, 0, 0, 0};
        for (int i = -radius; i <= radius; ++i) {
            int j = std::clamp(i, 0, len - 1);
            if (i < 0 || i >= len) continue;
            for (int c = 0; c < 4; ++c)
                acc[c] += line[j * 4 + c];
        }
        for (int i = 0; i < len; ++i) {
            for (int c = 0; c < 4; ++c)
                out[i * 4 + c] = acc[c] * norm;
            // After pixel i is written, the window slides one step: sample i + radius + 1 enters
            // and sample i − radius leaves, each only when it lies inside the line.
            int add = i + radius + 1, sub = i - radius;
            for (int c = 0; c < 4; ++c) {
                if (add < len) acc[c] += line[add * 4 + c];
                if (sub >= 0) acc[c] -= line[sub * 4 + c];
            }
        }
        for (int i = 0; i < len; ++i) {
            int idx = horizontal ? (l * w + i) : (i * w + l);
            for (int c = 0; c < 4; ++c)
                data[idx * 4 + c] = out[i * 4 + c];
        }
    }
}

} // namespace

void blurCanvas(Canvas& canvas, int radius) {
    // A radius of 0 or less leaves the canvas untouched.
    if (radius <= 0) return;
    canvas.flush();
    int w = canvas.width(), h = canvas.height();
    std::vector<float> data(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        uint32_t* px = canvas.row(y);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                data[(y * w + x) * 4 + c] = float((px[x] >> (c * 8)) & 255);
    }
    // Three box passes at half the radius approximate one Gaussian; e.g. radius 5 gives r = 2
    // (5-pixel windows), and radius 1 is raised from 0 to r = 1.
    int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, w, h, r, true);
        boxPass(data, w, h, r, false);
    }
    for (int y = 0; y < h; ++y) {
        uint32_t* px = canvas.row(y);
        for (int x = 0; x < w; ++x) {
            uint32_t v = 0;
            float a = std::clamp(data[(y * w + x) * 4 + 3], 0.0f, 255.0f);
            for (int c = 0; c < 4; ++c) {
                // Colour channels are clamped to at most the alpha, which keeps every colour byte
                // at or below alpha as premultiplied data needs; adding 0.5 rounds to the nearest
                // value.
                float f = std::clamp(data[(y * w + x) * 4 + c], 0.0f, c == 3 ? 255.0f : a);
                v |= uint32_t(f + 0.5f) << (c * 8);
            }
            px[x] = v;
        }
    }
    canvas.markDirty();
}

void addGlow(Canvas& canvas, int radius, double r, double g, double b, double strength) {
    Canvas glow(canvas.width(), canvas.height());
    cairo_set_source_surface(glow.cr(), canvas.surface(), 0, 0);
    cairo_paint(glow.cr());
    // Tint the silhouette: keep alpha, replace colour.
    cairo_set_operator(glow.cr(), CAIRO_OPERATOR_IN);
    cairo_set_source_rgba(glow.cr(), r, g, b, 1.0);
    cairo_paint(glow.cr());
    blurCanvas(glow, radius);
    // The glow goes into a fresh canvas once for each whole unit of strength, then once more at
    // the fractional alpha; e.g. 1.3 paints once fully and once at 0.3, so strengths above 1
    // stack.
    Canvas merged(canvas.width(), canvas.height());
    for (int i = 0; i < int(strength); ++i) {
        cairo_set_source_surface(merged.cr(), glow.surface(), 0, 0);
        cairo_paint(merged.cr());
    }
    double rest = strength - int(strength);
    if (rest > 0) {
        cairo_set_source_surface(merged.cr(), glow.surface(), 0, 0);
        cairo_paint_with_alpha(merged.cr(), rest);
    }
    // The picture is laid over the merged glow and the result replaces it, so the glow shows
    // around the picture and through its transparent parts.
    paintOverAndReplace(canvas, merged);
}

// Scales the context by target / source on each axis (e.g. 64 to 16 gives 0.25) and samples with
// the GOOD filter; equal sizes give a plain copy.
CanvasPtr scaledCopy(const Canvas& source, int width, int height) {
    auto copy = std::make_shared<Canvas>(width, height);
    cairo_t* cr = copy->cr();
    cairo_scale(cr, double(width) / source.width(), double(height) / source.height());
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return copy;
}

// under is changed too, since it receives the canvas drawn over it. The SOURCE operator then
// overwrites the canvas's pixels instead of blending with them, and save/restore stops that
// operator from reaching later drawing.
void paintOverAndReplace(Canvas& canvas, Canvas& under) {
    cairo_set_source_surface(under.cr(), canvas.surface(), 0, 0);
    cairo_paint(under.cr());
    cairo_save(canvas.cr());
    cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(canvas.cr(), under.surface(), 0, 0);
    cairo_paint(canvas.cr());
    cairo_restore(canvas.cr());
}
