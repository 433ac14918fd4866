/*
 * Draws word-wrapped text in a column. wrapWords breaks the text by measured width in the current
 * font, and wrappedText places each line by alignment and passes it to a drawing callback. The
 * plain and styled boxes therefore share the layout and differ only in how a line is drawn. The
 * height returned is line height times line count.
 */
#include "gui/text_box.h"

#include <functional>
#include <vector>

#include "datafile/strings.h"
#include "datafile/text_style.h"
#include "engine/draw.h"
#include "engine/text.h"

namespace {
using LineDrawer = std::function<void(const std::string&, double, double)>;

// A word joins the line while the line, a space and the word together fit; otherwise the line is
// closed and the word starts the next one. The measure counts the joining space even when the line
// is empty.
std::vector<std::string> wrapWords(const std::string& text, float width) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : datafile::splitString(text + " ", " ")) {
        if (static_cast<float>(engine::textWidth(line + " " + word)) <= width) {
            line = line.empty() ? word : line + " " + word;
        } else {
            lines.push_back(engine::trim(line));
            line = word;
        }
    }
    // The last line is pushed untrimmed and always, so at least one line results.
    lines.push_back(line);
    return lines;
}

// Spreads the words of a line over the width; the gaps take whole pixels.
void drawJustified(const std::string& line, double x, double y, float width, const LineDrawer& drawLine) {
    std::vector<std::string> words = datafile::splitString(line, " ");
    if (words.size() < 2) {
        drawLine(line, x, y);
        return;
    }
    int wordsWidth = 0;
    for (const std::string& word : words)
        wordsWidth += engine::textWidth(word);
    // Example: width 200 and four words 140 px wide in all give three gaps of 20 px.
    double gap = (width - static_cast<float>(wordsWidth)) / static_cast<double>(words.size() - 1);
    double at = x;
    for (const std::string& word : words) {
        // Each word's x is truncated to a whole pixel while the running position keeps its
        // fraction, so rounding does not build up along the line.
        drawLine(word, static_cast<int>(at), y);
        at += engine::textWidth(word) + gap;
    }
}

int wrappedText(const std::string& text, int x, int y, float width, const std::string& alignWord,
                const engine::FontPtr& font, int spacing, const LineDrawer& drawLine) {
    // Any other word, the empty one included, falls through to left alignment.
    std::string align = engine::upper(engine::trim(alignWord));
    if (font) engine::setFont(font);
    int lineHeight = engine::textHeight() + spacing;
    std::vector<std::string> lines = wrapWords(text, width);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        double lineY = y + static_cast<double>(n) * lineHeight;
        engine::setScale(1.0, 1.0);
        int lineWidth = engine::textWidth(line);
        // lineWidth / 2 is integer division: centred, a 101 px line in a 200 px column at x 0
        // starts at 100 - 50 = 50. A justified box leaves its last line left-aligned.
        if (align == "RIGHT")
            drawLine(line, x + static_cast<int>(width - static_cast<float>(lineWidth)), lineY);
        else if (align == "CENTER")
            drawLine(
                line,
                static_cast<int>((width / 2 + static_cast<float>(x)) - static_cast<float>(lineWidth / 2)),
                lineY);
        else if (align == "JUSTIFY" && n + 1 < lines.size())
            drawJustified(line, x, lineY, width, drawLine);
        else
            drawLine(line, x, lineY);
    }
    return lineHeight * static_cast<int>(lines.size());
}
} // namespace

int drawTextBox(const std::string& text, int x, int y, float width, const std::string& align, float,
                const engine::FontPtr& font, int spacing) {
    return wrappedText(text, x, y, width, align, font, spacing,
                       [](const std::string& line, double lx, double ly) { engine::drawText(line, lx, ly); });
}

int drawStyledTextBox(const std::string& text, int x, int y, float width, const std::string& align, float,
                      const engine::FontPtr& font, int spacing) {
    return wrappedText(text, x, y, width, align, font, spacing,
                       [](const std::string& line, double lx, double ly) { drawStyledText(line, lx, ly); });
}
