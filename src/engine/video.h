#pragma once
// Engine-internal: the window and renderer behind the display.
#include <SDL.h>

namespace engine::video {

// nullptr while no display is open.
SDL_Renderer* renderer();
SDL_Window* window();
// True when the renderer is SDL's software one (images are then drawn by the engine itself).
bool isSoftware();
// The surface the software renderer draws the frame into (the virtual size, pixel for pixel);
// nullptr under other renderers.
SDL_Surface* frameSurface();
// A point of the window in frame pixels: the software renderer's frame is scaled onto the window
// by the engine, other renderers' events arrive in frame pixels from SDL already.
SDL_Point windowToFrame(int x, int y);

// The clear of a frame waits for its first draw: a draw that covers the whole frame opaquely
// skips it (skipClear), any other first draw, a read-back or the present makes it happen.
void clearBeforeDrawing();
void skipClear();

// The window may have lost its picture (uncovered, shown again, resized): the next frame is
// presented even when it is the same as the last one presented.
void forgetShownPicture();

// Changes whenever a renderer is destroyed: textures made for an older one are gone with it.
unsigned generation();

} // namespace engine::video
