#pragma once
// Engine-internal: a picture's decoded strip with what the engine derives from its pixels, made
// by plain functions of their arguments, so a worker thread may decode a picture ahead of its use.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/sdl_handles.h"

namespace engine {

// What a picture's strip is cut into and how its pixels are taken: enough to decode its file
// without the picture itself.
struct StripShape {
    int width = 0;
    int height = 0;
    int flags = 0;
    std::vector<SDL_Rect> frames;
};

// A strip's 32-bit ARGB pixels with the alpha of every pixel (empty when all are opaque), each
// frame's visible part and whether the frame is wholly opaque. Without pixels, logLine says why.
struct StripPixels {
    SurfacePtr argb;
    std::vector<Uint8> alpha;
    std::vector<SDL_Rect> visibleParts;
    std::vector<bool> opaqueFrames;
    std::string logLine;
};

// Exact black becomes transparent in pictures that carry no transparency of their own.
void applyMask(SDL_Surface* argb);

// Decodes the bytes of the picture file at path (found: whether the file was there); nullptr
// with the log line that says why when they hold no picture.
SurfacePtr decodeFileBytes(const std::string& bytes, bool found, const std::string& path, bool& ownAlpha,
                           std::string& logLine);

// Derives the alpha, the visible parts and the opacity of the frames of decoded pixels.
StripPixels analysePixels(SurfacePtr argb, const std::vector<SDL_Rect>& frames);

// Decodes the file's bytes as a strip of that shape, masked as its flags ask.
StripPixels decodeStrip(const std::string& bytes, bool found, const std::string& path,
                        const StripShape& shape);

} // namespace engine
