/*
 * Tests the nested text data file. Values are looked up by a "::" path, matched regardless of
 * case, and an index. Unquoted numbers keep the blank after "=", while quotes are stripped from
 * strings. Files with unbalanced braces, a missing file, binary noise, oversize or too-deep
 * nesting log and read as empty or partial, so lookups give "" and 0. Saving writes only entries
 * inside groups and uses UTF-16 for text outside Latin-1. It replaces the target and leaves no
 * temporary file behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "datafile/rcm_file.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "support/temp_folder.h"

namespace {

// Captures the debug log for the life of the test.
class LogCapture {
  public:
    // Routes the debug log into text while the object lives; the destructor stops the capture.
    LogCapture() { engine::setLogCapture(&text); }
    ~LogCapture() { engine::setLogCapture(nullptr); }
    std::string text;
};

// One lookup: the file text, the path and index asked for, and the string and number expected
// back.
struct ReadCase {
    const char* name;
    std::string file;
    std::string path;
    int index;
    std::string expectedString;
    double expectedFloat;
};

class ReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, FindsValue) {
    const auto& c = GetParam();
    sqtest::TempFolder folder;
    auto file = loadDataFile(folder.write("data.txt", c.file));
    // getString returns the stored text, so an unquoted 1 comes back as " 1".
    EXPECT_EQ(file->getString(c.path, c.index), c.expectedString);
    // getFloat reads the leading number: " -2.5" gives -2.5, "5x" gives 5, and a missing value
    // gives 0.
    EXPECT_DOUBLE_EQ(file->getFloat(c.path, c.index), c.expectedFloat);
}

// The cases pin down the reader's current behaviour. A last line with no line feed is lost, as is
// an entry on a closing brace's line. A value is cut at a second "=". Each case's name becomes the
// test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTest,
    ::testing::Values(
        ReadCase{"CaseInsensitivePath", "Settings {\n\tFullScreen = 1\n}\n", "SETTINGS::fullscreen", 0, " 1",
                 1.0},
        ReadCase{"ThirdValue", "g {\n\tv = 1, 2, 3\n}\n", "g::v", 2, " 3", 3.0},
        ReadCase{"BeyondLastValue", "g {\n\tv = 1, 2, 3\n}\n", "g::v", 3, "", 0.0},
        ReadCase{"QuotedComma", "g {\n\tnames = \"a,b\", \"c\"\n}\n", "g::names", 0, "a,b", 0.0},
        ReadCase{"SecondQuotedValue", "g {\n\tnames = \"a,b\", \"c\"\n}\n", "g::names", 1, "c", 0.0},
        ReadCase{"NegativeNumber", "g {\n\tv = -2.5\n}\n", "g::v", 0, " -2.5", -2.5},
        ReadCase{"TextStartingWithDigitInQuotes", "g {\n\tv = \"5x\"\n}\n", "g::v", 0, "5x", 5.0},
        ReadCase{"CarriageReturnsTrimmed", "g {\r\n\tv = \"x\"\r\n}\r\n", "g::v", 0, "x", 0.0},
        ReadCase{"NameOnLineBeforeBrace", "outer\n{\n\tinner\n\t{\n\t\tv = 4\n\t}\n}\n", "outer::inner::v", 0,
                 " 4", 4.0},
        ReadCase{"KeyAfterSubGroup", "g {\n\tsub {\n\t\tx = 1\n\t}\n\tafter = 2\n}\n", "g::after", 0, " 2",
                 2.0},
        ReadCase{"LastLineWithoutLineFeedLost", "a = 1\nb = 2", "b", 0, "", 0.0},
        ReadCase{"LineBeforeLastStillRead", "a = 1\nb = 2", "a", 0, " 1", 1.0},
        ReadCase{"EntryBeforeClosingBraceLost", "g {\n\ta = 1\n\tb = 2 }\n", "g::b", 0, "", 0.0},
        // The characters of a line without "=" stay pending and join the next key.
        ReadCase{"StrayLineJoinsNextKey", "g {\nstray\nkey = 1\n}\n", "g::straykey", 0, " 1", 1.0},
        // A surplus "}" at the top ends the file; the "{" after it keeps the braces balanced.
        ReadCase{"SurplusBraceEndsFile", "x = 1\n}\ng {\n\ty = 2\n", "g::y", 0, "", 0.0},
        ReadCase{"BeforeSurplusBraceRead", "x = 1\n}\ng {\n\ty = 2\n", "x", 0, " 1", 1.0},
        ReadCase{"EqualsInsideValueCuts", "g {\n\tv = 1=2\n}\n", "g::v", 0, " 1", 1.0},
        ReadCase{"NothingAfterEquals", "g {\n\tv =\n}\n", "g::v", 0, "", 0.0},
        ReadCase{"MissingGroup", "g {\n\tv = 1\n}\n", "h::v", 0, "", 0.0},
        ReadCase{"EmptyPath", "g {\n\tv = 1\n}\n", "", 0, "", 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The file lacks its closing brace, and the log reports 1 and 0, so the braces inside the quoted
// string are not counted.
TEST(DataFileRead, UnbalancedBracesLogTheCountsAndReadNothing) {
    sqtest::TempFolder folder;
    LogCapture log;
    auto file = loadDataFile(folder.write("data.txt", "g {\n\tv = 1\n\tt = \"}{{\"\n"));
    EXPECT_NE(log.text.find("Napotkano problem : Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 0\n"),
              std::string::npos)
        << log.text;
    EXPECT_EQ(file->getFloat("g::v"), 0.0);
    // After the brace error the root holds no groups, so even v, which comes before the fault, is
    // not read.
    EXPECT_EQ(file->_grupa->_listaGrup.count(), 0);
}

TEST(DataFileRead, MissingFileLogsAndGivesDefaults) {
    sqtest::TempFolder folder;
    LogCapture log;
    const std::string path = folder.file("nothing.txt");
    // A missing file still yields a file object whose lookups give empty values.
    auto file = loadDataFile(path);
    EXPECT_NE(log.text.find("Napotkano problem : Nie znaleziono pliku : " + path), std::string::npos);
    EXPECT_EQ(file->getString("a::b"), "");
}

TEST(DataFileRead, BinaryNoiseLogsAndGivesDefaults) {
    sqtest::TempFolder folder;
    LogCapture log;
    // An explicit length keeps the bytes after the embedded zero, which a plain C string would end
    // at.
    auto file = loadDataFile(folder.write("noise.dat", std::string("g {\x01\x00\xff v = 1\n}\n", 16)));
    EXPECT_NE(log.text.find("Not a text file"), std::string::npos) << log.text;
    EXPECT_EQ(file->_grupa->_listaGrup.count(), 0);
}

TEST(DataFileRead, AFileLargerThanAnyRealOneReadsAsDamagedWithOneLogLine) {
    // A settings file padded with entries to exactly the limit is read; one byte more is refused.
    const std::string head = "settings {\n\tfullscreen = 1\n";
    const std::string tail = "}\n";
    std::string text = head;
    // Nine-byte pad lines are added while they still fit before the closing brace, and line feeds
    // fill the rest. The text is then exactly maxTextFileBytes long.
    while (text.size() + tail.size() + 9 <= engine::maxTextFileBytes)
        text += "\tpad = 1\n";
    text += std::string(engine::maxTextFileBytes - text.size() - tail.size(), '\n') + tail;
    ASSERT_EQ(text.size(), engine::maxTextFileBytes);
    sqtest::TempFolder folder;
    for (const std::string& bytes : {text, text + "\n"}) {
        LogCapture log;
        auto file = loadDataFile(folder.write("settings.txt", bytes));
        // Only the copy with one extra line feed is over the limit. It must give no values and
        // exactly one log line, which starts with the size message.
        const bool refused = bytes.size() > engine::maxTextFileBytes;
        EXPECT_EQ(file->getFloat("settings::fullscreen"), refused ? 0.0 : 1.0);
        EXPECT_EQ(std::count(log.text.begin(), log.text.end(), '\n'), refused ? 1 : 0) << log.text;
        EXPECT_EQ(log.text.find("File too large to read"), refused ? 0 : std::string::npos) << log.text;
    }
}

TEST(DataFileRead, DeepNestingStopsWithOneLineAndKeepsWhatWasRead) {
    // Five thousand groups nested on one line go far past the depth of 64 named in the log.
    std::string text = "top {\n\tv = 7\n";
    for (int i = 0; i < 5000; ++i)
        text += "g {";
    for (int i = 0; i < 5000; ++i)
        text += "}";
    text += "\n}\n";
    sqtest::TempFolder folder;
    LogCapture log;
    auto file = loadDataFile(folder.write("deep.txt", text));
    EXPECT_EQ(file->getFloat("top::v"), 7.0);
    EXPECT_NE(log.text.find("nested deeper than 64"), std::string::npos);
    EXPECT_EQ(std::count(log.text.begin(), log.text.end(), '\n'), 1) << log.text;
    // The 63 levels below "top" fit; the one past them is where reading stopped.
    std::vector<std::string> parts{"top"};
    // The path of top, 63 "g" groups and a key resolves; with one more "g" it finds nothing.
    for (int i = 0; i < 63; ++i)
        parts.push_back("g");
    parts.push_back("key");
    EXPECT_NE(file->getGroup(parts), nullptr);
    parts.insert(parts.begin() + 1, "g");
    EXPECT_EQ(file->getGroup(parts), nullptr);
}

TEST(DataFileRead, Utf16FileWithByteOrderMark) {
    // One character lies inside Latin-1 and one outside it, so both must come back as UTF-8.
    const std::u16string text = u"g {\n\tname = \"\u00e9\u0141\"\n}\n";
    // The bytes start with the little-endian byte order mark, and each UTF-16 unit is then written
    // low byte first.
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    sqtest::TempFolder folder;
    auto file = loadDataFile(folder.write("utf16.txt", bytes));
    EXPECT_EQ(file->getString("g::name"), "\u00e9\u0141");
}

TEST(DataFileRead, Latin1FileBecomesUtf8) {
    sqtest::TempFolder folder;
    // The file holds single 0xE9 bytes, which are read as Latin-1 and returned as UTF-8.
    auto file = loadDataFile(folder.write("latin1.txt", "g {\n\tname = \"\xE9t\xE9\"\n}\n"));
    EXPECT_EQ(file->getString("g::name"), "\u00e9t\u00e9");
}

TEST(DataFileRead, PrintAllShowsTheTreeOnTheLog) {
    sqtest::TempFolder folder;
    auto file = loadDataFile(folder.write("data.txt", "g {\n\ta = 1\n\tsub {\n\t}\n}\n"));
    LogCapture log;
    file->printAll();
    // printAll names the root MAINGROUP and indents each level by one tab.
    EXPECT_EQ(log.text, "MAINGROUP{\n\n\tg{\n\t\ta = 1\n\t\tsub{\n\n\t\t}\n\t}\n}\n");
}

// A named way to fill a new file, with the exact text save must write for it.
struct WriteCase {
    const char* name;
    std::function<void(TRCMFile&)> fill;
    std::string expected;
};

class WriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTest, WritesExactLayout) {
    sqtest::TempFolder folder;
    auto file = createDataFile();
    GetParam().fill(*file);
    // save reports success as true; the written text is then compared byte for byte.
    ASSERT_TRUE(file->save(folder.file("out.txt")));
    EXPECT_EQ(folder.read("out.txt"), GetParam().expected);
}

// Whole numbers lose their decimals, and 0.25 is written as 0.250000000. Skipped indexes are
// written as empty strings. A group that holds a subgroup gets blank lines around it, and each
// file ends with a blank line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteTest,
    ::testing::Values(
        WriteCase{"WholeFloatAndGroupsCreated", [](TRCMFile& f) { f.setFloat("a::b::key", 2.0); },
                  "a {\n\n\tb {\n\t\tkey = 2\n\t}\n\n}\n\n"},
        WriteCase{"FractionWithTrailingZeros", [](TRCMFile& f) { f.setFloat("a::b::key", 0.25); },
                  "a {\n\n\tb {\n\t\tkey = 0.250000000\n\t}\n\n}\n\n"},
        WriteCase{"StringAtIndexTwo", [](TRCMFile& f) { f.setString("g::key", "v", 2); },
                  "g {\n\tkey = \"\", \"\", \"v\"\n}\n\n"},
        WriteCase{"RootEntriesNotWritten",
                  [](TRCMFile& f) {
                      // save leaves out entries that sit at the root rather than inside a group.
                      f.setString("lonely", "x");
                      f.setFloat("g::n", -3);
                  },
                  "g {\n\tn = -3\n}\n\n"},
        WriteCase{"ExistingEntryKeepsItsType",
                  [](TRCMFile& f) {
                      f.setString("g::name", "x");
                      // The path matches g::name regardless of case, and the entry stays a string,
                      // so 1.5 is written quoted at index 1.
                      f.setFloat("G::NAME", 1.5, 1);
                  },
                  "g {\n\tname = \"x\", \"1.50000000\"\n}\n\n"},
        WriteCase{
            "Settings",
            [](TRCMFile& f) {
                f.setFloat("settings::fullscreen", 1);
                f.setFloat("settings::soundVolume", 5);
                f.setFloat("settings::musicVolume", 5);
                f.setFloat("settings::customCursor", 1);
            },
            "settings {\n\tfullscreen = 1\n\tsoundVolume = 5\n\tmusicVolume = 5\n\tcustomCursor = 1\n}\n\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFileEntry, NumberValuesWrittenAsStoredUnlessWhole) {
    TRCMEntry entry;
    entry._id = "k";
    entry._type = TRCMEntry::NUMBER;
    // "5.00000000" and " 5" give 5, an empty value gives 0, and "7x" gives 7. " 0.5" is not whole,
    // so it is written as stored, blank included.
    entry._value = {"5.00000000", " 5", "", " 0.5", "-3", "7x"};
    EXPECT_EQ(entry.toTxt(), "k = 5, 5, 0,  0.5, -3, 7");
    // toTxt changes only the written text, not the stored values.
    EXPECT_EQ(entry._value[1], " 5");
}

TEST(DataFileRoundTrip, ValuesSurviveAndFractionsKeepTheirBlank) {
    sqtest::TempFolder folder;
    auto written = createDataFile();
    // The comma and the é check that quoting and Latin-1 text survive a round trip.
    written->setString("profile::data::name", "Ann, the \u00e9lite");
    written->setFloat("profile::data::level", 12);
    written->setFloat("profile::data::cash", 0.25);
    written->setFloat("profile::artifacts::art1", -1);
    ASSERT_TRUE(written->save(folder.file("profile.dat")));

    auto read = loadDataFile(folder.file("profile.dat"));
    EXPECT_EQ(read->getString("profile::data::name"), "Ann, the \u00e9lite");
    EXPECT_EQ(read->getFloat("profile::data::level"), 12.0);
    // A fraction is read back with the blank of an unquoted number, so saving again writes two
    // blanks after "=". Nothing else in the text changes.
    EXPECT_EQ(read->getString("profile::data::cash"), " 0.250000000");
    EXPECT_EQ(read->getFloat("profile::artifacts::art1"), -1.0);

    ASSERT_TRUE(read->save(folder.file("again.dat")));
    const std::string again = folder.read("again.dat");
    EXPECT_NE(again.find("\t\tcash =  0.250000000\n"), std::string::npos) << again;
    EXPECT_EQ(again, engine::replaceAll(folder.read("profile.dat"), "cash = ", "cash =  "));
}

TEST(DataFileSave, NonLatin1TextWrittenAsUtf16AndReadBack) {
    sqtest::TempFolder folder;
    auto file = createDataFile();
    file->setString("g::name", "\u0141ucja");
    ASSERT_TRUE(file->save(folder.file("u.dat")));
    const std::string bytes = folder.read("u.dat");
    ASSERT_GE(bytes.size(), 4u);
    // The file starts with the little-endian byte order mark, followed by "g" as a two-byte unit.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFEg\0", 4));
    EXPECT_EQ(loadDataFile(folder.file("u.dat"))->getString("g::name"), "\u0141ucja");
}

TEST(DataFileSave, ReplacesTheOldFileWithoutLeavingATemporary) {
    sqtest::TempFolder folder;
    // The old contents are longer than the new, so any leftover tail would show in the comparison.
    folder.write("s.txt", "old contents that are longer than the new ones\n");
    auto file = createDataFile();
    file->setFloat("g::v", 1);
    ASSERT_TRUE(file->save(folder.file("s.txt")));
    EXPECT_EQ(folder.read("s.txt"), "g {\n\tv = 1\n}\n\n");
    // No file with a .tmp suffix is left beside the target.
    EXPECT_FALSE(std::filesystem::exists(folder.file("s.txt.tmp")));
}

} // namespace
