/*
 * Keeps one texture per font, colour and string. Each texture is rendered by SDL_ttf the first
 * time it is asked for, and reused while the string keeps being drawn. cachedText stamps each
 * entry with the count of ended frames. evictUnusedText advances that count and destroys textures
 * whose stamp is more than kFramesKept behind. The map, the frame counter and the drawn flag are
 * shared at file scope by every caller.
 */
#include "engine/text_cache.h"

#include <map>
#include <tuple>
#include <utility>

#include "engine/font_data.h"
#include "engine/sdl_handles.h"
#include "engine/video.h"

namespace engine {

namespace {

// Strings not drawn for this many frames are dropped.
constexpr long kFramesKept = 3;

struct Entry {
    CachedText text;
    long lastUsed = 0;
};

// Font, colour (0xRRGGBB) and text.
using Key = std::tuple<long, Uint32, std::string>;
std::map<Key, Entry> cache;
long framesEnded = 0;
bool drawnSinceEviction = false;

CachedText render(Font& font, const std::string& text, SDL_Color colour) {
    SDL_Renderer* renderer = video::renderer();
    // Alpha is forced opaque, because fading is applied when the texture is drawn, so the key
    // needs only red, green and blue.
    colour.a = 255;
    SurfacePtr surface(TTF_RenderUTF8_Blended(font.face(), text.c_str(), colour));
    if (!surface) return {};
    CachedText made;
    made.texture = SDL_CreateTextureFromSurface(renderer, surface.get());
    made.width = surface->w;
    made.height = surface->h;
    if (made.texture) SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    return made;
}

} // namespace

CachedText cachedText(Font& font, const std::string& text, SDL_Color colour) {
    if (text.empty() || !video::renderer()) return {};
    const Uint32 rgb = static_cast<Uint32>(colour.r) << 16 | static_cast<Uint32>(colour.g) << 8 | colour.b;
    Key key{font.id(), rgb, text};
    auto it = cache.find(key);
    // A failed render is stored too, as an empty CachedText, so the same string is not rendered
    // again each frame until it is evicted.
    if (it == cache.end()) it = cache.emplace(std::move(key), Entry{render(font, text, colour), 0}).first;
    it->second.lastUsed = framesEnded;
    drawnSinceEviction = true;
    return it->second.text;
}

void evictUnusedText() {
    const long now = ++framesEnded;
    drawnSinceEviction = false;
    for (auto it = cache.begin(); it != cache.end();) {
        // Example: an entry stamped 5 survives while now is 6, 7 or 8 (difference at most 3), and
        // is destroyed when now reaches 9.
        if (now - it->second.lastUsed > kFramesKept) {
            if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

bool textDrawnSinceEviction() {
    return drawnSinceEviction;
}

void clearTextCache() {
    for (auto& [key, entry] : cache)
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
    cache.clear();
}

int cachedTextCount() {
    return static_cast<int>(cache.size());
}

} // namespace engine
