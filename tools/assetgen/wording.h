#pragma once
#include <array>
#include <string>
#include <vector>

// The words the generator letters into pictures, one set per language the game holds. Every
// picture with words is drawn by one function for all languages, so a language differs from
// another only in these words.
struct Wording {
    // The language's folder, which replaces "#LANG#" in the picture's name.
    std::string language;
    std::string readySetGo, victory, noCash, noMoves;
    std::array<std::string, 5> combos;
    // The title logo: the big word on the plaque and the smaller one on the ribbon below it.
    std::string titleWord, titleRibbon;
};

const std::vector<Wording>& wordings();

// The picture's name for a language: every "#LANG#" replaced by its folder.
std::string inLanguage(const std::string& relPath, const Wording& wording);
