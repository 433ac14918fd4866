/*
 * Checks loading of text files into lists of lines and lookup of a line by its 1-based number. It
 * also checks references of the form "[path|number]", which load a file and return one of its
 * lines. A "#LANG#" marker in a path is replaced with a language folder, here "en". A missing file
 * loads as no lines with a log message, and every failed lookup returns the same marker text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "datafile/txt_file.h"
#include "engine/log.h"
#include "support/temp_folder.h"

namespace {

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class TextFileLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TextFileLines, CutAtLineFeedsOnly) {
    sqtest::TempFolder folder;
    const TTxtFile file = loadTextFile(folder.write("t.txt", GetParam().bytes));
    EXPECT_EQ(file.txt, GetParam().lines);
    EXPECT_EQ(file.lines(), static_cast<int>(GetParam().lines.size()));
}

// Only line feeds cut, so carriage returns stay, and a final line feed adds no empty line. The
// encoded cases must come out as the listed text. Their strings are built with an explicit length
// of 8 so the zero bytes are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileLines,
    ::testing::Values(LinesCase{"EmptyLineInside", "A\n\nB", {"A", "", "B"}},
                      LinesCase{"CarriageReturnKept", "A\r\nB\r\n", {"A\r", "B\r"}},
                      LinesCase{"FinalLineFeedDropsEmptyPiece", "A\n", {"A"}}, LinesCase{"Empty", "", {}},
                      LinesCase{"Latin1", "caf\xE9\n", {"caf\u00e9"}},
                      LinesCase{"Utf8WithMark", "\xEF\xBB\xBF\xC5\x81\n", {"\u0141"}},
                      LinesCase{"Utf16LittleEndian",
                                std::string("\xFF\xFE"
                                            "A\0\n\0B\0",
                                            8),
                                {"A", "B"}},
                      LinesCase{"Utf16BigEndian", std::string("\xFE\xFF\0A\0\n\0B", 8), {"A", "B"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, LineNumbersCountFromOne) {
    const TTxtFile file{{"only"}};
    EXPECT_EQ(getTextLine(file, 1), "only");
    for (int n : {0, 2, -1})
        EXPECT_EQ(getTextLine(file, n), "(BEYOND TEXT ARRAY LENGTH!)") << n;
}

TEST(TextFile, LanguageMarkerReplacedInPath) {
    sqtest::TempFolder folder;
    std::filesystem::create_directories(folder.file("en"));
    folder.write("en/menu.txt", "Play\nQuit\n");
    EXPECT_EQ(getTextLine(loadTextFile(folder.file("#LANG#/menu.txt")), 2), "Quit");
    EXPECT_EQ(resolveTextRef("[" + folder.file("#LANG#/menu.txt") + "|1]"), "Play");
    EXPECT_EQ(resolveTextRef("[" + folder.file("#LANG#/menu.txt") + "|3]"), "(BEYOND TEXT ARRAY LENGTH!)");
}

TEST(TextFile, MissingFileOrBadReferenceGivesTheMarkerText) {
    sqtest::TempFolder folder;
    std::string log;
    engine::setLogCapture(&log);
    const TTxtFile missing = loadTextFile(folder.file("none.txt"));
    // Capture is switched off before the local string goes out of scope, so the log is never
    // written into a destroyed string.
    engine::setLogCapture(nullptr);
    EXPECT_EQ(missing.lines(), 0);
    EXPECT_NE(log.find("Nie znaleziono pliku : " + folder.file("none.txt")), std::string::npos);
    for (const std::string ref : {"[]", "[", "", "[nofile]"})
        EXPECT_EQ(resolveTextRef(ref), "(BEYOND TEXT ARRAY LENGTH!)") << ref;
}

} // namespace
