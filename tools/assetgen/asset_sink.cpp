/*
 * Writes generated files under one output folder and keeps each written or previewed picture in a
 * per-group list, which writeContactSheets later lays out as one labelled grid per group. Each
 * writer gets its full path from prepare, which swaps the language marker and makes the folders,
 * then writes. Pictures are recorded through remember only afterwards, so a write that throws
 * leaves its picture off the sheet. The mutex guards folder creation and the group map.
 */
#include "asset_sink.h"
#include "style.h"

#include <cstdio>
#include <fstream>
#include <jpeglib.h>
#include <stdexcept>

namespace fs = std::filesystem;

AssetSink::AssetSink(fs::path outDir) : root(std::move(outDir)) {
    fs::create_directories(root);
}

namespace {

// The generator makes the English files: a "#LANG#" in a path is the folder "en".
std::string inEnglish(const std::string& relPath) {
    std::string path = relPath;
    // Each search starts again from the front, so every marker is replaced, for example
    // "music/#LANG#/a.ogg" becomes "music/en/a.ogg"; the 6 is the length of "#LANG#".
    for (auto at = path.find("#LANG#"); at != std::string::npos; at = path.find("#LANG#"))
        path.replace(at, 6, "en");
    return path;
}

} // namespace

fs::path AssetSink::prepare(const std::string& relPath) {
    fs::path full = root / inEnglish(relPath);
    // The path is built from the argument alone before locking; only folder creation runs under
    // the lock.
    std::lock_guard<std::mutex> guard(lock);
    fs::create_directories(full.parent_path());
    return full;
}

void AssetSink::remember(const std::string& group, const std::string& relPath, const CanvasPtr& canvas) {
    std::lock_guard<std::mutex> guard(lock);
    // Entries keep the path with the marker replaced and a shared pointer to the canvas, so the
    // pictures stay alive until the contact sheets are drawn.
    groups[group].push_back({inEnglish(relPath), canvas});
}

void AssetSink::png(const std::string& group, const std::string& relPath, const CanvasPtr& canvas) {
    fs::path full = prepare(relPath);
    // The canvas is flushed before its surface is read, here and in jpeg.
    canvas->flush();
    if (cairo_surface_write_to_png(canvas->surface(), full.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + full.string());
    remember(group, relPath, canvas);
}

void AssetSink::jpeg(const std::string& group, const std::string& relPath, const CanvasPtr& canvas,
                     int quality) {
    fs::path full = prepare(relPath);
    canvas->flush();
    FILE* f = std::fopen(full.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + full.string());
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = canvas->width();
    info.image_height = canvas->height();
    // Three components per pixel: the alpha byte of each 32-bit pixel is dropped, so transparency
    // does not survive into a JPEG.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> line(canvas->width() * 3);
    for (int y = 0; y < canvas->height(); ++y) {
        const uint32_t* px = canvas->row(y);
        for (int x = 0; x < canvas->width(); ++x) {
            // Red, green and blue come from bits 16, 8 and 0 of each pixel, in the order JCS_RGB
            // expects.
            line[x * 3] = (px[x] >> 16) & 255;
            line[x * 3 + 1] = (px[x] >> 8) & 255;
            line[x * 3 + 2] = px[x] & 255;
        }
        JSAMPROW rowPtr = line.data();
        jpeg_write_scanlines(&info, &rowPtr, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(f);
    remember(group, relPath, canvas);
}

void AssetSink::bytes(const std::string& relPath, const std::vector<unsigned char>& data) {
    fs::path full = prepare(relPath);
    std::ofstream out(full, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!out) throw std::runtime_error("cannot write " + full.string());
}

void AssetSink::preview(const std::string& group, const std::string& name, const CanvasPtr& canvas) {
    // Nothing is written to disk; the "preview/" prefix is what writeContactSheets looks for to
    // also save the picture at full size.
    remember(group, "preview/" + name, canvas);
}

void AssetSink::copyFile(const fs::path& from, const std::string& relPath) {
    fs::path full = prepare(relPath);
    fs::copy_file(from, full, fs::copy_options::overwrite_existing);
}

void AssetSink::writeContactSheets(const fs::path& dir) const {
    fs::create_directories(dir);
    // The folder is made before locking; the lock is then held through all the drawing so the
    // groups cannot change under the loop.
    std::lock_guard<std::mutex> guard(lock);
    for (const auto& [group, entries] : groups) {
        // Previews are also kept at full size, to judge them at 1x.
        for (const auto& e : entries)
            if (e.name.rfind("preview/", 0) == 0)
                cairo_surface_write_to_png(
                    e.canvas->surface(),
                    (dir / (group + "-" + fs::path(e.name).filename().string())).c_str());
        // Five columns of 220-pixel cells, each with a 28-pixel label strip below: 12 entries give
        // (12 + 4) / 5 = 3 rows and a 1100 x 744 sheet.
        const int cell = 220, label = 28, cols = 5;
        int rows = (int(entries.size()) + cols - 1) / cols;
        Canvas sheet(cols * cell, rows * (cell + label));
        cairo_t* cr = sheet.cr();
        // Checkerboard shows transparency; the dusk tone is the game's backdrop.
        for (int y = 0; y < sheet.height(); y += 16)
            for (int x = 0; x < sheet.width(); x += 16) {
                bool odd = ((x / 16) + (y / 16)) % 2;
                cairo_set_source_rgb(cr, odd ? 0.16 : 0.21, odd ? 0.14 : 0.18, odd ? 0.26 : 0.32);
                cairo_rectangle(cr, x, y, 16, 16);
                cairo_fill(cr);
            }
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            int cx = int(i % cols) * cell, cy = int(i / cols) * (cell + label);
            // Fits the longer side into the cell less 6 pixels each side, enlarging at most
            // threefold: a 1024 x 768 picture gets 208 / 1024, about 0.2, a 20 x 20 icon gets 3
            // rather than 10.4.
            double s = std::min(3.0, double(cell - 12) / std::max(e.canvas->width(), e.canvas->height()));
            cairo_save(cr);
            double w = e.canvas->width() * s, h = e.canvas->height() * s;
            cairo_translate(cr, cx + (cell - w) / 2, cy + (cell - h) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, e.canvas->surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_font_face(cr, fontFace(FontKind::Plain));
            cairo_set_font_size(cr, 11);
            std::string name = fs::path(e.name).filename().string() + " " +
                               std::to_string(e.canvas->width()) + "x" + std::to_string(e.canvas->height());
            // The label's baseline sits 16 pixels into the strip under the cell, 4 pixels in from
            // its left.
            cairo_move_to(cr, cx + 4, cy + cell + 16);
            cairo_show_text(cr, name.c_str());
        }
        sheet.flush();
        cairo_surface_write_to_png(sheet.surface(), (dir / (group + ".png")).c_str());
    }
}
