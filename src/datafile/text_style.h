#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A colour of a text style: red, green, blue from 0 to 255.
struct StyleColor {
    float r = 0, g = 0, b = 0;
};

// A text style: the text colour, an optional drop shadow and an optional one-pixel outline.
struct TTextClass {
    StyleColor rgb;
    float shadow = 0; // shadow opacity factor; 0 means no shadow
    float sax = 0, say = 0;
    std::optional<StyleColor> outline;
};

using TextStylePtr = std::shared_ptr<TTextClass>;

// The three styles of the game; plainTextStyle is current until a screen selects another.
extern TextStylePtr plainTextStyle;
extern TextStylePtr shadowTextStyle;
extern TextStylePtr outlinedTextStyle;

TextStylePtr makeTextStyle(StyleColor rgb, float shadow, float sax, float say,
                           std::optional<StyleColor> outline = std::nullopt);
// Makes style current and sets the drawing colour to its text colour.
void setTextStyle(const TextStylePtr& style);
TextStylePtr currentTextStyle();

// One draw of the text that a style asks for: colour, alpha and position.
struct StyledTextPass {
    StyleColor color;
    double alpha;
    double x, y;
};

// The draws of a styled text in order: shadow, the four outline corners, the text itself.
std::vector<StyledTextPass> styledTextPasses(const TTextClass& style, double alpha, double x, double y);

// Draws the text at (x, y) in the current style; leaves colour and alpha at the text's own.
void drawStyledText(const std::string& text, double x, double y);

// Draws the text at (x, y) in the colour over a one-pixel black outline (four copies shifted
// diagonally), all at the current alpha; leaves the colour at the text's.
void drawOutlinedText(const std::string& text, double x, double y, StyleColor colour);
