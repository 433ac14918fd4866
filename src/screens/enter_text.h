#pragma once
#include <string>
#include <vector>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"

// The name entry: a panel that fades in over the screen that opened it, where the player types
// a profile's name. Names are at most ten characters, without blanks or punctuation, letters
// a to z in upper case (other letters as typed); a name another profile already has is refused
// with a warning. The result is the name, or "" when the player cancelled.
class TEnterText : public TEkran {
  public:
    // The screen behind the dialog.
    TEkran* ekran = nullptr;
    // The text typed so far (UTF-8).
    std::string entry;
    engine::ImagePtr panel;
    // When the cursor blinks next, and whether it is shown.
    int time = 0;
    int switchOn = 0;
    engine::FontPtr font, font2, existFont;
    std::vector<std::string> forbiddenChars;
    std::string txtAlready;
    // The title as it stood when the dialog opened, and the title.
    std::string txtStart;
    std::string txtEnt;
    // 1 while the typed name is already taken.
    int exists = 0;
    // The name the dialog opened with (a renamed player's own): never taken.
    std::string ownName;

    void setup() override;
    void draw() override;
    void update() override;

    void _drawBack();
    void _drawEntry();
    void _drawMyText(const std::string& text, int x, int y) const;
    void _updateEntry();
    // cancel 0 offers the Cancel button.
    void prepare(TEkran& screen, const std::string& initial, int cancel);
    // Runs the dialog over screen starting from initial; the second text is not used.
    std::string mainloop(TEkran& screen, const std::string& initial, const std::string& unused, int cancel);
    void _controlGUI();
    void _controlKeyboard();
    void goOk();
    void goCancel();
    // 1 when another profile has this name (in any case, blanks around it ignored); an entry
    // equal to the dialog's opening title or to ownName is never reported.
    int checkEntry() const;
    // 1 when any profile but the one of ownName has this name.
    int checkEntry1() const;

  private:
    // Appends a typed character when the rules allow it.
    void typeCharacter(int codePoint);
};
