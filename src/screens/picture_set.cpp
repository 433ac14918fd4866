/*
 * Caches decoded pictures by their absolute path, so every request for the same file shares one
 * image.
 */
#include "screens/picture_set.h"

#include "engine/files.h"
#include "engine/log.h"

engine::ImagePtr PictureSet::get(const std::string& path) {
    // Resolving to an absolute path makes different spellings of one file share a single entry.
    const std::string key = engine::absolutePath(engine::resolvePath(path));
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    auto picture = engine::loadImage(path);
    if (!picture)
        engine::debugLog(owner_ + " names a picture that cannot be loaded: " + path +
                         "     FILETYPE: " + std::to_string(engine::fileType(path)));
    // A failed load is stored as well, so the miss is logged once and later requests get the same
    // empty image.
    pictures_.emplace(key, picture);
    return picture;
}
