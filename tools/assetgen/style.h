#pragma once
#include "canvas.h"

#include <cairo.h>
#include <string>
#include <vector>

// The shared look of every picture: palette, light direction, fonts and the
// recurring pieces (faceted gems, gold lettering, panels, soft shadows).

struct Colour {
    double r, g, b;
};

Colour mix(Colour a, Colour b, double t);
Colour scaled(Colour c, double f);
void setColour(cairo_t* cr, Colour c, double alpha = 1.0);

namespace palette {
inline constexpr Colour gold{1.0, 0.78, 0.32};
inline constexpr Colour goldLight{1.0, 0.95, 0.70};
inline constexpr Colour goldDark{0.55, 0.32, 0.08};
inline constexpr Colour amber{1.0, 0.56, 0.12};
inline constexpr Colour ink{0.13, 0.07, 0.20};  // outlines: deep violet, never pure black
inline constexpr Colour dusk{0.16, 0.13, 0.32}; // panel body
inline constexpr Colour duskLight{0.30, 0.24, 0.52};
inline constexpr Colour night{0.07, 0.06, 0.17};
inline constexpr Colour cream{1.0, 0.95, 0.84};
} // namespace palette

// One light for the whole game: from the upper left.
inline constexpr double lightX = -0.6, lightY = -0.8;

enum class FontKind { Bold, Plain };
void initFonts(const std::string& boldPath, const std::string& plainPath);
cairo_font_face_t* fontFace(FontKind kind);

struct Pt {
    double x, y;
};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygonPath(cairo_t* cr, const std::vector<Pt>& pts);

// A cut gem: facets between the outline and an inner table, each lit by the
// common light; dark rim, glint on the lit side.
void drawFacetedGem(cairo_t* cr, const std::vector<Pt>& outline, Pt centre, Colour base, double tableScale);

// Soft shadow of everything already drawn on the canvas, offset down-right.
void addDropShadow(Canvas& canvas, double dx, double dy, int blur, double alpha);

// Big glowing lettering: dark outline, gold gradient, warm glow. Centred on (cx, cy).
struct LetteringStyle {
    double size;
    Colour top = palette::goldLight;
    Colour bottom = palette::amber;
    Colour outline = palette::ink;
    double outlineWidth = 0.2; // fraction of the size
    Colour glow = palette::amber;
    double glowStrength = 1.6;
};
void drawLettering(Canvas& canvas, const std::string& text, double cx, double cy,
                   const LetteringStyle& style);
double letteringWidth(const std::string& text, double size);

// The shared panel: dusky violet body, inner gradient, double gold rim.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius);

// A rounded gold-rimmed button body; look 0 normal, 1 hover, 2 pressed.
void drawButtonBody(cairo_t* cr, double x, double y, double w, double h, int look, Colour body);

// A whole text button picture (the layout draws the label): body and soft shadow.
CanvasPtr paintTextButton(int width, int height, int look, Colour body);

// Centred plain text in the bold font (for labels baked into pictures).
void drawCentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Colour colour);

// Fills the current path (keeping it) with a two-stop linear gradient.
void fillLinearPreserve(cairo_t* cr, double x0, double y0, double x1, double y1, Colour from, Colour to);

// Strokes the current path with the shared deep-violet outline.
void strokeInk(cairo_t* cr, double width);
