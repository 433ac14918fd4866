#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/rcm_group.h"

// One hierarchical data file: named groups in braces holding "key = values" entries and
// further groups, addressed by paths of names joined by "::" ("settings::fullscreen").
// Read once into a tree, queried, optionally changed and written back. Anything missing
// reads as "" or 0, and every problem is one line on the debug log.
class TRCMFile {
  public:
    // Groups nested deeper than this are never written by the game; reading stops there
    // instead of recursing without bound on a damaged or hostile file.
    static constexpr int maxDepth = 64;

    std::shared_ptr<TRCMGroup> _grupa = std::make_shared<TRCMGroup>();
    std::string _path;
    std::string _realPath;
    std::string _txt;

    // Writes every group under the root (entries standing in the root are not written),
    // replacing the file atomically. False when the file could not be written.
    bool save(const std::string& path) const;
    void Load(const std::string& path);
    // 1 when the "{" and "}" outside double quotes of _txt balance, otherwise 0 and a log line.
    int checkGroups() const;
    int checkTxt() const;
    std::shared_ptr<TRCMGroup> readAll(const std::string& text, const std::string& name) const;
    std::shared_ptr<TRCMEntry> readEntry(const std::string& line) const;
    // Walks from the root through all parts but the last, creating missing groups.
    std::shared_ptr<TRCMGroup> getGroupSet(const std::vector<std::string>& parts);
    void setString(const std::string& path, const std::string& value, int index = 0);
    void setFloat(const std::string& path, double value, int index = 0);
    std::string getString(const std::string& path, int index = 0) const;
    double getFloat(const std::string& path, int index = 0, int show = 0) const;
    // Walks from the root through all parts but the last; null as soon as one is missing.
    std::shared_ptr<TRCMGroup> getGroup(const std::vector<std::string>& parts) const;
    void printAll() const;
    void errorMsg(const std::string& text) const;

  private:
    std::shared_ptr<TRCMGroup> readGroup(std::string_view text, const std::string& name, int depth,
                                         bool& stopped) const;
    std::shared_ptr<TRCMGroup> groupOfPath(const std::vector<std::string>& parts) const;
};

// A new, empty file (root group named "").
std::shared_ptr<TRCMFile> createDataFile();
// A new file on which Load(path) has run.
std::shared_ptr<TRCMFile> loadDataFile(const std::string& path);
// What can still be read of a file that may be slightly damaged: its first
// engine::maxTextFileBytes, without the control characters a text file never holds, read
// even when its braces do not balance, so the keys around stray bytes still count. whole tells
// whether the file was read as it stands (nothing cut, nothing left out, braces balanced).
std::shared_ptr<TRCMFile> salvageDataFile(const std::string& path, bool& whole);
