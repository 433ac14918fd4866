/*
 * Keeps the software renderer's frame in a surface of its own and copies it onto the window's
 * surface, scaled to the largest size that fits and centred. present places the picture and paints
 * the bars around it when the window surface or the placement changed. It then builds a
 * nearest-pixel table of canvas columns and rows, once per picture size. Finally it copies either
 * the whole picture or only the window rectangles covering the changed canvas parts. The mapping
 * and the bar bookkeeping are mutable caches filled during present; windowPartOf and copyOnto read
 * the mapping, so mapOnto has to run before them.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

Uint32 windowFormat(SDL_Window* window) {
    const SDL_Surface* shown = SDL_GetWindowSurface(window);
    const bool fourBytes = shown && shown->format->BytesPerPixel == 4;
    // A window surface without 4 bytes per pixel gets an RGB888 canvas; present then sees
    // differing formats and lets SDL_BlitScaled convert.
    return fourBytes ? shown->format->format : Uint32{SDL_PIXELFORMAT_RGB888};
}

SDL_Point windowSize(SDL_Window* window) {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void paintBars(SDL_Surface& window, const SDL_Rect& picture) {
    // Top and bottom bars span the full width, left and right only the picture's height; a bar of
    // zero or negative size is skipped.
    const SDL_Rect bars[4] = {
        {0, 0, window.w, picture.y},
        {0, picture.y + picture.h, window.w, window.h - picture.y - picture.h},
        {0, picture.y, picture.x, picture.h},
        {picture.x + picture.w, picture.y, window.w - picture.x - picture.w, picture.h}};
    const Uint32 black = SDL_MapRGB(window.format, 0, 0, 0);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(&window, &bar, black);
}

} // namespace

bool Canvas::create(SDL_Window* window, int width, int height) {
    // Sizes below 1 still give a 1x1 surface; blend mode none makes the scaled blit copy pixels
    // instead of blending them by their alpha bytes.
    pixels_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, windowFormat(window)));
    if (pixels_) SDL_SetSurfaceBlendMode(pixels_.get(), SDL_BLENDMODE_NONE);
    // Forgetting the barred surface makes the next present repaint the bars and copy the whole
    // picture.
    barred_ = nullptr;
    return pixels_ != nullptr;
}

void Canvas::destroy() {
    pixels_.reset();
    barred_ = nullptr;
}

SDL_Rect Canvas::placeIn(int windowWidth, int windowHeight) const {
    if (!pixels_ || windowWidth <= 0 || windowHeight <= 0) return {0, 0, 0, 0};
    // Example: a 1024x768 canvas in a 1920x1080 window scales by min(1.875, 1.40625) = 1.40625,
    // giving 1440x1080 at (240, 0).
    const double scale = std::min(static_cast<double>(windowWidth) / pixels_->w,
                                  static_cast<double>(windowHeight) / pixels_->h);
    const int w = std::clamp(static_cast<int>(std::lround(pixels_->w * scale)), 1, windowWidth),
              h = std::clamp(static_cast<int>(std::lround(pixels_->h * scale)), 1, windowHeight);
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

void Canvas::present(SDL_Window* window, const std::vector<SDL_Rect>* parts) const {
    SDL_Surface* shown = pixels_ ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown) return;
    const SDL_Rect picture = placeIn(shown->w, shown->h);
    // False means the bars were just painted, so the window may hold nothing valid under the
    // picture and the whole picture is copied.
    const bool barsKept = paintBarsOnce(*shown, picture);
    mapOnto(picture);
    // With differing formats, the whole picture is scaled and converted by SDL each time; the
    // parts are ignored.
    if (shown->format->format != pixels_->format->format) {
        SDL_Rect area = picture;
        SDL_BlitScaled(pixels_.get(), nullptr, shown, &area);
        SDL_UpdateWindowSurface(window);
        return;
    }
    if (!parts || !barsKept) {
        copyOnto(*shown, picture);
        SDL_UpdateWindowSurface(window);
        return;
    }
    std::vector<SDL_Rect> areas;
    // Each canvas part is turned into window pixels and copied; all of them are shown in one
    // update, and none when parts is empty.
    for (const SDL_Rect& part : *parts) {
        areas.push_back(windowPartOf(part));
        copyOnto(*shown, areas.back());
    }
    if (!areas.empty()) SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size()));
}

bool Canvas::paintBarsOnce(SDL_Surface& shown, const SDL_Rect& picture) const {
    if (barred_ == &shown && SDL_RectEquals(&barredPicture_, &picture)) return true;
    paintBars(shown, picture);
    barred_ = &shown;
    barredPicture_ = picture;
    return false;
}

// Each window pixel shows the canvas pixel under its centre: nearest-pixel scaling, as the
// renderer scaled each picture before; a smooth filter would cost several times as much every
// frame.
void Canvas::mapOnto(const SDL_Rect& picture) const {
    Mapping& m = mapping_;
    // The tables are rebuilt only when the picture rectangle or the canvas size changes.
    if (SDL_RectEquals(&m.picture, &picture) && m.width == pixels_->w && m.height == pixels_->h) return;
    m = Mapping{picture, pixels_->w, pixels_->h, {}, {}};
    auto source = [](int at, int from, int to) {
        // Picks the canvas index under the centre of window index at, (at + 0.5) * from / to
        // rounded down, in 64-bit to avoid overflow. For 1024 into 1440, 0 gives 0 and 1439 gives
        // 1023. The results never decrease with at, which windowPartOf's binary search relies on.
        return std::min(from - 1, static_cast<int>((2LL * at + 1) * from / (2LL * to)));
    };
    for (int x = 0; x < picture.w; ++x)
        m.columns.push_back(source(x, m.width, picture.w));
    for (int y = 0; y < picture.h; ++y)
        m.rows.push_back(source(y, m.height, picture.h));
}

// The window columns from the first whose canvas column is at or past the part's left edge, to
// the last whose canvas column is before its right edge; the same for rows.
SDL_Rect Canvas::windowPartOf(const SDL_Rect& part) const {
    const Mapping& m = mapping_;
    auto span = [](const std::vector<int>& sources, int from, int to) {
        const auto first = std::lower_bound(sources.begin(), sources.end(), from);
        const auto end = std::lower_bound(first, sources.end(), to);
        return std::pair{static_cast<int>(first - sources.begin()), static_cast<int>(end - first)};
    };
    const auto [x, w] = span(m.columns, part.x, part.x + part.w);
    const auto [y, h] = span(m.rows, part.y, part.y + part.h);
    // A part wholly outside the canvas yields an empty span, which copyOnto then copies nothing
    // for.
    return {m.picture.x + x, m.picture.y + y, w, h};
}

// A window row showing the same canvas row as the one above is a copy of it; a picture as wide
// as the canvas copies whole rows.
void Canvas::copyOnto(SDL_Surface& shown, const SDL_Rect& area) const {
    const Mapping& m = mapping_;
    // left and top index the mapping tables, which count from the picture's corner, not the
    // window's.
    const int left = area.x - m.picture.x, top = area.y - m.picture.y;
    // When the picture is as wide as the canvas, every window column maps to the same canvas
    // column, so a row can be copied as it is.
    const bool sameWidth = m.picture.w == m.width;
    if (SDL_MUSTLOCK(&shown)) SDL_LockSurface(&shown);
    const auto* canvas = static_cast<const std::uint8_t*>(pixels_->pixels);
    auto* window = static_cast<std::uint8_t*>(shown.pixels);
    const std::uint32_t* above = nullptr;
    for (int y = top; y < top + area.h; ++y) {
        // Both surfaces are read as 4-byte pixels: the canvas is 32-bit, and this path is only
        // reached when the window's format equals it.
        auto* to = reinterpret_cast<std::uint32_t*>(window + (m.picture.y + y) * shown.pitch) + area.x;
        const auto* from = reinterpret_cast<const std::uint32_t*>(canvas + m.rows[y] * pixels_->pitch);
        // above is only set within this call, so the area's first row is always read from the
        // canvas; later rows reuse it when scaling up repeats a canvas row.
        if (above && m.rows[y] == m.rows[y - 1])
            std::memcpy(to, above, area.w * sizeof(std::uint32_t));
        else if (sameWidth)
            std::memcpy(to, from + left, area.w * sizeof(std::uint32_t));
        else
            for (int x = 0; x < area.w; ++x)
                to[x] = from[m.columns[left + x]];
        above = to;
    }
    if (SDL_MUSTLOCK(&shown)) SDL_UnlockSurface(&shown);
}

SDL_Point Canvas::toCanvas(SDL_Window* window, int x, int y) const {
    const SDL_Point size = windowSize(window);
    const SDL_Rect picture = placeIn(size.x, size.y);
    // Without a canvas or with an empty window the point is returned unchanged.
    if (picture.w <= 0 || picture.h <= 0) return {x, y};
    // Rounding down keeps points in the bars outside the canvas: in the 1440-wide example, window
    // x 100 gives floor(-140 * 1024 / 1440) = -100.
    return {static_cast<int>(std::floor((x - picture.x) * static_cast<double>(pixels_->w) / picture.w)),
            static_cast<int>(std::floor((y - picture.y) * static_cast<double>(pixels_->h) / picture.h))};
}

SDL_Point Canvas::toWindow(SDL_Window* window, int x, int y) const {
    const SDL_Point size = windowSize(window);
    const SDL_Rect picture = placeIn(size.x, size.y);
    if (picture.w <= 0 || picture.h <= 0) return {x, y};
    // Rounds to the nearest window pixel, so a point taken through toCanvas and back lands within
    // a pixel of where it began.
    return {picture.x + static_cast<int>(std::lround(x * static_cast<double>(picture.w) / pixels_->w)),
            picture.y + static_cast<int>(std::lround(y * static_cast<double>(picture.h) / pixels_->h))};
}

} // namespace engine
