#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/font.h"

// A paragraph wrapped to a width in one font, drawn left-aligned, centred, justified or
// outlined, one line every OneHeight pixels.
class TFormatedText {
  public:
    std::string wholeText;
    std::vector<std::string> texts;
    engine::FontPtr font;
    int lines = 0;
    int OneHeight = 0;
    int Width = 0;
    int Height = 0;
    int pomY = 0;

    // align 1 centres each line in Width, -1 justifies it, anything else draws it left-aligned.
    void Draw(double x, double y, int align) const;
    // Every line with a black one-pixel outline, then in the colour r, g, b.
    void DrawOutLined(double x, double y, int r, int g, int b);
    int CountHeight();

  private:
    void prepareDrawing() const;
};

// Wraps text greedily at blanks: a word goes to a new line when the line with it would be
// wider than width; a word wider than width stands alone. An empty text gives one empty line.
std::shared_ptr<TFormatedText> createFormattedText(const std::string& text, const engine::FontPtr& font,
                                                   int width, int lineGap);
