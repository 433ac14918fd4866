#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/sliding_panel.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/list.h"
#include "gui/key_spots.h"

class TPuzzlePicker;

// One thumbnail of the picker: a fixed place on the panel and the picture puzzle it opens. It
// is picked by pressing and releasing the button on it; a press dragged off before the release
// picks nothing.
class TPuzzlePick {
  public:
    // 1 to 10: the puzzle it opens.
    int id = 0;
    engine::ImagePtr img;
    // Its line of the region names (kept for the picture's name, not drawn).
    std::string name;
    // Top-left on the resting panel.
    int x = 0, y = 0;
    int isOver = 0;
    int isClicked = 0;

    // Follows the pointer; true on the frame the button is released after a press on the
    // thumbnail. Hover and press are taken only while the panel rests (panelAtRest).
    bool update(bool panelAtRest);
    // The thumbnail with its shadow, raised or pressed, and the hover frame, faded in with the
    // panel and lowered with it.
    void draw(const TPuzzlePicker& picker) const;
};

// The picker of the ten picture puzzles: a panel that slides up over the main menu with ten
// thumbnails. Choosing one fades to black, plays that puzzle and fades back in; OK slides the
// panel away.
class TPuzzlePicker : public TSlidingPanel {
  public:
    engine::FontPtr font, font2;
    std::string txtTitle, txtOpis;
    // The puzzle chosen last.
    int pickedN = 0;
    engine::ImagePtr shadow, over;
    engine::List<TPuzzlePick> picks;
    // The keyboard's choice: a thumbnail by its place in picks, or, one past the last, OK.
    size_t keyChoice = 0;

    // Loads the panel, its texts, thumbnails and layout; the picker does it on its first opening.
    void setup() override;
    void prepare();
    void draw() override;
    // Runs the picker over screen until its panel has slid away; returns 0.
    int mainloop(TEkran& screen);
    void goPlayPuzzle(const TPuzzlePick& pick);
    void goOk();
    void _updateOver();
    // True while the panel neither rises nor falls.
    bool atRest() const { return showPer == dShowPer; }

  protected:
    void updateScreen() override;

  private:
    bool setUp = false;

    void makePicks();
    void drawTexts() const;
    // Once the fade to black has covered the picker: the chosen puzzle, then the fade back.
    void playPickedWhenDark();
    // Tab and the arrow keys move the choice round the thumbnails and OK, Enter or Space
    // opens the chosen puzzle (or presses OK); only while the panel rests in full light.
    void _updateKeys();
    bool takesKeys() const;
    void moveKeyChoice(int tabs, int dx, int dy);
    void pressKeyChoice();
    // The middles of the thumbnails, then of OK.
    std::vector<KeySpot> keySpots() const;
    void _drawKeyChoice() const;
};
