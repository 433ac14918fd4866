#pragma once
// Engine-internal: a TrueType face at one pixel size.
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "engine/font.h"

namespace engine {

class Font {
  public:
    explicit Font(TTF_Font* face);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* face() const { return face_; }
    // Unique for the whole run, unlike the address, which a later font may reuse.
    long id() const { return id_; }
    int lineHeight() const { return lineHeight_; }
    int advance(char32_t codePoint);

  private:
    TTF_Font* face_;
    long id_;
    int lineHeight_;
    std::unordered_map<char32_t, int> advances_;
};

// The font draws and measures use: the current one, else the default one (may be nullptr).
Font* activeFont();

} // namespace engine
