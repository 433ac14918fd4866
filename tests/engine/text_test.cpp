/*
 * Checks number formatting and parsing, trimming, case, replacing, finding and digit grouping
 * against fixed inputs and expected outputs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "engine/text.h"

namespace {

TEST(Text, FloatsAreWrittenWithNineSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.0, "0.00000000"},        {1.0, "1.00000000"},
                 {-2.5, "-2.50000000"},      {0.1, "0.100000000"},
                 {1.0 / 3.0, "0.333333333"}, {123456789.0, "123456789."},
                 {1e10, "1.00000000e+10"},   {0.000012345, "1.23450000e-05"}};
    // Nine significant digits with trailing zeros and the point kept, switching to an exponent
    // from 1e10 up and below 1e-4, as C's %#.9g does.
    for (const auto& c : cases)
        EXPECT_EQ(engine::formatFloat(c.value), c.text) << c.value;
}

TEST(Text, NumbersAreReadUpToTheFirstCharacterThatCannotContinueThem) {
    struct IntCase {
        const char* text;
        int value;
    } ints[] = {
        {"42", 42},      {"  -17xyz", -17},           {"+8", 8},  {"3.9", 3}, {"", 0}, {"abc", 0}, {"- 5", 0},
        {"\t12 13", 12}, {"99999999999", 2147483647}, {"0x10", 0}};
    // Blanks are skipped, and one sign must come right before the digits. Reading stops at the
    // first non-digit, so "3.9" gives 3 and "0x10" gives 0; a value too large gives 2147483647.
    for (const auto& c : ints)
        EXPECT_EQ(engine::toInt(c.text), c.value) << '"' << c.text << '"';
    struct FloatCase {
        const char* text;
        double value;
    } floats[] = {{"1.5", 1.5}, {" -0.25kg", -0.25}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0},
                  {"2e", 2.0},  {"1.2.3", 1.2},      {"x1", 0.0}, {"-.", 0.0}, {"  7,5", 7.0}};
    // A comma is no decimal point and a bare "e" adds no exponent, so "7,5" reads 7 and "2e" reads
    // 2; "-." has no digits and gives 0.
    for (const auto& c : floats)
        EXPECT_DOUBLE_EQ(engine::toFloat(c.text), c.value) << '"' << c.text << '"';
}

TEST(Text, TrimUpperReplaceFind) {
    // trim strips control characters such as the \x01 too, not only blanks.
    EXPECT_EQ(engine::trim(std::string("\t \x01 word  \r\n")), "word");
    EXPECT_EQ(engine::trim("   "), "");
    EXPECT_EQ(engine::upper("Level-7 ok"), "LEVEL-7 OK");
    EXPECT_EQ(engine::replaceAll("#LANG#/a/#LANG#", "#LANG#", "en"), "en/a/en");
    // Matches are replaced left to right without overlap, so "aaa" becomes "ba".
    EXPECT_EQ(engine::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(engine::find("profile::data::level", "::", 0), 7);
    EXPECT_EQ(engine::find("profile::data::level", "::", 8), 13);
    EXPECT_EQ(engine::find("abc", "z", 0), -1);
    // find gives -1 both when the text is absent and when the start lies past the end.
    EXPECT_EQ(engine::find("abc", "c", 5), -1);
}

TEST(Text, GroupedDigitsPutsACommaBeforeEachGroupOfThree) {
    const std::pair<long long, const char*> cases[] = {{0, "0"},
                                                       {999, "999"},
                                                       {1000, "1,000"},
                                                       {10860, "10,860"},
                                                       {1234567, "1,234,567"},
                                                       {-1000, "-1,000"},
                                                       {-999, "-999"},
                                                       {LLONG_MIN, "-9,223,372,036,854,775,808"}};
    // LLONG_MIN is included because its magnitude does not fit in long long.
    for (const auto& [value, text] : cases)
        EXPECT_EQ(engine::groupedDigits(value), text) << value;
    EXPECT_EQ(engine::groupedDigits(1234567, "."), "1.234.567");
}

} // namespace
