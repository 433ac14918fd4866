#pragma once
#include "engine/image.h"
#include <memory>
#include <string>

namespace engine {

class Pixmap; // CPU-side pixels
using PixmapPtr = std::shared_ptr<Pixmap>;

PixmapPtr loadPixmap(const std::string& path);
int pixmapWidth(const PixmapPtr& pixmap);
int pixmapHeight(const PixmapPtr& pixmap);
// Packed 32-bit ARGB; 0 outside the map and for fully transparent black.
unsigned int readPixel(const PixmapPtr& pixmap, int x, int y);
ImagePtr imageFromPixmap(const PixmapPtr& pixmap, int flags = IMG_DEFAULT);

// A new pixel map cleared to 0; without alpha it behaves as a picture without transparency
// (masking applies, and it is saved as an RGB PNG).
PixmapPtr createPixmap(int width, int height, bool withAlpha = true);
void writePixel(const PixmapPtr& pixmap, int x, int y, unsigned int argb);
// Writes the pixel map as a PNG file; false (and one log line) when that fails.
bool savePixmapPng(const PixmapPtr& pixmap, const std::string& path);

// Collision layer 1: images written with the current rotation and scale; a test reports a hit
// when a non-transparent pixel of the tested image covers a non-transparent written pixel.
void resetCollisions();
void writeImageCollision(const ImagePtr& image, double x, double y, int frame = 0);
bool imageCollides(const ImagePtr& image, double x, double y, int frame = 0);

} // namespace engine
