#pragma once
#include <memory>
#include <vector>

#include "gui/gui_object.h"

// Steering a layout's buttons from the keyboard: Tab and the arrow keys move a focus ring
// between the shown, active buttons in reading order (Shift+Tab, Left and Up go back), Enter
// presses the button in focus and Escape the layout's back or cancel button. The ring shows
// once a key has steered and goes again when the mouse moves.
class KeyFocus {
  public:
    // Tab, the arrows and Enter steer the buttons; a screen that uses those keys itself (the
    // board, the map, typing a name) turns this off.
    int steer = 1;
    // Escape presses the back or cancel button; off where the screen answers Escape itself.
    int escape = 1;
    // Enter presses the button in focus even before the ring shows (a question answers OK to
    // Enter at once); otherwise the first Enter, like any first key, only shows the ring.
    int enterAtOnce = 0;

    // Reads the frame's keys for the layout's elements; returns the button a key pressed, or null.
    GuiObjectPtr update(const std::vector<GuiObjectPtr>& elements);
    // The ring around the button in focus, while the keys steer and this layout read them last.
    void draw(const std::vector<GuiObjectPtr>& elements) const;
    // The button in focus: the one last moved to while it can still take the focus, else the
    // first in reading order; null when no button can take it.
    GuiObjectPtr focused(const std::vector<GuiObjectPtr>& elements) const;
    // Back to the first button, as a screen or panel starts.
    void forget() { focus.reset(); }

  private:
    void move(const std::vector<GuiObjectPtr>& elements, int step);
    std::weak_ptr<TGuiObject> focus;
};

// The buttons that can take the focus (shown, active, with a size and a hover or pressed look),
// in reading order: rows from the top, each row from the left.
std::vector<GuiObjectPtr> focusOrder(const std::vector<GuiObjectPtr>& elements);
// The button Escape presses: the first shown, active one among the names a back or cancel
// button goes by, in order of preference; null when the layout has none.
GuiObjectPtr escapeButton(const std::vector<GuiObjectPtr>& elements);
