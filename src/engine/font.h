#pragma once
#include <memory>
#include <string>

namespace engine {

class Font;
using FontPtr = std::shared_ptr<Font>;

// Bold and italic are applied by the font renderer; glyphs are always drawn smoothed.
enum FontStyle { FONT_BOLD = 1, FONT_ITALIC = 2, FONT_SMOOTH = 4 };

// A TrueType font at a pixel size; an empty path with size 10 gives the built-in default font.
// A missing or damaged file gives nullptr and one log line.
FontPtr loadFont(const std::string& path, int size, int style = FONT_SMOOTH);
FontPtr defaultFont();

// The line height (what textHeight gives) and the advance of one character; 0 for null.
int fontLineHeight(const FontPtr& font);
int fontAdvance(const FontPtr& font, int codePoint);
// Whether the font draws that character itself (false for null, or where it would fall back to
// its missing-glyph box).
bool fontHasGlyph(const FontPtr& font, int codePoint);

} // namespace engine
