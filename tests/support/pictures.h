#pragma once
#include <functional>
#include <string>

#include "engine/image.h"
#include "engine/pixmap.h"

// Small pictures made in memory for tests, so no test depends on outside assets.
namespace sqtest {

// ARGB of each pixel from a function of its position.
engine::PixmapPtr makePixmap(int width, int height, const std::function<unsigned int(int, int)>& argb,
                             bool withAlpha = true);
engine::ImagePtr makeImage(int width, int height, const std::function<unsigned int(int, int)>& argb,
                           int flags = engine::IMG_DEFAULT, bool withAlpha = true);
// One colour everywhere.
engine::ImagePtr solidImage(int width, int height, unsigned int argb, int flags = engine::IMG_DEFAULT);
// Writes the pixels as a PNG file and returns its path.
std::string writePng(const std::string& path, int width, int height,
                     const std::function<unsigned int(int, int)>& argb, bool withAlpha = true);

} // namespace sqtest
