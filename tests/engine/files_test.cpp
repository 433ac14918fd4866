/*
 * Tests the engine's file layer inside the harness's scratch working folder. Loaded text has its
 * encoding picked by a byte order mark, falling back to Latin-1, and comes back as UTF-8. Byte and
 * head reads refuse anything but regular files. Saves go through a temporary file, and paths
 * resolve whatever their letter case. Other tests cover how the user data root and the game folder
 * are found. Failures show through an ok flag, empty results and harness log lines; each test
 * compares only the log text added after a length taken before the call.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/files.h"
#include "support/harness.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace {

struct FilesTest : ::testing::Test {
    // No display or audio: only file calls run here.
    sqtest::Harness h{sqtest::Harness::Options{.openDisplay = false, .openAudio = false}};

    // Reads raw bytes straight through the standard library, bypassing the engine's decoding and
    // case resolution, so the exact stored encoding can be checked.
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(FilesTest, ByteOrderMarksSelectTheEncodingOtherwiseLatin1) {
    struct Case {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"\xEF\xBB\xBFZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"},
        {std::string("\xFF\xFEH\0\x42\x01", 6), "H\xC5\x82"},
        {std::string("\xFE\xFF\0H\x01\x42", 6), "H\xC5\x82"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"", ""},
    };
    // Each case pairs raw file bytes with the UTF-8 text expected. Even the empty file must read
    // with ok set.
    for (const auto& c : cases) {
        h.writeFile("t.txt", c.bytes);
        bool ok = false;
        EXPECT_EQ(engine::loadText("t.txt", &ok), c.utf8);
        EXPECT_TRUE(ok);
    }
    // ok starts true so that the missing file must be the thing that clears it.
    bool ok = true;
    EXPECT_EQ(engine::loadText("none.txt", &ok), "");
    EXPECT_FALSE(ok);
}

TEST_F(FilesTest, OnlyRegularFilesAreRead) {
    std::filesystem::create_directory("folder.txt");
    // A folder and a character device are both refused. /dev/zero never ends as a stream, so a
    // refusal shows the type is checked before any reading.
    for (const char* path : {"folder.txt", "/dev/zero"}) {
        bool ok = true;
        EXPECT_EQ(engine::loadBytes(path, &ok), "") << path;
        EXPECT_FALSE(ok) << path;
    }
}

TEST_F(FilesTest, AHeadIsTheFirstBytesOfAFileOrAllOfAShorterOne) {
    h.writeFile("six.bin", std::string("ab\0def", 6));
    struct Case {
        size_t count;
        std::string head;
    } cases[] = {{0, ""},
                 {3, std::string("ab\0", 3)},
                 {6, std::string("ab\0def", 6)},
                 {100, std::string("ab\0def", 6)}};
    // A count of 0 yields an empty head that still counts as ok, and a count past the end yields
    // the whole six bytes.
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(engine::loadHead("six.bin", c.count, &ok), c.head) << c.count;
        EXPECT_TRUE(ok) << c.count;
    }
    std::filesystem::create_directory("folder.bin");
    for (const char* path : {"none.bin", "folder.bin", "/dev/zero"}) {
        bool ok = true;
        EXPECT_EQ(engine::loadHead(path, 4, &ok), "") << path;
        EXPECT_FALSE(ok) << path;
    }
}

TEST_F(FilesTest, TextFilesLargerThanAnyRealOneAreRefusedWithOneLogLine) {
    struct Case {
        std::uintmax_t size;
        bool read;
    } cases[] = {
        {engine::maxTextFileBytes, true},
        {engine::maxTextFileBytes + 1, false},
        // Sparse: nothing of it is written, and nothing of it may be read.
        {50u * 1024 * 1024, false},
    };
    for (const auto& c : cases) {
        h.writeFile("big.txt", "line\n");
        // Each case rewrites five bytes, then resize_file pads with a hole of zeros. At exactly
        // maxTextFileBytes, the loaded text must be that whole size.
        std::filesystem::resize_file("big.txt", c.size);
        const auto logged = h.log().size();
        // ok is preset to the opposite of the expected result, so the call must set it either way.
        bool ok = !c.read;
        EXPECT_EQ(engine::loadText("big.txt", &ok).size(), c.read ? c.size : 0u) << c.size;
        EXPECT_EQ(ok, c.read) << c.size;
        EXPECT_EQ(engine::loadLines("big.txt").empty(), !c.read) << c.size;
        const std::string log = h.log().substr(logged);
        const std::string refusal = "File too large to read (" + std::to_string(c.size) + " bytes, at most " +
                                    std::to_string(engine::maxTextFileBytes) + ") : big.txt\n";
        // loadText and loadLines each refuse separately, logging the same line once apiece, so the
        // refusal appears twice.
        EXPECT_EQ(log, c.read ? "" : refusal + refusal) << "one line per reading";
    }
}

TEST_F(FilesTest, LinesSplitOnNewlinesAndDropCarriageReturns) {
    // The blank line is kept, and the last piece counts as a line without a trailing newline.
    h.writeFile("lines.txt", "one\r\ntwo\n\nfour");
    EXPECT_EQ(engine::loadLines("lines.txt"), (std::vector<std::string>{"one", "two", "", "four"}));
}

TEST_F(FilesTest, WritingChoosesLatin1WhenEveryCharacterFits) {
    struct Case {
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xE9"},
        {"H\xC5\x82", std::string("\xFF\xFEH\0\x42\x01", 6)},
        {"\xF0\x9F\x98\x80", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)},
    };
    // The first two cases fit Latin-1 and are stored bare. The last two hold a character outside
    // it, so the whole text goes out in the marked encoding. Reading back must always give the
    // original UTF-8.
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::saveText("out.txt", c.utf8));
        EXPECT_EQ(bytesOf("out.txt"), c.bytes);
        EXPECT_EQ(engine::loadText("out.txt"), c.utf8);
    }
}

TEST_F(FilesTest, PathsResolveWithoutRegardToLetterCase) {
    ASSERT_TRUE(engine::createDir("Data/Levels"));
    h.writeFile("Data/Levels/Level-1.txt", "x");
    EXPECT_EQ(engine::fileType("data/levels/level-1.txt"), engine::FILE_REGULAR);
    EXPECT_EQ(engine::fileType("DATA/LEVELS"), engine::FILE_DIRECTORY);
    EXPECT_EQ(engine::fileType("data/levels/level-2.txt"), engine::FILE_MISSING);
    EXPECT_EQ(engine::loadText("data/LEVELS/level-1.TXT"), "x");
    // resolvePath gives the on-disk spelling, and a trailing slash is kept.
    EXPECT_EQ(engine::resolvePath("data/levels/level-1.txt"), "Data/Levels/Level-1.txt");
    EXPECT_EQ(engine::resolvePath("data/LEVELS/"), "Data/Levels/");
    // Writing through another spelling reaches the one existing folder.
    ASSERT_TRUE(engine::saveText("data/levels/new.txt", "y"));
    EXPECT_EQ(bytesOf("Data/Levels/new.txt"), "y");
    // Deleting through another spelling also reaches the one existing file.
    EXPECT_TRUE(engine::deleteFile("DATA/levels/NEW.txt"));
    EXPECT_EQ(engine::fileType("Data/Levels/new.txt"), engine::FILE_MISSING);
}

TEST_F(FilesTest, AFailedAtomicWriteLeavesTheOldFileIntact) {
    ASSERT_TRUE(engine::saveText("settings.txt", "old settings"));
    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directory("settings.txt.tmp");
    // With the temporary name blocked, saveText fails, logs the path and leaves the old content
    // untouched.
    EXPECT_FALSE(engine::saveText("settings.txt", "new settings"));
    EXPECT_EQ(bytesOf("settings.txt"), "old settings");
    EXPECT_TRUE(h.logContains("settings.txt"));
    std::filesystem::remove("settings.txt.tmp");
    EXPECT_TRUE(engine::saveText("settings.txt", "new settings"));
    EXPECT_EQ(bytesOf("settings.txt"), "new settings");
    // A successful save leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists("settings.txt.tmp"));
}

TEST_F(FilesTest, AFoldersEntriesAreListedSortedWhateverTheCaseOfItsPath) {
    h.writeFile("Saves/b.txt", "");
    h.writeFile("Saves/a/x.txt", "");
    h.writeFile("Saves/C", "");
    // Entries come back as bare names, sorted bytewise, so "C" comes before lowercase names. A
    // missing path and a regular file both give an empty list.
    EXPECT_EQ(engine::folderEntries("saves/"), (std::vector<std::string>{"C", "a", "b.txt"}));
    EXPECT_TRUE(engine::folderEntries("none").empty());
    EXPECT_TRUE(engine::folderEntries("Saves/b.txt").empty());
}

TEST_F(FilesTest, PathParts) {
    EXPECT_EQ(engine::folderPart("a/b/c.txt"), "a/b/");
    EXPECT_EQ(engine::folderPart("c.txt"), "");
    EXPECT_EQ(engine::stripExtension("a/b.d/c.txt"), "a/b.d/c");
    EXPECT_EQ(engine::stripExtension("a/b.d/c"), "a/b.d/c");
    // ".." is folded against the working folder, without x having to exist.
    EXPECT_EQ(engine::absolutePath("x/../y.txt"), h.workDir() + "/y.txt");
    ASSERT_TRUE(engine::createDir("sub/deeper"));
    // changeDir resolves "SUB" to the existing "sub", and currentDir reports that real spelling.
    ASSERT_TRUE(engine::changeDir("SUB"));
    EXPECT_EQ(engine::currentDir(), h.workDir() + "/sub");
    EXPECT_EQ(engine::userDataRoot(), h.dataHome());
}

TEST_F(FilesTest, WithoutAHomeInTheEnvironmentTheUserFolderComesFromThePasswordDatabase) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string account;
        std::string root;
    } cases[] = {
        {"/xdg", "/home/a", "/home/b", "/xdg"},
        {"", "/home/a", "/home/b", "/home/a/.local/share"},
        {nullptr, "/home/a", "/home/b", "/home/a/.local/share"},
        {nullptr, nullptr, "/home/b", "/home/b/.local/share"},
        {"", "", "/home/b", "/home/b/.local/share"},
        {"", "", "", "/opt/game"},
        // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
        {"saves", "/home/a", "/home/b", "/home/a/.local/share"},
        {"./xdg", "", "", "/opt/game"},
    };
    for (const auto& c : cases) {
        const auto logged = h.log().size();
        // Going by the cases, an absolute XDG value wins; next comes HOME plus /.local/share, then
        // the account's home plus /.local/share, and finally the given program folder. Null and
        // empty count alike, and only the last fallback is logged.
        EXPECT_EQ(engine::userDataRootFrom(c.xdg, c.home, c.account, "/opt/game"), c.root) << c.root;
        const bool saidSo = h.log().find("program folder /opt/game", logged) != std::string::npos;
        EXPECT_EQ(saidSo, c.root == "/opt/game") << h.log().substr(logged);
    }

    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account && account->pw_dir && *account->pw_dir);
    const std::string fromDatabase = std::string(account->pw_dir) + "/.local/share";
    // With both variables unset or empty, userDataRoot falls back to the password database entry
    // of the current user. ScopedVariable puts each variable back when the loop body ends.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        sqtest::ScopedVariable xdg("XDG_DATA_HOME", value);
        sqtest::ScopedVariable home("HOME", value);
        EXPECT_EQ(engine::userDataRoot(), fromDatabase);
    }
    EXPECT_EQ(engine::userDataRoot(), h.dataHome()) << "the environment is back";
}

TEST_F(FilesTest, TheGameFolderIsBesideTheProgramOrInTheInstalledDataFolder) {
    sqtest::TempFolder root;
    const std::string build = root.path() + "/build", bin = root.path() + "/prefix/bin";
    root.write("build/game/data/chips.txt", "x");
    root.write("prefix/bin/.keep", "");
    root.write("prefix/share/sunstonequest/game/data/chips.txt", "x");
    root.write("bare/.keep", "");
    const auto logged = h.log().size();

    // A folder with game/data/chips.txt beside it is used as it stands. Otherwise the relative
    // install path is tried when it holds that file. Neither of these logs anything; when both
    // fail, the program folder itself comes back with a log line.
    EXPECT_EQ(engine::gameFolderFrom(build, "../share/sunstonequest"), build);
    EXPECT_EQ(engine::gameFolderFrom(bin, "../share/sunstonequest"), bin + "/../share/sunstonequest");
    EXPECT_EQ(h.log().size(), logged) << h.log();

    EXPECT_EQ(engine::gameFolderFrom(root.path() + "/bare", "../share/sunstonequest"), root.path() + "/bare");
    EXPECT_NE(h.log().find("No game folder beside the program"), std::string::npos) << h.log();
}

} // namespace
