#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum FileType { FILE_MISSING = 0, FILE_REGULAR = 1, FILE_DIRECTORY = 2 };

// Path resolution: an exact path that does not exist is looked up again component by
// component without regard to letter case, because the game's data was laid out on a
// case-insensitive file system. Components that exist in no spelling are kept as written, so
// a new file lands in the existing folder of another letter case.
std::string resolvePath(const std::string& path);

FileType fileType(const std::string& path);

// Creates the directory and every missing parent; true when it exists afterwards.
bool createDir(const std::string& path);
bool deleteFile(const std::string& path);
// Copies a file to a path where nothing stands yet; false (and nothing changed) otherwise.
bool copyFile(const std::string& from, const std::string& to);
// Erases a folder with everything in it (or a file); true when nothing stands there afterwards.
bool deleteTree(const std::string& path);
// Moves a file or folder to a path where nothing stands yet; false (and nothing moved) otherwise.
bool moveEntry(const std::string& from, const std::string& to);
// When the file was last written, in the file system's clock ticks; 0 when it is missing.
long long lastWritten(const std::string& path);
// The names of the entries of a folder, sorted; none when it cannot be read.
std::vector<std::string> folderEntries(const std::string& path);

// The largest text file the game reads (data files, saves, settings, layouts, localised texts).
// The largest the game writes, a level in progress on the biggest board, is under 8 KB and the
// largest it ships is a few KB, so a bigger file is damaged or foreign: read, it would hold up
// start-up for seconds at many times its size in memory. 256 KiB still leaves thirty times the
// room of the biggest save and reads in a few milliseconds.
constexpr std::uintmax_t maxTextFileBytes = 256 * 1024;

// Whole file as UTF-8: a byte-order mark selects UTF-8, UTF-16 LE or BE; otherwise Latin-1.
// ok (when given) tells whether the file could be read. A file larger than maxTextFileBytes is
// not read: one log line, "" and ok false, as for a missing file.
std::string loadText(const std::string& path, bool* ok = nullptr);
// At most the first maxTextFileBytes of a file as text, decoded as loadText does; cut (when given)
// tells whether the file was longer. For files worth reading in part rather than not at all.
std::string loadTextHead(const std::string& path, bool* cut = nullptr);
std::vector<std::string> loadLines(const std::string& path, bool* ok = nullptr);

// Raw bytes of a file (images, sounds); empty when missing.
std::string loadBytes(const std::string& path, bool* ok = nullptr);
// At most the first count bytes of a file, as loadBytes reads them (for a header).
std::string loadHead(const std::string& path, size_t count, bool* ok = nullptr);

// Encodes UTF-8 text as Latin-1 when every character fits, otherwise UTF-16 LE with FF FE.
std::string encodeText(const std::string& utf8);

// Writes a whole text file (encoding as encodeText). atomic writes go to a temporary file in
// the same folder that is renamed over the old one, so a crash never leaves half a file.
bool saveText(const std::string& path, const std::string& utf8, bool atomic = true);
bool saveBytes(const std::string& path, const std::string& bytes, bool atomic = true);

std::string absolutePath(const std::string& path);
// "a/b/c.txt" -> "a/b/"; "c.txt" -> "".
std::string folderPart(const std::string& path);
// "a/b/c.txt" -> "a/b/c".
std::string stripExtension(const std::string& path);
std::string extensionOf(const std::string& path);

std::string currentDir();
bool changeDir(const std::string& path);

// The per-user writable data root, no trailing slash: $XDG_DATA_HOME, else $HOME/.local/share,
// else the account's home folder from the password database + "/.local/share" (a service or a
// cron job may run without HOME), and only without any home the program's own folder, which
// is said on the log since it is read-only once the game is installed. Empty variables count
// as unset, and so does a relative $XDG_DATA_HOME, which the XDG rules say to ignore (it would
// put the player's saves under whatever folder the game happened to start in).
std::string userDataRoot();
// The same choice from the given sources (null or empty: none); for userDataRoot and its tests.
std::string userDataRootFrom(const char* xdgDataHome, const char* home, const std::string& accountHome,
                             const std::string& programFolder);

// Makes the folder that holds the game's "game/" data folder the working directory: the
// executable's own folder when "game/" lies beside it (a build folder), else the installed data
// folder found relative to the executable (dataFromExecutable, e.g. "../share/sunstonequest").
// With neither, the executable's folder, said on the log.
void enterGameFolder(const std::string& dataFromExecutable);
// The same choice from the given executable folder; for enterGameFolder and its tests.
std::string gameFolderFrom(const std::string& programFolder, const std::string& dataFromExecutable);

} // namespace engine
