#pragma once
// Engine-internal: images drawn straight into the frame's surface when SDL's software renderer
// is in use (headless runs, tests, machines without a GPU). SDL's own software copy rotates and
// scales through temporary surfaces and blends pixel by pixel through generic blitters, which
// costs several times more than this one pass over the destination pixels.
#include <SDL.h>

namespace engine::softraster {

// Draws src of the 32-bit ARGB pixels as the local quad (x0, y0)-(x0 + w, y0 + h), scaled and
// rotated about the local origin placed at (x, y) + origin, with the colour, alpha, blend and
// viewport of the drawing state. visible is the part of src outside which every pixel is fully
// transparent: blended draws visit only the screen pixels over it. False when the window
// surface cannot take it (then the caller uses the renderer).
bool drawQuad(const SDL_Surface* pixels, const SDL_Rect& src, const SDL_Rect& visible, double x, double y,
              double x0, double y0, double w, double h);

// Blends the colour and alpha of the drawing state over the upright rectangle, given in whole
// virtual pixels, as SDL's software renderer does, in a pass that runs on whole rows at once (a
// half-dark veil over the whole frame costs SDL several milliseconds). Only for alpha blending
// on an unscaled window; false otherwise (then the caller uses the renderer).
bool fillRect(const SDL_FRect& rect);

} // namespace engine::softraster
