#pragma once
// A folder of one fuzz run's own for the files it writes, removed with everything in it when the
// run ends, so that fuzzing leaves nothing behind in the system's temporary folders.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name)
        : path_(base() / ("sq_fuzz_" + name + "_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    // In memory where the system has it: the disk would make every run wait for it.
    static std::filesystem::path base() {
        std::error_code ec;
        return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                             : std::filesystem::temp_directory_path();
    }

    std::filesystem::path path_;
};

// This run's scratch folder, made on first use. libFuzzer ends a run that went through with
// exit(), which destroys it; a run that found a crash leaves it beside the crash file.
inline const ScratchFolder& scratchFolder(const std::string& name) {
    static const ScratchFolder folder(name);
    return folder;
}
