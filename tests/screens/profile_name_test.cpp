#include <gtest/gtest.h>

#include <string>

#include "screens/profile_name.h"

namespace {

TEST(ProfileName, ATextIsHeldToWhatTheNameEntryTakes) {
    struct Case {
        std::string text;
        std::string name;
    } cases[] = {
        {"Player", "PLAYER"},
        {"bob", "BOB"},
        {"Ann Marie", "ANNMARIE"},
        {"Wanderer of the Sunstone", "WANDEREROF"},
        {"(BEYOND TEXT ARRAY LENGTH!)", "BEYONDTEXT"},
        {"{\"name\" = x}", "NAMEX"},
        {"\t\x01\x1f\x7f\xc2\x85zz", "ZZ"}, // control codes, a C1 control among them
        {"caf\xc3\xa9-\xc5\xbc\xc3\xb3\xc5\x82w",
         "CAF\xc3\xa9\xc5\xbc\xc3\xb3\xc5\x82W"}, // only a to z change case
        {"\xe6\x98\x9f\xe5\x85\x89", "\xe6\x98\x9f\xe5\x85\x89"},
        {"!@#$%^&*()[]+-=.,:;'<>?/\\ ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanProfileName(c.text), c.name) << c.text;
}

TEST(ProfileName, TheEntryTakesNoneOfTheCharactersANameMayNotHold) {
    for (char32_t refused : std::u32string(U"\"{}()[]+-= *!@#$%^&\\/?<>.,:;'\t\r\n\x7f\x9f\xd800")) {
        EXPECT_FALSE(profileNameAccepts(refused)) << static_cast<unsigned>(refused);
    }
    for (char32_t taken : std::u32string(U"AZaz09_~|`\xe9\x17c\x2b50")) {
        EXPECT_TRUE(profileNameAccepts(taken)) << static_cast<unsigned>(taken);
    }
    // What a saved name holds is wider: only the data file's signs and control codes are refused.
    EXPECT_TRUE(profileNameHolds(U' '));
    EXPECT_TRUE(profileNameHolds(U'('));
    for (char32_t refused : std::u32string(U"\"{}=\n\x01"))
        EXPECT_FALSE(profileNameHolds(refused)) << static_cast<unsigned>(refused);
}

} // namespace
