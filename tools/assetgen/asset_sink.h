#pragma once
#include "canvas.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// Where the generated files go: writes pictures, sounds and copied files under
// the output folder and remembers every picture by group for the contact sheets.
class AssetSink {
  public:
    explicit AssetSink(std::filesystem::path outDir);

    void png(const std::string& group, const std::string& relPath, const CanvasPtr& canvas);
    void jpeg(const std::string& group, const std::string& relPath, const CanvasPtr& canvas,
              int quality = 90);
    void bytes(const std::string& relPath, const std::vector<unsigned char>& data);
    void copyFile(const std::filesystem::path& from, const std::string& relPath);
    // A picture shown on the contact sheet only (for example a board assembled from its pieces).
    void preview(const std::string& group, const std::string& name, const CanvasPtr& canvas);

    // One PNG per group, each picture scaled into a labelled cell.
    void writeContactSheets(const std::filesystem::path& dir) const;

  private:
    struct Entry {
        std::string name;
        CanvasPtr canvas;
    };
    std::filesystem::path prepare(const std::string& relPath);
    void remember(const std::string& group, const std::string& relPath, const CanvasPtr& canvas);

    std::filesystem::path root;
    mutable std::mutex lock;
    std::map<std::string, std::vector<Entry>> groups;
};
