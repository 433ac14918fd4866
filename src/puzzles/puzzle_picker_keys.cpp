#include "engine/image.h"
#include "gui/focus_glow.h"
#include "gui/gui.h"
#include "gui/gui_context.h"
#include "gui/steering_keys.h"
#include "puzzles/puzzle_picker.h"

// Choosing a picture puzzle from the keyboard. Tab walks the thumbnails in the order of their
// puzzles and then OK (Shift+Tab back); the arrow keys go to the nearest choice that way round
// the panel; Enter or Space opens the chosen puzzle or presses OK. The ring shows from the first
// key and goes again when the mouse moves; the first key only shows it.

void TPuzzlePicker::_updateKeys() {
    const SteeringKeys keys = readSteeringKeys();
    // Keys pressed while the panel slides or the screen fades are dropped, not kept for later.
    if (!takesKeys() || !keys.any() || firstKeyOnlyShows(keys)) return;
    moveKeyChoice(keys.tabs, keys.dx, keys.dy);
    if (keys.press) pressKeyChoice();
}

bool TPuzzlePicker::takesKeys() const {
    return fullyUp() && atRest() && fade == 0 && dFade == 0;
}

void TPuzzlePicker::moveKeyChoice(int tabs, int dx, int dy) {
    const std::vector<KeySpot> spots = keySpots();
    const long count = static_cast<long>(spots.size());
    const long stepped = ((static_cast<long>(keyChoice) + tabs) % count + count) % count;
    keyChoice = spotToward(spots, static_cast<size_t>(stepped), dx, dy);
}

void TPuzzlePicker::pressKeyChoice() {
    const std::vector<std::shared_ptr<TPuzzlePick>> members = picks.members();
    if (keyChoice < members.size())
        goPlayPuzzle(*members[keyChoice]);
    else
        goOk();
}

std::vector<KeySpot> TPuzzlePicker::keySpots() const {
    std::vector<KeySpot> spots;
    for (const std::shared_ptr<TPuzzlePick>& pick : picks.members())
        spots.push_back(
            {static_cast<float>(pick->x) + static_cast<float>(engine::imageWidth(pick->img)) / 2,
             static_cast<float>(pick->y) + static_cast<float>(engine::imageHeight(pick->img)) / 2});
    const GuiObjectPtr ok = gui ? gui->GetObject("OK") : nullptr;
    spots.push_back(ok ? KeySpot{ok->dim.cx, ok->dim.cy} : KeySpot{512, 700});
    return spots;
}

void TPuzzlePicker::_drawKeyChoice() const {
    if (!guiContext().keysInUse || !takesKeys()) return;
    const std::vector<std::shared_ptr<TPuzzlePick>> members = picks.members();
    if (keyChoice < members.size()) {
        const TPuzzlePick& pick = *members[keyChoice];
        drawFocusGlow(static_cast<float>(pick.x), static_cast<float>(pick.y) + CountY(),
                      static_cast<float>(engine::imageWidth(pick.img)),
                      static_cast<float>(engine::imageHeight(pick.img)), alpha);
        return;
    }
    const GuiObjectPtr ok = gui ? gui->GetObject("OK") : nullptr;
    if (ok)
        drawFocusGlow(ok->dim.cx - ok->dim.w / 2, ok->dim.cy - ok->dim.h / 2, ok->dim.w, ok->dim.h, alpha);
}
