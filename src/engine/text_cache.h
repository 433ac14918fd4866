#pragma once
// Engine-internal: rendered strings kept as textures in the colour they are drawn in, so that
// drawing them needs no tint, only their alpha.
#include <SDL.h>

#include <string>

namespace engine {

class Font;

struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// The texture of text in font and colour, rendered on first use; texture is nullptr when nothing
// shows.
CachedText cachedText(Font& font, const std::string& text, SDL_Color colour);

// Ends a frame for the cache: drops strings not drawn for a few frames. Called when a frame is
// presented, and when the screen is cleared after strings were drawn since the last call, so a
// loop that draws frames without presenting them keeps the cache small too.
void evictUnusedText();
// True when strings were drawn since the last eviction.
bool textDrawnSinceEviction();
void clearTextCache();
int cachedTextCount();

} // namespace engine
