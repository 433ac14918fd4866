/*
 * Keeps the keyboard cursor on real cells of a level, holding only a row and column: reset()
 * places it, move() walks it over holes, and cell() looks the tile up again on each call,
 * returning null when the position is off the field or a hole. draw() frames whatever cell()
 * finds, so a cursor left on a stale position simply draws nothing.
 */
#include "match3/board_cursor.h"

#include "gui/focus_glow.h"
#include "match3/level.h"
#include "match3/tile.h"

namespace {

// Pixel size of one cell for the glow; the glow sits 2 px inside it on every side, a 44 px square.
constexpr int cellSize = 48;

bool isCell(const TLevel& level, int r, int c) {
    return level.inside(r, c) && level.tileAt(r, c)->id != TTile::KIND_NONE;
}

} // namespace

void BoardCursor::reset(const TLevel& level) {
    // The integer middle, e.g. 9 rows and 8 columns give (4, 4).
    r = level.rows / 2;
    c = level.cols / 2;
    if (isCell(level, r, c)) return;
    // Fallback: the first cell in row-major order; the r < 0 test in both loops ends the scan once
    // one is found, and a level with no cells leaves the cursor at -1, -1.
    r = c = -1;
    for (int row = 0; row < level.rows && r < 0; ++row)
        for (int col = 0; col < level.cols && r < 0; ++col)
            if (isCell(level, row, col)) {
                r = row;
                c = col;
            }
}

void BoardCursor::move(const TLevel& level, int dr, int dc) {
    // With a zero step the walk below would never leave the field and would not end.
    if (dr == 0 && dc == 0) return;
    // A cursor not on a cell, as before the first reset, starts from the reset cell before
    // stepping.
    if (!isCell(level, r, c)) reset(level);
    for (int row = r + dr, col = c + dc; level.inside(row, col); row += dr, col += dc)
        if (isCell(level, row, col)) {
            r = row;
            c = col;
            return;
        }
}

TTile* BoardCursor::cell(const TLevel& level) const {
    return isCell(level, r, c) ? level.tileAt(r, c) : nullptr;
}

void BoardCursor::draw(const TLevel& level, float alpha) const {
    const TTile* target = cell(level);
    if (!target) return;
    const float half = cellSize / 2.0f;
    // drawX and drawY are taken as the cell's centre: half a cell back plus the 2 px inset gives
    // the glow's corner.
    drawFocusGlow(static_cast<float>(target->drawX) - half + 2, static_cast<float>(target->drawY) - half + 2,
                  cellSize - 4, cellSize - 4, alpha);
}
