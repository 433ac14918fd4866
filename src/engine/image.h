#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

enum ImageFlags { IMG_MASKED = 1, IMG_FILTERED = 2, IMG_MIPMAPPED = 4, IMG_DYNAMIC = 8, IMG_DEFAULT = -1 };

class Image; // opaque: a texture with frames and a handle
using ImagePtr = std::shared_ptr<Image>;

// A missing or unreadable file gives nullptr and one log line. flags -1 = masked + filtered.
ImagePtr loadImage(const std::string& path, int flags = IMG_DEFAULT);
// A picture whose file is read only for its size now: its pixels are decoded when it is first
// drawn or looked at, and then kept. A file without a readable size is decoded at once.
ImagePtr loadImageOnUse(const std::string& path, int flags = IMG_DEFAULT);
// An animation strip: a grid of equal cells read left to right, top to bottom.
ImagePtr loadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                       int flags = IMG_DEFAULT);

int imageWidth(const ImagePtr& image); // one frame; 0 for null
int imageHeight(const ImagePtr& image);
int imageFrames(const ImagePtr& image);
void setImageHandle(const ImagePtr& image, double x, double y);
// Handle = half width and half height, each truncated to a whole number.
void midHandleImage(const ImagePtr& image);
double imageHandleX(const ImagePtr& image);
double imageHandleY(const ImagePtr& image);

// True when the picture has its pixels, decoding them now if they wait; false for null and for
// a picture whose file cannot be decoded (which logs its one line).
bool imageReadable(const ImagePtr& image);

// Bytes of every picture decoded and held now (four a pixel), wherever its pixels lie.
size_t decodedPictureBytes();

// Alpha (0 to 255) of a pixel of frame 0; 0 outside the picture and for null.
int imageAlpha(const ImagePtr& image, int x, int y);
// Packed ARGB of a pixel of a dynamic image's frame 0 (0 outside or when not kept).
unsigned int imagePixel(const ImagePtr& image, int x, int y);

} // namespace engine
