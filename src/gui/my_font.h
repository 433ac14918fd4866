#pragma once
#include <string>

#include "engine/font.h"
#include "engine/list.h"

// One loaded font of the process-wide font cache: a file at one pixel size.
struct TMyFont {
    std::string url;
    int size = 0;
    engine::FontPtr font;
};

// Every font loaded so far; fonts stay for the whole run.
engine::List<TMyFont>& fontCache();

// The cached font of that file (path in any case) and pixel size, loaded smoothed on first use.
engine::FontPtr getFont(const std::string& path, int size);
