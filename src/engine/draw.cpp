#include "engine/draw.h"

#include <algorithm>
#include <cmath>

#include "engine/display.h"
#include "engine/draw_state.h"
#include "engine/font_data.h"
#include "engine/image_data.h"
#include "engine/maths.h"
#include "engine/soft_raster.h"
#include "engine/text.h"
#include "engine/text_cache.h"
#include "engine/video.h"

namespace engine {

namespace {

Uint8 toByte(int value) {
    return static_cast<Uint8>(std::clamp(value, 0, 255));
}

Uint8 alphaByte() {
    return static_cast<Uint8>(std::lround(std::clamp(drawState().alpha, 0.0, 1.0) * 255.0));
}

// A local point after scale and rotation, placed at (x, y) + origin.
SDL_FPoint transformed(double x, double y, double localX, double localY) {
    const DrawState& s = drawState();
    double sx = localX * s.scaleX, sy = localY * s.scaleY;
    double c = cosDeg(s.rotation), n = sinDeg(s.rotation);
    return {static_cast<float>(x + s.originX + sx * c - sy * n),
            static_cast<float>(y + s.originY + sx * n + sy * c)};
}

void useDrawColour(SDL_Renderer* renderer) {
    const DrawState& s = drawState();
    SDL_SetRenderDrawBlendMode(renderer, sdlBlendMode(s.blend));
    SDL_SetRenderDrawColor(renderer, s.red, s.green, s.blue, alphaByte());
}

void fillQuad(SDL_Renderer* renderer, const SDL_FPoint (&corners)[4]) {
    const DrawState& s = drawState();
    SDL_Color colour{s.red, s.green, s.blue, alphaByte()};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {corners[i], colour, {0.0f, 0.0f}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer, sdlBlendMode(s.blend));
    SDL_RenderGeometry(renderer, nullptr, vertices, 4, indices, 6);
}

bool softwareRaster = true;

// Images under the software renderer are drawn by SDL or by the engine from their pixels;
// visible is the part of src that is not fully transparent.
void drawImageQuad(Image& image, const SDL_Rect& src, const SDL_Rect& visible, double x, double y, double x0,
                   double y0, double w, double h) {
    // SDL's own blits are faster for plain unscaled copies and alpha blending; the engine's
    // pass wins as soon as the image is rotated, scaled or lit.
    const DrawState& s = drawState();
    bool plain = s.rotation == 0.0 && std::abs(s.scaleX) == 1.0 && std::abs(s.scaleY) == 1.0 && w == src.w &&
                 h == src.h && (s.blend == BLEND_ALPHA || s.blend == BLEND_MASK || s.blend == BLEND_SOLID);
    if (softwareRaster && video::isSoftware() && !plain &&
        softraster::drawQuad(image.pixels(), src, visible, x, y, x0, y0, w, h))
        return;
    drawTextureQuad(image.texture(), src, x, y, x0, y0, w, h);
}

} // namespace

DrawState& drawState() {
    static DrawState state;
    return state;
}

SDL_BlendMode sdlBlendMode(int blend) {
    switch (blend) {
    case BLEND_SOLID:
        return SDL_BLENDMODE_NONE;
    case BLEND_LIGHT:
        return SDL_BLENDMODE_ADD;
    case BLEND_SHADE:
        return SDL_BLENDMODE_MUL;
    default: // mask and alpha: SDL has no alpha test, blending shows the same opaque pixels
        return SDL_BLENDMODE_BLEND;
    }
}

SDL_Rect viewportRect() {
    const SDL_Rect& v = drawState().viewport;
    if (v.w > 0 && v.h > 0) return v;
    return {0, 0, static_cast<int>(std::ceil(virtualWidth())), static_cast<int>(std::ceil(virtualHeight()))};
}

void applyViewport() {
    SDL_Renderer* renderer = video::renderer();
    if (!renderer) return;
    SDL_Rect clip = viewportRect();
    SDL_RenderSetClipRect(renderer, &clip);
}

void drawTextureQuad(SDL_Texture* texture, const SDL_Rect& src, double x, double y, double x0, double y0,
                     double w, double h) {
    SDL_Renderer* renderer = video::renderer();
    if (!renderer || !texture) return;
    const DrawState& s = drawState();
    // The software renderer may leave modulation changed after geometry, so it is set every time.
    SDL_SetTextureColorMod(texture, s.red, s.green, s.blue);
    SDL_SetTextureAlphaMod(texture, alphaByte());
    SDL_SetTextureBlendMode(texture, sdlBlendMode(s.blend));
    double left = std::min(x0 * s.scaleX, (x0 + w) * s.scaleX);
    double top = std::min(y0 * s.scaleY, (y0 + h) * s.scaleY);
    SDL_FRect dst{static_cast<float>(x + s.originX + left), static_cast<float>(y + s.originY + top),
                  static_cast<float>(std::abs(w * s.scaleX)), static_cast<float>(std::abs(h * s.scaleY))};
    int flip = (s.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
    if (s.rotation == 0.0 && flip == 0) {
        SDL_RenderCopyF(renderer, texture, &src, &dst);
        return;
    }
    SDL_FPoint centre{static_cast<float>(-left), static_cast<float>(-top)};
    SDL_RenderCopyExF(renderer, texture, &src, &dst, s.rotation, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void setColor(int r, int g, int b) {
    drawState().red = toByte(r);
    drawState().green = toByte(g);
    drawState().blue = toByte(b);
}
int colorRed() {
    return drawState().red;
}
int colorGreen() {
    return drawState().green;
}
int colorBlue() {
    return drawState().blue;
}
void setAlpha(double alpha) {
    drawState().alpha = alpha;
}
double getAlpha() {
    return drawState().alpha;
}
void setBlend(int mode) {
    drawState().blend = mode;
}
int getBlend() {
    return drawState().blend;
}
void setRotation(double degrees) {
    drawState().rotation = degrees;
}
double getRotation() {
    return drawState().rotation;
}
void setScale(double x, double y) {
    drawState().scaleX = x;
    drawState().scaleY = y;
}
double getScaleX() {
    return drawState().scaleX;
}
double getScaleY() {
    return drawState().scaleY;
}
void setOrigin(double x, double y) {
    drawState().originX = x;
    drawState().originY = y;
}
double getOriginX() {
    return drawState().originX;
}
double getOriginY() {
    return drawState().originY;
}

void setViewport(int x, int y, int w, int h) {
    drawState().viewport = {x, y, std::max(w, 0), std::max(h, 0)};
    if (w <= 0 || h <= 0) drawState().viewport = {x, y, 0, 0};
    applyViewport();
}

void getViewport(int& x, int& y, int& w, int& h) {
    SDL_Rect v = viewportRect();
    x = v.x;
    y = v.y;
    w = v.w;
    h = v.h;
}

void setClearColor(int r, int g, int b) {
    drawState().clearRed = toByte(r);
    drawState().clearGreen = toByte(g);
    drawState().clearBlue = toByte(b);
}
int clearRed() {
    return drawState().clearRed;
}
int clearGreen() {
    return drawState().clearGreen;
}
int clearBlue() {
    return drawState().clearBlue;
}
void setFont(const FontPtr& font) {
    drawState().font = font;
}
FontPtr getFont() {
    return drawState().font ? drawState().font : defaultFont();
}

void setSoftwareRaster(bool on) {
    softwareRaster = on;
}

void setPlainDrawing() {
    DrawState& state = drawState();
    state.red = state.green = state.blue = 255;
    state.alpha = 1.0;
    state.blend = BLEND_ALPHA;
    state.rotation = 0.0;
    state.scaleX = state.scaleY = 1.0;
}

void resetDrawState() {
    drawState() = DrawState{};
    applyViewport();
}

void drawImage(const ImagePtr& image, double x, double y, int frame) {
    if (!image) return;
    const SDL_Rect& src = image->frame(frame);
    drawImageQuad(*image, src, image->visiblePart(frame), x, y, -image->handleX, -image->handleY, src.w,
                  src.h);
}

void drawImageRect(const ImagePtr& image, double x, double y, double w, double h, int frame) {
    if (!image) return;
    drawImageQuad(*image, image->frame(frame), image->visiblePart(frame), x, y, -image->handleX,
                  -image->handleY, w, h);
}

void drawSubImageRect(const ImagePtr& image, double x, double y, double w, double h, double sx, double sy,
                      double sw, double sh, double handleX, double handleY, int frame) {
    if (!image || sw <= 0 || sh <= 0) return;
    const SDL_Rect& cell = image->frame(frame);
    // The part is clipped to its frame, and the stretch follows what is left of it.
    double left = std::max(sx, 0.0), top = std::max(sy, 0.0);
    double right = std::min(sx + sw, static_cast<double>(cell.w)),
           bottom = std::min(sy + sh, static_cast<double>(cell.h));
    if (right <= left || bottom <= top) return;
    double stretchX = w / sw, stretchY = h / sh;
    SDL_Rect src{cell.x + static_cast<int>(left), cell.y + static_cast<int>(top),
                 static_cast<int>(right - left), static_cast<int>(bottom - top)};
    double x0 = (left - sx - handleX) * stretchX, y0 = (top - sy - handleY) * stretchY;
    SDL_Rect visible{src.x, src.y, 0, 0};
    SDL_IntersectRect(&src, &image->visiblePart(frame), &visible);
    drawImageQuad(*image, src, visible, x, y, x0, y0, (right - left) * stretchX, (bottom - top) * stretchY);
}

void drawRect(double x, double y, double w, double h, bool filled) {
    SDL_Renderer* renderer = video::renderer();
    if (!renderer) return;
    SDL_FPoint corners[4] = {transformed(x, y, 0, 0), transformed(x, y, w, 0), transformed(x, y, w, h),
                             transformed(x, y, 0, h)};
    if (filled) {
        fillQuad(renderer, corners);
        return;
    }
    useDrawColour(renderer);
    SDL_FPoint loop[5] = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    SDL_RenderDrawLinesF(renderer, loop, 5);
}

void drawLine(double x1, double y1, double x2, double y2) {
    SDL_Renderer* renderer = video::renderer();
    if (!renderer) return;
    SDL_FPoint a = transformed(x1, y1, 0, 0);
    SDL_FPoint b = transformed(x1, y1, x2 - x1, y2 - y1);
    useDrawColour(renderer);
    SDL_RenderDrawLineF(renderer, a.x, a.y, b.x, b.y);
}

void drawText(const std::string& text, double x, double y) {
    Font* font = activeFont();
    if (!font || text.empty()) return;
    CachedText rendered = cachedText(*font, text);
    if (!rendered.texture) return;
    SDL_Rect src{0, 0, rendered.width, rendered.height};
    drawTextureQuad(rendered.texture, src, x, y, 0, 0, rendered.width, rendered.height);
}

int textWidth(const std::string& text) {
    Font* font = activeFont();
    if (!font) return 0;
    int width = 0;
    for (char32_t cp : utf8ToCodePoints(text))
        width += font->advance(cp);
    return width;
}

int textHeight() {
    Font* font = activeFont();
    return font ? font->lineHeight() : 0;
}

} // namespace engine
