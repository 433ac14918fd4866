#pragma once
#include <functional>
#include <string>

// Which language the game speaks for the whole run, and why. The player's settings may name one;
// otherwise the desktop's locale variables are asked; a language the game does not hold falls
// back to English.
struct LanguageChoice {
    std::string code;
    // For the log: where the code came from, or why English was taken.
    std::string reason;
};

// Reads one environment variable; empty when it is unset.
using EnvironmentReader = std::function<std::string(const std::string& name)>;
// True when the game holds the language of that code.
using LanguageHeld = std::function<bool(const std::string& code)>;

// settingValue is the settings file's language ("" when it names none). The first of LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG that is set decides (LANGUAGE may list several, separated by
// ":", tried in order); its first two letters, in lower case, are the code.
LanguageChoice chooseLanguage(const std::string& settingValue, const EnvironmentReader& environment,
                              const LanguageHeld& held);

// The process environment.
std::string readEnvironment(const std::string& name);
// Whether the game folder holds texts in that language: two lower-case letters naming a folder
// under "txt/".
bool gameHoldsLanguage(const std::string& code);

// Chooses from the settings value and the process environment, sets the language and writes one
// log line that says which and why.
void applyLanguageChoice(const std::string& settingValue);
