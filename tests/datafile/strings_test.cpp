/*
 * Checks the text-cutting helpers against worked cases. A table of cases runs through both
 * splitQuoted and splitString, so the two must give identical pieces. The single tests cover
 * cutting outside double-quoted strings, cutting at single blanks, cutting into lines and removing
 * quotes.
 */
#include <gtest/gtest.h>

#include "datafile/strings.h"

using namespace datafile;
using Pieces = std::vector<std::string>;

struct SplitCase {
    std::string text, separator, open, close;
    Pieces expected;
};

class SplitQuotedTest : public ::testing::TestWithParam<SplitCase> {};

// Both helpers get the same arguments and the same expected pieces, so a change to either one must
// keep them in step.
TEST_P(SplitQuotedTest, CutsAsDescribed) {
    const auto& c = GetParam();
    EXPECT_EQ(splitQuoted(c.text, c.separator, c.open, c.close), c.expected);
    EXPECT_EQ(splitString(c.text, c.separator, c.open, c.close), c.expected);
}

// Traced: "a::b::::c" gives "a", "b", "", "c" because the two separators after b enclose one empty
// piece. "a::b::" ends on a separator and gets no empty last piece, while "::a" starts with one
// and gets an empty first piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitQuotedTest,
    ::testing::Values(SplitCase{"a::b::::c", "::", "", "", {"a", "b", "", "c"}},
                      SplitCase{"a::b::", "::", "", "", {"a", "b"}},
                      SplitCase{"::a", "::", "", "", {"", "a"}}, SplitCase{"1 2", " ", "", "", {"1", "2"}},
                      SplitCase{"1  2", " ", "", "", {"1", "", "2"}},
                      SplitCase{"1 2 ", " ", "", "", {"1", "2"}}, SplitCase{"", " ", "", "", {}},
                      // A separator that would run past the end is not matched.
                      SplitCase{"a:", "::", "", "", {"a:"}},
                      // Brackets protect separators and are dropped; without both, they are plain.
                      SplitCase{"x [a b] y", " ", "[", "]", {"x", "a b", "y"}},
                      SplitCase{"x [a b]", " ", "[", "", {"x", "[a", "b]"}},
                      SplitCase{"abc", "", "", "", {"abc"}}));

TEST(SplitOutsideStrings, KeepsQuotedCommaAndQuotes) {
    // Quotes and leading blanks stay in the pieces; only the comma inside the string is protected
    // from cutting.
    EXPECT_EQ(splitOutsideStrings(R"( "a", "b,c")", ","), (Pieces{R"( "a")", R"( "b,c")"}));
    EXPECT_EQ(splitOutsideStrings(" 1, 2,, 3", ","), (Pieces{" 1", " 2", "", " 3"}));
    // An unclosed quote protects the rest of the text.
    EXPECT_EQ(splitOutsideStrings(R"("a,b)", ","), (Pieces{R"("a,b)"}));
}

TEST(SplitWords, SingleBlanksOnly) {
    EXPECT_EQ(splitWords("one two"), (Pieces{"one", "two"}));
    // Two blanks enclose one empty word, while the trailing blank adds none.
    EXPECT_EQ(splitWords("one  two "), (Pieces{"one", "", "two"}));
    EXPECT_TRUE(splitWords("").empty());
}

TEST(SplitLines, DropsOnlyTheFinalEmptyLine) {
    EXPECT_EQ(splitLines("A\n\nB"), (Pieces{"A", "", "B"}));
    // Only line feeds cut, so the carriage return stays on the first piece.
    EXPECT_EQ(splitLines("A\r\nB\n"), (Pieces{"A\r", "B"}));
}

TEST(StripQuotes, RemovesEveryDoubleQuote) {
    EXPECT_EQ(stripQuotes(R"("a" "b")"), "a b");
}
