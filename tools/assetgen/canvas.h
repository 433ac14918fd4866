#pragma once
#include <cairo.h>
#include <memory>
#include <string>

// One ARGB picture being drawn with Cairo. Owns its surface and context.
class Canvas {
  public:
    Canvas(int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    int width() const { return w; }
    int height() const { return h; }
    cairo_t* cr() const { return context; }
    cairo_surface_t* surface() const { return surf; }

    // Pixel access (premultiplied ARGB, as Cairo keeps it).
    uint32_t* row(int y);
    int stride() const;
    void flush();
    void markDirty();

  private:
    int w, h;
    cairo_surface_t* surf;
    cairo_t* context;
};

using CanvasPtr = std::shared_ptr<Canvas>;

// Blurs the whole surface in place with three box passes (close to a Gaussian).
void blurCanvas(Canvas& canvas, int radius);

// A soft glow: the given canvas blurred and laid under itself, tinted.
void addGlow(Canvas& canvas, int radius, double r, double g, double b, double strength);

// Copies a canvas, optionally scaled to the given size.
CanvasPtr scaledCopy(const Canvas& source, int width, int height);

// Paints the canvas over under (a glow or shadow layer) and makes the result the canvas.
void paintOverAndReplace(Canvas& canvas, Canvas& under);
