/*
 * Caches loaded fonts for the whole run, one entry per file and pixel size.
 */
#include "gui/my_font.h"

#include "engine/text.h"

engine::List<TMyFont>& fontCache() {
    static engine::List<TMyFont> cache;
    return cache;
}

engine::FontPtr getFont(const std::string& path, int size) {
    // Upper-casing both sides lets paths that differ only in case share one entry.
    std::string key = engine::upper(path);
    for (const auto& entry : fontCache().members())
        if (entry->size == size && engine::upper(entry->url) == key) return entry->font;
    auto entry = std::make_shared<TMyFont>();
    entry->url = path;
    entry->size = size;
    entry->font = engine::loadFont(path, size, engine::FONT_SMOOTH);
    fontCache().append(entry);
    return entry->font;
}
