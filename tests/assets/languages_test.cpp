#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/font.h"
#include "game_folder.h"

// Every language the game holds has the same files as English, the text files with the same
// numbered lines, and the game's font draws every letter they use. English is read from the
// assembled folder each time, so a file added in English and not yet elsewhere is found.

namespace fs = std::filesystem;
using namespace gamefolder;

namespace {

// Every file below the game folder that lies in a folder named "en", as a path relative to the
// game folder.
std::vector<fs::path> englishFiles() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root())) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), root());
        const auto& folders = relative.parent_path();
        if (std::find(folders.begin(), folders.end(), fs::path("en")) != folders.end())
            found.push_back(relative);
    }
    return found;
}

// The same path with its "en" folder named after the language.
fs::path inLanguage(const fs::path& english, const std::string& language) {
    fs::path translated;
    for (const auto& part : english.parent_path())
        translated /= part == "en" ? fs::path(language) : part;
    return translated / english.filename();
}

std::vector<std::string> otherLanguages() {
    std::vector<std::string> others;
    for (const std::string& language : languages())
        if (language != "en") others.push_back(language);
    return others;
}

// The code points of a UTF-8 text.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && at + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

} // namespace

TEST(Languages, TheGameHoldsEnglishAndGerman) {
    const std::vector<std::string> held = languages();
    EXPECT_EQ(std::set<std::string>(held.begin(), held.end()), (std::set<std::string>{"de", "en"}));
}

TEST(Languages, EveryLanguageHoldsEveryEnglishFileAndTheSameNumberOfTextLines) {
    const std::vector<fs::path> english = englishFiles();
    ASSERT_GT(english.size(), 20u) << "the texts, the layouts, the captions and the logo";
    for (const std::string& language : otherLanguages()) {
        for (const fs::path& file : english) {
            const fs::path translated = inLanguage(file, language);
            ASSERT_TRUE(fs::exists(root() / translated)) << translated;
            if (file.extension() != ".txt") continue;
            const auto lines = textLines(root() / translated);
            EXPECT_EQ(lines.size(), textLines(root() / file).size()) << translated;
            for (size_t n = 0; n < lines.size(); ++n)
                EXPECT_EQ(lines[n].empty(), textLines(root() / file)[n].empty())
                    << translated << " line " << n + 1 << " is blank in one language only";
        }
    }
}

TEST(Languages, TheGameFontDrawsEveryLetterOfEveryText) {
    engine::FontPtr font = engine::loadFont((root() / "gfx/fonts/font1.ttf").string(), 24);
    ASSERT_NE(font, nullptr);
    // The letters German needs besides ASCII, so the check cannot pass on a font without them.
    for (char32_t letter : std::u32string(U"äöüÄÖÜß„“–…")) {
        EXPECT_TRUE(engine::fontHasGlyph(font, static_cast<int>(letter))) << int(letter);
    }
    for (const std::string& language : languages()) {
        for (const auto& entry : fs::directory_iterator(root() / "txt" / language)) {
            const auto lines = textLines(entry.path());
            for (size_t n = 0; n < lines.size(); ++n)
                for (char32_t point : codePoints(lines[n])) {
                    if (point < 32) continue;
                    EXPECT_TRUE(engine::fontHasGlyph(font, static_cast<int>(point)))
                        << entry.path() << " line " << n + 1 << " character " << int(point);
                }
        }
    }
}
