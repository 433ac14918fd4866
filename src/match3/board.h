#pragma once
#include <functional>
#include <vector>

#include "engine/image.h"
#include "engine/list.h"
#include "match3/hint.h"
#include "match3/level.h"
#include "match3/m3_pair.h"

class BoardPlayer;

// The rules of the board of one level: picking and swapping chips, lines and their clearing,
// gravity and refill, bomb and lightning chips, chains and chests, hints and the shuffle of a
// board without moves, and the power-ups once they act on the board. The game screen owns it and
// hands it the level and the player; the board reaches nothing above it but the player its
// matches pay (BoardPlayer), the power-up bar's price of an armed power-up (payForArmedPowerUp)
// and the effect hooks (board_effects.h). Every frame of play runs update(), then the screen's
// own buttons, then watchForMoves().
class Board final {
  public:
    LevelPtr level;
    // Cell under the mouse this frame, or null.
    TTile* over = nullptr;
    // Selected cell, or null.
    TTile* picked = nullptr;
    // Wobble of the picked chip, swinging between -1 and 1.
    float pickPer = 0;
    // The player the matches pay cash to; null for a board played on its own.
    BoardPlayer* player = nullptr;
    // Takes the price of the armed power-up n (0 the row, 1 the chip kind) as its cell is chosen;
    // false refuses it. Unconnected, an armed power-up is free.
    std::function<bool(int n)> payForArmedPowerUp;
    // Hint arrow picture.
    engine::ImagePtr arrow;
    engine::List<TM3Pair> pairsList;
    // Gold cells left (recounted every frame).
    int tilesCount = 0;
    // 0 normal play; 1 the row power-up and 2 the chip-kind power-up wait for a cell to be
    // chosen; 3 the random bombs fly. Only mode 0 lets the player pick and swap.
    int gameMode = 0;
    int hx = 0, hy = 0;
    int holded = 0;
    float dPickPer = 0;
    int tilesFree = 0;
    int gemsFree = 0;
    int nothingHappens = 0;
    int hintTime = 0;
    HintPtr hint;
    // The move found by the last check for a board without moves; cleared while anything moves.
    HintPtr tempHint;

    Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    ~Board();

    // Puts the level on the board, played for the player; what belonged to the board before goes.
    void SetData(const LevelPtr& newLevel, BoardPlayer* newPlayer);
    // Forgets the swaps, the hints and the armed power-up, as a level starts.
    void clearPlay();
    // One frame of play up to the power-up buttons: hint, hover and swap, collect goals, falls,
    // refill, the picked chip, the swaps, the shine and the level clock.
    void update();
    // The end of a frame of play: at rest, a board without moves is shuffled.
    void watchForMoves();
    // True once the level is finished: no gold left, every collect count reached, board at rest.
    bool levelDone() const { return tilesFree == 1 && gemsFree == 1 && nothingHappens == 1; }
    // The cells, chips, chains, chests and the hint.
    void draw();

    void _drawTiles();
    void _drawChips();
    void _drawChain();
    void _drawHint();
    void _updateChipsCreation();
    void _updateTilesSwap();
    void _updateTiles_PowerUpLine();
    void _updateTiles_PowerUpDeleteChipType();
    void _updateTiles_PowerUpDeleteRandom();
    void _updateTilesOver();
    void _updatePicked();
    void _updatePairs();
    void _updateChipsFall();
    void _updateBlask();
    void _updateTime();
    void _updateCollectors();
    void AddScore(int n);
    void usePowerUp(int n);
    void usePowerUp_Line();
    void usePowerUp_DeleteChipType();
    void usePowerUp_DeleteRandom();
    void usePowerUp_DeleteAll();
    // Removes every chip of that kind from the board without points or hits: chips with a collect
    // count left fly to their counter, the others fall away.
    void DeleteAllChipsByType(const TChip& chip);
    static int CheckDistance(int x1, int y1, float x2, float y2);
    TTile* GetTileByVector(const TTile* cell, int dr, int dc) const;
    void BombTile(int r, int c, int delay, int spec);
    void LightTile(int r, int c, int delay, int spec);
    void BombTileLine(int r, int c, int delay);
    void Lightning(TTile* cell);
    void Bomb(TTile* cell);
    // The end of the board bomb: every cell within 50 rows and columns, later the farther it lies
    // diagonally; these hits leave gold cells gold.
    void BombBig(int r, int c);
    // The line power-up: the whole row, spreading out from the cell by one cell per 50 ms.
    void BombLine(TTile* cell);
    void FirePowerUp(int id, TTile* cell);
    void FallChip(TTile* cell);
    // One frame of a chip's own state machine, and what it means for the board.
    void updateChip(ChipPtr chip);
    // A swap that has arrived: its lines clear, or the chips glide back; a swapped power-up
    // chip fires instead.
    void checkSwap(TM3Pair& swap);
    void fireSwappedPowerUps(TM3Pair& swap);
    // Lets go of a swap's chips and drops it from the swaps in progress.
    void endSwap(TM3Pair& swap);
    // A chip come to rest falls on, clears in a line, or lands with a hop.
    void chipArrived(TChip& chip);
    // A chip's clearing has ended: a bomb or lightning chip fires as it goes, and the cell lets
    // go of the chip.
    void removeClearedChip(TChip& chip);
    // The chip on the cell is cleared: a chain on the cell takes the hit and keeps the chip
    // (true); otherwise chests around open, gold turns plain and the level collects the chip.
    bool clearChip(TTile& cell, TChip& cleared);
    // The hit of a cleared chip on its cell (chests, chain, gold); 1 when a chain took it.
    int MatchTile(TTile& cell);
    // The chests on the cell and its four neighbours open.
    void DestroyChest(TTile& cell);
    void DestroyChest_Neighbor(const TTile& cell, int dr, int dc);
    // The chest on the cell opens and flies off; the cell's lines clear.
    void DestroyMyChest(TTile& cell);
    // Clears the lines through the cell; 1 when there was one.
    int matchLinesAt(TTile& cell);
    // The cell is one of the level this board plays.
    bool plays(const TTile& cell) const;
    void MatchChips(const std::vector<TChip*>& chips);
    int isMatched(const TTile* a, const TTile* b) const;
    void _CheckMatchDown(const TTile* cell, std::vector<TChip*>& line) const;
    void _CheckMatchUp(const TTile* cell, std::vector<TChip*>& line) const;
    void _CheckMatchLeft(const TTile* cell, std::vector<TChip*>& line) const;
    void _CheckMatchRight(const TTile* cell, std::vector<TChip*>& line) const;
    std::vector<TChip*>& CheckMatch(const TTile* cell);
    void CheckMatchSpec(TTile* cell);
    void PutPowerUp(TTile* cell, int count);
    void PickTile(TTile* cell);
    static int TilesAreNeighbors(const TTile* a, const TTile* b);
    void SwapTiles(TTile* a, TTile* b);
    HintPtr FindHint();
    HintPtr FindHint_Move(int r1, int c1, int r2, int c2);
    void _updateHint();
    void CHECK_MOVES();
    void Shuffle();
    // The gold cells left on the board.
    void CountTiles();
    void ResetHint();

  private:
    void debugKeys();
    // Disarms the row or chip-kind power-up n as its cell is chosen; true when it may fire.
    bool armedPowerUpPaid(int n);
    void walkMatching(const TTile* cell, int dr, int dc, std::vector<TChip*>& line) const;
    // True when exchanging the two cells' chips would make a line of three or more.
    bool swapMakesLine(TTile& cell1, TTile& cell2);
    // A hint whose arrows point from one cell to the other.
    HintPtr hintBetween(TTile* cell1, TTile* cell2);
    // A bomb or lightning chip the player can pick and fire with a click, or null.
    HintPtr powerUpChipToFire();
    void unlinkLevel();
    std::vector<TChip*> vertical, horizontal, matched;
};
