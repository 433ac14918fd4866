#pragma once
// Engine-internal: a TrueType face at one pixel size.
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "engine/font.h"

namespace engine {

class Font {
  public:
    Font(TTF_Font* face, std::string path, int size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* face() const { return face_; }
    // Unique for the whole run, unlike the address, which a later font may reuse.
    long id() const { return id_; }
    int lineHeight() const { return lineHeight_; }
    int advance(char32_t codePoint);
    const std::string& path() const { return path_; }
    int size() const { return size_; }

  private:
    TTF_Font* face_;
    long id_;
    int lineHeight_;
    std::string path_;
    int size_;
    std::unordered_map<char32_t, int> advances_;
};

// The font draws and measures use: the current one, else the default one (may be nullptr).
Font* activeFont();

} // namespace engine
