/*
 * Lays out a text as separately placed words. CountText splits txt, CountText_Lines wraps the
 * words to width in the current font, and one alignment pass gives each word x and y from the
 * block origin. CountText_Angles then turns each position into distance and angle. draw reads the
 * engine's current scale and rotation at draw time, so one layout can be drawn turned or scaled
 * without recomputing. Positions reflect the font set during CountText.
 */
#include "datafile/ftptx.h"

#include <cmath>
#include <numbers>

#include "datafile/strings.h"
#include "engine/draw.h"

namespace {
constexpr double degrees = 180.0 / std::numbers::pi;
}

void TTPTXT::draw(double bx, double by, double scaleX, double scaleY, double angle) const {
    // Without rotation the stored x and y are scaled directly; with rotation the word's polar form
    // is turned. A word at 10, 0 has odl 10 and r 0; at angle 90 with unit scale it lands at bx,
    // by + 10.
    if (angle == 0) {
        engine::drawText(t, bx + x * scaleX, by + y * scaleY);
        return;
    }
    const double turned = (r + angle) / degrees;
    engine::drawText(t, bx + scaleX * odl * std::cos(turned), by + scaleY * odl * std::sin(turned));
}

void TTPTXT::CountAngle() {
    odl = std::sqrt(x * x + y * y);
    // atan2 takes y first, giving the angle from the x axis toward y, in the degrees that draw
    // adds to the angle.
    r = static_cast<float>(std::atan2(y, x) * degrees);
}

void TFTPTX::draw(double x, double y) const {
    const double sx = engine::getScaleX();
    const double sy = engine::getScaleY();
    const double angle = engine::getRotation();
    for (const auto& word : texts)
        word->draw(x, y, sx, sy, angle);
}

std::vector<WordLine> TFTPTX::CountText_Lines() const {
    std::vector<WordLine> lines;
    WordLine line;
    for (const auto& word : texts) {
        // A line is closed only when it already holds a word, so a word wider than width stands
        // alone instead of leaving an empty line.
        if (!line.empty() && engine::textWidth(CountStringLineFromList(line) + " " + word->t) > width) {
            lines.push_back(line);
            line.clear();
        }
        line.push_back(word);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

float TFTPTX::nextLineY(float y) const {
    // Line pitch is the font height plus vy, truncated to whole pixels.
    return std::trunc(y + engine::textHeight() + vy);
}

template <class StartX> void TFTPTX::placeFromStart(const std::vector<WordLine>& lines, StartX startX) {
    float y = 0;
    for (const auto& line : lines) {
        float x = startX(line);
        for (const auto& word : line) {
            word->x = x;
            word->y = y;
            // The blank is measured with the word, so each step adds one space's width.
            x += engine::textWidth(word->t + " ");
        }
        y = nextLineY(y);
    }
}

void TFTPTX::CountText_Positions_Left(const std::vector<WordLine>& lines) {
    placeFromStart(lines, [](const WordLine&) { return 0.0f; });
}

void TFTPTX::CountText_Positions_Center(const std::vector<WordLine>& lines) {
    placeFromStart(lines, [this](const WordLine& line) {
        // Width 300 and a 180-pixel line start the line at trunc(150 - 90) = 60.
        return std::trunc(width / 2 - engine::textWidth(CountStringLineFromList(line)) / 2);
    });
}

void TFTPTX::CountText_Positions_Right(const std::vector<WordLine>& lines) {
    placeFromStart(lines, [this](const WordLine& line) {
        return std::trunc(width - static_cast<float>(engine::textWidth(CountStringLineFromList(line))));
    });
}

// Spreads each line so its words fill the width; the block's last line keeps single blanks
// when it is short (under three quarters of the width), as the end of a paragraph should.
void TFTPTX::CountText_Positions_Justify(const std::vector<WordLine>& lines) {
    float y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const WordLine& line = lines[i];
        const float w = static_cast<float>(engine::textWidth(CountStringLineFromList_NoSpaces(line)));
        // The leftover is divided by the word count: three words with 240 pixels of letters in
        // width 300 get gap 20, and the line ends at 280.
        float gap = (width - w) / static_cast<float>(line.size());
        // Letter width excludes blanks. With width 300, a last line under 225 pixels of letters
        // uses one blank's width as its gap.
        if (i + 1 == lines.size() && w < 0.75f * width) gap = static_cast<float>(engine::textWidth(" "));
        float x = 0;
        for (const auto& word : line) {
            word->x = x;
            word->y = y;
            // Truncating after each word keeps positions on whole pixels.
            x = std::trunc(x + engine::textWidth(word->t) + gap);
        }
        y = nextLineY(y);
    }
}

void TFTPTX::CountText_Angles() {
    for (const auto& word : texts)
        word->CountAngle();
}

void TFTPTX::CountText_Positions() {
    // With no usable width every word keeps x, y and odl at 0, so all of them draw at the origin.
    if (width <= 0) return;
    const auto lines = CountText_Lines();
    switch (align) {
    case LEFT:
        CountText_Positions_Left(lines);
        break;
    case CENTRE:
        CountText_Positions_Center(lines);
        break;
    case RIGHT:
        CountText_Positions_Right(lines);
        break;
    case JUSTIFY:
        CountText_Positions_Justify(lines);
        break;
    default:
        break;
    }
    // Angles are derived from the positions just set, so they have to follow every position pass.
    CountText_Angles();
}

void TFTPTX::CountText() {
    // An empty txt keeps the previous words and positions. Any other text replaces them.
    if (txt.empty()) return;
    texts.clear();
    for (const auto& word : datafile::splitWords(txt)) {
        auto placed = std::make_shared<TTPTXT>();
        placed->t = word;
        texts.push_back(placed);
    }
    CountText_Positions();
}

std::string TFTPTX::CountStringLineFromList(const WordLine& line) {
    std::string text;
    for (size_t i = 0; i < line.size(); ++i)
        text += (i > 0 ? " " : "") + line[i]->t;
    return text;
}

std::string TFTPTX::CountStringLineFromList_NoSpaces(const WordLine& line) {
    std::string text;
    for (const auto& word : line)
        text += word->t;
    return text;
}

void drawJustifiedLine(const std::string& text, double x, double y, double width, double vy) {
    // A fresh layout per call: the words are measured with whatever font is current, then placed
    // and drawn at once.
    TFTPTX layout;
    layout.align = TFTPTX::JUSTIFY;
    layout.width = static_cast<float>(width);
    layout.txt = text;
    layout.vy = static_cast<float>(vy);
    layout.CountText();
    layout.draw(x, y);
}
