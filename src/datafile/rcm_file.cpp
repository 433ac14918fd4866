/*
 * Reads a brace-structured text file into a tree of TRCMGroup nodes holding TRCMEntry values, then
 * serves path-based reads and writes on that tree. Load checks that the file exists, looks like
 * text and has balanced braces before readAll builds the tree under a root named "MAINGROUP". If
 * any check fails, the default empty root stays in place. readGroup scans the characters once,
 * recursing at each "{", and each sub-group reports through _pos how far it read. Setters walk or
 * create groups with getGroupSet, getters walk with getGroup, and save writes the groups under the
 * root back out.
 */
#include "datafile/rcm_file.h"

#include <algorithm>

#include "datafile/strings.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

namespace {

std::vector<std::string> splitPath(const std::string& path) {
    // A trailing "::" adds no empty last part, so "video::" reads as the single part "video", a
    // key in the root.
    return datafile::splitQuoted(path, "::");
}

bool isDigitOrMinus(char c) {
    // A value that starts with a digit or minus makes the entry a number entry, so "-3, 4" is a
    // number while ".5" or "+1" stay text.
    return (c >= '0' && c <= '9') || c == '-';
}

// Data files are plain text; control characters other than tab, carriage return and line
// feed only appear when something that is not a data file was given to the reader.
bool isStrayControl(unsigned char c) {
    return c < 32 && c != '\t' && c != '\r' && c != '\n';
}

bool looksLikeText(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return isStrayControl(static_cast<unsigned char>(c)); });
}

// The difference between the "{" and the "}" outside double quotes.
int unclosedBraces(const std::string& text, int* opened = nullptr, int* closed = nullptr) {
    int open = 0, close = 0;
    bool quoted = false;
    for (char c : text) {
        // The quote toggles before the test, so a brace inside "..." is not counted: a = "{"
        // counts none.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '{') ++open;
        if (c == '}') ++close;
    }
    if (opened) *opened = open;
    if (closed) *closed = close;
    // Example: "a {\n}\n}" gives 1 opened and 2 closed, and returns -1.
    return open - close;
}

// A text value is written as a blank, a double quote, the text and a closing quote.
std::string unquoted(const std::string& piece) {
    // Pieces still carry the blank that followed "=" or ",": ` "abc"` (6 characters) yields abc,
    // and a piece shorter than a blank and two quotes yields an empty text.
    if (piece.size() < 3) return "";
    return piece.substr(2, piece.size() - 3);
}

} // namespace

bool TRCMFile::save(const std::string& path) const {
    std::string text;
    for (const auto& group : _grupa->_listaGrup.members())
        text += group->save("");
    return engine::saveText(path, text, true);
}

void TRCMFile::Load(const std::string& path) {
    // _path is set before anything else so that the depth-limit message in readGroup can name the
    // file.
    _path = path;
    _realPath = engine::absolutePath(path);
    if (engine::fileType(path) == engine::FILE_MISSING) {
        errorMsg("Nie znaleziono pliku : " + path);
        return;
    }
    _txt = engine::loadText(path);
    // An empty file is not reported and leaves the default empty root.
    if (_txt.empty()) return;
    if (!looksLikeText(_txt)) {
        errorMsg("Not a text file : " + path);
        return;
    }
    // Unbalanced braces stop the read here; salvageDataFile reads such text anyway.
    if (!checkTxt()) return;
    _grupa = readAll(_txt, "MAINGROUP");
}

int TRCMFile::checkGroups() const {
    int opened = 0;
    int closed = 0;
    if (unclosedBraces(_txt, &opened, &closed) == 0) return 1;
    errorMsg("Blad nawiasow klamrowych! \"{\" - " + std::to_string(opened) + " \"}\" - " +
             std::to_string(closed));
    return 0;
}

int TRCMFile::checkTxt() const {
    return checkGroups();
}

std::shared_ptr<TRCMGroup> TRCMFile::readAll(const std::string& text, const std::string& name) const {
    // stopped is shared by the whole recursion, so reaching the depth limit halts every level, not
    // only the one that reached it.
    bool stopped = false;
    return readGroup(text, name, 0, stopped);
}

// One character scan per group. A line feed completes an entry only when its line held an
// "=", otherwise the characters stay pending (a group name may stand on the line before its
// "{"). An entry on a last line without a line feed is therefore never completed.
std::shared_ptr<TRCMGroup> TRCMFile::readGroup(std::string_view text, const std::string& name, int depth,
                                               bool& stopped) const {
    auto group = std::make_shared<TRCMGroup>(name);
    std::string pending;
    bool equalsSeen = false;
    size_t i = 0;
    while (i < text.size() && !stopped) {
        const char c = text[i];
        if (c == '{') {
            // The root reads at depth 0, so 64 nested groups are read and the 65th "{" stops the
            // whole read.
            if (depth + 1 > maxDepth) {
                errorMsg("Groups nested deeper than " + std::to_string(maxDepth) +
                         " levels, reading stopped in " + _path);
                stopped = true;
                break;
            }
            // The sub-group reads from just past the "{" and is named by the trimmed pending text.
            // Its _pos is relative to that substring, so i lands past its "}". In "a{b=1\n}c" the
            // "{" is at index 1 and the sub-text is "b=1\n}c". Its "}" at index 4 gives a _pos of
            // 5, so i becomes 1 + 1 + 5 = 7, the "c".
            auto sub = readGroup(text.substr(i + 1), engine::trim(pending), depth + 1, stopped);
            group->_listaGrup.append(sub);
            i += 1 + static_cast<size_t>(sub->_pos);
            pending.clear();
            equalsSeen = false;
            continue;
        }
        if (c == '}') {
            // _pos tells the caller where to resume after this closing brace.
            group->_pos = static_cast<int>(i + 1);
            return group;
        }
        if (c == '\n') {
            // A line with no "=" keeps its characters pending, without the line feed, so a
            // following "{" takes them as the group name.
            if (equalsSeen) {
                group->_listaWpisow.append(readEntry(engine::trim(pending)));
                pending.clear();
                equalsSeen = false;
            }
        } else {
            pending.push_back(c);
            if (c == '=') equalsSeen = true;
        }
        ++i;
    }
    // The text ran out without a "}". _pos points at the end, so the caller's index reaches the
    // end too.
    group->_pos = static_cast<int>(text.size());
    return group;
}

std::shared_ptr<TRCMEntry> TRCMFile::readEntry(const std::string& line) const {
    auto entry = std::make_shared<TRCMEntry>();
    const auto halves = datafile::splitQuoted(line, "=");
    entry->_id = halves.empty() ? "" : engine::trim(halves[0]);
    const std::string valueText = halves.size() > 1 ? halves[1] : "";
    const std::string trimmed = engine::trim(valueText);
    entry->_type = !trimmed.empty() && isDigitOrMinus(trimmed[0]) ? TRCMEntry::NUMBER : TRCMEntry::TEXT;
    // Commas inside double quotes do not split. An empty value text yields no piece at all,
    // because a final empty piece is dropped.
    entry->_value = datafile::splitOutsideStrings(valueText, ",");
    // Every entry holds at least one value, even "key =" with nothing after it.
    if (entry->_value.empty()) entry->_value.push_back("");
    if (entry->_type == TRCMEntry::TEXT)
        for (auto& piece : entry->_value)
            piece = unquoted(piece);
    return entry;
}

std::shared_ptr<TRCMGroup> TRCMFile::getGroupSet(const std::vector<std::string>& parts) {
    auto group = _grupa;
    // With a single part such as ["key"] the loop does not run and the root itself is returned.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        auto next = group->getGroup(parts[i]);
        if (!next) {
            next = std::make_shared<TRCMGroup>(parts[i]);
            group->_listaGrup.append(next);
        }
        group = next;
    }
    return group;
}

void TRCMFile::setString(const std::string& path, const std::string& value, int index) {
    const auto parts = splitPath(path);
    // An empty path sets nothing; otherwise the last part names the entry in the group that
    // getGroupSet returns.
    if (parts.empty()) return;
    getGroupSet(parts)->setStringEntry(parts.back(), value, index);
}

void TRCMFile::setFloat(const std::string& path, double value, int index) {
    const auto parts = splitPath(path);
    if (parts.empty()) return;
    getGroupSet(parts)->setFloatEntry(parts.back(), value, index);
}

std::shared_ptr<TRCMGroup> TRCMFile::groupOfPath(const std::vector<std::string>& parts) const {
    // An empty path has no last part to use as the key, so it finds no group.
    if (parts.empty()) return nullptr;
    return getGroup(parts);
}

std::string TRCMFile::getString(const std::string& path, int index) const {
    const auto parts = splitPath(path);
    auto group = groupOfPath(parts);
    if (!group) return "";
    auto entry = group->getEntry(parts.back());
    if (!entry || index < 0 || static_cast<size_t>(index) >= entry->_value.size()) return "";
    return entry->_value[static_cast<size_t>(index)];
}

double TRCMFile::getFloat(const std::string& path, int index, int show) const {
    const auto parts = splitPath(path);
    auto group = groupOfPath(parts);
    // With show set, the group is printed before the lookup, even when the entry turns out to be
    // missing.
    if (show && group) group->showGroup("");
    if (!group) return 0.0;
    auto entry = group->getEntry(parts.back());
    if (!entry || index < 0 || static_cast<size_t>(index) >= entry->_value.size()) return 0.0;
    return engine::toFloat(entry->_value[static_cast<size_t>(index)]);
}

std::shared_ptr<TRCMGroup> TRCMFile::getGroup(const std::vector<std::string>& parts) const {
    auto group = _grupa;
    for (size_t i = 0; i + 1 < parts.size() && group; ++i)
        group = group->getGroup(parts[i]);
    return group;
}

void TRCMFile::printAll() const {
    _grupa->showGroup("");
}

void TRCMFile::errorMsg(const std::string& text) const {
    engine::debugLog("Napotkano problem : " + text);
}

std::shared_ptr<TRCMFile> createDataFile() {
    return std::make_shared<TRCMFile>();
}

std::shared_ptr<TRCMFile> loadDataFile(const std::string& path) {
    auto file = createDataFile();
    file->Load(path);
    return file;
}

std::shared_ptr<TRCMFile> salvageDataFile(const std::string& path, bool& whole) {
    auto file = createDataFile();
    file->_path = path;
    file->_realPath = engine::absolutePath(path);
    // No existence, text or brace check runs here. Only stray control characters are dropped, and
    // the rest is read whatever it holds.
    bool cut = false;
    const std::string text = engine::loadTextHead(path, &cut);
    file->_txt.reserve(text.size());
    for (char c : text)
        if (!isStrayControl(static_cast<unsigned char>(c))) file->_txt.push_back(c);
    // Example: a file with balanced braces and one NUL byte gives whole false, because the kept
    // text is one byte shorter.
    whole = !cut && file->_txt.size() == text.size() && unclosedBraces(file->_txt) == 0;
    file->_grupa = file->readAll(file->_txt, "MAINGROUP");
    return file;
}
