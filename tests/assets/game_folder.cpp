/*
 * Reads the assembled game folder for the asset tests, apart from the game's own loaders. It loads
 * raw files and lines, flattens brace-grouped data files into "group::key" maps, and cuts layout
 * files into tokens that are scanned for file references, element ids, positions and pictures. It
 * takes image sizes from PNG or JPEG headers. Each reader opens its file afresh and keeps no
 * state; the layout readers share layoutTokens and resolve, so paths are cut and resolved alike
 * everywhere.
 */
#include "game_folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace gamefolder {

fs::path root() {
    return fs::path(SQ_GAME_DIR);
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps the bytes as stored, so picture headers are read exactly and any "\r"
    // survives into the text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> textLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::string text = readFile(path), line;
    std::istringstream in(text);
    // getline splits on "\n" only and keeps a last line with no newline, while a final newline
    // adds no empty line.
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Splits a value list on commas outside quotes and drops the quotes; e.g. `1, "a,b" , 3` gives
// {"1", "a,b", "3"}, and an empty value gives one empty string.
std::vector<std::string> splitValues(const std::string& text) {
    std::vector<std::string> values;
    std::string piece;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == ',' && !quoted) {
            values.push_back(trim(piece));
            piece.clear();
            continue;
        }
        piece += c;
    }
    values.push_back(trim(piece));
    return values;
}

} // namespace

DataValues readDataFile(const fs::path& path) {
    DataValues values;
    std::vector<std::string> groups;
    // groups is the stack of open blocks: "name {" pushes the lower-case name and a lone "}" pops
    // it. So "level3 = 1, 200" inside "Levels {" becomes levels::level3 = {"1", "200"}, and lines
    // without "=" or braces are skipped.
    for (const std::string& raw : textLines(path)) {
        std::string line = trim(raw);
        if (line.empty()) continue;
        if (line.back() == '{') {
            groups.push_back(lower(trim(line.substr(0, line.size() - 1))));
        } else if (line == "}") {
            if (!groups.empty()) groups.pop_back();
        } else if (auto eq = line.find('='); eq != std::string::npos) {
            std::string key;
            for (const auto& g : groups)
                key += g + "::";
            values[key + lower(trim(line.substr(0, eq)))] = splitValues(line.substr(eq + 1));
        }
    }
    return values;
}

int dataNumber(const DataValues& values, const std::string& key, size_t index) {
    auto it = values.find(key);
    // atoi gives 0 for text that is not a number, so -1 marks only a missing key or an index past
    // the list.
    return it == values.end() || it->second.size() <= index ? -1 : std::atoi(it->second[index].c_str());
}

std::string dataText(const DataValues& values, const std::string& key, size_t index) {
    auto it = values.find(key);
    return it == values.end() || it->second.size() <= index ? "" : it->second[index];
}

namespace {

// Tokens as the layout reader cuts them: blanks, line breaks and semicolons
// end a token outside quotes; quotes are dropped.
std::vector<std::string> layoutTokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::string token;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if ((c == ' ' || c == '\n' || c == ';') && !quoted) {
            if (!trim(token).empty()) tokens.push_back(trim(token));
            token.clear();
        } else if (!(quoted && (c == '\n' || c == ';'))) {
            token += c;
        }
    }
    return tokens;
}

fs::path resolve(const fs::path& folder, std::string relative) {
    // "#LANG#" is six characters long; the replacement "en" never holds the marker, so the loop
    // ends.
    for (size_t at; (at = relative.find("#LANG#")) != std::string::npos;)
        relative.replace(at, 6, "en");
    return (folder / relative).lexically_normal();
}

} // namespace

std::vector<LayoutReference> layoutReferences(const fs::path& guiFile) {
    std::vector<LayoutReference> refs;
    std::vector<std::string> tokens = layoutTokens(readFile(guiFile));
    fs::path folder = guiFile.parent_path();
    // Stopping two short of the end means a reference needs a key, "=" and a value; LUASCRIPT
    // alone takes the very next token, with no "=" between.
    for (size_t i = 0; i + 2 < tokens.size(); ++i) {
        std::string key = lower(tokens[i]);
        if (key == "luascript") {
            refs.push_back({key, resolve(folder, tokens[i + 1])});
            continue;
        }
        if (tokens[i + 1] != "=") continue;
        const std::string& value = tokens[i + 2];
        if (key == "gfx" || key == "font") {
            refs.push_back({key, resolve(folder, value.substr(0, value.find('|')))});
        } else if (key == "txt" && value.size() > 5 && value.front() == '[' && value.back() == ']') {
            std::string inner = value.substr(1, value.size() - 2);
            size_t bar = inner.find('|');
            refs.push_back({key, resolve(folder, inner.substr(0, bar)),
                            bar == std::string::npos ? 0 : std::atoi(inner.c_str() + bar + 1)});
        }
    }
    return refs;
}

std::vector<std::string> layoutIds(const fs::path& guiFile) {
    std::vector<std::string> ids;
    std::vector<std::string> tokens = layoutTokens(readFile(guiFile));
    for (size_t i = 0; i + 1 < tokens.size(); ++i)
        if (lower(tokens[i]) == "object") {
            std::string id = tokens[i + 1];
            std::transform(id.begin(), id.end(), id.begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
            ids.push_back(id);
        }
    return ids;
}

std::vector<LayoutElement> layoutElements(const fs::path& guiFile) {
    std::vector<LayoutElement> elements;
    std::vector<std::string> tokens = layoutTokens(readFile(guiFile));
    for (size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (lower(tokens[i]) != "object") continue;
        LayoutElement e;
        e.id = tokens[i + 1];
        std::transform(e.id.begin(), e.id.end(), e.id.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        // The element's own entries lie at depth 1; its look blocks are deeper.
        int depth = 0;
        // Scanning starts after the id, and depth counts braces so only entries of the element's
        // own first block are read; the scan stops when that block closes.
        for (size_t j = i + 2; j < tokens.size(); ++j) {
            if (tokens[j] == "{") ++depth;
            if (tokens[j] == "}" && --depth == 0) break;
            if (depth != 1 || j + 2 >= tokens.size() || tokens[j + 1] != "=") continue;
            std::string key = lower(tokens[j]);
            if (key == "gfx")
                e.picture = resolve(guiFile.parent_path(), tokens[j + 2].substr(0, tokens[j + 2].find('|')));
            // A quoted position is one token with its blank kept, which the stream reads as x then
            // y.
            if (key == "position") std::istringstream(tokens[j + 2]) >> e.x >> e.y;
        }
        elements.push_back(e);
    }
    return elements;
}

std::map<std::string, LayoutElement> layoutElementsById(const fs::path& guiFile) {
    std::map<std::string, LayoutElement> byId;
    for (const LayoutElement& e : layoutElements(guiFile))
        byId[e.id] = e;
    return byId;
}

Size pictureSize(const fs::path& path) {
    std::string data = readFile(path);
    auto byte = [&](size_t i) { return i < data.size() ? int(static_cast<unsigned char>(data[i])) : 0; };
    // Reads past the end give 0; a PNG has "PNG" after its first byte and holds width then height
    // as big-endian 32-bit numbers at bytes 16 to 23.
    if (data.size() > 24 && data.compare(1, 3, "PNG") == 0)
        return {(byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19),
                (byte(20) << 24) | (byte(21) << 16) | (byte(22) << 8) | byte(23)};
    if (byte(0) == 0xFF && byte(1) == 0xD8) {
        // Walk the JPEG markers to the frame header.
        size_t i = 2;
        // Each JPEG segment is 0xFF, a marker and a big-endian length counting its own two bytes,
        // so the next starts 2 + length on; markers 0xC0 to 0xC2 are frame headers storing height
        // before width.
        while (i + 9 < data.size() && byte(i) == 0xFF) {
            int marker = byte(i + 1), length = (byte(i + 2) << 8) | byte(i + 3);
            if (marker >= 0xC0 && marker <= 0xC2)
                return {(byte(i + 7) << 8) | byte(i + 8), (byte(i + 5) << 8) | byte(i + 6)};
            i += 2 + length;
        }
    }
    return {};
}

engine::PixmapPtr picture(const std::string& rel) {
    return engine::loadPixmap((root() / rel).string());
}

int alphaAt(const engine::PixmapPtr& pixmap, int x, int y) {
    return int(engine::readPixel(pixmap, x, y) >> 24);
}

bool Rect::overlaps(const Rect& o) const {
    // Comparisons are strict, so rectangles that only share an edge, such as (0, 0, 10, 10) and
    // (10, 0, 5, 5), do not overlap.
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
}

bool Rect::inside(const Rect& o) const {
    return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h;
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
}

} // namespace gamefolder
