#pragma once
// Engine-internal: the window and renderer behind the display.
#include <SDL.h>

namespace engine::video {

// nullptr while no display is open.
SDL_Renderer* renderer();
SDL_Window* window();
// True when the renderer is SDL's software one (images are then drawn by the engine itself).
bool isSoftware();

// Changes whenever a renderer is destroyed: textures made for an older one are gone with it.
unsigned generation();

} // namespace engine::video
