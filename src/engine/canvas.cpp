#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint32 windowFormat(SDL_Window* window) {
    const SDL_Surface* shown = SDL_GetWindowSurface(window);
    const bool fourBytes = shown && shown->format->BytesPerPixel == 4;
    return fourBytes ? shown->format->format : Uint32{SDL_PIXELFORMAT_RGB888};
}

SDL_Point windowSize(SDL_Window* window) {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void paintBars(SDL_Surface& window, const SDL_Rect& picture) {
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
    pixels_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, windowFormat(window)));
    if (pixels_) SDL_SetSurfaceBlendMode(pixels_.get(), SDL_BLENDMODE_NONE);
    return pixels_ != nullptr;
}

void Canvas::destroy() {
    pixels_.reset();
}

SDL_Rect Canvas::placeIn(int windowWidth, int windowHeight) const {
    if (!pixels_ || windowWidth <= 0 || windowHeight <= 0) return {0, 0, 0, 0};
    const double scale = std::min(static_cast<double>(windowWidth) / pixels_->w,
                                  static_cast<double>(windowHeight) / pixels_->h);
    const int w = std::clamp(static_cast<int>(std::lround(pixels_->w * scale)), 1, windowWidth),
              h = std::clamp(static_cast<int>(std::lround(pixels_->h * scale)), 1, windowHeight);
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

void Canvas::present(SDL_Window* window) const {
    SDL_Surface* shown = pixels_ ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown) return;
    SDL_Rect picture = placeIn(shown->w, shown->h);
    paintBars(*shown, picture);
    // Nearest-pixel scaling, as the renderer scaled each picture before: a smooth filter would
    // cost four times as much every frame.
    if (picture.w == pixels_->w && picture.h == pixels_->h)
        SDL_BlitSurface(pixels_.get(), nullptr, shown, &picture);
    else
        SDL_BlitScaled(pixels_.get(), nullptr, shown, &picture);
    SDL_UpdateWindowSurface(window);
}

SDL_Point Canvas::toCanvas(SDL_Window* window, int x, int y) const {
    const SDL_Point size = windowSize(window);
    const SDL_Rect picture = placeIn(size.x, size.y);
    if (picture.w <= 0 || picture.h <= 0) return {x, y};
    return {static_cast<int>(std::floor((x - picture.x) * static_cast<double>(pixels_->w) / picture.w)),
            static_cast<int>(std::floor((y - picture.y) * static_cast<double>(pixels_->h) / picture.h))};
}

SDL_Point Canvas::toWindow(SDL_Window* window, int x, int y) const {
    const SDL_Point size = windowSize(window);
    const SDL_Rect picture = placeIn(size.x, size.y);
    if (picture.w <= 0 || picture.h <= 0) return {x, y};
    return {picture.x + static_cast<int>(std::lround(x * static_cast<double>(picture.w) / pixels_->w)),
            picture.y + static_cast<int>(std::lround(y * static_cast<double>(picture.h) / pixels_->h))};
}

} // namespace engine
