#pragma once
// Engine-internal: an image is one texture holding every frame, cut by source rectangles.
#include <SDL.h>

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/sdl_handles.h"
#include "engine/strip_pixels.h"

namespace engine {

// A rectangle of a frame that is drawn as one piece: wholly opaque, or with some transparency.
struct Patch {
    SDL_Rect rect;
    bool opaque;
};

// A picture loaded from a file may wait to be decoded until it is first needed, and may give
// its decoded pixels back while nobody shows it: it then decodes its file again on the next use.
// Its size, frames and handle stay meanwhile, so layouts can be measured without its pixels.
class Image {
  public:
    // pixels: 32-bit ARGB of the whole strip; frames are cells of it. With the path of the file
    // they were decoded from they may be released and decoded again; without, they are kept.
    Image(SurfacePtr pixels, std::vector<SDL_Rect> frames, int flags, std::string path = {});
    // A picture of that file and strip size whose pixels are decoded on first use.
    Image(std::string path, int stripWidth, int stripHeight, std::vector<SDL_Rect> frames, int flags);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Tells images apart for the whole run: no two images ever share one, unlike their addresses.
    long serial() const { return serial_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // The source rectangle of a frame (frame 0 when out of range).
    const SDL_Rect& frame(int index) const;

    double handleX = 0.0;
    double handleY = 0.0;

    // Decodes the file now if the pixels wait for it (one log line if it cannot be read; the
    // picture then draws nothing). Pixels decoded ahead are waited for and taken.
    void decode();
    // Reads the file now, on the calling thread, and gives the task that decodes it, to be run
    // on another; decode then takes its pixels. No task (an invalid one) when the pixels do not
    // wait for a file or are decoded ahead already.
    std::packaged_task<StripPixels()> decodeAhead();
    // True when the picture has its pixels, decoding them now if they wait.
    bool readable();
    // Gives the decoded pixels, the alpha and the texture back; only a picture that can decode
    // its file again does so.
    void release();
    // Bytes the decoded picture takes (four a pixel of the whole strip).
    size_t decodedBytes() const;
    // Screens showing the picture now: it is released only when none is left.
    int uses = 0;

    // The texture for the current renderer, made on first use; nullptr without a display.
    SDL_Texture* texture();
    // The 32-bit ARGB pixels while kept: for dynamic images, under the software renderer (which
    // draws from them, held in its texture) and until a texture exists.
    const SDL_Surface* pixels();
    // The smallest part of a frame that holds every pixel not fully transparent (empty when the
    // frame is wholly transparent): blended draws need not visit the rest.
    const SDL_Rect& visiblePart(int index);
    // True when every pixel of the frame is opaque: drawn at full alpha it needs no blending.
    bool opaque(int index);
    // The frame cut into patches that leave out its wholly transparent parts, each either
    // opaque or not: a large picture that is mostly empty (a frame round the screen) or mostly
    // opaque is drawn by blending only what needs it. Made on first use.
    const std::vector<Patch>& patches(int index);
    // Alpha of pixel (x, y) of a frame; 0 outside it.
    Uint8 alphaAt(int frame, int x, int y);
    // ARGB of a pixel of frame 0 when the pixels are kept (dynamic images), else 0.
    Uint32 pixelAt(int x, int y) const;

  private:
    enum class Pixels { waiting, decoded, unreadable };

    StripShape shape() const;
    void takePixels(StripPixels strip);
    std::vector<Patch> cutPatches(const SDL_Rect& cell) const;
    void dropTexture();
    void useTexture();
    bool sharesPixelsWithTexture() const;
    SDL_Texture* makeSharedTexture(SDL_Renderer* renderer);
    void forgetPixelsOfOldTexture();

    std::vector<SDL_Rect> frames_;
    std::vector<SDL_Rect> visibleParts_;
    std::vector<bool> opaqueFrames_;
    std::vector<std::vector<Patch>> patches_; // per frame, empty until asked for
    long serial_;
    int width_ = 0;
    int height_ = 0;
    int flags_ = 0;
    std::string path_; // the file to decode again; empty for pixels made in memory
    Pixels state_ = Pixels::waiting;
    std::future<StripPixels> ahead_; // pixels being decoded on another thread
    SurfacePtr pixels_;              // kept for dynamic images, and until the texture exists
    bool pixelsInTexture_ = false;   // pixels_ shows the software renderer's copy in the texture
    std::vector<Uint8> alpha_;       // alpha of every pixel of the strip, for collisions; empty: all opaque
    int stripWidth_ = 0;
    int stripHeight_ = 0;
    SDL_Texture* texture_ = nullptr;
    unsigned textureGeneration_ = 0;
};

// Makes an image of a surface: applies the mask rule, cuts cells and keeps what the flags ask.
// path: the file the pixels were decoded from, if any.
ImagePtr makeImage(SurfacePtr argb, bool ownAlpha, int cellWidth, int cellHeight, int firstCell,
                   int cellCount, int flags, const std::string& path = {});

// Decodes a PNG or JPEG file into a 32-bit ARGB surface; ownAlpha tells whether it had alpha.
// A file that holds no picture gives nullptr and one log line.
SurfacePtr decodePicture(const std::string& path, bool& ownAlpha);

} // namespace engine
