#pragma once
#include <string>
#include <vector>

// The language code that replaces "#LANG#" in the paths of text files and layouts.
extern std::string language;

// The lines of one localised text file; screens address a text by its line number from 1.
struct TTxtFile {
    std::vector<std::string> txt;

    int lines() const { return static_cast<int>(txt.size()); }
};

// Reads the file after replacing "#LANG#" with the language. Lines are cut at line feeds
// only (a carriage return stays at the line's end); the empty piece after a final line feed
// is dropped. A missing file gives no lines and a log line.
TTxtFile loadTextFile(const std::string& path);

// Line n counted from 1, or "(BEYOND TEXT ARRAY LENGTH!)" when there is no such line.
std::string getTextLine(const TTxtFile& file, int n);

// A bracketed reference "[path|line]" to a line of a text file.
std::string resolveTextRef(const std::string& ref);
