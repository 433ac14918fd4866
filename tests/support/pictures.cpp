/*
 * Builds test pictures pixel by pixel from a colour function, then turns them into pixmaps, images
 * or PNG files through the engine.
 */
#include "support/pictures.h"

namespace sqtest {

engine::PixmapPtr makePixmap(int width, int height, const std::function<unsigned int(int, int)>& argb,
                             bool withAlpha) {
    engine::PixmapPtr pixmap = engine::createPixmap(width, height, withAlpha);
    // The colour function is called once for each pixel, row by row.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            engine::writePixel(pixmap, x, y, argb(x, y));
    return pixmap;
}

engine::ImagePtr makeImage(int width, int height, const std::function<unsigned int(int, int)>& argb,
                           int flags, bool withAlpha) {
    return engine::imageFromPixmap(makePixmap(width, height, argb, withAlpha), flags);
}

engine::ImagePtr solidImage(int width, int height, unsigned int argb, int flags) {
    // The pixmap keeps its alpha channel through makeImage's default.
    return makeImage(
        width, height, [argb](int, int) { return argb; }, flags);
}

std::string writePng(const std::string& path, int width, int height,
                     const std::function<unsigned int(int, int)>& argb, bool withAlpha) {
    engine::savePixmapPng(makePixmap(width, height, argb, withAlpha), path);
    // The path is returned as given, so it can go straight to the code under test.
    return path;
}

} // namespace sqtest
