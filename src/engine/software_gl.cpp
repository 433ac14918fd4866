/*
 * Tells whether OpenGL would run on the processor: drawsWithSoftwareOpenGL accepts only SDL's
 * opengl renderers that have a current context, fetches glGetString through SDL and matches the
 * GL_RENDERER text against known software rasteriser names, while hasGraphicsDevice looks for
 * graphics device nodes on Linux and answers true on other systems.
 */
#include "engine/software_gl.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <filesystem>
#include <string>

namespace engine {

namespace {

bool namesSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(name) != std::string::npos) return true;
    return false;
}

} // namespace

bool drawsWithSoftwareOpenGL(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    // rfind at position 0 tests that the renderer name starts with opengl; without a current
    // context there is no GL_RENDERER to ask for.
    if (std::string(info.name).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    return text && namesSoftwareRasteriser(reinterpret_cast<const char*>(text));
}

bool hasGraphicsDevice(const std::string& devFolder) {
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists(devFolder + "/nvidiactl", ec)) return true;
    // With the error code, a missing dri folder ends the loop at once instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(devFolder + "/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    (void)devFolder;
    return true;
#endif
}

} // namespace engine
