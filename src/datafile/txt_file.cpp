/*
 * Loads localised text files as arrays of lines and looks up single lines by number, including
 * through "[path|line]" references.
 */
#include "datafile/txt_file.h"

#include "datafile/strings.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

std::string language = "en";

TTxtFile loadTextFile(const std::string& path) {
    const std::string realPath = engine::replaceAll(path, "#LANG#", language);
    bool ok = false;
    const std::string text = engine::loadText(realPath, &ok);
    if (!ok) engine::debugLog("Napotkano problem : Nie znaleziono pliku : " + realPath);
    return TTxtFile{datafile::splitLines(text)};
}

std::string getTextLine(const TTxtFile& file, int n) {
    if (n < 1 || n > file.lines()) return "(BEYOND TEXT ARRAY LENGTH!)";
    return file.txt[static_cast<size_t>(n - 1)];
}

std::string resolveTextRef(const std::string& ref) {
    const std::string inner = ref.size() >= 2 ? ref.substr(1, ref.size() - 2) : "";
    const auto parts = datafile::splitQuoted(inner, "|");
    if (parts.size() < 2) return getTextLine(TTxtFile{}, 0);
    return getTextLine(loadTextFile(parts[0]), engine::toInt(parts[1]));
}
