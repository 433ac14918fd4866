#pragma once
#include <random>
#include <vector>

class TMainGame;
class TTile;

// A swap a player can make on a board at rest: two neighbouring cells whose chips the game lets
// the player pick and swap (no chain, no chest, nothing moving), which either makes a line or
// fires a bomb or lightning chip.
struct SwapMove {
    TTile* from = nullptr;
    TTile* to = nullptr;
    // What the lines the swap makes would clear: gold cells (chained or not), chips of kinds
    // still to collect, and chips in all (all 0 for a swap that fires a power-up chip).
    int goldCells = 0;
    int collectChips = 0;
    int lineChips = 0;
    // Steps (along rows and columns) from the swap to the nearest gold cell left; 0 without gold.
    int goldDistance = 0;
    bool firesPowerUp = false;
};

// Every swap the player can make now, from the bottom row up and left to right within a row,
// the swap to the right before the one downward. Lines are found by the game's own match test
// on the chips exchanged in place, as the game's hint search does.
std::vector<SwapMove> playableMoves(TMainGame& game);

// True when the game lets the player pick both cells and swap their chips.
bool canSwap(const TTile& a, const TTile& b);

// The fixed strategy: fire the first power-up chip that can be swapped; otherwise the swap that
// clears most: the most gold cells, then the most chips still to collect; among equals the one
// nearest to the gold left (its falls and refills stir the chips there), then the most chips,
// the earliest in the order of playableMoves on a tie.
const SwapMove* greedyChoice(const std::vector<SwapMove>& moves);

// Any of the moves, each equally likely.
const SwapMove* randomChoice(const std::vector<SwapMove>& moves, std::minstd_rand& generator);
