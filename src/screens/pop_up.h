#pragma once
#include <string>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"

// The pop-up: a panel that slides up over the screen that opened it with a wrapped message, an
// OK button and, for questions, a Cancel button. Enter answers OK, Escape cancels (also when
// the Cancel button is hidden).
class TPopUp : public TEkran {
  public:
    // The screen behind the dialog, drawn first each frame.
    TEkran* ekran = nullptr;
    engine::ImagePtr panel;
    // Slide progress: 0 hidden below the screen, 1 shown; and its target.
    float showPer = 0.0f;
    float dShowPer = 0.0f;
    std::string text;
    // Top of the message, from its measured height.
    int drawY = 0;
    engine::FontPtr font;
    // 1 OK, 0 Cancel.
    int odpowiedz = 1;

    void setup() override;
    void draw() override;
    void update() override;

    // Measures the message to centre it vertically on the panel.
    void CountTextSizes();
    void _drawBack();
    void _drawPanel();
    void _updateShow();
    // cancel 1 shows the Cancel button.
    void prepare(int cancel);
    // Runs the dialog until it has slid away; returns the answer.
    int mainloop(int cancel);
    void goOk();
    void goCancel();
    // How far the panel still is below its resting place.
    float CountY() const;

  private:
    float panelHeight() const;
    bool slidAway() const { return showPer == 0 && dShowPer == 0; }
};

// The message over screen with OK and Cancel: 1 for OK, 0 for Cancel or Escape.
int askPopUp(TEkran& screen, const std::string& text);
// The message over screen with OK only.
int showPopUp(TEkran& screen, const std::string& text);
