/*
 * Wraps std::filesystem for the game's files, passing nearly every path through resolvePath first
 * so that a path spelled in the wrong letter case still finds its file or folder. Reading is built
 * on loadHead, which fetches raw bytes; the text loaders decode those bytes by their byte-order
 * mark into UTF-8. Saving goes the other way: encodeText picks Latin-1 or UTF-16 LE, and saveBytes
 * can write through a temporary file that is then renamed into place. Failures mostly come back as
 * return values through the error_code overloads. The rest splits path strings and picks the
 * per-user data root and the game's working folder.
 */
#include "engine/files.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/log.h"
#include "engine/text.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// The error_code overload makes an unreadable path count as missing instead of throwing.
bool existsExactly(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

// Finds the entry of folder whose name equals name without regard to letter case.
bool findCaseless(const fs::path& folder, const std::string& name, fs::path& found) {
    std::error_code ec;
    // An empty folder (the start of a relative path) is scanned as the working directory, but
    // found is joined onto the empty folder so the result stays relative.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return false;
    std::string wanted = lower(name);
    // If several entries differ only in case, the first one in directory order wins.
    for (const auto& entry : it) {
        std::string entryName = entry.path().filename().string();
        if (lower(entryName) == wanted) {
            found = folder / entryName;
            return true;
        }
    }
    return false;
}

// Reads 16-bit units from start and joins a high surrogate with a following low one. For example,
// D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate is kept as it
// is, and a trailing odd byte is dropped.
std::string decodeUtf16(const std::string& bytes, size_t start, bool bigEndian) {
    std::u32string cps;
    cps.reserve(bytes.size() / 2);
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        unsigned char a = static_cast<unsigned char>(bytes[i]);
        unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
        char32_t unit = bigEndian ? (a << 8 | b) : (b << 8 | a);
        // i + 3 < size makes sure both bytes of the low unit exist before they are read.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            unsigned char c = static_cast<unsigned char>(bytes[i + 2]);
            unsigned char d = static_cast<unsigned char>(bytes[i + 3]);
            char32_t low = bigEndian ? (c << 8 | d) : (d << 8 | c);
            if (low >= 0xDC00 && low < 0xE000) {
                cps.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                // Together with the loop's own += 2, this consumes all four bytes of the pair.
                i += 2;
                continue;
            }
        }
        cps.push_back(unit);
    }
    return codePointsToUtf8(cps);
}

std::string decodeText(const std::string& bytes) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // A UTF-8 BOM is stripped and the rest passed through unchecked; with no BOM, each byte is
    // taken as a Latin-1 character.
    if (bytes.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return bytes.substr(3);
    if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) return decodeUtf16(bytes, 2, false);
    if (bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF) return decodeUtf16(bytes, 2, true);
    return latin1ToUtf8(bytes);
}

} // namespace

// Walks the components under the root, keeping the current prefix in its resolved spelling. For
// example, "Data/levels/New.txt" with "data/Levels" on disk and no New.txt yields
// "data/Levels/New.txt". Once one component is missing, missing stays set and later ones are not
// scanned for, since nothing can exist below it.
std::string resolvePath(const std::string& path) {
    if (path.empty() || existsExactly(path)) return path;
    fs::path wanted(path);
    fs::path current = wanted.is_absolute() ? wanted.root_path() : fs::path();
    bool missing = false;
    for (const auto& part : wanted.relative_path()) {
        std::string name = part.string();
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            // ".." is kept literally and never matched caselessly.
            current /= "..";
            continue;
        }
        fs::path exact = current / name;
        std::error_code ec;
        if (fs::exists(exact, ec)) {
            current = exact;
            continue;
        }
        fs::path found;
        if (missing || !findCaseless(current, name, found)) {
            // What does not exist yet (a file about to be written) keeps its spelling under the
            // folders that were found.
            missing = true;
            current = exact;
            continue;
        }
        current = found;
    }
    std::string resolved = current.string();
    if (path.back() == '/' && !resolved.empty() && resolved.back() != '/') resolved.push_back('/');
    return resolved;
}

FileType fileType(const std::string& path) {
    std::error_code ec;
    // status follows symlinks, so a dangling link counts as missing. Anything that exists and is
    // not a directory, devices included, is reported as FILE_REGULAR.
    auto status = fs::status(resolvePath(path), ec);
    if (ec || !fs::exists(status)) return FILE_MISSING;
    return fs::is_directory(status) ? FILE_DIRECTORY : FILE_REGULAR;
}

bool createDir(const std::string& path) {
    std::string resolved = resolvePath(path);
    std::error_code ec;
    fs::create_directories(resolved, ec);
    // Also true when the directory already existed.
    return fs::is_directory(resolved, ec);
}

bool deleteFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(resolvePath(path), ec);
}

bool copyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    // copy_options::none makes copy_file fail on an existing target and leave it untouched.
    return fs::copy_file(resolvePath(from), resolvePath(to), fs::copy_options::none, ec) && !ec;
}

bool deleteTree(const std::string& path) {
    const std::string resolved = resolvePath(path);
    std::error_code ec;
    // Errors from remove_all are ignored; success is judged only by whether anything still stands
    // there.
    fs::remove_all(resolved, ec);
    return !fs::exists(resolved, ec);
}

bool moveEntry(const std::string& from, const std::string& to) {
    const std::string target = resolvePath(to);
    std::error_code ec;
    // Checked first because rename itself would replace an existing target file.
    if (fs::exists(target, ec)) return false;
    fs::rename(resolvePath(from), target, ec);
    return !ec;
}

long long lastWritten(const std::string& path) {
    std::error_code ec;
    const auto time = fs::last_write_time(resolvePath(path), ec);
    // The count is in file_time_type ticks from that clock's own epoch, so values are only good
    // for comparing with each other.
    return ec ? 0 : static_cast<long long>(time.time_since_epoch().count());
}

std::vector<std::string> folderEntries(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    // On error the iterator equals the end iterator, giving an empty list; sorting removes any
    // dependence on directory order.
    for (const auto& entry : fs::directory_iterator(resolvePath(path), ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Reads one block of min(size, count) bytes, trims it to what was actually read, then keeps
// reading in 16 KiB pieces until end of file or count. If file_size fails, the block is empty and
// the whole read happens in pieces.
std::string loadHead(const std::string& path, size_t count, bool* ok) {
    // Only regular files: a device or a folder named by a data file must not be read.
    const std::string resolved = resolvePath(path);
    std::error_code ec;
    if (!fs::is_regular_file(resolved, ec)) {
        if (ok) *ok = false;
        return {};
    }
    std::ifstream in(resolved, std::ios::binary);
    // ok reports only that the file opened; a short read still counts as success.
    if (ok) *ok = static_cast<bool>(in);
    if (!in) return {};
    // Read in one go at the size the file has; a file that grew meanwhile is read on in pieces.
    const std::uintmax_t size = fs::file_size(resolved, ec);
    std::string bytes(ec ? 0 : static_cast<size_t>(std::min<std::uintmax_t>(size, count)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    char piece[16384];
    // The stream turns false at end of file, which ends the loop.
    while (in && bytes.size() < count) {
        in.read(piece, static_cast<std::streamsize>(std::min(sizeof piece, count - bytes.size())));
        bytes.append(piece, static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    }
    return bytes;
}

std::string loadBytes(const std::string& path, bool* ok) {
    // The largest size_t as count means the whole file.
    return loadHead(path, std::numeric_limits<size_t>::max(), ok);
}

std::string loadText(const std::string& path, bool* ok) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(resolvePath(path), ec);
    // The size is checked before anything is read. When file_size fails (for example, on a missing
    // file), loadBytes runs and reports ok false itself.
    if (!ec && size > maxTextFileBytes) {
        debugLog("File too large to read (" + std::to_string(size) + " bytes, at most " +
                 std::to_string(maxTextFileBytes) + ") : " + path);
        if (ok) *ok = false;
        return {};
    }
    return decodeText(loadBytes(path, ok));
}

std::string loadTextHead(const std::string& path, bool* cut) {
    std::error_code ec;
    const std::string resolved = resolvePath(path);
    // A file that is not regular counts as size 0, so nothing is read and cut stays false.
    const std::uintmax_t size = fs::is_regular_file(resolved, ec) ? fs::file_size(resolved, ec) : 0;
    if (cut) *cut = !ec && size > maxTextFileBytes;
    std::ifstream in(resolved, std::ios::binary);
    std::string bytes(static_cast<size_t>(std::min<std::uintmax_t>(size, maxTextFileBytes)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return decodeText(bytes);
}

// Splits on '\n' and strips one trailing '\r' so CRLF files work. "a\n\nb" gives "a", "", "b"; a
// final newline adds no empty line, and empty text gives no lines.
std::vector<std::string> loadLines(const std::string& path, bool* ok) {
    std::string text = loadText(path, ok);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// When every code point is at most 255, writes one byte each with no BOM, which decodeText reads
// back as Latin-1. Otherwise writes UTF-16 LE after FF FE. For example, U+1F600 becomes 0xF600
// after subtracting 0x10000, split into D83D and DE00, which decodeUtf16 joins again.
std::string encodeText(const std::string& utf8) {
    std::u32string cps = utf8ToCodePoints(utf8);
    bool latin1 = true;
    for (char32_t cp : cps)
        if (cp > 255) latin1 = false;
    std::string out;
    if (latin1) {
        out.reserve(cps.size());
        for (char32_t cp : cps)
            out.push_back(static_cast<char>(cp));
        return out;
    }
    out.reserve(cps.size() * 2 + 2);
    out.append("\xFF\xFE");
    auto put = [&](char32_t unit) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>((unit >> 8) & 0xFF));
    };
    for (char32_t cp : cps) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

bool saveBytes(const std::string& path, const std::string& bytes, bool atomic) {
    std::string target = resolvePath(path);
    // A non-atomic write truncates the target in place, so a failed write can leave it partly
    // written.
    std::string written = atomic ? target + ".tmp" : target;
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        if (!out) {
            debugLog("Cannot write file : " + target);
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            if (atomic) std::remove(written.c_str());
            debugLog("Cannot write file : " + target);
            return false;
        }
    }
    if (!atomic) return true;
    std::error_code ec;
    // On POSIX, rename replaces an existing target in one step.
    fs::rename(written, target, ec);
    if (ec) {
        std::remove(written.c_str());
        debugLog("Cannot replace file : " + target);
        return false;
    }
    return true;
}

bool saveText(const std::string& path, const std::string& utf8, bool atomic) {
    return saveBytes(path, encodeText(utf8), atomic);
}

std::string absolutePath(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // The path is normalized lexically ("a/./b/.." becomes "a/") without touching the disk or
    // resolvePath; on error the input is returned unchanged.
    return ec ? path : absolute.lexically_normal().string();
}

std::string folderPart(const std::string& path) {
    // Both '/' and '\\' count as separators.
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string stripExtension(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a folder name, so "a.d/file" is left whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::string extensionOf(const std::string& path) {
    std::string stem = stripExtension(path);
    // The extension comes back without its dot: "a/b/c.txt" gives "txt", and "c" gives "".
    return stem.size() < path.size() ? path.substr(stem.size() + 1) : std::string();
}

std::string currentDir() {
    std::error_code ec;
    std::string dir = fs::current_path(ec).string();
    return ec ? std::string(".") : dir;
}

bool changeDir(const std::string& path) {
    std::error_code ec;
    // Resolved first, so the working directory can be changed with a wrongly cased path too.
    fs::current_path(resolvePath(path), ec);
    return !ec;
}

namespace {

// The home folder the password database gives the account running the game, or "".
std::string accountHome() {
    const passwd* entry = getpwuid(getuid());
    // Both a missing passwd entry and a null pw_dir give "".
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

// The folder holding the running executable, without a trailing slash ("." when unknown).
std::string programFolder() {
    // SDL_GetBasePath returns an allocated string that SDL_free releases. Trailing slashes are
    // stripped, but "/" alone is kept.
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : ".";
    SDL_free(base);
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace

std::string userDataRootFrom(const char* xdgDataHome, const char* home, const std::string& accountHome,
                             const std::string& programFolder) {
    // Only an absolute XDG_DATA_HOME is accepted; a relative one is logged and ignored, and an
    // empty one is skipped silently.
    if (xdgDataHome && *xdgDataHome == '/') return xdgDataHome;
    if (xdgDataHome && *xdgDataHome)
        debugLog(std::string("XDG_DATA_HOME is not an absolute path, ignored: ") + xdgDataHome);
    if (home && *home) return std::string(home) + "/.local/share";
    if (!accountHome.empty()) return accountHome + "/.local/share";
    debugLog("No home folder (neither XDG_DATA_HOME, HOME nor the password database names one): "
             "settings and profiles go to the program folder " +
             programFolder);
    return programFolder;
}

std::string userDataRoot() {
    return userDataRootFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), accountHome(),
                            programFolder());
}

std::string gameFolderFrom(const std::string& programFolder, const std::string& dataFromExecutable) {
    // The folder beside the executable is checked first, so a build folder wins over an installed
    // layout. The installed path is returned unnormalized, such as "bin/../share/x".
    if (fileType(programFolder + "/game") == FILE_DIRECTORY) return programFolder;
    const std::string installed = programFolder + "/" + dataFromExecutable;
    if (!dataFromExecutable.empty() && fileType(installed + "/game") == FILE_DIRECTORY) return installed;
    debugLog("No game folder beside the program nor in " + installed + ": looking in " + programFolder);
    return programFolder;
}

void enterGameFolder(const std::string& dataFromExecutable) {
    // If changing directory fails, the working directory stays where the program started.
    changeDir(gameFolderFrom(programFolder(), dataFromExecutable));
}

} // namespace engine
