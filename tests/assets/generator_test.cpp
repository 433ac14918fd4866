/*
 * Runs the asset generator a second time into a fresh temporary folder and compares every file it
 * writes, by relative path and by bytes, with the output the build left beside the game folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "game_folder.h"

// The generator is deterministic: a fresh run gives byte-identical files to
// the run the build made (build/generated, beside build/game).

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> filesUnder(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), dir).string()] = gamefolder::readFile(entry.path());
    return files;
}

} // namespace

TEST(Generator, SecondRunGivesIdenticalBytes) {
    fs::path build = gamefolder::root().parent_path();
    fs::path generator = build / "tools/assetgen/assetgen";
    fs::path first = build / "generated";
    ASSERT_TRUE(fs::is_regular_file(generator));
    ASSERT_TRUE(fs::is_directory(first));
    // The process id in the name keeps parallel test runs from sharing one folder.
    fs::path second = fs::temp_directory_path() / ("sq-assetgen-" + std::to_string(getpid()));
    fs::remove_all(second);
    std::string command = generator.string() + " " + second.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto a = filesUnder(first), b = filesUnder(second);
    // The folder is removed before the checks, so a failing assertion does not leave it behind.
    fs::remove_all(second);
    // Equal counts plus every first-run name found in the second run means both runs wrote the
    // same set of names.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        auto it = b.find(name);
        ASSERT_NE(it, b.end()) << name;
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
}
