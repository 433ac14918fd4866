#pragma once

#include <string>

struct SDL_Renderer;

namespace engine {

// True when the renderer draws through OpenGL that the graphics library runs on the processor
// (Mesa's llvmpipe, softpipe or swrast: virtual machines, machines without a graphics driver).
// Such a "GPU" renderer costs several times the engine's own software drawing.
bool drawsWithSoftwareOpenGL(SDL_Renderer* renderer);

// False when the machine shows no graphics device (on Linux: no "dri/card*" or "dri/renderD*"
// node and no NVIDIA control node under devFolder), so OpenGL could only run on the processor. Asking first
// spares loading the OpenGL library and its compiler just to find that out: about 85 ms of start-up and 58 MB
// that stay resident. Where the answer cannot be known it is true, and the renderer is probed.
bool hasGraphicsDevice(const std::string& devFolder = "/dev");

} // namespace engine
