/*
 * Reads the width and height a PNG or JPEG header declares, without decoding, so oversized
 * pictures are refused before any pixels are allocated; input with no readable size passes, and
 * the decoder judges it.
 */
#include "engine/picture_size.h"

namespace engine {

namespace {

// Pictures larger than this are refused before decoding.
constexpr long kMaxSide = 16384;
constexpr long kMaxPixels = 64L * 1024 * 1024;

unsigned bigEndian16(const std::string& bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

} // namespace

bool declaredSize(const std::string& bytes, long& width, long& height) {
    if (bytes.size() >= 24 && bytes.compare(1, 3, "PNG") == 0) {
        // The PNG header field stores width and height as 32-bit big-endian values at offsets 16
        // and 20, read here as two 16-bit halves each.
        width = static_cast<long>(bigEndian16(bytes, 16)) << 16 | bigEndian16(bytes, 18);
        height = static_cast<long>(bigEndian16(bytes, 20)) << 16 | bigEndian16(bytes, 22);
        return true;
    }
    // JPEG: walk the marker segments up to a start-of-frame one.
    size_t at = 2;
    // The bound keeps reads up to at + 8 inside the bytes; the walk stops at the first byte that
    // does not start a marker.
    while (at + 9 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        // In JPEG, C4, C8 and CC are not frame markers. In frame segments the height comes before
        // the width, after the length and precision bytes.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            height = bigEndian16(bytes, at + 5);
            width = bigEndian16(bytes, at + 7);
            return true;
        }
        at += 2 + bigEndian16(bytes, at + 2);
    }
    return false;
}

bool sizeAcceptable(const std::string& bytes) {
    long width = 0, height = 0;
    if (!declaredSize(bytes, width, height)) return true;
    // Example: 16384 by 4096 gives 67108864 pixels, exactly kMaxPixels, so it passes; 16384 by
    // 4097 is refused.
    return width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

} // namespace engine
