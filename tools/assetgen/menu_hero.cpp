#include "main_menu_art.h"
#include "scenery.h"
#include "texture.h"

#include <cmath>
#include <functional>

// The hero of the quest beside the menu: an old wizard in a tall hat and a
// long robe, his cape blown back, holding up a staff that carries the sun
// stone in a gold lantern. He faces right, toward the setting sun of the
// backdrop, so his right edges catch warm light and his left edges the cool
// light of the sky. The picture is 300 x 560 with the feet on the handle
// (148, 530).

namespace {

constexpr int W = 300, H = 560;
constexpr double stoneX = 240, stoneY = 66;

const Colour robe{0.16, 0.20, 0.48};
const Colour cape{0.32, 0.14, 0.42};
const Colour lining{0.62, 0.12, 0.24};
const Colour beard{0.88, 0.87, 0.94};
const Colour skin{0.90, 0.66, 0.52};
const Colour wood{0.50, 0.31, 0.17};
const Colour leather{0.45, 0.24, 0.13};
const Colour warmLight{1.0, 0.78, 0.45};
const Colour coolLight{0.55, 0.62, 1.0};

// A path as numbers: the start point, then six per curve (two control points
// and the end point); a straight stretch repeats its end points as controls.
using Outline = std::vector<double>;

void trace(cairo_t* cr, const Outline& o) {
    cairo_move_to(cr, o[0], o[1]);
    for (size_t i = 2; i + 5 < o.size(); i += 6)
        cairo_curve_to(cr, o[i], o[i + 1], o[i + 2], o[i + 3], o[i + 4], o[i + 5]);
}

void traceClosed(cairo_t* cr, const Outline& o) {
    trace(cr, o);
    cairo_close_path(cr);
}

void stroke(cairo_t* cr, Colour c, double alpha, double width) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A line of gold braid along the path.
void braid(cairo_t* cr, const Outline& o, double width) {
    trace(cr, o);
    strokeDouble(cr, palette::goldDark, width, palette::gold, width * 0.45);
}

using Marks = std::function<void(cairo_t*)>;

// Fills a part of the figure: its base colour, darker away from the light,
// a soft highlight toward the stone, and marks (folds, strands) drawn by the
// caller, blurred and kept inside the part.
void paintPart(Canvas& figure, const Outline& outline, Colour base, double highlight,
               const Marks& marks = nullptr, int blur = 3) {
    cairo_t* cr = figure.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    traceClosed(cr, outline);
    setColour(cr, base);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    setLinearFade(cr, 40, 0, 250, 0, {0.02, 0.01, 0.08}, 0.55);
    cairo_paint(cr);
    setRadialFade(cr, stoneX, stoneY, 20, 330, mix(base, warmLight, 0.5), highlight);
    cairo_paint(cr);
    if (marks) {
        Canvas layer(W, H);
        cairo_set_line_cap(layer.cr(), CAIRO_LINE_CAP_ROUND);
        marks(layer.cr());
        blurCanvas(layer, blur);
        cairo_set_source_surface(cr, layer.surface(), 0, 0);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void shadowAtFeet(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 150, 531);
    cairo_scale(cr, 110, 14);
    setRadialFade(cr, 0, 0, 0, 1, {0.02, 0.01, 0.06}, 0.75);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The cape, blown back to the left, showing its lining where it turns.
void capeAndLining(Canvas& figure) {
    paintPart(
        figure,
        {118, 196, 80,  236, 46,  330, 18,  430, 34,  436, 42,  456, 34,  480, 58,  474, 70,  494, 74,
         514, 94,  500, 112, 504, 128, 514, 128, 514, 160, 300, 160, 300, 166, 240, 172, 214, 180, 198},
        cape, 0.25, [](cairo_t* cr) {
            for (int k = 0; k < 4; ++k) {
                double x = 108 - k * 18;
                trace(cr, {x + 16, 214 + k * 10.0, x, 300, x - 16, 390, x - 14 - k * 4, 490 - k * 12.0});
                stroke(cr, scaled(cape, 0.25), 0.7, 7 - k);
                trace(cr, {x + 24, 220 + k * 10.0, x + 10, 300, x - 4, 390, x - 2 - k * 4, 480 - k * 12.0});
                stroke(cr, mix(cape, {1, 0.8, 1}, 0.3), 0.35, 3);
            }
        });
    paintPart(figure,
              {18, 430, 34, 436, 42, 456, 34, 480, 58, 474, 70, 494, 74, 514, 66, 474, 54, 440, 18, 430},
              lining, 0.2);
}

const Outline hem{68,  516, 84,  510, 100, 524, 120, 520, 140, 528,
                  160, 520, 180, 526, 200, 520, 222, 524, 238, 512};

void robeWithTrim(Canvas& figure) {
    paintPart(
        figure,
        {116, 196, 104, 280, 86,  400, 66,  518, 84,  512, 100, 526, 120, 522, 140, 530, 160, 522, 180,
         528, 200, 522, 222, 526, 240, 514, 226, 420, 210, 300, 200, 200, 172, 186, 140, 186, 116, 196},
        robe, 0.45, [](cairo_t* cr) {
            const double hemX[6] = {92, 118, 146, 172, 200, 226};
            for (int k = 0; k < 6; ++k) {
                double top = 310 + (k % 2) * 30, x = 126 + k * 14;
                trace(cr, {x, top, 126 + k * 15.0, top + 80, hemX[k] - 4, 450, hemX[k], 520});
                stroke(cr, scaled(robe, 0.25), 0.75, 6);
                trace(cr, {x + 8, top + 10, 134 + k * 15.0, top + 90, hemX[k] + 8, 456, hemX[k] + 12, 516});
                stroke(cr, mix(robe, {0.8, 0.8, 1}, 0.35), 0.4, 3);
            }
            // A drape under the arm.
            trace(cr, {122, 230, 140, 250, 150, 262, 150, 282});
            stroke(cr, scaled(robe, 0.3), 0.5, 4);
        });
    cairo_t* cr = figure.cr();
    braid(cr, {186, 206, 190, 300, 198, 420, 206, 526}, 6);
    braid(cr, hem, 6);
    // Small suns stitched along the hem.
    for (int k = 0; k < 6; ++k) {
        cairo_arc(cr, 84 + k * 28, 506 - (k % 2) * 2, 2.6, 0, 2 * M_PI);
        setColour(cr, palette::gold, 0.85);
        cairo_fill(cr);
    }
}

void bootsAndBelt(Canvas& figure) {
    for (double x : {138.0, 188.0})
        paintPart(figure, {x - 16, 524, x - 14, 514, x + 8,  512, x + 20, 520, x + 30, 524,
                           x + 28, 534, x + 16, 534, x + 16, 534, x - 16, 534, x - 16, 534},
                  {0.34, 0.20, 0.13}, 0.4);
    paintPart(figure, {108, 286, 140, 298, 180, 298, 206, 284, 206, 284,
                       208, 300, 208, 300, 180, 314, 140, 314, 106, 302},
              leather, 0.3);
    paintPart(figure, {116, 302, 108, 330, 114, 350, 132, 352, 148, 352, 152, 330, 146, 306},
              mix(leather, wood, 0.5), 0.3, [](cairo_t* cr) {
                  trace(cr, {118, 318, 130, 324, 140, 324, 148, 316});
                  stroke(cr, {0.2, 0.1, 0.05}, 0.8, 3);
              });
    cairo_t* cr = figure.cr();
    roundedRect(cr, 170, 290, 18, 18, 4);
    fillLinearPreserve(cr, 170, 290, 188, 308, palette::goldLight, palette::goldDark);
    strokeInk(cr, 1.2);
    paintPart(figure, {176, 308, 170, 340, 180, 372, 172, 404, 172, 404,
                       186, 400, 186, 400, 194, 368, 184, 336, 190, 306},
              lining, 0.3);
}

void staff(Canvas& figure) {
    paintPart(
        figure,
        {222, 532, 228, 400, 226, 260, 236, 98, 236, 98, 246, 98, 246, 98, 238, 260, 240, 400, 232, 532},
        wood, 0.5,
        [](cairo_t* cr) {
            for (double y : {180.0, 330.0, 440.0}) {
                cairo_move_to(cr, 228, y);
                cairo_line_to(cr, 240, y + 6);
                stroke(cr, {0.18, 0.09, 0.04}, 0.9, 3);
            }
        },
        1);
}

void sleeveAndHand(Canvas& figure) {
    const Outline cuff{206, 300, 194, 282, 178, 272, 160, 276};
    paintPart(figure, {178, 200, 206, 204, 222, 222, 228, 240, 230, 262, 222, 290, 206,
                       300, 194, 282, 178, 272, 160, 276, 156, 244, 162, 214, 178, 200},
              robe, 0.55, [](cairo_t* cr) {
                  trace(cr, {172, 220, 190, 236, 200, 256, 198, 284});
                  stroke(cr, scaled(robe, 0.25), 0.7, 5);
              });
    braid(figure.cr(), cuff, 5);
    // The hand closed round the staff: knuckles in front, the thumb over them.
    paintPart(
        figure, {224, 232, 234, 226, 248, 228, 250, 238, 252, 248, 250, 258, 240,
                 260, 230, 262, 222, 258, 220, 250, 218, 242, 218, 236, 224, 232},
        scaled(skin, 0.85), 0.45,
        [](cairo_t* cr) {
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, 238, 240 + k * 6);
                cairo_line_to(cr, 250, 241 + k * 6);
            }
            stroke(cr, {0.40, 0.18, 0.14}, 0.8, 1.3);
            trace(cr, {224, 236, 232, 230, 240, 230, 246, 236});
            stroke(cr, {0.45, 0.22, 0.16}, 0.7, 2);
        },
        1);
}

void faceAndBeard(Canvas& figure) {
    // White hair falling from under the hat behind the face.
    paintPart(
        figure,
        {150, 150, 140, 170, 132, 196, 138, 222, 148, 214, 154, 194, 162, 170, 164, 156, 158, 150, 150, 150},
        beard, 0.3,
        [](cairo_t* cr) {
            for (int k = 0; k < 3; ++k) {
                trace(cr, {152.0 + k * 4, 156, 146.0 + k * 4, 176, 140.0 + k * 4, 196, 142.0 + k * 4, 216});
                stroke(cr, {0.5, 0.5, 0.7}, 0.8, 1.5);
            }
        },
        1);
    paintPart(
        figure,
        {156, 152, 176, 146, 198, 152, 206, 162, 210, 178, 202, 194, 186, 196, 170, 196, 158, 186, 156, 152},
        skin, 0.5,
        [](cairo_t* cr) {
            // The brim's shadow falling across the brow, the hollow of the eye, a warm cheek.
            cairo_rectangle(cr, 140, 146, 80, 34);
            setLinearFade(cr, 0, 152, 0, 180, {0.12, 0.04, 0.12}, 0.8);
            cairo_fill(cr);
            cairo_arc(cr, 190, 170, 6, 0, 2 * M_PI);
            setColour(cr, {0.30, 0.12, 0.14}, 0.5);
            cairo_fill(cr);
            cairo_arc(cr, 196, 182, 6, 0, 2 * M_PI);
            setColour(cr, {1.0, 0.5, 0.42}, 0.5);
            cairo_fill(cr);
        },
        2);
    paintPart(
        figure,
        {148, 182, 170, 196, 196, 192, 208, 178, 216, 196, 210, 214, 206, 224, 210, 240, 200, 254, 196,
         262, 196, 280, 186, 292, 180, 296, 178, 310, 170, 322, 160, 330, 162, 316, 156, 306, 150, 300,
         142, 288, 142, 274, 142, 264, 134, 250, 134, 232, 138, 220, 134, 204, 138, 192, 148, 182},
        beard, 0.35,
        [](cairo_t* cr) {
            // Locks running to the tip, in shade and in light by turns.
            const double starts[7] = {146, 156, 166, 176, 186, 196, 204};
            for (int k = 0; k < 7; ++k) {
                double x = starts[k], sway = k % 2 ? 7 : -6;
                trace(cr, {x, 198.0 + (k % 3) * 4, x + sway, 230, x - sway - (x - 166) * 0.3, 262,
                           150.0 + k * 5, 312.0 - std::abs(k - 3) * 14});
                stroke(cr, k % 2 ? Colour{0.50, 0.50, 0.70} : Colour{1, 1, 1}, k % 2 ? 0.75 : 0.8,
                       k % 2 ? 3 : 2);
            }
            trace(cr, {152, 206, 172, 214, 192, 210, 206, 200});
            stroke(cr, {0.40, 0.38, 0.55}, 0.7, 7);
        },
        1);
    cairo_t* cr = figure.cr();
    // A long nose lit by the stone, a sweeping moustache, a bushy brow and the eye under it.
    traceClosed(cr, {198, 166, 212, 170, 224, 182, 218, 190, 212, 194, 202, 190, 198, 180});
    fillLinearPreserve(cr, 198, 166, 222, 192, mix(skin, warmLight, 0.35), scaled(skin, 0.65));
    cairo_new_path(cr);
    traceClosed(cr, {168, 196, 180, 186, 200, 186, 210, 192, 220, 196, 228, 206, 226, 214,
                     216, 204, 204, 200, 194, 204, 182, 210, 172, 210, 166, 204, 168, 196});
    fillLinearPreserve(cr, 166, 186, 228, 214, Colour{1, 0.98, 0.94}, mix(beard, {0.5, 0.5, 0.7}, 0.3));
    cairo_new_path(cr);
    traceClosed(cr, {183, 170, 186, 167, 192, 167, 195, 170, 192, 172, 186, 172});
    setColour(cr, {0.10, 0.04, 0.08});
    cairo_fill(cr);
    cairo_arc(cr, 191, 169, 1.1, 0, 2 * M_PI);
    setColour(cr, {1.0, 0.92, 0.70});
    cairo_fill(cr);
    trace(cr, {176, 166, 184, 158, 196, 158, 208, 164});
    stroke(cr, {0.55, 0.55, 0.70}, 1, 6.5);
    trace(cr, {176, 165, 184, 157, 196, 157, 207, 162});
    stroke(cr, beard, 1, 4);
}

void brim(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.08);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

void hat(Canvas& figure) {
    // The cone with its tip flopping back, the brim, the band and a crease.
    const Outline cone{118, 146, 124, 112, 120, 84,  106, 64,  98, 54,  86,  50,  72,
                       58,  90,  42,  114, 40,  132, 60,  152, 82, 176, 112, 192, 144};
    paintPart(
        figure, cone, cape, 0.5,
        [](cairo_t* cr) {
            trace(cr, {116, 72, 130, 94, 138, 114, 144, 132});
            stroke(cr, scaled(cape, 0.3), 0.6, 5);
            trace(cr, {126, 66, 146, 90, 164, 112, 176, 132});
            stroke(cr, mix(cape, {1, 0.9, 1}, 0.35), 0.45, 3);
        },
        1);
    cairo_t* cr = figure.cr();
    cairo_new_path(cr);
    brim(cr, 156, 150, 76, 15, 0, 2 * M_PI);
    fillLinearPreserve(cr, 0, 135, 0, 165, mix(cape, {1, 0.9, 1}, 0.2), scaled(cape, 0.4));
    cairo_save(cr);
    cairo_clip(cr);
    brim(cr, 158, 156, 70, 8, 0, M_PI); // its underside, in shade
    setColour(cr, {0.06, 0.02, 0.12}, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    braid(cr, {122, 140, 150, 134, 172, 134, 188, 140}, 10);
    // Stars embroidered on the crown and the gem of the band.
    const double stars[4][2] = {{132, 100}, {152, 124}, {118, 76}, {162, 112}};
    for (const auto& s : stars) {
        cairo_arc(cr, s[0], s[1], 1.8, 0, 2 * M_PI);
        setColour(cr, palette::goldLight, 0.9);
        cairo_fill(cr);
    }
    drawFacetedGem(cr, {{156, 131}, {163, 137}, {156, 143}, {149, 137}}, {156, 137}, {0.2, 0.75, 0.7}, 0.45);
}

// The silhouette of the figure, cut to the edge that faces away from the shift.
CanvasPtr edgeOf(Canvas& figure, double dx, double dy, Colour colour) {
    auto edge = std::make_shared<Canvas>(W, H);
    cairo_t* cr = edge->cr();
    cairo_set_source_surface(cr, figure.surface(), 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_IN);
    setColour(cr, colour);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(cr, figure.surface(), dx, dy);
    cairo_paint(cr);
    blurCanvas(*edge, 2);
    return edge;
}

// Rims of light kept inside the figure: warm on the right, cool on the left.
void rimLights(Canvas& figure) {
    auto warm = edgeOf(figure, -4, 2, warmLight);
    auto cool = edgeOf(figure, 3, 1, coolLight);
    cairo_t* cr = figure.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_surface(cr, warm->surface(), 0, 0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, cool->surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.55);
    cairo_restore(cr);
}

// One gold rib of the lantern's cage, at an angle round its upright axis.
void lanternRib(cairo_t* cr, double angle, double alpha) {
    double bulge = 21 * std::cos(angle);
    trace(cr, {stoneX + bulge * 0.35, stoneY + 28, stoneX + bulge * 1.15, stoneY + 16, stoneX + bulge * 1.15,
               stoneY - 14, stoneX + bulge * 0.3, stoneY - 28});
    strokeDouble(cr, scaled(palette::goldDark, alpha), 4.5, scaled(palette::goldLight, alpha), 1.8);
}

void lanternRing(cairo_t* cr, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, stoneX, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillLinearPreserve(cr, stoneX - rx, y - ry, stoneX + rx, y + ry, palette::goldLight, palette::goldDark);
    strokeInk(cr, 1.2);
}

// The sun stone in its lantern at the head of the staff: the far ribs of the
// cage, the glowing stone, the near ribs, the collar and the cap.
void lantern(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    lanternRib(cr, 5 * M_PI / 4, 0.6);
    lanternRib(cr, 7 * M_PI / 4, 0.6);
    paintSunStone(canvas, stoneX, stoneY, 14, 1.4);
    lanternRib(cr, M_PI / 4, 1);
    lanternRib(cr, 3 * M_PI / 4, 1);
    lanternRing(cr, stoneY + 29, 11, 4);
    lanternRing(cr, stoneY - 29, 9, 3.5);
    traceClosed(cr, {stoneX - 6, stoneY - 31, stoneX - 5, stoneY - 40, stoneX + 5, stoneY - 40, stoneX + 6,
                     stoneY - 31});
    fillLinearPreserve(cr, stoneX, stoneY - 40, stoneX, stoneY - 31, palette::goldLight, palette::goldDark);
    strokeInk(cr, 1.2);
    cairo_arc(cr, stoneX, stoneY - 43, 3.5, 0, 2 * M_PI);
    fillLinearPreserve(cr, stoneX, stoneY - 47, stoneX, stoneY - 39, palette::goldLight, palette::goldDark);
    strokeInk(cr, 1);
}

} // namespace

CanvasPtr menuHero() {
    auto canvas = std::make_shared<Canvas>(W, H);
    Canvas figure(W, H);
    cairo_set_line_join(figure.cr(), CAIRO_LINE_JOIN_ROUND);
    capeAndLining(figure);
    robeWithTrim(figure);
    bootsAndBelt(figure);
    staff(figure);
    sleeveAndHand(figure);
    faceAndBeard(figure);
    hat(figure);
    rimLights(figure);
    addPaintTexture(figure, 0.07, 5);
    shadowAtFeet(canvas->cr());
    cairo_set_source_surface(canvas->cr(), figure.surface(), 0, 0);
    cairo_paint(canvas->cr());
    lantern(*canvas);
    return canvas;
}
