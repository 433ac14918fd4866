#pragma once
// Engine-internal: the door to SDL_image, which the loading screen's worker and the main thread
// both pass. SDL_image keeps state shared by all its calls (which formats it has set up), so only
// one call into it runs at a time.
#include <mutex>
#include <string>

#include "engine/sdl_handles.h"

namespace engine {

// Decodes the bytes of a PNG or JPEG file into a 32-bit ARGB surface; ownAlpha tells whether it
// had alpha. nullptr, with what went wrong in problem, for anything else. Safe on any thread.
SurfacePtr decodePictureBytes(const std::string& bytes, bool& ownAlpha, std::string& problem);

// The picture in a file of any format SDL_image reads, as SDL_image makes it; nullptr on failure.
SurfacePtr loadPictureFile(const std::string& path);

// Writes a surface as a PNG file; false on failure.
bool savePicturePng(SDL_Surface* surface, const std::string& path);

// Gives back what SDL keeps for the calling thread (the text of its last error): a thread of our
// own that decoded pictures calls it before it ends, as SDL's own threads do.
void endDecodingThread();

} // namespace engine
