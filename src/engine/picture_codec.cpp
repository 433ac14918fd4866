/*
 * Wraps every SDL_image call in one shared mutex, so the loading worker and the main thread never
 * enter it together. Byte decoding first rejects oversized headers, accepts only PNG or JPEG, then
 * converts the result to 32-bit ARGB and notes whether the source had its own transparency.
 */
#include "engine/picture_codec.h"

#include <SDL_image.h>

#include "engine/picture_size.h"

namespace engine {

namespace {

std::mutex codecMutex;

[[nodiscard]] std::unique_lock<std::mutex> lockPictureCodec() {
    return std::unique_lock<std::mutex>(codecMutex);
}

// The surface SDL_image makes of the bytes, or nullptr with the problem.
SurfacePtr libraryDecode(const std::string& bytes, std::string& problem) {
    // The default text covers empty input and unrecognised formats; it is replaced only for an
    // oversized header or a decoder error.
    problem = "not a PNG or JPEG picture";
    if (bytes.empty()) return nullptr;
    if (!sizeAcceptable(bytes)) {
        problem = "too large";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    // The size check runs before the lock, so refusing a huge header never waits on another
    // decode.
    const auto lock = lockPictureCodec();
    // Only the two formats the game ships are decoded; anything else is damage.
    SurfacePtr decoded;
    const bool png = IMG_isPNG(stream), jpeg = !png && IMG_isJPG(stream);
    if (png) decoded.reset(IMG_LoadPNG_RW(stream));
    if (jpeg) decoded.reset(IMG_LoadJPG_RW(stream));
    if ((png || jpeg) && !decoded) problem = IMG_GetError();
    SDL_RWclose(stream);
    return decoded;
}

} // namespace

SurfacePtr decodePictureBytes(const std::string& bytes, bool& ownAlpha, std::string& problem) {
    SurfacePtr decoded = libraryDecode(bytes, problem);
    if (!decoded) return nullptr;
    SurfacePtr argb = toArgb(decoded.get());
    if (!argb) problem = SDL_GetError();
    if (!argb || argb->w <= 0 || argb->h <= 0) return nullptr;
    // Transparency is judged on the decoded surface, because after conversion to ARGB every
    // surface has an alpha mask.
    ownAlpha = hasOwnAlpha(decoded.get());
    return argb;
}

SurfacePtr loadPictureFile(const std::string& path) {
    const auto lock = lockPictureCodec();
    return SurfacePtr(IMG_Load(path.c_str()));
}

bool savePicturePng(SDL_Surface* surface, const std::string& path) {
    const auto lock = lockPictureCodec();
    return IMG_SavePNG(surface, path.c_str()) == 0;
}

void endDecodingThread() {
    SDL_TLSCleanup();
}

} // namespace engine
