#pragma once

class TMainGame;

// The board a level starts with, as the player first sees it.
struct StartBoard {
    // Cells whose chip already stands in a line of three or more: the game clears a line only
    // when a chip arrives, so such a line would wait on the board for a swap nearby.
    int cellsInLines = 0;
    // Swaps the player can make (see playableMoves).
    int playableMoves = 0;
    // The game's own move search finds a move; without one the board is replaced at once.
    bool gameFindsMove = false;
    // Open cells without a chip; they are filled from the creators as play begins.
    int emptyCells = 0;
    // Chips of a kind the level does not list among its available kinds.
    int unlistedChips = 0;
};

// Inspects the level the game screen holds before any frame has run.
StartBoard inspectStartBoard(TMainGame& game);
