#pragma once
#include <string>

namespace sqtest {

// A fresh folder under the system's temporary folder, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes bytes exactly as given (creating folders on the way) and returns the file's path.
    std::string write(const std::string& name, const std::string& bytes) const;
    // The bytes of a file in the folder ("" when it cannot be read).
    std::string read(const std::string& name) const;

  private:
    std::string path_;
};

} // namespace sqtest
