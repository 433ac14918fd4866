#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/ekran.h"
#include "engine/image.h"

class TMiniPuzzle;
class TMPair;

// One tile of the pairs puzzle: a 95 x 95 cell of the picture, where it stands now and where it
// belongs. A tile that reaches its home cell locks there for good.
class TMiniPuzel {
  public:
    // The swap carrying the tile, if any (the swap is owned by the puzzle screen).
    std::weak_ptr<TMPair> pair;
    // The puzzle's whole picture; the tile shows its home cell of it.
    engine::ImagePtr image;
    // The cell it stands in and its top-left on screen.
    int r = 0, c = 0;
    float x = 0, y = 0;
    // Its home cell and its number (home row x 8 + home column).
    int corectR = 0, corectC = 0;
    int frame = 0;
    // 1 once locked in its home cell.
    int state = 0;

    // Grey while loose, white once locked; the selection frame and the hover light on top. A
    // tile in flight is drawn by its swap instead.
    void draw(bool selected, bool hovered, const engine::ImagePtr& selectionFrame) const;
    // Locks the tile when it stands at home; otherwise whether the pointer is over it. A locked
    // tile neither locks again nor takes the pointer.
    bool update();
    // Locks the tile in its home cell with sparkles and a chime.
    void Put();
    bool isOver() const;
    // Its home cell of the picture with its top-left at (atX, atY), in the current colour.
    void drawPicture(float atX, float atY) const;
};

using MiniPuzelPtr = std::shared_ptr<TMiniPuzel>;

// A swap in flight: two tiles flying to each other's cells along two crossing curves, lifted
// above the board with their shadows beneath them, for 40 frames.
class TMPair {
  public:
    TMPair(TMiniPuzzle& puzzle, MiniPuzelPtr first, MiniPuzelPtr second);

    MiniPuzelPtr p1, p2;
    // Progress of the flight, 0 to 1.
    float per = 0;
    // Where the two tiles are now.
    float xa = 0, ya = 0, xb = 0, yb = 0;
    // Where they started, and the curves' control points (x1, y2) and (x2, y1).
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;

    void draw() const;
    // Moves the flight on; at its end the tiles change cells (Destroy).
    void update();
    void CountPositions();
    // Lands the tiles: they swap cells and the puzzle has no swap in flight any more.
    void Destroy();

  private:
    TMiniPuzzle& puzzle;
};

// The pairs puzzle: one of the ten pictures cut into 6 rows of 8 tiles and shuffled. The player
// selects a tile, then another, and the two swap cells; a tile that comes home locks. With all
// 48 tiles home the closing popup shows the whole picture. Nothing is kept: every opening
// shuffles anew.
class TMiniPuzzle : public TEkran {
  public:
    static constexpr int rows = 6, columns = 8, tileSize = 95;
    // The grid's top-left on screen.
    static constexpr int gridLeft = 132, gridTop = 69;
    // Tip shown on a player's first puzzle.
    static constexpr int tipNumber = 10;

    // Tiles by the cell they stand in, [row][column].
    std::array<std::array<MiniPuzelPtr, columns>, rows> puzzles;
    engine::ImagePtr back;
    // The whole picture, handle at its centre: shown grey under the tiles, and cut by the tiles.
    engine::ImagePtr wholeImage;
    engine::ImagePtr frameImage;
    std::shared_ptr<TMPair> pair;
    MiniPuzelPtr over, picked;
    // The keyboard's cursor: the cell the arrow keys stand on.
    int cursorR = rows / 2, cursorC = columns / 2;
    // The closing popup's words.
    std::string txtGreat;

    // Loads the background, the selection frame, the texts and the layout; the puzzle does it on
    // its first opening.
    void setup() override;
    void prepare();
    // Plays puzzle n (1 to 10) until it is solved or left; false when its picture could not be
    // used, and nothing opened.
    bool mainLoop(int n);
    // Cuts picture n into its tiles and shuffles them; false (with one log line) when the
    // picture is missing or too small for the 48 tiles.
    bool LoadPuzzles(int n);
    // Every tile takes the cell and the screen position of its place in puzzles.
    void CountPositions();
    void draw() override;
    void _drawBack();
    void _updatePuzzels();
    void Click();
    void CreateSwap(const MiniPuzelPtr& first, const MiniPuzelPtr& second);
    // The closing popup, then the puzzle ends.
    void Win();
    // The options over the puzzle; their MENU leaves the puzzle.
    void goMenu();
    bool allHome() const;

  protected:
    void updateScreen() override;

  private:
    bool setUp = false;
    // Enter or Space was pressed on the cursor's cell this frame.
    bool keyPress = false;

    void shuffle();
    void handleKeysAndButtons();
    // The arrow keys move the cursor, Enter and Space press on its cell.
    void _updateKeys();
    // While the keys steer: the loose tile under the cursor, which stands in for the pointer.
    void takeOverFromCursor();
    void _drawCursor() const;
    // The puzzle's tip on the player's first puzzle, marked as shown and saved at once.
    void showTipOnce();
};
