#include "screens/profile_name.h"

#include <string_view>

#include "engine/text.h"

namespace {

// The characters that cannot be typed into a name, in the entry's order.
constexpr std::u32string_view forbiddenCharacters = U"\"{}()[]+-= *!@#$%^&\\/?<>.,:;'";
// The signs of the data file format, which no value can hold.
constexpr std::u32string_view dataFileSigns = U"\"{}=";

} // namespace

bool profileNameHolds(char32_t character) {
    const bool codePoint = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    const bool control = character < 32 || (character >= 127 && character < 160);
    return codePoint && !control && dataFileSigns.find(character) == std::u32string_view::npos;
}

std::u32string_view forbiddenNameCharacters() {
    return forbiddenCharacters;
}

bool profileNameAccepts(char32_t character) {
    return profileNameHolds(character) && forbiddenCharacters.find(character) == std::u32string_view::npos;
}

std::string cleanProfileName(const std::string& text) {
    std::u32string name;
    for (char32_t character : engine::utf8ToCodePoints(text)) {
        if (static_cast<int>(name.size()) == maxProfileNameLength) break;
        if (!profileNameAccepts(character)) continue;
        name.push_back(character >= U'a' && character <= U'z' ? character - U'a' + U'A' : character);
    }
    return engine::codePointsToUtf8(name);
}
