/*
 * Reads a game layout file into LayoutElement values. The text is split into tokens, then the
 * top-level PROPCLASS and OBJECT blocks are read in file order. Classes are stored by name, and
 * each object takes the keys of the class it names: its own keys win, and POSITION is never
 * inherited. elementOf then turns picture, position, caption, font, colours and text offset into
 * fields. A class is found only if it comes before the object that names it.
 */
#include "layout_reader.h"

#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Tokens as the game reads them: blanks, line breaks and semicolons end a
// token; double quotes keep blanks inside one.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string token;
    bool quoted = false;
    auto finish = [&] {
        if (!token.empty() && !quoted) out.push_back(token), token.clear();
    };
    // Quote marks are dropped and toggle quoting. Inside quotes, blanks are kept, while line
    // breaks and semicolons are dropped because finish does nothing then. Tabs and carriage
    // returns are dropped everywhere. E.g. TXT "Hi there"; gives TXT and Hi there.
    for (char ch : text) {
        if (ch == '"')
            quoted = !quoted;
        else if ((ch == ' ' && !quoted) || ch == '\n' || ch == ';')
            finish();
        else if (ch != '\r' && ch != '\t')
            token += ch;
    }
    finish();
    return out;
}

using Entries = std::map<std::string, std::string>;

// The plain entries of one block up to its closing brace; nested blocks (the
// hover, pressed and inactive looks) are skipped.
Entries readBlock(const std::vector<std::string>& t, size_t& i) {
    Entries entries;
    // Names are upper-cased. The token right after a name is skipped and the next one becomes its
    // value; a later duplicate overwrites the earlier one. The final ++i steps past the closing
    // brace.
    while (i < t.size() && t[i] != "}") {
        std::string name = t[i++];
        for (char& ch : name)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        if (i < t.size() && t[i] == "{") {
            ++i;
            readBlock(t, i);
        } else if (i + 1 < t.size()) {
            entries[name] = t[i + 1];
            i += 2;
        }
    }
    ++i;
    return entries;
}

std::vector<double> numbers(const std::string& text) {
    std::vector<double> out;
    std::istringstream in(text);
    for (double v; in >> v;)
        out.push_back(v);
    return out;
}

Colour colourOf(const std::string& text) {
    auto v = numbers(text);
    // Missing components default to 255, so "255 128" gives (1, 128/255, 1).
    v.resize(3, 255);
    return {v[0] / 255, v[1] / 255, v[2] / 255};
}

std::string captionOf(const std::string& value, const fs::path& folder) {
    // Only a bracketed value such as [file|n] is looked up. #LANG# in the file name becomes en,
    // and n is the line number counted from 1.
    if (value.size() < 6 || value.front() != '[' || value.back() != ']') return value;
    std::string inner = value.substr(1, value.size() - 2);
    size_t bar = inner.find('|');
    std::string file = inner.substr(0, bar);
    size_t lang = file.find("#LANG#");
    if (lang != std::string::npos) file.replace(lang, 6, "en");
    return textLine(folder / file, std::stoi(inner.substr(bar + 1)));
}

LayoutElement elementOf(const std::string& id, const Entries& entries, const fs::path& content,
                        const fs::path& layoutFolder) {
    LayoutElement e;
    e.id = id;
    auto has = [&](const char* key) { return entries.count(key) > 0; };
    if (has("GFX")) e.picture = (layoutFolder / entries.at("GFX")).lexically_normal().string();
    if (has("POSITION")) {
        auto v = numbers(entries.at("POSITION"));
        v.resize(2, 0);
        e.x = v[0], e.y = v[1];
    }
    if (has("TXT")) e.caption = captionOf(entries.at("TXT"), content / layoutFolder);
    // The font size is the part after the bar. Without a bar, find gives npos, npos + 1 wraps to
    // 0, and the whole value is parsed.
    if (has("FONT")) e.fontSize = std::stod(entries.at("FONT").substr(entries.at("FONT").find('|') + 1));
    if (has("TEXTRGB")) e.textColour = colourOf(entries.at("TEXTRGB"));
    if (has("TEXTOUTLINE")) e.outlined = true, e.outlineColour = colourOf(entries.at("TEXTOUTLINE"));
    if (has("TEXTADDDIM")) {
        auto v = numbers(entries.at("TEXTADDDIM"));
        v.resize(2, 0);
        e.textDx = v[0], e.textDy = v[1];
    }
    return e;
}

} // namespace

// Lines count from 1. A missing file or a number past the end returns the marker text.
std::string textLine(const fs::path& file, int wanted) {
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (n == wanted) return line;
    return "(BEYOND TEXT ARRAY LENGTH!)";
}

std::vector<LayoutElement> readLayout(const fs::path& content, const std::string& layout) {
    std::ifstream in(content / layout);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> t = tokens(text.str());
    fs::path folder = fs::path(layout).parent_path();
    std::map<std::string, Entries> classes;
    std::vector<LayoutElement> elements;
    for (size_t i = 0; i + 2 < t.size();) {
        std::string keyword = t[i];
        for (char& ch : keyword)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        if (keyword != "OBJECT" && keyword != "PROPCLASS") {
            ++i;
            continue;
        }
        std::string name = t[i + 1];
        // Skips the keyword, the name and the token after the name, so readBlock starts at the
        // block's first entry.
        i += 3;
        Entries entries = readBlock(t, i);
        if (keyword == "PROPCLASS") {
            classes[name] = entries;
            continue;
        }
        // Keys of the element win over those of its class.
        if (entries.count("PROPCLASS"))
            for (const auto& [key, value] : classes[entries.at("PROPCLASS")])
                if (key != "POSITION") entries.insert({key, value});
        elements.push_back(elementOf(name, entries, content, folder));
    }
    return elements;
}
