/*
 * Builds a copy of the built game inside a temporary folder: real directories, with a symbolic
 * link for each file. Then, for each entry in changes, it takes away that file and, when bytes are
 * given, writes a real file in its place.
 */
#include "support/game_variant.h"

#include <filesystem>

#include "support/harness.h"

namespace fs = std::filesystem;

namespace sqtest {

GameVariant::GameVariant(const std::map<std::string, std::optional<std::string>>& changes)
    : path_(root_.path() + "/game") {
    const fs::path built = fs::absolute(Harness::builtGame());
    fs::create_directories(path_);
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        const fs::path target = fs::path(path_) / fs::relative(entry.path(), built);
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::create_symlink(entry.path(), target);
    }
    for (const auto& [relative, bytes] : changes) {
        // Removing the link first makes the write create a new file instead of going through the
        // link into the built game. A path that is not there is simply added.
        fs::remove(fs::path(path_) / relative);
        if (bytes) root_.write("game/" + relative, *bytes);
    }
}

} // namespace sqtest
