#pragma once
#include "style.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

// A mock 1024 x 768 frame for the contact sheets, assembled from the pictures
// already written under the output folder and drawn the way the game draws
// them: by handles, scales and parts of pictures.
class PreviewScreen {
  public:
    explicit PreviewScreen(const std::filesystem::path& root);

    cairo_t* cr() const { return canvas->cr(); }
    // The written picture (PNG or JPEG); an empty picture when it cannot be read.
    cairo_surface_t* picture(const std::string& rel);
    int width(const std::string& rel) { return cairo_image_surface_get_width(picture(rel)); }
    int height(const std::string& rel) { return cairo_image_surface_get_height(picture(rel)); }

    // Draws with the handle at (hx, hy), optionally scaled about the handle.
    void draw(const std::string& rel, double x, double y, double hx, double hy, double alpha = 1,
              double scale = 1);
    // Draws only the part (sx, sy, sw, sh) of the picture, placed as a whole would be.
    void drawPart(const std::string& rel, double x, double y, double hx, double hy, double sx, double sy,
                  double sw, double sh);
    void drawCentred(const std::string& rel, double x, double y);

    CanvasPtr canvas;

  private:
    struct Picture;
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<Picture>> pictures;
};

// Text as the game draws it with the bold font: the left edge at x and the top
// of the line at top, optionally with black copies at the four diagonals (the
// outline) and a half-transparent black shadow offset down-right.
struct TextLook {
    double size = 24;
    Colour colour{1, 1, 1};
    bool outline = true;
    Colour outlineColour{0, 0, 0};
    double shadow = 0; // offset of the shadow, 0 for none
};
double textWidth(cairo_t* cr, const std::string& text, double size);
void drawText(cairo_t* cr, const std::string& text, double x, double top, const TextLook& look);
// White outlined text centred on cx.
void centredText(cairo_t* cr, const std::string& text, double cx, double top, double size);
