// The frame drawn around the board's field from straight pieces and outer and inner corners.
#include "match3/board_frame.h"

#include "core/globals.h"
#include "engine/draw.h"

namespace {

// Index into the straight pieces by side; the corner arrays keep their own order: left-up,
// right-up, right-down, left-down.
enum Side { LEFT = 0, UP = 1, RIGHT = 2, DOWN = 3 };

// One picture file and its handle, the point of the picture that is placed at the drawing
// position.
struct FramePiece {
    const char* file;
    double hx, hy;
};

// Each straight piece is drawn at the position of the empty neighbour cell on its side, and its
// handle decides where within that cell it falls.
constexpr FramePiece straightPieces[4] = {{"gfx/frame/frame_left_from_tile.png", -7, 24},
                                          {"gfx/frame/frame_up_from_tile.png", 24, -7},
                                          {"gfx/frame/frame_right_from_tile.png", 26, 24},
                                          {"gfx/frame/frame_down_from_tile.png", 24, 26}};
constexpr FramePiece outerPieces[4] = {{"gfx/frame/outer_frame_left_up.png", -7, -7},
                                       {"gfx/frame/outer_frame_right_up.png", 24, -7},
                                       {"gfx/frame/outer_frame_right_down.png", 24, 24},
                                       {"gfx/frame/outer_frame_left_down.png", -7, 24}};
// Inner corners are drawn at a hole cell's own position.
constexpr FramePiece innerPieces[4] = {{"gfx/frame/inner_frame_left_up.png", 26, 26},
                                       {"gfx/frame/inner_frame_right_up.png", 0, 26},
                                       {"gfx/frame/inner_frame_right_down.png", 0, 0},
                                       {"gfx/frame/inner_frame_left_down.png", 26, 0}};

// Loads a piece from the game directory and fixes its handle, so every later draw only needs the
// target point.
engine::ImagePtr loadPiece(const FramePiece& piece) {
    auto image = engine::loadImage(gameDir + piece.file);
    engine::setImageHandle(image, piece.hx, piece.hy);
    return image;
}

} // namespace

void BoardFrame::_setupFrames() {
    for (size_t k = 0; k < 4; ++k) {
        frameImg[k] = loadPiece(straightPieces[k]);
        frameOuter[k] = loadPiece(outerPieces[k]);
        frameInner[k] = loadPiece(innerPieces[k]);
    }
}

// Positions outside the field, and a board without a level, count as empty, so the frame also runs
// along the field's outer border.
int BoardFrame::isTileEmpty(int r, int c) const {
    const LevelPtr& level = board_.level;
    if (!level || !level->inside(r, c)) return 1;
    return level->tileAt(r, c)->id == TTile::KIND_NONE;
}

// A hole at (r, c) takes the left-up inner corner when the cells to its left and above it are both
// field cells; the other three tests follow the same pattern with their own two sides.
int BoardFrame::isTileInnerFrame_LeftUp(int r, int c) const {
    return isNotTileEmpty(r, c - 1) && isNotTileEmpty(r - 1, c);
}

int BoardFrame::isTileInnerFrame_RightUp(int r, int c) const {
    return isNotTileEmpty(r, c + 1) && isNotTileEmpty(r - 1, c);
}

int BoardFrame::isTileInnerFrame_LeftDown(int r, int c) const {
    return isNotTileEmpty(r, c - 1) && isNotTileEmpty(r + 1, c);
}

int BoardFrame::isTileInnerFrame_RightDown(int r, int c) const {
    return isNotTileEmpty(r, c + 1) && isNotTileEmpty(r + 1, c);
}

// A straight piece beside the cell on one side, whole, or only the half away from an inner
// corner drawn on the neighbour (corner A lies toward the piece's far end, B toward its start).
void BoardFrame::drawStraightPiece(const TTile& cell, int side, int nr, int nc, bool cornerA, bool cornerB) {
    // Nothing is drawn for a hole, against another field cell, or when inner corners on the
    // neighbour claim both halves of the side.
    if (cell.id == TTile::KIND_NONE || isNotTileEmpty(nr, nc) || (cornerA && cornerB)) return;
    const auto& image = frameImg[static_cast<size_t>(side)];
    // The neighbour's position, one cellSize away in the side's direction; e.g. the left piece of
    // a cell at drawX 200 goes at 200 - cellSize.
    const double x = cell.drawX + (nc - cell.c) * TLevel::cellSize;
    const double y = cell.drawY + (nr - cell.r) * TLevel::cellSize;
    if (!cornerA && !cornerB) {
        engine::drawImage(image, x, y);
        return;
    }
    // A half piece is 24 px along the side and the full image across it; it keeps the image's own
    // handle, so the half stays where it would sit within the whole piece.
    const double w = engine::imageWidth(image), h = engine::imageHeight(image);
    const double hx = engine::imageHandleX(image), hy = engine::imageHandleY(image);
    const bool vertical = side == LEFT || side == RIGHT;
    if (vertical) {
        // cornerB keeps the first 24 px, the top; otherwise the second 24 px, the bottom, is cut
        // out and moved 24 px down on screen to match.
        if (cornerB)
            engine::drawSubImageRect(image, x, y, w, 24, 0, 0, w, 24, hx, hy);
        else
            engine::drawSubImageRect(image, x, y + 24, w, 24, 0, 24, w, 24, hx, hy);
    } else {
        // The same split along the width: cornerB keeps the left 24 px, otherwise the right 24 px,
        // shifted 24 px right.
        if (cornerB)
            engine::drawSubImageRect(image, x, y, 24, h, 0, 0, 24, h, hx, hy);
        else
            engine::drawSubImageRect(image, x + 24, y, 24, h, 24, 0, 24, h, hx, hy);
    }
}

void BoardFrame::_drawFrameLeft(const TTile& cell) {
    // The left neighbour; only its right-up and right-down inner corners touch this side.
    const int r = cell.r, c = cell.c - 1;
    drawStraightPiece(cell, LEFT, r, c, isTileInnerFrame_RightUp(r, c), isTileInnerFrame_RightDown(r, c));
}

void BoardFrame::_drawFrameRight(const TTile& cell) {
    const int r = cell.r, c = cell.c + 1;
    drawStraightPiece(cell, RIGHT, r, c, isTileInnerFrame_LeftUp(r, c), isTileInnerFrame_LeftDown(r, c));
}

void BoardFrame::_drawFrameUp(const TTile& cell) {
    const int r = cell.r - 1, c = cell.c;
    drawStraightPiece(cell, UP, r, c, isTileInnerFrame_LeftDown(r, c), isTileInnerFrame_RightDown(r, c));
}

void BoardFrame::_drawFrameDown(const TTile& cell) {
    const int r = cell.r + 1, c = cell.c;
    drawStraightPiece(cell, DOWN, r, c, isTileInnerFrame_LeftUp(r, c), isTileInnerFrame_RightUp(r, c));
}

void BoardFrame::_drawFrameOuter_LeftUp(const TTile& cell) {
    const int r = cell.r, c = cell.c;
    // An outer corner appears only where the two side neighbours and the diagonal between them are
    // all empty; it is drawn at that diagonal cell, 48 px away on each axis.
    if (isTileEmpty(r - 1, c - 1) && isTileEmpty(r - 1, c) && isTileEmpty(r, c - 1))
        engine::drawImage(frameOuter[0], cell.drawX - 48, cell.drawY - 48);
}

void BoardFrame::_drawFrameOuter_RightUp(const TTile& cell) {
    const int r = cell.r, c = cell.c;
    if (isTileEmpty(r - 1, c) && isTileEmpty(r - 1, c + 1) && isTileEmpty(r, c + 1))
        engine::drawImage(frameOuter[1], cell.drawX + 48, cell.drawY - 48);
}

void BoardFrame::_drawFrameOuter_LeftDown(const TTile& cell) {
    const int r = cell.r, c = cell.c;
    if (isTileEmpty(r, c - 1) && isTileEmpty(r + 1, c - 1) && isTileEmpty(r + 1, c))
        engine::drawImage(frameOuter[3], cell.drawX - 48, cell.drawY + 48);
}

void BoardFrame::_drawFrameOuter_RightDown(const TTile& cell) {
    const int r = cell.r, c = cell.c;
    if (isTileEmpty(r, c + 1) && isTileEmpty(r + 1, c) && isTileEmpty(r + 1, c + 1))
        engine::drawImage(frameOuter[2], cell.drawX + 48, cell.drawY + 48);
}

// Field cells only; holes get their inner corners in the second pass of _drawFrame.
void BoardFrame::_drawFrameParts(const TTile& cell) {
    if (cell.id == TTile::KIND_NONE) return;
    _drawFrameLeft(cell);
    _drawFrameUp(cell);
    _drawFrameRight(cell);
    _drawFrameDown(cell);
    _drawFrameOuter_LeftUp(cell);
    _drawFrameOuter_RightUp(cell);
    _drawFrameOuter_LeftDown(cell);
    _drawFrameOuter_RightDown(cell);
}

void BoardFrame::_drawFrameInner_LeftUp(const TTile& cell) {
    if (isTileInnerFrame_LeftUp(cell.r, cell.c)) engine::drawImage(frameInner[0], cell.drawX, cell.drawY);
}

void BoardFrame::_drawFrameInner_RightUp(const TTile& cell) {
    if (isTileInnerFrame_RightUp(cell.r, cell.c)) engine::drawImage(frameInner[1], cell.drawX, cell.drawY);
}

void BoardFrame::_drawFrameInner_RightDown(const TTile& cell) {
    if (isTileInnerFrame_RightDown(cell.r, cell.c)) engine::drawImage(frameInner[2], cell.drawX, cell.drawY);
}

void BoardFrame::_drawFrameInner_LeftDown(const TTile& cell) {
    if (isTileInnerFrame_LeftDown(cell.r, cell.c)) engine::drawImage(frameInner[3], cell.drawX, cell.drawY);
}

void BoardFrame::_drawFrame(float alpha) {
    if (!board_.level) return;
    // Colour, rotation, scale and blend are reset so the pieces draw untinted at the given alpha;
    // setPlainDrawing afterwards hands a plain state back to the next drawer.
    engine::setColor(255, 255, 255);
    engine::setAlpha(alpha);
    engine::setRotation(0);
    engine::setScale(1, 1);
    engine::setBlend(engine::BLEND_ALPHA);
    // Two passes: first the straight pieces and outer corners of every field cell, then the inner
    // corners on holes, which lie over what the first pass drew.
    for (auto& cell : board_.level->tiles)
        _drawFrameParts(*cell);
    for (auto& cell : board_.level->tiles) {
        if (cell->id != TTile::KIND_NONE) continue;
        _drawFrameInner_LeftUp(*cell);
        _drawFrameInner_RightUp(*cell);
        _drawFrameInner_RightDown(*cell);
        _drawFrameInner_LeftDown(*cell);
    }
    engine::setPlainDrawing();
}
