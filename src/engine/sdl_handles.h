#pragma once
// Engine-internal: owning handles for SDL objects. Only files of src/engine/ include this.
#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Converts any surface to 32-bit ARGB (a colour key becomes alpha); nullptr on failure.
SurfacePtr toArgb(SDL_Surface* surface);

// True when the surface carries transparency of its own (an alpha channel or a colour key).
bool hasOwnAlpha(SDL_Surface* surface);

// Reads the packed ARGB pixel of a 32-bit ARGB surface; 0 outside it.
Uint32 argbAt(const SDL_Surface* surface, int x, int y);

} // namespace engine
