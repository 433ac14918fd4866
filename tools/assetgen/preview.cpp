/*
 * Builds a mock-up of the game screen on a PreviewScreen from the written files. It paints the
 * first stage scene, lays out a fixed board, and draws its frame and then its cells and chips.
 * Then it adds the top panel with texts and counters, the menu button, four power-ups and a popup,
 * and hands the canvas to sink.preview. Board picks each frame piece by testing which neighbouring
 * cells exist. It draws all frame pieces before the cells, so the tiles and chips lie on top of
 * the frame.
 */
#include "preview.h"
#include "preview_screen.h"
#include "scenery.h"

#include <cmath>

// A mock-up of the game screen, assembled from the written files the way the
// game draws them (board frame by its handles and half pieces, cells, chips,
// top panel, power-ups), so the contact sheet shows the pieces together.

namespace fs = std::filesystem;

namespace {

// The board and its frame, drawn as the game screen draws them.
class Board {
  public:
    // The rows must not be empty, and every row must be at least as long as the first, because the
    // column count comes from cells[0].
    Board(PreviewScreen& screen, std::vector<std::string> rows) : s(screen), cells(std::move(rows)) {
        width = int(cells[0].size()) * 48;
        height = int(cells.size()) * 48;
        // The board is centred on (536, 390). For the 9 x 8 board used here, width 432 gives drawX
        // 320 and height 384 gives drawY 198.
        drawX = 536 - width / 2;
        drawY = 390 - height / 2;
    }

    void drawFrame() {
        // The first pass draws sides and outer corners around present cells. The second puts inner
        // corners in empty cells over those sides.
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < colCount(); ++c)
                if (exists(r, c)) frameParts(r, c);
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < colCount(); ++c)
                if (!exists(r, c)) innerCorners(r, c);
    }

    void drawCells() {
        const char* chipFiles[5] = {"chip1", "chip2", "chip3", "chip4", "chip5"};
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < colCount(); ++c) {
                char k = cells[r][c];
                // '.' is a hole. 'g' draws tile1 and any other letter draws tile0.
                if (k == '.') continue;
                s.drawCentred(k == 'g' ? "gfx/tiles/tile1.png" : "gfx/tiles/tile0.png", cx(c), cy(r));
            }
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < colCount(); ++c) {
                if (!exists(r, c)) continue;
                // The chips cycle through five files. For example, row 0, column 1 gives (0 + 1) %
                // 5 = 1, which is chip2.
                std::string chip = "gfx/chips/" + std::string(chipFiles[(r * 2 + c) % 5]) + ".png";
                // These fixed cells replace the cycled chip with a special one.
                if (r == 4 && c == 6) chip = "gfx/chips/bomb.png";
                if (r == 6 && c == 3) chip = "gfx/chips/lightning.png";
                if (r == 1 && c == 1) chip = "gfx/chips/chip7.png";
                if (r == 5 && c == 7) chip = "gfx/chips/chip8.png";
                if (r == 2 && c == 6) chip = "gfx/chips/chip6.png";
                s.drawCentred(chip, cx(c), cy(r));
            }
        // The overlays are drawn after the chips so they lie on top of them.
        s.drawCentred("gfx/tiles/chain1.png", cx(2), cy(6));
        s.drawCentred("gfx/tiles/chain2.png", cx(6), cy(6));
        s.drawCentred("gfx/tiles/chest.png", cx(4), cy(1));
    }

    double cx(int c) const { return drawX + c * 48; }
    double cy(int r) const { return drawY + r * 48; }

  private:
    int rowCount() const { return int(cells.size()); }
    int colCount() const { return int(cells[0].size()); }
    // Cells outside the grid count as missing, so the board's edges get a frame.
    bool exists(int r, int c) const {
        return r >= 0 && c >= 0 && r < rowCount() && c < colCount() && cells[r][c] != '.';
    }
    bool empty(int r, int c) const { return !exists(r, c); }
    // For an empty cell, these tell which of its corners are concave: the two cells meeting at
    // that corner both exist.
    bool innerLU(int r, int c) const { return exists(r, c - 1) && exists(r - 1, c); }
    bool innerRU(int r, int c) const { return exists(r, c + 1) && exists(r - 1, c); }
    bool innerLD(int r, int c) const { return exists(r, c - 1) && exists(r + 1, c); }
    bool innerRD(int r, int c) const { return exists(r, c + 1) && exists(r + 1, c); }

    void side(const std::string& name, double hx, double hy, int r, int c, int nr, int nc, bool a, bool b,
              bool vertical) {
        // A side is drawn only toward an empty neighbour. If that neighbour has inner corners at
        // both ends of this side, they cover it and nothing is drawn.
        if (!empty(nr, nc) || (a && b)) return;
        std::string file = "gfx/frame/" + name + ".png";
        // x and y are the neighbour cell's position. hx and hy are the handle passed on to the
        // screen.
        double x = cx(c) + (nc - c) * 48, y = cy(r) + (nr - r) * 48;
        int w = s.width(file), h = s.height(file);
        // With an inner corner at one end, only the 24-px half away from it is drawn. A vertical
        // side with b set keeps the top half, and a level side with b set keeps the left half.
        if (!a && !b)
            s.draw(file, x, y, hx, hy);
        else if (vertical)
            b ? s.drawPart(file, x, y, hx, hy, 0, 0, w, 24) : s.drawPart(file, x, y, hx, hy, 0, 24, w, 24);
        else
            b ? s.drawPart(file, x, y, hx, hy, 0, 0, 24, h) : s.drawPart(file, x, y, hx, hy, 24, 0, 24, h);
    }

    void frameParts(int r, int c) {
        side("frame_left_from_tile", -7, 24, r, c, r, c - 1, innerRU(r, c - 1), innerRD(r, c - 1), true);
        side("frame_up_from_tile", 24, -7, r, c, r - 1, c, innerLD(r - 1, c), innerRD(r - 1, c), false);
        side("frame_right_from_tile", 26, 24, r, c, r, c + 1, innerLU(r, c + 1), innerLD(r, c + 1), true);
        side("frame_down_from_tile", 24, 26, r, c, r + 1, c, innerLU(r + 1, c), innerRU(r + 1, c), false);
        // An outer corner goes in the diagonal cell when all three cells around that corner are
        // empty.
        if (empty(r - 1, c - 1) && empty(r - 1, c) && empty(r, c - 1))
            s.draw("gfx/frame/outer_frame_left_up.png", cx(c) - 48, cy(r) - 48, -7, -7);
        if (empty(r - 1, c) && empty(r - 1, c + 1) && empty(r, c + 1))
            s.draw("gfx/frame/outer_frame_right_up.png", cx(c) + 48, cy(r) - 48, 24, -7);
        if (empty(r, c - 1) && empty(r + 1, c - 1) && empty(r + 1, c))
            s.draw("gfx/frame/outer_frame_left_down.png", cx(c) - 48, cy(r) + 48, -7, 24);
        if (empty(r, c + 1) && empty(r + 1, c) && empty(r + 1, c + 1))
            s.draw("gfx/frame/outer_frame_right_down.png", cx(c) + 48, cy(r) + 48, 24, 24);
    }

    void innerCorners(int r, int c) {
        // Inner corners are drawn at the empty cell's own position, one for each concave corner it
        // has.
        if (innerLU(r, c)) s.draw("gfx/frame/inner_frame_left_up.png", cx(c), cy(r), 26, 26);
        if (innerRU(r, c)) s.draw("gfx/frame/inner_frame_right_up.png", cx(c), cy(r), 0, 26);
        if (innerRD(r, c)) s.draw("gfx/frame/inner_frame_right_down.png", cx(c), cy(r), 0, 0);
        if (innerLD(r, c)) s.draw("gfx/frame/inner_frame_left_down.png", cx(c), cy(r), 26, 0);
    }

    PreviewScreen& s;
    std::vector<std::string> cells;
    int width, height, drawX, drawY;
};

} // namespace

void previewGameScreen(AssetSink& sink, const fs::path& root) {
    PreviewScreen screen(root);
    cairo_t* cr = screen.cr();
    SceneStyle scene = stageScenes()[0];
    paintScene(*screen.canvas, scene);
    // 'x' and 'g' cells are present and '.' are holes: the four board corners and two cells in the
    // middle.
    Board board(screen, {".xxxxxxx.", "xxxxxxxxx", "xxgggggxx", "xxgg.ggxx", "xxgg.ggxx", "xxgggggxx",
                         "xxxxxxxxx", ".xxxxxxx."});
    board.drawFrame();
    board.drawCells();
    screen.draw("gfx/gui/mainGame/arrow.png", board.cx(3) + 10, board.cy(7) + 12, 20, 16);
    // Top panel with its texts and two collect counters.
    screen.draw("gfx/gui/mainGame/up.png", 512, 0, 512, 0);
    centredText(cr, "18", 140, 14, 20);
    centredText(cr, "1:07", 270, 14, 20);
    centredText(cr, "00000012345", 942, 14, 20);
    const char* counters[5] = {"chip1", "chip2", "chip3", "chip4", "chip5"};
    for (int i = 0; i < 5; ++i) {
        // The row of five counters is centred near 531. 225 / 2 is 112 in integers, so x runs from
        // 419 to 599 in steps of 45.
        double x = 531 - (5 * 45) / 2 + i * 45;
        screen.drawCentred(std::string("gfx/chips/") + counters[i] + ".png", x, 28);
        if (i == 1 || i == 4) centredText(cr, i == 1 ? "10" : "8", x, 49, 18);
    }
    screen.draw("gfx/gui/mainGame/menu.png", 6, 10, 0, 0);
    centredText(cr, "Menu", 44, 16, 17);
    const int bx[4] = {97, 314, 536, 755};
    const int cover[4][2] = {{-24, 121}, {-17, 104}, {-3, 126}, {-6, 117}};
    const int lock[4][2] = {{197, 704}, {414, 707}, {636, 704}, {853, 707}};
    for (int n = 0; n < 4; ++n) {
        std::string img = "gfx/gui/mainGame/powerUp" + std::to_string(n) + ".png";
        // Each power-up is placed so that it stands on the bottom edge of the 768-px screen.
        int y = 768 - screen.height(img);
        // The cover is drawn before its power-up so it lies behind it.
        screen.draw("gfx/gui/mainGame/powerup-cover.png", bx[n] + cover[n][0], y + cover[n][1], 0, 0);
        screen.draw(img, bx[n], y, 0, 0);
        // Only the last two power-ups get a lock.
        if (n >= 2) screen.drawCentred("gfx/gui/mainGame/lock.png", lock[n][0], lock[n][1]);
    }
    // The popup's top-left corner is at (254, 580).
    screen.draw("gfx/gui/mainGame/popupmini.png", 314 - 160 + 100, 640 - 60, 0, 0);
    centredText(cr, "Sweep a gem: 800 coins", 314 + 100 + 5, 640 - 30, 20);
    screen.drawCentred("gfx/captions/en/combo3.png", board.cx(5), board.cy(2));
    sink.preview("screen", "game-screen.png", screen.canvas);
}
