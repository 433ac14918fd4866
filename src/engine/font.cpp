/*
 * Opens TrueType faces through SDL_ttf, which is started on first use, and wraps each face in a
 * shared Font that caches the advance of every character it has measured. loadFont resolves the
 * path and checks it is a regular file; an empty path falls back to the game's own default font or
 * the system one. defaultFont opens that font at size 10 only once for the whole run. The free
 * measuring functions give 0 or false for a null font, and activeFont prefers the draw state's
 * font over the default one.
 */
#include "engine/font.h"

#include "engine/draw_state.h"
#include "engine/files.h"
#include "engine/font_data.h"
#include "engine/log.h"

namespace engine {

namespace {

// Starts at 1 and only grows, so no two Fonts of a run share an id.
long nextFontId = 1;

bool startFonts() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    debugLog(std::string("Cannot start the font renderer : ") + TTF_GetError());
    return false;
}

// The game's own default font when it ships one, else the system's DejaVu Sans.
std::string defaultFontPath() {
    const char* candidates[] = {"game/fonts/default.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* path : candidates)
        if (fileType(path) == FILE_REGULAR) return resolvePath(path);
    return {};
}

FontPtr openFont(const std::string& path, int size, int style) {
    if (!startFonts()) return nullptr;
    std::string resolved = resolvePath(path);
    if (fileType(resolved) != FILE_REGULAR) {
        debugLog("Cannot find font : " + path);
        return nullptr;
    }
    // A size of zero or below is opened at 1 pixel instead of failing.
    TTF_Font* face = TTF_OpenFont(resolved.c_str(), size > 0 ? size : 1);
    if (!face) {
        debugLog("Cannot load font : " + path + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    int ttfStyle = (style & FONT_BOLD ? TTF_STYLE_BOLD : 0) | (style & FONT_ITALIC ? TTF_STYLE_ITALIC : 0);
    // FONT_SMOOTH on its own maps to no renderer style, so the face keeps the renderer's normal
    // style.
    if (style > 0 && ttfStyle) TTF_SetFontStyle(face, ttfStyle);
    return std::make_shared<Font>(face);
}

} // namespace

Font::Font(TTF_Font* face) : face_(face), id_(nextFontId++), lineHeight_(TTF_FontHeight(face)) {
    // Widths are plain sums of advances, so drawing must not kern either.
    TTF_SetFontKerning(face_, 0);
}

Font::~Font() {
    // The face is closed only while SDL_ttf is still initialised.
    if (TTF_WasInit()) TTF_CloseFont(face_);
}

int Font::advance(char32_t codePoint) {
    auto it = advances_.find(codePoint);
    if (it != advances_.end()) return it->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A character the face cannot measure is cached with advance 0, so the failed lookup is not
    // repeated.
    if (TTF_GlyphMetrics32(face_, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
    advances_.emplace(codePoint, advance);
    return advance;
}

FontPtr defaultFont() {
    static FontPtr font;
    static bool tried = false;
    // Only one attempt is made: a missing default file is logged once, and every later call
    // returns the same null.
    if (!tried) {
        tried = true;
        std::string path = defaultFontPath();
        if (path.empty())
            debugLog("Cannot find the default font");
        else
            font = openFont(path, 10, FONT_SMOOTH);
    }
    return font;
}

FontPtr loadFont(const std::string& path, int size, int style) {
    if (path.empty()) {
        // Only the exact default pair (size 10, smooth) shares the cached face; any other pair,
        // size 12 say, opens the fallback file again on each call.
        if (size == 10 && style == FONT_SMOOTH) return defaultFont();
        std::string fallback = defaultFontPath();
        return fallback.empty() ? nullptr : openFont(fallback, size, style);
    }
    return openFont(path, size, style);
}

int fontLineHeight(const FontPtr& font) {
    return font ? font->lineHeight() : 0;
}

int fontAdvance(const FontPtr& font, int codePoint) {
    return font ? font->advance(static_cast<char32_t>(codePoint)) : 0;
}

bool fontHasGlyph(const FontPtr& font, int codePoint) {
    return font && TTF_GlyphIsProvided32(font->face(), static_cast<Uint32>(codePoint)) != 0;
}

Font* activeFont() {
    const FontPtr& current = drawState().font;
    if (current) return current.get();
    return defaultFont().get();
}

} // namespace engine
