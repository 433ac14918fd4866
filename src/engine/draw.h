#pragma once
#include "engine/font.h"
#include "engine/image.h"
#include <string>

namespace engine {

enum BlendMode { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4, BLEND_SHADE = 5 };

// The one global drawing state, applied to every draw call until changed.
void setColor(int r, int g, int b);
int colorRed();
int colorGreen();
int colorBlue();
void setAlpha(double alpha);
double getAlpha();
void setBlend(int mode);
int getBlend();
void setRotation(double degrees);
double getRotation();
void setScale(double x, double y);
double getScaleX();
double getScaleY();
void setOrigin(double x, double y);
double getOriginX();
double getOriginY();
void setViewport(int x, int y, int w, int h);
// The current viewport (the whole virtual screen unless one was set).
void getViewport(int& x, int& y, int& w, int& h);
void setClearColor(int r, int g, int b);
int clearRed();
int clearGreen();
int clearBlue();
void setFont(const FontPtr& font); // nullptr selects the default font
FontPtr getFont();
// White, alpha 1, alpha blending, no rotation, scale 1: where most drawing starts from. The
// origin, viewport, clear colour and font stay as they are.
void setPlainDrawing();
// Back to the start state: white, alpha 1, alpha blending, no rotation, scale 1, origin 0,
// whole viewport, black clear colour, default font.
void resetDrawState();

// The handle is subtracted, rotation and scale applied about the draw position, origin added.
void drawImage(const ImagePtr& image, double x, double y, int frame = 0);
void drawImageRect(const ImagePtr& image, double x, double y, double w, double h, int frame = 0);
void drawSubImageRect(const ImagePtr& image, double x, double y, double w, double h, double sx, double sy,
                      double sw, double sh, double handleX = 0, double handleY = 0, int frame = 0);
void drawRect(double x, double y, double w, double h, bool filled = true);
void drawLine(double x1, double y1, double x2, double y2);
// Text top-left at (x, y), transformed like an image; UTF-8.
void drawText(const std::string& text, double x, double y);
// Under SDL's software renderer, rotated, scaled and lit images are drawn by the engine's own
// faster pass (on by default); off, every draw goes through SDL as on other renderers. Tests run
// both ways to keep them alike.
void setSoftwareRaster(bool on);

// Sum of the glyph advances in the current font, before scaling.
int textWidth(const std::string& text);
// The current font's line height.
int textHeight();

} // namespace engine
