#pragma once

class TLevel;
class TTile;

// The keyboard's cursor on the board: the cell the arrow keys stand on. It moves over the
// level's cells only, stepping over holes, and stops at the edge of the field.
class BoardCursor {
  public:
    int r = -1, c = -1;

    // Stands on the cell in the middle of the field, or on the first cell when the middle is a hole.
    void reset(const TLevel& level);
    // One cell in the direction (dr, dc), over any holes between; stays where it is when no cell
    // lies that way.
    void move(const TLevel& level, int dr, int dc);
    // The cell the cursor stands on, null before reset or when the level has no cell there.
    TTile* cell(const TLevel& level) const;
    // A glowing frame around the cell.
    void draw(const TLevel& level, float alpha) const;
};
