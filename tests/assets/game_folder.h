#pragma once
#include "engine/pixmap.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Readers for checking the assembled game/ folder: the data files, the layouts
// and the picture headers, written independently of the game's own readers.

namespace gamefolder {

std::filesystem::path root();
std::string readFile(const std::filesystem::path& path);
std::vector<std::string> textLines(const std::filesystem::path& path);

// Every entry of a data file by its lower-case "group::...::key" path; text
// values lose their quotes.
using DataValues = std::map<std::string, std::vector<std::string>>;
DataValues readDataFile(const std::filesystem::path& path);
// One value of an entry as a whole number (-1 when missing) or as text ("" when missing).
int dataNumber(const DataValues& values, const std::string& key, size_t index = 0);
std::string dataText(const DataValues& values, const std::string& key, size_t index = 0);

// Files a layout names: images (GFX), fonts (FONT), scripts (LUASCRIPT), and
// text references (TXT "[file|line]") with their line numbers, each resolved
// against the layout's own folder with "#LANG#" read as "en".
struct LayoutReference {
    std::string key;
    std::filesystem::path file;
    int line = 0; // text references only
};
std::vector<LayoutReference> layoutReferences(const std::filesystem::path& guiFile);

// Element ids declared by a layout (the token after each OBJECT keyword), upper case.
std::vector<std::string> layoutIds(const std::filesystem::path& guiFile);

// Each element of a layout with its declared position and its own standard picture (the GFX
// written in the element itself, resolved as above; empty when it names none).
struct LayoutElement {
    std::string id;
    double x = 0, y = 0;
    std::filesystem::path picture;
};
std::vector<LayoutElement> layoutElements(const std::filesystem::path& guiFile);
// The same, by upper-case id.
std::map<std::string, LayoutElement> layoutElementsById(const std::filesystem::path& guiFile);

struct Size {
    int width = 0, height = 0;
};
Size pictureSize(const std::filesystem::path& path); // PNG or JPEG; 0 x 0 when unreadable

// A picture of game/ by its relative name, for reading its pixels; null when unreadable.
engine::PixmapPtr picture(const std::string& rel);
// The alpha (0..255) of one pixel, 0 outside the picture.
int alphaAt(const engine::PixmapPtr& pixmap, int x, int y);

// A rectangle on the screen, for checking where pictures and buttons lie.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool overlaps(const Rect& o) const;
    bool inside(const Rect& o) const;
};
std::ostream& operator<<(std::ostream& out, const Rect& r);

} // namespace gamefolder
