#pragma once
#include "style.h"

#include <filesystem>
#include <string>
#include <vector>

// What a preview needs of a layout (.gui) file: each element's standard look
// (picture, position, caption and its text style), with the property classes
// it names applied. Pictures are given relative to the game folder; captions
// written as "[file|line]" are read from the text files under content.
struct LayoutElement {
    std::string id;
    std::string picture;
    double x = 0, y = 0;
    std::string caption;
    double fontSize = 0;
    Colour textColour{1, 1, 1};
    bool outlined = false;
    Colour outlineColour{0, 0, 0};
    double textDx = 0, textDy = 0;
};

// layout: the file relative to the content folder, for example "gfx/gui/mainMenu/en/mainMenu.gui".
std::vector<LayoutElement> readLayout(const std::filesystem::path& content, const std::string& layout);

// Line n (from 1) of a text file, as the game reads text references.
std::string textLine(const std::filesystem::path& file, int n);
