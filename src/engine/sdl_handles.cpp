/*
 * Helpers for SDL surfaces: conversion to 32-bit ARGB, detection of a source's own transparency,
 * and bounds-checked reads of ARGB pixels.
 */
#include "engine/sdl_handles.h"

namespace engine {

SurfacePtr toArgb(SDL_Surface* surface) {
    if (!surface) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

bool hasOwnAlpha(SDL_Surface* surface) {
    if (SDL_HasColorKey(surface)) return true;
    // An alpha mask or any palette entry below full opacity also counts; a surface with none of
    // these is treated as fully opaque.
    if (surface->format->Amask != 0) return true;
    const SDL_Palette* palette = surface->format->palette;
    if (!palette) return false;
    for (int i = 0; i < palette->ncolors; ++i)
        if (palette->colors[i].a != 255) return true;
    return false;
}

Uint32 argbAt(const SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    // Rows are addressed by pitch, which can exceed width times four when rows are padded.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

} // namespace engine
