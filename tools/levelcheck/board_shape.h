#pragma once

class TLevel;

// The part of the game screen a board may take: below the top panel, above the power-up
// buttons; the frame drawn around the cells is this thick.
struct ScreenArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    int frameThickness = 0;
};

// A board as the player meets it: what it holds, whether it fits the screen, and two traps of
// its geometry.
struct BoardShape {
    int rows = 0, cols = 0;
    int cells = 0;
    int gold = 0;
    int chains = 0;
    int chests = 0;
    int kinds = 0;
    int toCollect = 0;
    bool fitsScreen = false;
    // Gold cells no line of three open cells passes through: only a bomb could clear them.
    int unreachableGold = 0;
    // The most creator cells side by side in one row. When the game replaces every chip for
    // want of a move, new chips appear only at the creators and are tested at once; with fewer
    // than four side by side they can never offer a move, and the game replaces them again
    // every frame, for ever.
    int creatorRun = 0;
};

BoardShape measureBoard(const TLevel& level, const ScreenArea& area);

// Creators side by side needed for the chips they bring to offer a move on their own.
inline constexpr int creatorsForAMove = 4;
