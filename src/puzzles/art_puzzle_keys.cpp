#include <algorithm>

#include "core/globals.h"
#include "engine/input.h"
#include "gui/focus_glow.h"
#include "gui/gui_context.h"
#include "gui/key_spots.h"
#include "gui/steering_keys.h"
#include "puzzles/art_puzzle.h"

// Playing the final jigsaw from the keyboard. Tab (Shift+Tab back) walks the loose pieces and
// the arrow keys go to the nearest loose piece that way; the chosen piece is lit as under the
// pointer. Enter or Space lifts it. While it is carried, Tab jumps it to the next empty slot,
// the arrow keys nudge it (tapped) or glide it (held), and Enter or Space puts it down with the
// same snap as a click; Escape puts it back where it was lifted from. The first key only shows
// the choice; moving the mouse hands the pieces back to the pointer.

namespace {

// A tapped arrow nudges the carried piece this far; held longer than holdFrames it glides.
constexpr float nudge = 4;
constexpr float glidePerFrame = 6;
constexpr int holdFrames = 12;

KeySpot middleOf(const TPuzel& piece) {
    return {piece.x + static_cast<float>(piece.art->width()) / 2,
            piece.y + static_cast<float>(piece.art->height()) / 2};
}

} // namespace

bool TArtPuzzle::steerWithKeys() {
    const SteeringKeys keys = readSteeringKeys();
    // Escape belongs to the menu button unless a piece is carried.
    if (clickedPuzel && engine::keyHit(engine::KEY_ESCAPE) > 0) {
        putBack();
        return true;
    }
    if (firstKeyOnlyShows(keys)) return true;
    // A click acts where the pointer stands, also while the keys steer.
    if (!guiContext().keysInUse || mouse.leftPressed != 0) return false;
    if (clickedPuzel)
        carryWithKeys(keys.tabs, keys.press);
    else
        chooseWithKeys(keys.tabs, keys.dx, keys.dy, keys.press);
    return true;
}

std::vector<PuzelPtr> TArtPuzzle::loosePieces() const {
    std::vector<PuzelPtr> loose;
    for (const PuzelPtr& piece : puzzle.members())
        if (!piece->onPosition) loose.push_back(piece);
    std::sort(loose.begin(), loose.end(),
              [](const PuzelPtr& a, const PuzelPtr& b) { return a->art->id < b->art->id; });
    return loose;
}

void TArtPuzzle::chooseWithKeys(int tabs, int dx, int dy, bool press) {
    const std::vector<PuzelPtr> loose = loosePieces();
    overPuzzel = nullptr;
    if (loose.empty()) return;
    const long count = static_cast<long>(loose.size());
    const long at = std::find(loose.begin(), loose.end(), keyPuzzel) - loose.begin();
    // A piece that has just snapped in leaves the choice to the first loose one.
    const long from = at < count ? ((at + tabs) % count + count) % count : 0;
    std::vector<KeySpot> spots;
    for (const PuzelPtr& piece : loose)
        spots.push_back(middleOf(*piece));
    keyPuzzel = loose[spotToward(spots, static_cast<size_t>(from), dx, dy)];
    overPuzzel = keyPuzzel;
    if (press) pickUp(keyPuzzel);
}

void TArtPuzzle::carryWithKeys(int tabs, bool press) {
    if (tabs != 0) jumpToFreeSlot(tabs);
    glideWithArrows();
    // Should the mouse take over, the piece stays where the keys left it.
    uchwytX = static_cast<int>(clickedPuzel->x - mouse.x);
    uchwytY = static_cast<int>(clickedPuzel->y - mouse.y);
    if (press) putDown();
}

void TArtPuzzle::jumpToFreeSlot(int tabs) {
    std::vector<TDim> slots;
    for (const PuzelPtr& piece : loosePieces())
        slots.push_back(TArtifact::slotOf(piece->art->id));
    const long count = static_cast<long>(slots.size());
    const auto standsOn = [&](const TDim& slot) {
        return slot.x == clickedPuzel->x && slot.y == clickedPuzel->y;
    };
    const long at = std::find_if(slots.begin(), slots.end(), standsOn) - slots.begin();
    // From no slot, the first Tab goes to the first slot and Shift+Tab to the last.
    const long from = at < count ? at : (tabs > 0 ? -1 : 0);
    const long to = ((from + tabs) % count + count) % count;
    clickedPuzel->x = slots[static_cast<size_t>(to)].x;
    clickedPuzel->y = slots[static_cast<size_t>(to)].y;
}

void TArtPuzzle::glideWithArrows() {
    const int dx = engine::keyDown(engine::KEY_RIGHT) - engine::keyDown(engine::KEY_LEFT);
    const int dy = engine::keyDown(engine::KEY_DOWN) - engine::keyDown(engine::KEY_UP);
    arrowHeld = dx != 0 || dy != 0 ? arrowHeld + 1 : 0;
    if (arrowHeld == 0) return;
    const float step = arrowHeld == 1 ? nudge : arrowHeld > holdFrames ? glidePerFrame * frameDelta : 0;
    const float maxX = 1024 - static_cast<float>(clickedPuzel->art->width());
    const float maxY = 768 - static_cast<float>(clickedPuzel->art->height());
    clickedPuzel->x = std::clamp(clickedPuzel->x + step * static_cast<float>(dx), 0.0f, std::max(0.0f, maxX));
    clickedPuzel->y = std::clamp(clickedPuzel->y + step * static_cast<float>(dy), 0.0f, std::max(0.0f, maxY));
}

void TArtPuzzle::_drawKeyChoice() const {
    if (!guiContext().keysInUse || clickedPuzel || waitTime != 0 || !keyPuzzel || keyPuzzel->onPosition)
        return;
    drawFocusGlow(keyPuzzel->x, keyPuzzel->y, static_cast<float>(keyPuzzel->art->width()),
                  static_cast<float>(keyPuzzel->art->height()), alpha);
}
