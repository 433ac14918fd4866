#pragma once
#include <memory>
#include <string>
#include <vector>

#include "datafile/formated_text.h"
#include "engine/image.h"

// One text block of a tip: a paragraph wrapped in one of the tutorial's two fonts, placed at
// the top-left (x, y) of the panel's design coordinates.
struct TTipText {
    // 0 the 20-pixel font, anything else the 18-pixel font.
    int f = 0;
    std::shared_ptr<TFormatedText> txt;
    int x = 0, y = 0;
};

// One picture of a tip, drawn with its top-left at (x, y).
struct TTipImg {
    engine::ImagePtr img;
    int x = 0, y = 0;
};

// One page of the tutorial: a title, text blocks and pictures, numbered from 1 in the tips file.
struct TTip {
    int id = 0;
    std::string title;
    std::vector<TTipText> texts;
    std::vector<TTipImg> images;
};

using TipPtr = std::shared_ptr<TTip>;

struct TTxtFile;

// Reads the tips of a tips file, their words from the tutorial's text file and their pictures
// from the game folder, wrapping each text block in font (selector 0) or font2. Each distinct
// picture is decoded once and shared by every tip that names it; the counts of tips, pictures
// and text blocks are held to sane bounds. A picture that cannot be loaded is one log line and
// is left out of the drawing.
std::vector<TipPtr> loadTips(const std::string& path, const TTxtFile& texts, const engine::FontPtr& font,
                             const engine::FontPtr& font2);
