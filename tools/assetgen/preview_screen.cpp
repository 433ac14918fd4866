/*
 * Loads the PNG and JPEG pictures written under a root folder, caches each by its relative path,
 * and draws them onto one 1024 x 768 canvas by handle, scale and clip. Each request goes through
 * picture(), which decodes a file on first use and keeps the cairo surface in a Picture that
 * destroys it. The draw helpers all work on canvas->cr(), and each wraps its changes in cairo_save
 * and cairo_restore so the context's transform and clip are back as they were afterwards. The free
 * text functions set the bold font and size on the context they are given before measuring or
 * drawing.
 */
#include "preview_screen.h"

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace fs = std::filesystem;

struct PreviewScreen::Picture {
    cairo_surface_t* surface = nullptr;
    ~Picture() { cairo_surface_destroy(surface); }
};

namespace {

cairo_surface_t* loadJpeg(const fs::path& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    // A missing file gives a 0 x 0 surface, just as an unreadable one does in picture().
    if (!file) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    jpeg_decompress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Asking for RGB gives three bytes per pixel, which is the size of the line buffer below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    int w = int(info.output_width), h = int(info.output_height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> line(size_t(w) * 3);
    while (int(info.output_scanline) < h) {
        // output_scanline is read before jpeg_read_scanlines advances it, so y is the row about to
        // be decoded.
        int y = int(info.output_scanline);
        JSAMPROW row = line.data();
        jpeg_read_scanlines(&info, &row, 1);
        // For bytes (200, 100, 50) the loop stores 0xFFC86432 as one native 32-bit RGB24 pixel.
        auto* px = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            px[x] = 0xFF000000u | line[x * 3] << 16 | line[x * 3 + 1] << 8 | line[x * 3 + 2];
    }
    // The pixels were written straight into the surface's memory, so cairo has to be told before
    // the surface is used.
    cairo_surface_mark_dirty(surface);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return surface;
}

} // namespace

PreviewScreen::PreviewScreen(const fs::path& root)
    : canvas(std::make_shared<Canvas>(1024, 768)), root(root) {}

cairo_surface_t* PreviewScreen::picture(const std::string& rel) {
    // operator[] inserts an empty pointer for a new path, and both results stay cached, so a file
    // that could not be read is never tried again.
    auto& p = pictures[rel];
    if (!p) {
        p = std::make_shared<Picture>();
        fs::path path = root / rel;
        p->surface =
            path.extension() == ".jpg" ? loadJpeg(path) : cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(p->surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(p->surface);
            p->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
        }
    }
    return p->surface;
}

void PreviewScreen::draw(const std::string& rel, double x, double y, double hx, double hy, double alpha,
                         double scale) {
    cairo_t* c = cr();
    cairo_save(c);
    cairo_translate(c, x, y);
    cairo_scale(c, scale, scale);
    // Placing the source at (-hx, -hy) after the translate puts the handle on (x, y), and the
    // scale before it scales about the handle. With hx = 10 and scale 2, the picture's left edge
    // lands at x - 20.
    cairo_set_source_surface(c, picture(rel), -hx, -hy);
    cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(c, alpha);
    cairo_restore(c);
}

void PreviewScreen::drawPart(const std::string& rel, double x, double y, double hx, double hy, double sx,
                             double sy, double sw, double sh) {
    cairo_save(cr());
    // The clip is set in unscaled coordinates, and draw is then called with scale 1, so the clip
    // matches the part. With x = 100, hx = 20 and sx = 30, the clip starts at 110.
    cairo_rectangle(cr(), x - hx + sx, y - hy + sy, sw, sh);
    cairo_clip(cr());
    draw(rel, x, y, hx, hy);
    cairo_restore(cr());
}

void PreviewScreen::drawCentred(const std::string& rel, double x, double y) {
    // width and height are ints, so a 31 px picture gets the handle 15.
    draw(rel, x, y, width(rel) / 2, height(rel) / 2);
}

double textWidth(cairo_t* cr, const std::string& text, double size) {
    cairo_set_font_face(cr, fontFace(FontKind::Bold));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The advance is the pen movement, including the spacing after the last glyph, not just the
    // ink bounds.
    return ext.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double x, double top, const TextLook& look) {
    cairo_set_font_face(cr, fontFace(FontKind::Bold));
    cairo_set_font_size(cr, look.size);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // cairo places text by its baseline, so the font's ascent is added to put the top of the line
    // at top.
    double y = top + font.ascent;
    auto show = [&](double dx, double dy) {
        cairo_move_to(cr, x + dx, y + dy);
        cairo_show_text(cr, text.c_str());
    };
    // The shadow goes first, then the four outline copies, and the fill last so it stays on top.
    if (look.shadow > 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
        show(look.shadow, look.shadow);
    }
    if (look.outline) {
        setColour(cr, look.outlineColour);
        for (int dx = -1; dx <= 1; dx += 2)
            for (int dy = -1; dy <= 1; dy += 2)
                show(dx, dy);
    }
    setColour(cr, look.colour);
    show(0, 0);
}

void centredText(cairo_t* cr, const std::string& text, double cx, double top, double size) {
    // {size} leaves the other fields at their defaults: white, outlined, no shadow.
    drawText(cr, text, cx - textWidth(cr, text, size) / 2, top, {size});
}
