#pragma once
#include <string>

#include "core/sliding_panel.h"
#include "engine/font.h"
#include "engine/image.h"

// The pop-up: a panel that slides up over the screen that opened it with a wrapped message, an
// OK button and, for questions, a Cancel button. Enter answers OK, Escape cancels (also when
// the Cancel button is hidden).
class TPopUp : public TSlidingPanel {
  public:
    std::string text;
    // Top of the message, from its measured height.
    int drawY = 0;
    engine::FontPtr font;
    // 1 OK, 0 Cancel.
    int odpowiedz = 1;

    void setup() override;
    void draw() override;

    // Measures the message to centre it vertically on the panel.
    void CountTextSizes();
    void _drawPanel();
    // cancel 1 shows the Cancel button.
    void prepare(int cancel);
    // Runs the dialog until it has slid away; returns the answer.
    int mainloop(int cancel);
    void goOk();
    void goCancel();
};

// The message over screen with OK and Cancel: 1 for OK, 0 for Cancel or Escape.
int askPopUp(TEkran& screen, const std::string& text);
// The message over screen with OK only.
int showPopUp(TEkran& screen, const std::string& text);
