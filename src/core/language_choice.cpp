/*
 * Picks the game's language code: a non-empty settings value decides alone; otherwise the first
 * set variable among LANGUAGE, LC_ALL, LC_MESSAGES and LANG decides; a code the held check rejects
 * falls back to "en". Each choice carries a reason for the log. The environment and the held check
 * come in as functions, so chooseLanguage runs without the process or the game folder;
 * applyLanguageChoice supplies the real ones and stores the code in the global language.
 */
#include "core/language_choice.h"

#include <cctype>
#include <cstdlib>

#include "core/globals.h"
#include "engine/files.h"
#include "engine/log.h"

namespace {

const char* const fallbackLanguage = "en";

bool isLanguageCode(const std::string& code) {
    // Exactly two lower-case letters. A settings value is not lowered first, so "DE" or "deu"
    // fails here.
    return code.size() == 2 && std::islower(static_cast<unsigned char>(code[0])) &&
           std::islower(static_cast<unsigned char>(code[1]));
}

// The first two letters of a locale name such as "de_DE.UTF-8", in lower case.
std::string localeLanguage(const std::string& locale) {
    // A name shorter than two characters gives what there is: "C" yields "c", which isLanguageCode
    // rejects.
    std::string code = locale.substr(0, 2);
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

LanguageChoice fromSetting(const std::string& value, const LanguageHeld& held) {
    if (isLanguageCode(value) && held(value)) return {value, "settings::language"};
    return {fallbackLanguage, "settings::language \"" + value + "\" names no language the game holds"};
}

// LANGUAGE may list several locales separated by ":"; the others hold one.
LanguageChoice fromVariable(const std::string& name, const std::string& value, const LanguageHeld& held) {
    size_t start = 0;
    // For LANGUAGE="pt_BR:de" this tries "pt", then "de". For the other variables the whole value
    // is one candidate; start then passes the size and the loop ends.
    while (start <= value.size()) {
        size_t end = name == "LANGUAGE" ? value.find(':', start) : std::string::npos;
        if (end == std::string::npos) end = value.size();
        const std::string code = localeLanguage(value.substr(start, end - start));
        if (isLanguageCode(code) && held(code)) return {code, name + "=" + value};
        start = end + 1;
    }
    return {fallbackLanguage, name + "=" + value + " names no language the game holds"};
}

} // namespace

LanguageChoice chooseLanguage(const std::string& settingValue, const EnvironmentReader& environment,
                              const LanguageHeld& held) {
    // A setting the game cannot honour falls back to English without asking the environment.
    if (!settingValue.empty()) return fromSetting(settingValue, held);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(name);
        if (!value.empty()) return fromVariable(name, value, held);
    }
    return {fallbackLanguage, "no language set on the desktop"};
}

std::string readEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

bool gameHoldsLanguage(const std::string& code) {
    return isLanguageCode(code) && engine::fileType(gameDir + "txt/" + code) == engine::FILE_DIRECTORY;
}

void applyLanguageChoice(const std::string& settingValue) {
    const LanguageChoice choice = chooseLanguage(settingValue, readEnvironment, gameHoldsLanguage);
    language = choice.code;
    engine::debugLog("Language: " + choice.code + " (" + choice.reason + ")");
}
