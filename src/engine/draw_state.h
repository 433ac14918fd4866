#pragma once
// Engine-internal: the global drawing state and the transform every draw goes through.
#include <SDL.h>

#include "engine/draw.h"
#include "engine/font.h"

namespace engine {

struct DrawState {
    Uint8 red = 255, green = 255, blue = 255;
    double alpha = 1.0;
    int blend = BLEND_ALPHA;
    double rotation = 0.0;
    double scaleX = 1.0, scaleY = 1.0;
    double originX = 0.0, originY = 0.0;
    SDL_Rect viewport{0, 0, 0, 0}; // w == 0: the whole virtual screen
    Uint8 clearRed = 0, clearGreen = 0, clearBlue = 0;
    FontPtr font; // nullptr: the default font
};

DrawState& drawState();

SDL_BlendMode sdlBlendMode(int blend);

// The clip rectangle of the current viewport, in virtual coordinates.
SDL_Rect viewportRect();
// Hands the viewport to the renderer as its clip rectangle (again after a logical size change).
void applyViewport();

// How a texture is laid over the frame: its tint, its alpha and its blending.
struct TextureLook {
    Uint8 red = 255, green = 255, blue = 255, alpha = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};
// The look the drawing state gives a texture.
TextureLook currentLook();

// Draws src of texture as the local quad (x0, y0)-(x0 + w, y0 + h), scaled and rotated about the
// local origin, which lands on (x, y) + origin, with the given look.
void drawTextureQuad(SDL_Texture* texture, const TextureLook& look, const SDL_Rect& src, double x, double y,
                     double x0, double y0, double w, double h);

} // namespace engine
