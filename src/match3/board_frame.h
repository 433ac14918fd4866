#pragma once
#include <array>

#include "engine/image.h"
#include "match3/board.h"

// The frame around a board's field: straight pieces along the edge of every cell beside an
// empty one, outer corners where the field turns out and inner corners where it turns in. It
// draws the field of the board it is made for and knows nothing of the screen showing it.
class BoardFrame {
  public:
    explicit BoardFrame(const Board& board) : board_(board) {}

    // The straight pieces, outer and inner corners, by side: left, up, right, down (corners
    // left-up, right-up, right-down, left-down).
    std::array<engine::ImagePtr, 4> frameImg, frameOuter, frameInner;

    // Loads the pieces.
    void _setupFrames();
    // The whole frame at that transparency; nothing without a level.
    void _drawFrame(float alpha);
    void _drawFrameLeft(const TTile& cell);
    void _drawFrameRight(const TTile& cell);
    void _drawFrameUp(const TTile& cell);
    void _drawFrameDown(const TTile& cell);
    void _drawFrameOuter_LeftUp(const TTile& cell);
    void _drawFrameOuter_RightUp(const TTile& cell);
    void _drawFrameOuter_LeftDown(const TTile& cell);
    void _drawFrameOuter_RightDown(const TTile& cell);
    void _drawFrameInner_LeftUp(const TTile& cell);
    void _drawFrameInner_RightUp(const TTile& cell);
    void _drawFrameInner_RightDown(const TTile& cell);
    void _drawFrameInner_LeftDown(const TTile& cell);
    void _drawFrameParts(const TTile& cell);
    int isTileEmpty(int r, int c) const;
    int isNotTileEmpty(int r, int c) const { return !isTileEmpty(r, c); }
    int isTileInnerFrame_LeftUp(int r, int c) const;
    int isTileInnerFrame_RightUp(int r, int c) const;
    int isTileInnerFrame_LeftDown(int r, int c) const;
    int isTileInnerFrame_RightDown(int r, int c) const;

  private:
    void drawStraightPiece(const TTile& cell, int side, int nr, int nc, bool cornerA, bool cornerB);
    const Board& board_;
};
