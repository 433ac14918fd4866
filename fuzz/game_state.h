#pragma once
// The game's shared state as start-up leaves it, for a fuzz target that runs a loader through
// the game's own code: fresh globals and screen objects, a game folder and a user folder of the
// run's own inside its scratch folder, headless drivers and a quiet debug log.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/globals.h"
#include "engine/clock.h"
#include "scratch_folder.h"
#include "shell/startup.h"

// Writes bytes to path (relative to the scratch folder or absolute), making its folders first.
inline void writeFile(const std::string& path, const std::string& bytes) {
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string bytesOf(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// An empty user folder as start-up prepares it, made anew so that no run sees what an
// earlier one wrote.
inline void freshUserFolder() {
    std::filesystem::remove_all(userDir);
    std::filesystem::create_directories(userDir + "/Data");
    std::filesystem::create_directories(userDir + "/Profiles");
}

inline void prepareGame(const std::string& name) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::current_path(scratchFolder(name).path());
    // The loaders report problems on the debug log (standard output); keep the run quiet.
    if (!std::freopen("/dev/null", "w", stdout)) return;
    engine::useVirtualClock(true);
    shell::createGlobals();
    productName = "SunstoneQuest";
    gameDir = "game/";
    shell::constructScreens();
    userDir = (scratchFolder(name).path() / "user").string();
    freshUserFolder();
    std::filesystem::create_directories("game/data");
}

// An 8 x 8 orange PNG picture at path, for buttons that must have a size to be pressed.
inline void writeSmallPicture(const std::string& path) {
    static const char png[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08\x08"
        "\x06\x00\x00\x00\xc4\x0f\xbe\x8b\x00\x00\x00\x12\x49\x44\x41\x54\x78\xda\x63\xf8\xdf\xc0\xf0\x1f\x1f"
        "\x66\x18\x19\x0a\x00\x53\xd6\x9f\x81\xe9\xf1\x11\x8b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60"
        "\x82";
    writeFile(path, std::string(png, sizeof(png) - 1));
}
