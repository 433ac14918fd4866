#include "engine/draw.h"

#include <algorithm>
#include <cmath>

#include "engine/display.h"
#include "engine/draw_state.h"
#include "engine/font_data.h"
#include "engine/frame_signature.h"
#include "engine/held_frame.h"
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
    video::clearBeforeDrawing();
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
    video::clearBeforeDrawing();
    SDL_SetRenderDrawBlendMode(renderer, sdlBlendMode(s.blend));
    SDL_RenderGeometry(renderer, nullptr, vertices, 4, indices, 6);
}

bool softwareRaster = true;

// What kind of draw call a note in the frame's signature stands for.
enum class DrawCall { image, rect, line, text };

// Notes a draw call in the frame's signature with the drawing state it is made in; gives the
// call's own signature.
template <class... Values> std::uint64_t noteDraw(DrawCall call, const Values&... values) {
    if (drawingHeldCalls()) return 0;
    FrameSignature signature;
    const DrawState& s = drawState();
    const SDL_Rect view = viewportRect();
    signature.add(call);
    (signature.add(values), ...);
    for (double value : {s.alpha, s.rotation, s.scaleX, s.scaleY, s.originX, s.originY})
        signature.add(value);
    for (int value : {int{s.red}, int{s.green}, int{s.blue}, s.blend, view.x, view.y, view.w, view.h})
        signature.add(value);
    signature.add(softwareRaster);
    drawnFrame().add(signature.value());
    return signature.value();
}

// The frame pixels the local rectangle (x0, y0)-(x0 + w, y0 + h) may touch, placed at (x, y) with
// the transform of the drawing state: its corners' bounds with two pixels to spare for
// rounding, within the viewport.
SDL_Rect placeOf(double x, double y, double x0, double y0, double w, double h) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto [lx, ly] : {std::pair{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}}) {
        const SDL_FPoint p = transformed(x, y, lx, ly);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    constexpr float kSpare = 2.0f;
    const SDL_Rect view = viewportRect();
    const float left = std::max(minX - kSpare, static_cast<float>(view.x)),
                top = std::max(minY - kSpare, static_cast<float>(view.y)),
                right = std::min(maxX + kSpare, static_cast<float>(view.x + view.w)),
                bottom = std::min(maxY + kSpare, static_cast<float>(view.y + view.h));
    if (!(left < right && top < bottom)) return {0, 0, 0, 0};
    const int ix = static_cast<int>(std::floor(left)), iy = static_cast<int>(std::floor(top));
    return {ix, iy, static_cast<int>(std::ceil(right)) - ix, static_cast<int>(std::ceil(bottom)) - iy};
}

// True when the transform of the drawing state neither turns, stretches nor mirrors.
bool upright() {
    const DrawState& s = drawState();
    return s.rotation == 0.0 && s.scaleX == 1.0 && s.scaleY == 1.0;
}

// An opaque picture at full alpha covers what lies under it whatever the blending: it is copied
// without blending, which costs a fraction of a blend and gives the same pixels. A rotated one
// is not, since its corners leave the underlying frame showing.
TextureLook imageLook(bool opaque) {
    TextureLook look = currentLook();
    const DrawState& s = drawState();
    if (opaque && look.alpha == 255 && look.blend == SDL_BLENDMODE_BLEND && s.rotation == 0.0)
        look.blend = SDL_BLENDMODE_NONE;
    return look;
}

// True when the renderer draws the virtual screen pixel for pixel (the window is not scaled).
bool rendererUnscaled() {
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(video::renderer(), &scaleX, &scaleY);
    return scaleX == 1.0f && scaleY == 1.0f;
}

bool whole(double value) {
    return std::floor(value) == value;
}

// Pictures from this size on are drawn patch by patch when unscaled; smaller ones in one piece.
constexpr int kPatchedFrom = 128 * 128;

// The part of src that an unscaled copy placed at (left, top) shows inside the clip rectangle:
// patches outside it are passed over, as a frame drawn by parts draws its backdrop once a part.
SDL_Rect insideClip(const SDL_Rect& src, int left, int top) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(video::renderer(), &clip);
    if (SDL_RectEmpty(&clip)) return src;
    const SDL_Rect clipInSource{clip.x - left + src.x, clip.y - top + src.y, clip.w, clip.h};
    SDL_Rect shown{src.x, src.y, 0, 0};
    SDL_IntersectRect(&src, &clipInSource, &shown);
    return shown;
}

// An unscaled copy at a whole pixel, patch by patch: the empty parts of the picture are left
// out, the opaque ones copied, only the rest blended. Gives the pixels one copy would.
bool drawPatched(Image& image, int frame, const SDL_Rect& src, double x, double y, double x0, double y0) {
    const DrawState& s = drawState();
    if (src.w * src.h < kPatchedFrom || s.scaleX != 1.0 || s.scaleY != 1.0 || !whole(x + s.originX + x0) ||
        !whole(y + s.originY + y0) || !rendererUnscaled())
        return false;
    SDL_Texture* texture = image.texture();
    const SDL_Rect shown =
        insideClip(src, static_cast<int>(x + s.originX + x0), static_cast<int>(y + s.originY + y0));
    for (const Patch& patch : image.patches(frame)) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&patch.rect, &shown, &part)) continue;
        drawTextureQuad(texture, imageLook(patch.opaque), part, x, y, x0 + part.x - src.x,
                        y0 + part.y - src.y, part.w, part.h);
    }
    return true;
}

// A plain copy: untinted, opaque or alpha-blended, neither stretched nor turned (perhaps mirrored).
bool plainCopy(const SDL_Rect& src, double w, double h) {
    const DrawState& s = drawState();
    const bool untinted = s.red == 255 && s.green == 255 && s.blue == 255 && alphaByte() == 255;
    return s.rotation == 0.0 && std::abs(s.scaleX) == 1.0 && std::abs(s.scaleY) == 1.0 && w == src.w &&
           h == src.h && untinted &&
           (s.blend == BLEND_ALPHA || s.blend == BLEND_MASK || s.blend == BLEND_SOLID);
}

// SDL's own blits are faster for plain unscaled copies and alpha blending; the engine's pass
// wins as soon as the image is rotated, scaled, lit, tinted or translucent, where SDL falls back
// on its generic blitters.
bool ownRasterDraws(bool plain) {
    return softwareRaster && video::isSoftware() && !plain;
}

// Plain upright copies and the engine's own pass give the same pixels however they are clipped;
// SDL's stretched, turned or mirrored copies may not.
CallPlace imagePlace(bool plain, double x, double y, double x0, double y0, double w, double h) {
    const bool exact = plain ? upright() : ownRasterDraws(plain);
    return {placeOf(x, y, x0, y0, w, h), false, !exact};
}

// Images under the software renderer are drawn by SDL or by the engine from their pixels;
// visible is the part of src that is not fully transparent.
void drawImageQuad(const ImagePtr& picture, int frame, const SDL_Rect& src, const SDL_Rect& visible, double x,
                   double y, double x0, double y0, double w, double h) {
    const std::uint64_t signature =
        noteDraw(DrawCall::image, picture->serial(), src.x, src.y, src.w, src.h, x, y, x0, y0, w, h);
    const bool plain = plainCopy(src, w, h);
    if (holdingDraws()) {
        holdForLater([=] { drawImageQuad(picture, frame, src, visible, x, y, x0, y0, w, h); }, signature,
                     imagePlace(plain, x, y, x0, y0, w, h));
        return;
    }
    Image& image = *picture;
    if (ownRasterDraws(plain) && softraster::drawQuad(image.pixels(), src, visible, x, y, x0, y0, w, h))
        return;
    if (plain && video::isSoftware() && drawPatched(image, frame, src, x, y, x0, y0)) return;
    drawTextureQuad(image.texture(), imageLook(image.opaque(frame)), src, x, y, x0, y0, w, h);
}

// True when the destination covers the whole frame and nothing clips it.
bool coversFrame(const SDL_FRect& dst) {
    const SDL_Rect view = viewportRect();
    const float width = static_cast<float>(std::ceil(virtualWidth())),
                height = static_cast<float>(std::ceil(virtualHeight()));
    return view.x <= 0 && view.y <= 0 && view.x + view.w >= width && view.y + view.h >= height &&
           dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= width && dst.y + dst.h >= height;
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

// While parts of a frame are drawn again, each draw is clipped to the part as well.
void applyViewport() {
    SDL_Renderer* renderer = video::renderer();
    if (!renderer) return;
    const SDL_Rect view = viewportRect();
    SDL_Rect clip = view, part;
    if (drawingPart(part) && !SDL_IntersectRect(&view, &part, &clip)) clip = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer, &clip);
}

TextureLook currentLook() {
    const DrawState& s = drawState();
    return {s.red, s.green, s.blue, alphaByte(), sdlBlendMode(s.blend)};
}

void drawTextureQuad(SDL_Texture* texture, const TextureLook& look, const SDL_Rect& src, double x, double y,
                     double x0, double y0, double w, double h) {
    SDL_Renderer* renderer = video::renderer();
    if (!renderer || !texture) return;
    const DrawState& s = drawState();
    // The software renderer may leave modulation changed after geometry, so it is set every time.
    SDL_SetTextureColorMod(texture, look.red, look.green, look.blue);
    SDL_SetTextureAlphaMod(texture, look.alpha);
    SDL_SetTextureBlendMode(texture, look.blend);
    double left = std::min(x0 * s.scaleX, (x0 + w) * s.scaleX);
    double top = std::min(y0 * s.scaleY, (y0 + h) * s.scaleY);
    SDL_FRect dst{static_cast<float>(x + s.originX + left), static_cast<float>(y + s.originY + top),
                  static_cast<float>(std::abs(w * s.scaleX)), static_cast<float>(std::abs(h * s.scaleY))};
    int flip = (s.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
    const bool straight = s.rotation == 0.0 && flip == 0;
    if (straight && look.blend == SDL_BLENDMODE_NONE && coversFrame(dst))
        video::skipClear();
    else
        video::clearBeforeDrawing();
    if (straight) {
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
    drawImageQuad(image, frame, src, image->visiblePart(frame), x, y, -image->handleX, -image->handleY, src.w,
                  src.h);
}

void drawImageRect(const ImagePtr& image, double x, double y, double w, double h, int frame) {
    if (!image) return;
    drawImageQuad(image, frame, image->frame(frame), image->visiblePart(frame), x, y, -image->handleX,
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
    drawImageQuad(image, frame, src, visible, x, y, x0, y0, (right - left) * stretchX,
                  (bottom - top) * stretchY);
}

void drawRect(double x, double y, double w, double h, bool filled) {
    SDL_Renderer* renderer = video::renderer();
    if (!renderer) return;
    const std::uint64_t signature = noteDraw(DrawCall::rect, x, y, w, h, filled);
    SDL_FPoint corners[4] = {transformed(x, y, 0, 0), transformed(x, y, w, 0), transformed(x, y, w, h),
                             transformed(x, y, 0, h)};
    const bool byRows = filled && drawState().rotation == 0.0 && whole(corners[0].x) && whole(corners[0].y) &&
                        whole(corners[2].x) && whole(corners[2].y);
    if (holdingDraws()) {
        // Filled by rows it is exact under any clip; as triangles or lines it is taken whole.
        holdForLater([=] { drawRect(x, y, w, h, filled); }, signature,
                     {placeOf(x, y, 0, 0, w, h), false, !byRows});
        return;
    }
    if (byRows) {
        // An upright rectangle on whole pixels: SDL fills it by rows, far faster than as triangles.
        useDrawColour(renderer);
        SDL_FRect rect{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                       std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
        if (softwareRaster && video::isSoftware() && softraster::fillRect(rect)) return;
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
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
    const std::uint64_t signature = noteDraw(DrawCall::line, x1, y1, x2, y2);
    if (holdingDraws()) {
        // SDL clips a line by moving its ends, which may move its pixels: it is taken whole.
        holdForLater([=] { drawLine(x1, y1, x2, y2); }, signature,
                     {placeOf(x1, y1, 0, 0, x2 - x1, y2 - y1), false, true});
        return;
    }
    SDL_FPoint a = transformed(x1, y1, 0, 0);
    SDL_FPoint b = transformed(x1, y1, x2 - x1, y2 - y1);
    useDrawColour(renderer);
    SDL_RenderDrawLineF(renderer, a.x, a.y, b.x, b.y);
}

void drawText(const std::string& text, double x, double y) {
    Font* font = activeFont();
    if (!font || text.empty()) return;
    const std::uint64_t signature = noteDraw(DrawCall::text, font->id(), text, x, y);
    // The string is rendered in its colour: SDL's tinted blit costs several times a plain one.
    TextureLook look = currentLook();
    CachedText rendered = cachedText(*font, text, SDL_Color{look.red, look.green, look.blue, 255});
    if (!rendered.texture) return;
    if (holdingDraws()) {
        holdForLater([=] { drawText(text, x, y); }, signature,
                     {placeOf(x, y, 0, 0, rendered.width, rendered.height), false, !upright()});
        return;
    }
    look.red = look.green = look.blue = 255;
    SDL_Rect src{0, 0, rendered.width, rendered.height};
    drawTextureQuad(rendered.texture, look, src, x, y, 0, 0, rendered.width, rendered.height);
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
