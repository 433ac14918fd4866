#pragma once
#include <memory>
#include <string>

namespace engine {

class Font;
using FontPtr = std::shared_ptr<Font>;

enum FontStyle { FONT_SMOOTH = 4 };

// A TrueType font at a pixel size; an empty path with size 10 gives the built-in default font.
// A missing or damaged file gives nullptr and one log line.
FontPtr loadFont(const std::string& path, int size, int style = FONT_SMOOTH);
FontPtr defaultFont();

}  // namespace engine
