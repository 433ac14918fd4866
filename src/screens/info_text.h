#pragma once
#include <memory>
#include <string>

#include "engine/font.h"

// One animated line of the level summary: from its start time it slides in toward its anchor
// and fades in, glittering until it has arrived. Labels (direction -1) end at the anchor and
// slide in from the left; values (direction 1) start at it and slide in from the right.
class TInfoText {
  public:
    std::string txt;
    engine::FontPtr font;
    // Anchor, and the position drawn this frame.
    float x = 0, y = 0;
    float dx = 0, dy = 0;
    float vx = 1;
    float a = 0;
    int r = 255, g = 255, b = 255;
    // When the line starts, its progress 0 to 1, and when it glitters next.
    int time = 0;
    float p = 0;
    int partTime = 0;

    void update();
    void draw() const;
    // Three glints around the line, at most every 50 ms.
    void Generate();
};

using InfoTextPtr = std::shared_ptr<TInfoText>;

// A line of text starting delay ms from now at anchor (x, y).
InfoTextPtr CreateInfoText(const std::string& text, const engine::FontPtr& font, int delay, float x, float y,
                           float direction, int r, int g, int b);
