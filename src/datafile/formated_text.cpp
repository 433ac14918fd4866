/*
 * Wraps a paragraph into lines by measured width in one font, then draws the stored lines
 * OneHeight apart. createFormattedText wraps once and fixes the line pitch. The draw methods only
 * restore the font and a plain scale and rotation before drawing. Justified lines go one at a time
 * through drawJustifiedLine.
 */
#include "datafile/formated_text.h"

#include "datafile/ftptx.h"
#include "datafile/strings.h"
#include "engine/draw.h"
#include "engine/text.h"

std::shared_ptr<TFormatedText> createFormattedText(const std::string& text, const engine::FontPtr& font,
                                                   int width, int lineGap) {
    auto block = std::make_shared<TFormatedText>();
    block->wholeText = text;
    const auto words = datafile::splitWords(text);
    // A text with no words is kept as its one line. font, OneHeight and Width stay at their
    // defaults, so Height comes out 0.
    if (words.empty()) {
        block->texts = {text};
        block->lines = 1;
        block->CountHeight();
        return block;
    }
    // Scale is reset before measuring, so widths match the size the lines are drawn at.
    engine::setScale(1, 1);
    engine::setFont(font);
    block->OneHeight = engine::textHeight() + lineGap;
    block->font = font;
    block->Width = width;

    std::string line = words[0];
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string longer = line + " " + words[i];
        // With width 200, a 180-pixel line that the next word would take to 230 is closed, and
        // that word opens the next line.
        if (engine::textWidth(longer) > width) {
            block->texts.push_back(line);
            line = words[i];
        } else {
            line = longer;
        }
    }
    block->texts.push_back(line);
    block->lines = static_cast<int>(block->texts.size());
    block->CountHeight();
    return block;
}

void TFormatedText::prepareDrawing() const {
    engine::setScale(1, 1);
    engine::setRotation(0);
    engine::setFont(font);
}

void TFormatedText::Draw(double x, double y, int align) const {
    prepareDrawing();
    for (const auto& line : texts) {
        // A justified line is laid out alone, so it is its block's last line. It keeps single
        // blanks when its letters fill under three quarters of Width.
        if (align == 1)
            engine::drawText(line, x + Width / 2 - engine::textWidth(line) / 2, y);
        else if (align == -1)
            drawJustifiedLine(engine::trim(line), x, y, Width, 0);
        else
            engine::drawText(line, x, y);
        y += OneHeight;
    }
}

void TFormatedText::DrawOutLined(double x, double y, int r, int g, int b) {
    // Remembers the top so the coloured pass can restart there after the outline pass has moved y
    // down.
    pomY = static_cast<int>(y);
    prepareDrawing();
    engine::setColor(0, 0, 0);
    for (const auto& line : texts) {
        // Four one-pixel diagonal copies in black form the outline under the coloured pass.
        for (auto [dx, dy] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}})
            engine::drawText(line, x + dx, y + dy);
        y += OneHeight;
    }
    engine::setColor(r, g, b);
    y = pomY;
    for (const auto& line : texts) {
        engine::drawText(line, x, y);
        y += OneHeight;
    }
}

int TFormatedText::CountHeight() {
    Height = lines * OneHeight;
    return Height;
}
