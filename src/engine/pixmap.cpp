/*
 * A Pixmap owns a 32-bit ARGB surface in system memory and a flag telling whether its alpha
 * counts. The free functions take a shared pointer and treat a null one as empty: zero size, zero
 * pixels, no writes, false on save. Pixels are read and written directly through the surface rows.
 * An image is made from a converted copy, so later writes do not reach it.
 */
#include "engine/pixmap.h"

#include "engine/image_data.h"
#include "engine/log.h"
#include "engine/picture_codec.h"
#include "engine/sdl_handles.h"

namespace engine {

// Pixels in 32-bit ARGB, read on the CPU.
class Pixmap {
  public:
    Pixmap(SurfacePtr pixels, bool ownAlpha) : pixels_(std::move(pixels)), ownAlpha_(ownAlpha) {}
    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    Uint32 at(int x, int y) const { return argbAt(pixels_.get(), x, y); }
    bool ownAlpha() const { return ownAlpha_; }
    // A new surface on each call; the pixmap keeps its own pixels.
    SurfacePtr copy() const { return toArgb(pixels_.get()); }
    SDL_Surface* surface() const { return pixels_.get(); }

    void set(int x, int y, Uint32 argb) {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return;
        auto* row = static_cast<Uint8*>(pixels_->pixels) + static_cast<size_t>(y) * pixels_->pitch;
        // Without own alpha every written pixel is forced opaque, so a map made without alpha
        // never gains transparency from writes.
        reinterpret_cast<Uint32*>(row)[x] = ownAlpha_ ? argb : argb | 0xff000000u;
    }

  private:
    SurfacePtr pixels_;
    bool ownAlpha_;
};

PixmapPtr loadPixmap(const std::string& path) {
    bool ownAlpha = false;
    SurfacePtr argb = decodePicture(path, ownAlpha);
    if (!argb) return nullptr;
    return std::make_shared<Pixmap>(std::move(argb), ownAlpha);
}

int pixmapWidth(const PixmapPtr& pixmap) {
    return pixmap ? pixmap->width() : 0;
}
int pixmapHeight(const PixmapPtr& pixmap) {
    return pixmap ? pixmap->height() : 0;
}

unsigned int readPixel(const PixmapPtr& pixmap, int x, int y) {
    return pixmap ? pixmap->at(x, y) : 0;
}

ImagePtr imageFromPixmap(const PixmapPtr& pixmap, int flags) {
    if (!pixmap) return nullptr;
    return makeImage(pixmap->copy(), pixmap->ownAlpha(), pixmap->width(), pixmap->height(), 0, 1, flags);
}

PixmapPtr createPixmap(int width, int height, bool withAlpha) {
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels) return nullptr;
    // Cleared to transparent black with alpha and to opaque black without it, the same value set
    // would store for a written 0.
    SDL_FillRect(pixels.get(), nullptr, withAlpha ? 0 : 0xff000000u);
    return std::make_shared<Pixmap>(std::move(pixels), withAlpha);
}

void writePixel(const PixmapPtr& pixmap, int x, int y, unsigned int argb) {
    if (pixmap) pixmap->set(x, y, argb);
}

bool savePixmapPng(const PixmapPtr& pixmap, const std::string& path) {
    if (!pixmap) return false;
    SurfacePtr rgb;
    SDL_Surface* source = pixmap->surface();
    if (!pixmap->ownAlpha()) {
        // A map without alpha is converted to 24-bit RGB first, so the PNG carries no alpha
        // channel.
        rgb.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGB24, 0));
        source = rgb.get();
    }
    // source is null when that conversion failed; either failure logs one line.
    if (!source || !savePicturePng(source, path)) {
        debugLog("Cannot write picture : " + path);
        return false;
    }
    return true;
}

} // namespace engine
