/*
 * Runs chooseLanguage over a table of cases. The environment is read from a map, and only English
 * and German count as held. Each case gives the expected code and a piece of text that must appear
 * in the reason the choice reports.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/language_choice.h"

// The language comes from the settings file when it names one, else from the first locale
// variable the desktop sets; whatever the game does not hold falls back to English.

namespace {

using Environment = std::map<std::string, std::string>;

struct ChoiceCase {
    const char* what;
    std::string setting;
    Environment environment;
    std::string expected;
    // A piece of the reason the log gives.
    std::string reason;
};

// An absent variable reads as an empty string, the same as one set to empty.
LanguageChoice choose(const ChoiceCase& c) {
    const auto environment = [&](const std::string& name) {
        auto found = c.environment.find(name);
        return found == c.environment.end() ? std::string() : found->second;
    };
    const auto held = [](const std::string& code) { return code == "en" || code == "de"; };
    return chooseLanguage(c.setting, environment, held);
}

// The table fixes the order: the settings key, then LANGUAGE, LC_ALL, LC_MESSAGES and LANG. The
// locale's language part matches regardless of case, and the first held entry of a colon-separated
// LANGUAGE is used. A settings key naming an unheld language falls back to English, not to the
// locale.
const ChoiceCase cases[] = {
    {"German desktop", "", {{"LANG", "de_DE.UTF-8"}}, "de", "LANG=de_DE.UTF-8"},
    {"Austrian desktop", "", {{"LANG", "de_AT"}}, "de", "LANG=de_AT"},
    {"French desktop, not held", "", {{"LANG", "fr_FR"}}, "en", "LANG=fr_FR names no language"},
    {"nothing set", "", {}, "en", "no language set"},
    {"upper-case locale", "", {{"LANG", "DE_CH"}}, "de", "LANG=DE_CH"},
    {"the C locale", "", {{"LANG", "C.UTF-8"}}, "en", "LANG=C.UTF-8 names no language"},
    {"LANGUAGE before the rest", "", {{"LANGUAGE", "de"}, {"LC_ALL", "en_GB"}}, "de", "LANGUAGE=de"},
    {"LANGUAGE lists several", "", {{"LANGUAGE", "fr:de:en"}}, "de", "LANGUAGE=fr:de:en"},
    {"LC_ALL before LC_MESSAGES", "", {{"LC_ALL", "en_US"}, {"LC_MESSAGES", "de_DE"}}, "en", "LC_ALL=en_US"},
    {"LC_MESSAGES before LANG", "", {{"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, "de", "LC_MESSAGES=de_DE"},
    {"an empty variable counts as unset", "", {{"LC_ALL", ""}, {"LANG", "de_DE"}}, "de", "LANG=de_DE"},
    {"the settings key wins", "de", {{"LANG", "en_US.UTF-8"}}, "de", "settings::language"},
    {"the settings key wins for English", "en", {{"LANG", "de_DE.UTF-8"}}, "en", "settings::language"},
    {"a key naming a missing language", "fr", {{"LANG", "de_DE"}}, "en", "\"fr\" names no language"},
    {"a key that is no language code", "../..", {}, "en", "\"../..\" names no language"},
};

TEST(LanguageChoiceTest, SettingsKeyThenLocaleVariablesThenEnglish) {
    for (const ChoiceCase& c : cases) {
        const LanguageChoice choice = choose(c);
        EXPECT_EQ(choice.code, c.expected) << c.what;
        // Only containment of the expected piece is checked, so the reason may carry more text.
        EXPECT_NE(choice.reason.find(c.reason), std::string::npos) << c.what << ": " << choice.reason;
    }
}

} // namespace
