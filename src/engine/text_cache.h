#pragma once
// Engine-internal: rendered strings kept as white textures, tinted by colour and alpha when drawn.
#include <SDL.h>

#include <string>

namespace engine {

class Font;

struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// The texture of text in font, rendered on first use; texture is nullptr when nothing shows.
CachedText cachedText(Font& font, const std::string& text);

// Called once per presented frame: drops strings not drawn for a few frames.
void evictUnusedText();
void clearTextCache();
int cachedTextCount();

} // namespace engine
