#pragma once

struct SDL_Renderer;

namespace engine {

// True when the renderer draws through OpenGL that the graphics library runs on the processor
// (Mesa's llvmpipe, softpipe or swrast: virtual machines, machines without a graphics driver).
// Such a "GPU" renderer costs several times the engine's own software drawing.
bool drawsWithSoftwareOpenGL(SDL_Renderer* renderer);

} // namespace engine
