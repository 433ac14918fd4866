/*
 * Turns a picture file's bytes into a strip the engine can draw. decodeStrip decodes them and
 * refuses a size that differs from the shape. When the picture is masked and has no alpha of its
 * own, exact black becomes transparent. analysePixels then reads the alpha of every pixel once and
 * uses it to find each frame's visible part and whether the frame is wholly opaque. Masking comes
 * before the analysis, so both results see the masked alpha.
 */
#include "engine/strip_pixels.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/picture_codec.h"

namespace engine {

namespace {

// The alpha of every pixel of a strip, row by row; empty when every pixel is opaque, as in a
// photograph, which then needs no copy of it.
std::vector<Uint8> alphaOf(const SDL_Surface& argb) {
    // One byte per pixel, row after row at the strip's width, so pixel (x, y) is at y x w + x; the
    // surface's own rows step by pitch instead, which may hold more than four bytes a pixel.
    std::vector<Uint8> alpha(static_cast<size_t>(argb.w) * argb.h);
    Uint8 lowest = 255;
    for (int y = 0; y < argb.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        Uint8* out = alpha.data() + static_cast<size_t>(y) * argb.w;
        for (int x = 0; x < argb.w; ++x) {
            out[x] = static_cast<Uint8>(row[x] >> 24);
            lowest = std::min(lowest, out[x]);
        }
    }
    if (lowest == 255) return {};
    return alpha;
}

// The smallest part of a cell that holds every pixel not fully transparent.
SDL_Rect visiblePartOf(const std::vector<Uint8>& alpha, int stripWidth, const SDL_Rect& cell) {
    if (alpha.empty()) return cell;
    // The box starts empty, with left past right and top past bottom, and each pixel that is not
    // fully transparent widens it; right and bottom end one past the last such pixel. In a 4x4
    // cell at the origin with only (1, 2) and (2, 2) visible, the result is {1, 2, 2, 1}.
    int left = cell.x + cell.w, right = cell.x, top = cell.y + cell.h, bottom = cell.y;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x)
            if (alpha[static_cast<size_t>(y) * stripWidth + x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    // A wholly transparent cell keeps its corner and gets no size.
    if (left >= right) return {cell.x, cell.y, 0, 0};
    return {left, top, right - left, bottom - top};
}

bool isOpaque(const std::vector<Uint8>& alpha, int stripWidth, const SDL_Rect& cell) {
    if (alpha.empty()) return true;
    for (int y = cell.y; y < cell.y + cell.h; ++y) {
        const Uint8* row = alpha.data() + static_cast<size_t>(y) * stripWidth;
        if (!std::all_of(row + cell.x, row + cell.x + cell.w, [](Uint8 a) { return a == 255; })) return false;
    }
    return true;
}

StripPixels failed(std::string logLine) {
    StripPixels strip;
    strip.logLine = std::move(logLine);
    return strip;
}

} // namespace

void applyMask(SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        // Any pixel whose red, green and blue are all zero becomes 0, whatever its alpha was.
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] & 0x00ffffffu) == 0) row[x] = 0;
    }
}

SurfacePtr decodeFileBytes(const std::string& bytes, bool found, const std::string& path, bool& ownAlpha,
                           std::string& logLine) {
    if (!found) {
        logLine = "Cannot find image : " + path;
        return nullptr;
    }
    std::string problem;
    SurfacePtr argb = decodePictureBytes(bytes, ownAlpha, problem);
    if (!argb) logLine = "Cannot load image : " + path + " (" + problem + ")";
    return argb;
}

StripPixels analysePixels(SurfacePtr argb, const std::vector<SDL_Rect>& frames) {
    StripPixels strip;
    strip.alpha = alphaOf(*argb);
    for (const SDL_Rect& cell : frames) {
        strip.visibleParts.push_back(visiblePartOf(strip.alpha, argb->w, cell));
        strip.opaqueFrames.push_back(isOpaque(strip.alpha, argb->w, cell));
    }
    // Moved in last, because the loop above reads its width.
    strip.argb = std::move(argb);
    return strip;
}

StripPixels decodeStrip(const std::string& bytes, bool found, const std::string& path,
                        const StripShape& shape) {
    bool ownAlpha = false;
    std::string logLine;
    SurfacePtr argb = decodeFileBytes(bytes, found, path, ownAlpha, logLine);
    if (!argb) return failed(logLine);
    // The shape's frames index the alpha by this width and height, so a picture of any other size
    // is refused.
    if (argb->w != shape.width || argb->h != shape.height)
        return failed("Cannot load image : " + path + " (its size changed)");
    if ((shape.flags & IMG_MASKED) && !ownAlpha) applyMask(argb.get());
    return analysePixels(std::move(argb), shape.frames);
}

} // namespace engine
