/*
 * Renders the tutorial's panel, its three arrow buttons in three looks each, and the pictures of
 * the tips, and hands each one to an AssetSink as a PNG. Lesson boards are written as MiniBoard
 * strings. drawBoard turns them into canvases by pasting cached piece pictures from a Pieces, then
 * runs an optional overlay that draws arrows, glows or sparkles in the board's own pixels.
 * makeTips creates one Pieces and passes it to every board lesson, so each chip picture is drawn
 * at most once. The remaining pictures are composed directly from the game pictures the included
 * headers provide.
 */
#include "arrow_button.h"
#include "board_pieces.h"
#include "core/game_files.h"
#include "groups.h"
#include "painterly.h"
#include "rng.h"
#include "scenery.h"
#include "story_props.h"
#include "wizard.h"

#include <cmath>
#include <functional>
#include <map>

// The tutorial: its panel and buttons, and the pictures of the ten tips, each
// showing a lesson on the real pieces of the board. The panel is drawn
// centred on (512, 410); the tips place their pictures to the left of their
// texts, inside x 160..870 and y 220..630.

namespace {

// Output folders: makeTips writes the panel buttons under dir and the tip pictures under tipDir,
// each followed by a name and ".png".
const std::string dir = "gfx/gui/tutorial/";
const std::string tipDir = "gfx/tutorial/";
// drawPanel later insets the frame by 6 px on every side, so the drawn panel measures 768 x 588
// inside this canvas.
constexpr int panelWidth = 780, panelHeight = 600;

// Pieces are drawn once and pasted, scaled, wherever a tip shows them.
class Pieces {
  public:
    // Draws the picture for an id the first time it is asked for and caches it. operator[] inserts
    // an empty pointer for a new id, and the !c test catches that. Later calls return the same
    // shared canvas.
    CanvasPtr chip(int id) {
        auto& c = chips[id];
        if (!c) c = chipPicture(id);
        return c;
    }
    // These default member initializers run when a Pieces is constructed, so creating one draws
    // all six pictures at once, while chips are drawn only on demand.
    CanvasPtr plain = cellPicture(false), gold = cellPicture(true), outline = cellOutlinePicture();
    CanvasPtr chain1 = chainPicture(1), chain2 = chainPicture(2), chest = chestPicture();

  private:
    // Keyed by chipId values: digits for gems, 101 for the bomb and 102 for lightning.
    std::map<int, CanvasPtr> chips;
};

// Draws pic centred on (cx, cy). The source is offset by half its size after the translate and
// scale, so the scaling happens about the centre. For example, a 48 px piece at scale 40/48 covers
// exactly one 40 px cell. The save and restore keep the transform from leaking to the caller, and
// alpha fades the whole picture.
void paste(cairo_t* cr, const CanvasPtr& pic, double cx, double cy, double scale, double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pic->surface(), -pic->width() / 2.0, -pic->height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// A small board. Each cell is two letters: the chip ('0' none, '1'..'8' a gem,
// 'L' lightning, 'B' bomb) and a mark ('.' plain, 'g' gold, 'c' chain,
// 'C' double chain, 'x' chest, 'o' outlined, 'd' dimmed).
struct MiniBoard {
    // Each string holds two characters per cell, and every row must be as long as the first,
    // because cols() reads only rows[0]. For the same reason, rows must not be empty.
    std::vector<std::string> rows;
    // Cell size in pixels; pad is the margin between the plate's edge and the first cell.
    double cell = 40;
    static constexpr double pad = 12;
    // For example, "4.1.5.2.3." has 10 characters, which gives 5 columns.
    int cols() const { return int(rows[0].size() / 2); }
    // With 5 columns and the default 40 px cell: 5 * 40 + 24 = 224 px wide.
    double width() const { return cols() * cell + 2 * pad; }
    double height() const { return rows.size() * cell + 2 * pad; }
    // Pixel centre of a cell. Cell (1, 1) at 40 px lies at (12 + 60, 12 + 60) = (72, 72).
    Pt centre(int r, int c) const { return {pad + (c + 0.5) * cell, pad + (r + 0.5) * cell}; }
};

// 'L' maps to 102 and 'B' to 101; a digit maps to its value through k - '0'. drawBoard never
// passes '0', because empty cells skip the chip.
int chipId(char k) {
    return k == 'L' ? 102 : k == 'B' ? 101 : k - '0';
}

// The rounded rectangle is inset by 2 px so that the 2.5 px gold stroke stays inside the canvas.
// fill_preserve keeps the path for that stroke.
void boardPlate(cairo_t* cr, double w, double h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, 10);
    cairo_set_source_rgba(cr, 0.06, 0.04, 0.14, 0.85);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgb(cr, 0.95, 0.72, 0.30);
    cairo_stroke(cr);
}

// Layers for each cell, bottom to top: the tile (gold for 'g'), the chip (dimmed to 0.35 alpha for
// 'd'), then a chain, double chain, chest or outline. The overlay runs last, so it lies over every
// cell and uses the same coordinates as MiniBoard::centre. The canvas size is truncated to whole
// pixels.
CanvasPtr drawBoard(Pieces& pieces, const MiniBoard& b, const std::function<void(cairo_t*)>& overlay = {}) {
    auto c = std::make_shared<Canvas>(int(b.width()), int(b.height()));
    cairo_t* cr = c->cr();
    boardPlate(cr, b.width(), b.height());
    // Pieces are scaled relative to a 48 px cell. A 36 px board gives s = 0.75.
    double s = b.cell / 48.0;
    for (size_t r = 0; r < b.rows.size(); ++r)
        for (int col = 0; col < b.cols(); ++col) {
            char chip = b.rows[r][col * 2], mark = b.rows[r][col * 2 + 1];
            Pt at = b.centre(int(r), col);
            paste(cr, mark == 'g' ? pieces.gold : pieces.plain, at.x, at.y, s);
            // A 'd' mark only fades the chip; the tile under it stays plain.
            if (chip != '0') paste(cr, pieces.chip(chipId(chip)), at.x, at.y, s, mark == 'd' ? 0.35 : 1);
            if (mark == 'c') paste(cr, pieces.chain1, at.x, at.y, s);
            if (mark == 'C') paste(cr, pieces.chain2, at.x, at.y, s);
            if (mark == 'x') paste(cr, pieces.chest, at.x, at.y, s);
            if (mark == 'o') paste(cr, pieces.outline, at.x, at.y, s);
        }
    if (overlay) overlay(cr);
    return c;
}

// Builds a closed triangle path only, and the caller strokes or fills it. Its two wings are 12 px
// long, set 0.5 rad to either side of the line from 'from' to the tip, so the head points along
// that line.
void arrowHead(cairo_t* cr, Pt tip, Pt from) {
    double ang = std::atan2(tip.y - from.y, tip.x - from.x);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, tip.x - std::cos(ang - 0.5) * 12, tip.y - std::sin(ang - 0.5) * 12);
    cairo_line_to(cr, tip.x - std::cos(ang + 0.5) * 12, tip.y - std::sin(ang + 0.5) * 12);
    cairo_close_path(cr);
}

// A gold arrow with an ink outline, straight or bowed, with a head at one or both ends.
void arrow(cairo_t* cr, Pt a, Pt b, double bow, bool both) {
    // The midpoint is pushed bow pixels along the normal (-dy, dx)/len; a bow of 0 gives a
    // straight line. Both Bézier control points sit on that point, which bends the line toward it.
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    Pt mid{(a.x + b.x) / 2 - dy / len * bow, (a.y + b.y) / 2 + dx / len * bow};
    auto curve = [&] {
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, b.x, b.y);
    };
    auto heads = [&] {
        // Heads are aimed from the bent midpoint, so on a bowed arrow they follow the curve's ends
        // rather than the chord.
        arrowHead(cr, b, mid);
        if (both) arrowHead(cr, a, mid);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The ink pass goes first: a 7.5 px ink line, then the heads stroked 4 px and filled in ink.
    // The thinner 3.5 px gold line and the gold-filled heads drawn after it leave an ink border
    // all round.
    curve();
    strokeInk(cr, 7.5);
    heads();
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    curve();
    cairo_set_line_width(cr, 3.5);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.35);
    cairo_stroke(cr);
    heads();
    cairo_fill(cr);
    cairo_restore(cr);
}

// The glow's radius is 2.5 times the star's, so the glint sits in a soft halo.
void sparkle(cairo_t* cr, double x, double y, double r) {
    glowSpot(cr, x, y, r * 2.5, {1.0, 0.85, 0.5}, 0.5);
    starGlint(cr, x, y, r, 0.95);
}

// Tip 1: a swap that makes a line, and what lines of four and five make.
CanvasPtr swapLesson(Pieces& p) {
    // In row 1, cells 2 and 3 hold outlined 1s, and cell (0, 1) holds another 1. Swapping (0, 1)
    // with (1, 1) brings that 1 down beside them, making 1, 1, 1 at columns 1 to 3. The two-headed
    // arrow joins those two cells.
    MiniBoard b{{"4.1.5.2.3.", "2.3.1o1o5.", "2.4.3.5.2."}};
    return drawBoard(p, b, [&](cairo_t* cr) { arrow(cr, b.centre(0, 1), b.centre(1, 1), 16, true); });
}

// Row 0 shows four gems of kind 5 leading to lightning (id 102); row 1 shows five of kind 3
// leading to a bomb (id 101). The arrow starts just past the last gem: for four gems it runs from
// x 140 to 172, and for five from 167 to 199. The resulting piece is pasted at x 238.
CanvasPtr specialGems(Pieces& p) {
    auto c = std::make_shared<Canvas>(270, 124);
    cairo_t* cr = c->cr();
    boardPlate(cr, 270, 124);
    for (int row = 0; row < 2; ++row) {
        int count = 4 + row, kind = row ? 3 : 5;
        double y = 34 + row * 56, step = 27;
        for (int k = 0; k < count; ++k)
            paste(cr, p.chip(kind), 26 + k * step, y, 0.56);
        arrow(cr, {40 + count * step - 8, y}, {40 + count * step + 24, y}, 0, false);
        paste(cr, p.chip(row ? 101 : 102), 238, y, 0.95);
    }
    return c;
}

// Tip 2: a match on golden tiles, before and after, and the tiles counter.
CanvasPtr goldLesson(Pieces& p) {
    // Before, three 3s lie on gold tiles in row 1. After, row 1 is plain and the gems above have
    // moved down. With 36 px cells, each board is 3 * 36 + 24 = 132 px wide.
    MiniBoard before{{"2g1.4.", "3g3g3g", "1.5.2g"}, 36}, after{{"4.2.1.", "2.5.4.", "1.5.2g"}, 36};
    CanvasPtr a = drawBoard(p, before, [&](cairo_t* cr) {
        // The outlines are pasted at 36/48, the same scale drawBoard uses for this cell size, so
        // they line up with the tiles.
        for (int c = 0; c < 3; ++c)
            paste(cr, p.outline, before.centre(1, c).x, before.centre(1, c).y, 36 / 48.0);
    });
    CanvasPtr b = drawBoard(p, after);
    // Both boards are placed side by side with a 44 px gap, and the straight arrow fills that gap
    // from 6 px to 38 px past the first board.
    auto c = std::make_shared<Canvas>(int(a->width() * 2 + 44), a->height());
    cairo_set_source_surface(c->cr(), a->surface(), 0, 0);
    cairo_paint(c->cr());
    cairo_set_source_surface(c->cr(), b->surface(), a->width() + 44, 0);
    cairo_paint(c->cr());
    arrow(c->cr(), {a->width() + 6.0, a->height() / 2.0}, {a->width() + 38.0, a->height() / 2.0}, 0, false);
    return c;
}

// A part of the game's top panel with a number written where the game writes it.
CanvasPtr panelPart(double x, double width, const std::string& value, double textX) {
    // Crops a 48 px-high strip from the panel picture, starting width pixels long at panel x. The
    // text is outlined in black 3 px wide and then filled white, with its baseline at y 32. For
    // tip2-2 the strip starts at x 84, is 110 px wide, and shows "3" at x 50.
    CanvasPtr top = topPanelPicture();
    auto c = std::make_shared<Canvas>(int(width), 48);
    cairo_t* cr = c->cr();
    cairo_set_source_surface(cr, top->surface(), -x, 0);
    cairo_paint(cr);
    cairo_set_font_face(cr, fontFace(FontKind::Bold));
    cairo_set_font_size(cr, 20);
    cairo_move_to(cr, textX, 32);
    cairo_text_path(cr, value.c_str());
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return c;
}

// Tip 3: the hint's arrows over a possible swap, and the clock.
CanvasPtr hintLesson(Pieces& p) {
    // Swapping (0, 1), which holds 4, with (1, 1), which holds 1, turns row 0 into 1, 1, 1 at
    // columns 0 to 2. The two hint arrows mark exactly those cells.
    MiniBoard b{{"1.4.1.2.", "5.1.3.4.", "2.3.5.1."}};
    CanvasPtr hint = hintArrowPicture();
    return drawBoard(p, b, [&](cairo_t* cr) {
        Pt a = b.centre(1, 1), c = b.centre(0, 1);
        cairo_save(cr);
        // The two copies are turned by opposite quarter turns and nudged 2 px toward each other,
        // so they face in opposite directions along the column.
        cairo_translate(cr, a.x, a.y - 2);
        cairo_rotate(cr, -M_PI / 2);
        cairo_set_source_surface(cr, hint->surface(), -hint->width() / 2.0, -hint->height() / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y + 2);
        cairo_rotate(cr, M_PI / 2);
        cairo_set_source_surface(cr, hint->surface(), -hint->width() / 2.0, -hint->height() / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
    });
}

// Tips 4 to 7: a power-up button, locked or ready, and its effect on a board.
CanvasPtr powerUpButton(int n, bool locked) {
    // A copy of the button picture, so the padlock is never drawn onto the shared picture. Only
    // tip4-1 passes locked = true.
    CanvasPtr button = powerUpPicture(n);
    auto c = std::make_shared<Canvas>(button->width(), button->height());
    cairo_set_source_surface(c->cr(), button->surface(), 0, 0);
    cairo_paint(c->cr());
    if (locked) {
        CanvasPtr padlock = lockPicture();
        paste(c->cr(), padlock, 100, 70, 1.1);
    }
    return c;
}

CanvasPtr rowBlast(Pieces& p) {
    // The middle row is all dimmed. A 12 px beam crosses it from x 10 to 10 px before the right
    // edge.
    MiniBoard b{{"2.4.1.3.5.", "1d3d5d2d4d", "4.1.2.5.3."}};
    return drawBoard(p, b, [&](cairo_t* cr) {
        double y = b.centre(1, 0).y;
        cairo_rectangle(cr, 10, y - 6, b.width() - 20, 12);
        // The vertical gradient is transparent at the beam's top and bottom and bright in its
        // middle, giving a soft-edged streak.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 6, 0, y + 6);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.5, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.9, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.5, 1, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int c = 0; c < b.cols(); ++c)
            sparkle(cr, b.centre(1, c).x + (c % 2 ? 8 : -6), y - 9 + (c % 3) * 6, 7);
    });
}

// Every cell whose chip is '5' gets a blue glow and a sparkle. This board has five of them: (0,
// 0), (0, 3), (1, 1), (1, 4) and (2, 0).
CanvasPtr gemSweep(Pieces& p) {
    MiniBoard b{{"5.1.4.5.2.", "3.5.2.1.5.", "5.4.1.3.4."}};
    return drawBoard(p, b, [&](cairo_t* cr) {
        for (size_t r = 0; r < b.rows.size(); ++r)
            for (int c = 0; c < b.cols(); ++c)
                if (b.rows[r][c * 2] == '5') {
                    Pt at = b.centre(int(r), c);
                    glowSpot(cr, at.x, at.y, 30, {0.5, 0.7, 1.0}, 0.6);
                    sparkle(cr, at.x + 12, at.y - 12, 7);
                }
    });
}

CanvasPtr bombRain(Pieces& p) {
    MiniBoard b{{"2.4.1.3.5.", "1.3.5.2.4.", "4.1.2.5.3."}};
    CanvasPtr bomb = flyingBombPicture();
    return drawBoard(p, b, [&](cairo_t* cr) {
        // Three fixed target cells. Each gets a warm trail from 40 px up and right down to 8 px
        // from the centre, with the bomb picture just up and right of the centre.
        const int targets[3][2] = {{0, 1}, {1, 3}, {2, 0}};
        for (const auto& t : targets) {
            Pt at = b.centre(t[0], t[1]);
            cairo_move_to(cr, at.x + 40, at.y - 40);
            cairo_line_to(cr, at.x + 8, at.y - 8);
            cairo_set_line_width(cr, 3);
            cairo_set_source_rgba(cr, 1.0, 0.7, 0.3, 0.6);
            cairo_stroke(cr);
            paste(cr, bomb, at.x + 4, at.y - 4, 0.8);
        }
    });
}

CanvasPtr boardBomb(Pieces& p) {
    // Every cell is dimmed except the empty centre (1, 2), where the blast is drawn.
    MiniBoard b{{"2d4d1d3d5d", "1d3d0.2d4d", "4d1d2d5d3d"}};
    return drawBoard(p, b, [&](cairo_t* cr) {
        Pt at = b.centre(1, 2);
        glowSpot(cr, at.x, at.y, 110, {1.0, 0.6, 0.2}, 0.8);
        glowSpot(cr, at.x, at.y, 30, {1.0, 1.0, 0.85}, 1.0);
        // Rings of radius 24, 48 and 72 px, fading in alpha from 0.6 to 0.4 to 0.2.
        for (int k = 1; k <= 3; ++k) {
            cairo_arc(cr, at.x, at.y, 24.0 * k, 0, 2 * M_PI);
            cairo_set_line_width(cr, 3);
            cairo_set_source_rgba(cr, 1.0, 0.85, 0.5, 0.8 - k * 0.2);
            cairo_stroke(cr);
        }
    });
}

// Tip 8: a bit of the map: the road with its level points and Orlo on the next one.
CanvasPtr mapBit() {
    // A scene in the first stage style with a fixed seed, so the picture comes out the same on
    // every run.
    auto c = std::make_shared<Canvas>(300, 200);
    SceneStyle style = stageScenes()[0];
    style.seed = 4801;
    paintScene(*c, style);
    cairo_t* cr = c->cr();
    const std::vector<Pt> road = {{-10, 175}, {60, 150}, {130, 165}, {190, 130}, {240, 100}, {310, 95}};
    // The same polyline is stroked twice: first dark at 11 px, then light at 7 px, which leaves a
    // 2 px dark border on each side of the road.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, road[0].x, road[0].y);
        for (size_t i = 1; i < road.size(); ++i)
            cairo_line_to(cr, road[i].x, road[i].y);
        cairo_set_line_width(cr, pass ? 7 : 11);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        pass ? cairo_set_source_rgb(cr, 0.85, 0.68, 0.45) : cairo_set_source_rgb(cr, 0.35, 0.22, 0.18);
        cairo_stroke(cr);
    }
    // The first and last points lie beyond the canvas (x -10 and 310), so only indices 1 to 4 get
    // level points. i < 3 makes the first two gold (done) and the other two grey.
    for (size_t i = 1; i + 1 < road.size(); ++i) {
        bool done = i < 3;
        cairo_arc(cr, road[i].x, road[i].y, 10, 0, 2 * M_PI);
        fillLinearPreserve(cr, road[i].x, road[i].y - 10, road[i].x, road[i].y + 10,
                           done ? Colour{1.0, 0.92, 0.6} : Colour{0.6, 0.55, 0.7},
                           done ? Colour{0.85, 0.5, 0.1} : Colour{0.3, 0.25, 0.4});
        strokeInk(cr, 2);
    }
    // The figure stands on road[3], the first level point not yet done, with its feet 4 px below
    // the point's centre.
    paintWizard(*c, {.x = road[3].x, .y = road[3].y + 4, .height = 80, .lantern = 0.4});
    roundedRect(cr, 1, 1, 298, 198, 10);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgb(cr, 0.95, 0.72, 0.30);
    cairo_stroke(cr);
    return c;
}

// Tip 9: chains, a double chain and a chest on a board; then a collect counter.
CanvasPtr obstacleLesson(Pieces& p) {
    // Chain on (0, 1), double chain on (1, 2), chest on (2, 0).
    MiniBoard b{{"1.2c4.3.", "4.5.6C2.", "3x1.2.5."}};
    return drawBoard(p, b);
}

// The collect tray of the top panel with two counters, as the game draws them.
CanvasPtr collectCounter(Pieces& p) {
    CanvasPtr top = topPanelPicture();
    // Crops panel x 381 to 681 at 84 px high. The counters are centred at panel x 486 and 531,
    // which are 105 and 150 in this crop.
    const double left = 381, width = 300;
    auto c = std::make_shared<Canvas>(int(width), 84);
    cairo_t* cr = c->cr();
    cairo_set_source_surface(cr, top->surface(), -left, 0);
    cairo_paint(cr);
    const std::pair<int, const char*> counters[2] = {{6, "10"}, {3, "4"}};
    for (int i = 0; i < 2; ++i) {
        double x = 531 - 45 + i * 45 - left;
        paste(cr, p.chip(counters[i].first), x, 28, 1.0);
        cairo_set_font_face(cr, fontFace(FontKind::Bold));
        cairo_set_font_size(cr, 18);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, counters[i].second, &ext);
        // Centres the number under its chip by moving back half its advance width; the baseline is
        // at y 64.
        cairo_move_to(cr, x - ext.x_advance / 2, 64);
        cairo_text_path(cr, counters[i].second);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 200 / 255.0, 0, 200 / 255.0);
        cairo_fill(cr);
    }
    return c;
}

// Tip 10: a picture cut into tiles; two tiles out of place, one of them chosen.
CanvasPtr puzzleLesson() {
    // A 4 x 3 grid of 72 px tiles gives a 288 x 216 scene, and the canvas adds a 6 px border on
    // every side.
    const int cols = 4, rows = 3, tile = 72;
    Canvas picture(cols * tile, rows * tile);
    SceneStyle style = stageScenes()[4];
    style.seed = 4901;
    paintScene(picture, style);
    auto c = std::make_shared<Canvas>(cols * tile + 12, rows * tile + 12);
    cairo_t* cr = c->cr();
    boardPlate(cr, c->width(), c->height());
    // The tiles at (0, 1) and (2, 2) have traded places; out of place they are greyed.
    auto home = [&](int r, int col) {
        // Maps a slot to the scene tile it shows. Slots (0, 1) and (2, 2) show each other's tile,
        // and every other slot shows its own.
        return (r == 0 && col == 1)   ? std::pair{2, 2}
               : (r == 2 && col == 2) ? std::pair{0, 1}
                                      : std::pair{r, col};
    };
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col) {
            auto [hr, hc] = home(r, col);
            double x = 6 + col * tile, y = 6 + r * tile;
            cairo_save(cr);
            cairo_rectangle(cr, x, y, tile, tile);
            cairo_clip(cr);
            // The clip limits drawing to the slot. Offsetting the scene by the home tile's
            // position puts that tile into the slot, and the grey wash then stays inside the clip
            // as well.
            cairo_set_source_surface(cr, picture.surface(), x - hc * tile, y - hr * tile);
            cairo_paint(cr);
            if (hr != r || hc != col) {
                cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 0.45);
                cairo_paint(cr);
            }
            cairo_restore(cr);
            // Offset by half a pixel so the 1 px grid line falls on whole pixels and stays crisp.
            cairo_rectangle(cr, x + 0.5, y + 0.5, tile - 1, tile - 1);
            cairo_set_line_width(cr, 1);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
            cairo_stroke(cr);
        }
    // Highlights slot (0, 1), the chosen tile, inset by 2 px. The bowed two-headed arrow then
    // joins it to slot (2, 2).
    roundedRect(cr, 6 + tile + 2, 8, tile - 4, tile - 4, 6);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.35);
    cairo_stroke(cr);
    arrow(cr, {6 + tile * 1.5, 6 + tile * 0.8}, {6 + tile * 2.5, 6 + tile * 2.3}, -30, true);
    return c;
}

CanvasPtr tutorialPanel() {
    auto c = std::make_shared<Canvas>(panelWidth, panelHeight);
    cairo_t* cr = c->cr();
    drawPanel(cr, 6, 6, panelWidth - 12, panelHeight - 12, 30);
    // A band behind the title, which the game writes 46 px below the panel's top.
    roundedRect(cr, 100, 36, panelWidth - 200, 60, 14);
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.12, 0.45);
    cairo_fill(cr);
    // Two divider lines, from 290 to 40 px either side of centre (x 100 to 350 and 430 to 680),
    // are added to one path and stroked together. A dot at centre fills the gap between them.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, panelWidth / 2.0 + side * 290, 104);
        cairo_line_to(cr, panelWidth / 2.0 + side * 40, 104);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 1.0, 0.8, 0.4, 0.6);
    cairo_stroke(cr);
    cairo_arc(cr, panelWidth / 2.0, 104, 5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1.0, 0.8, 0.4);
    cairo_fill(cr);
    addDropShadow(*c, 2, 5, 6, 0.6);
    return c;
}

} // namespace

// Writes the panel, then 3 buttons × 3 looks = 9 button images, each 170 x 52 with the pointing
// direction passed to arrowButton (0, -1 or 1), e.g. "next-down.png". Then it builds every tip
// picture in list order from one shared Pieces and writes them as tipN-M.png. Tips 8 and 10 have
// only a first picture.
void makeTips(AssetSink& sink) {
    sink.png("tutorial", gameFiles::tutorialPanel, tutorialPanel());
    const char* looks[3] = {"", "-over", "-down"};
    const std::pair<const char*, int> buttons[3] = {{"button", 0}, {"prev", -1}, {"next", 1}};
    for (const auto& [name, pointing] : buttons)
        for (int look = 0; look < 3; ++look)
            sink.png("tutorial", dir + name + looks[look] + ".png", arrowButton(170, 52, look, pointing, 1));
    Pieces pieces;
    const std::vector<std::pair<std::string, CanvasPtr>> tips = {{"tip1-1", swapLesson(pieces)},
                                                                 {"tip1-2", specialGems(pieces)},
                                                                 {"tip2-1", goldLesson(pieces)},
                                                                 {"tip2-2", panelPart(84, 110, "3", 50)},
                                                                 {"tip3-1", hintLesson(pieces)},
                                                                 {"tip3-2", panelPart(194, 136, "0:42", 63)},
                                                                 {"tip4-1", powerUpButton(0, true)},
                                                                 {"tip4-2", rowBlast(pieces)},
                                                                 {"tip5-1", powerUpButton(1, false)},
                                                                 {"tip5-2", gemSweep(pieces)},
                                                                 {"tip6-1", powerUpButton(2, false)},
                                                                 {"tip6-2", bombRain(pieces)},
                                                                 {"tip7-1", powerUpButton(3, false)},
                                                                 {"tip7-2", boardBomb(pieces)},
                                                                 {"tip8-1", mapBit()},
                                                                 {"tip9-1", obstacleLesson(pieces)},
                                                                 {"tip9-2", collectCounter(pieces)},
                                                                 {"tip10-1", puzzleLesson()}};
    for (const auto& [name, picture] : tips)
        sink.png("tips", tipDir + name + ".png", picture);
}
