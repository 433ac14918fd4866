#include "engine/soft_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/draw_state.h"
#include "engine/maths.h"
#include "engine/video.h"

namespace engine::softraster {

namespace {

// x / 255 rounded, exact for 0 <= x <= 255 * 255.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

struct Tint {
    uint32_t red, green, blue, alpha; // each 1..256: the factor plus one, so that x * f >> 8 keeps 255
    bool white;
};

// One destination pixel: the texel (tinted) blended over dst by the blend mode. Red and blue
// travel together in one word (0x00rr00bb) and green in another, as SDL's own blitters do.
template <int Mode> inline void blendPixel(uint32_t texel, uint32_t& dst, const Tint& tint) {
    if (Mode != SDL_BLENDMODE_NONE && texel < 0x01000000u) return; // fully transparent
    uint32_t a = (texel >> 24) * tint.alpha >> 8;
    uint32_t rb = texel & 0xff00ffu, g = texel & 0xff00u;
    if (!tint.white) {
        rb = ((rb >> 16) * tint.red >> 8) << 16 | (rb & 0xff) * tint.blue >> 8;
        g = ((g >> 8) * tint.green >> 8) << 8;
    }
    if constexpr (Mode == SDL_BLENDMODE_NONE) {
        dst = 0xff000000u | rb | g;
    } else if constexpr (Mode == SDL_BLENDMODE_BLEND) {
        if (a == 0) return;
        if (a == 255) {
            dst = 0xff000000u | rb | g;
            return;
        }
        uint32_t drb = dst & 0xff00ffu, dg = dst & 0xff00u;
        drb = (drb + ((rb - drb) * a >> 8)) & 0xff00ffu;
        dg = (dg + ((g - dg) * a >> 8)) & 0xff00u;
        dst = 0xff000000u | drb | dg;
    } else if constexpr (Mode == SDL_BLENDMODE_ADD) {
        if (a == 0) return;
        uint32_t sumRb = (dst & 0xff00ffu) + ((rb * (a + 1) >> 8) & 0xff00ffu);
        uint32_t sumG = (dst & 0xff00u) + ((g * (a + 1) >> 8) & 0xff00u);
        uint32_t over = sumRb & 0x01000100u; // red or blue passed 255
        sumRb = (sumRb | (over - (over >> 8))) & 0xff00ffu;
        dst = 0xff000000u | sumRb | (sumG > 0xff00u ? 0xff00u : sumG);
    } else { // multiply, keeping what shows through transparency
        uint32_t sr = rb >> 16, sg = g >> 8, sb = rb & 0xff;
        uint32_t dr = dst >> 16 & 0xff, dgreen = dst >> 8 & 0xff, db = dst & 0xff;
        dr = std::min<uint32_t>(255, div255(sr * dr + dr * (255 - a)));
        dgreen = std::min<uint32_t>(255, div255(sg * dgreen + dgreen * (255 - a)));
        db = std::min<uint32_t>(255, div255(sb * db + db * (255 - a)));
        dst = 0xff000000u | dr << 16 | dgreen << 8 | db;
    }
}

// Texel coordinates move linearly across the destination: (u, v) = base + dx * x + dy * y,
// in 16.16 fixed point.
struct Mapping {
    double u0, v0, uPerX, vPerX, uPerY, vPerY;
};

// std::llround without the library call: x rounded half away from zero. Below 2^52 the
// fractional part x - trunc(x) is exact in double, so the result is the same; larger or broken
// values (a degenerate transform) are held at +-2^52, far outside any picture, whose rows the
// clipping then skips.
inline int64_t roundHalfAway(double x) {
    constexpr double limit = 4503599627370496.0; // 2^52
    if (!(std::abs(x) < limit)) return x > 0 ? int64_t(1) << 52 : -(int64_t(1) << 52);
    int64_t whole = static_cast<int64_t>(x);
    const double rest = x - static_cast<double>(whole);
    if (rest >= 0.5) ++whole;
    if (rest <= -0.5) --whole;
    return whole;
}

// a / b rounded up, for b > 0: estimated with the reciprocal of b, then corrected to the
// exact value, which is cheaper than a 64-bit division on every row.
inline int64_t ceilDiv(int64_t a, int64_t b, double inverseB) {
    int64_t k = static_cast<int64_t>(static_cast<double>(a) * inverseB);
    while (k * b < a)
        ++k;
    while ((k - 1) * b >= a)
        --k;
    return k;
}

// One axis of the texel walk along a row: the 16.16 step per pixel and its reciprocal.
struct Step {
    int64_t step;
    double inverse; // 1 / |step|, 0 when step is 0

    explicit Step(int64_t perPixel)
        : step(perPixel), inverse(perPixel == 0 ? 0.0 : 1.0 / static_cast<double>(std::abs(perPixel))) {}
};

// Narrows [first, last) to the steps k where low <= start + k * step < high.
void narrowSteps(int64_t start, const Step& s, int64_t low, int64_t high, int64_t& first, int64_t& last) {
    if (s.step == 0) {
        if (start < low || start >= high) last = first;
        return;
    }
    int64_t from, to; // k in [from, to)
    if (s.step > 0) {
        from = ceilDiv(low - start, s.step, s.inverse);
        to = ceilDiv(high - start, s.step, s.inverse);
    } else {
        from = ceilDiv(start - high + 1, -s.step, s.inverse);
        to = ceilDiv(start - low + 1, -s.step, s.inverse);
    }
    first = std::max(first, from);
    last = std::min(last, to);
}

// Blends the pixels of area whose texel falls inside src (the texels the draw may show).
template <int Mode>
void fill(const SDL_Surface* pixels, const SDL_Rect& src, SDL_Surface* target, const SDL_Rect& area,
          const Mapping& map, const Tint& tint) {
    const int64_t duX = std::llround(map.uPerX * 65536.0), dvX = std::llround(map.vPerX * 65536.0);
    const Step uStep(duX), vStep(dvX);
    const int64_t left = int64_t(src.x) << 16, top = int64_t(src.y) << 16;
    const int64_t right = int64_t(src.x + src.w) << 16, bottom = int64_t(src.y + src.h) << 16;
    const auto* texels = static_cast<const uint8_t*>(pixels->pixels);
    const int64_t texelPitch = pixels->pitch;
    for (int y = area.y; y < area.y + area.h; ++y) {
        double cy = y + 0.5, cx = area.x + 0.5;
        int64_t u = roundHalfAway((map.u0 + map.uPerX * cx + map.uPerY * cy) * 65536.0);
        int64_t v = roundHalfAway((map.v0 + map.vPerX * cx + map.vPerY * cy) * 65536.0);
        // Only the stretch of the row that falls inside the source rectangle is visited.
        int64_t first = 0, last = area.w;
        narrowSteps(u, uStep, left, right, first, last);
        narrowSteps(v, vStep, top, bottom, first, last);
        if (first >= last) continue;
        u += first * duX;
        v += first * dvX;
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch) + area.x;
        for (int64_t x = first; x < last; ++x, u += duX, v += dvX) {
            const auto* texelRow = reinterpret_cast<const uint32_t*>(texels + (v >> 16) * texelPitch);
            blendPixel<Mode>(texelRow[u >> 16], row[x], tint);
        }
    }
}

bool takesArgb(const SDL_Surface* surface) {
    return surface && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                       surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}

// What a blended fill does to each pixel: every byte b becomes b * keep / 255 (rounded down, as
// SDL does) plus the byte of add; a surface without alpha gets 0 there.
struct FillPixel {
    uint32_t keep, add, mask;
};

FillPixel fillPixel(const SDL_Surface& target, const DrawState& s) {
    const uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(s.alpha, 0.0, 1.0) * 255.0));
    const uint32_t add = a << 24 | (s.red * a / 255) << 16 | (s.green * a / 255) << 8 | s.blue * a / 255;
    const bool alphaKept = target.format->format == SDL_PIXELFORMAT_ARGB8888;
    return {255 - a, add, alphaKept ? 0xffffffffu : 0x00ffffffu};
}

// Two bytes at once, each in the low half of a 16-bit lane: x * keep / 255 rounded down.
inline uint32_t keepOfLanes(uint32_t lanes, uint32_t keep) {
    const uint32_t product = lanes * keep;
    return (product + 0x00010001u + (product >> 8 & 0x00ff00ffu)) >> 8 & 0x00ff00ffu;
}

// One row of pixels, in one pass the compiler can take several pixels at a time.
void fillRow(uint32_t* row, int count, const FillPixel& f) {
    for (int i = 0; i < count; ++i) {
        const uint32_t p = row[i];
        const uint32_t kept = keepOfLanes(p & 0x00ff00ffu, f.keep) | keepOfLanes(p >> 8 & 0x00ff00ffu, f.keep)
                                                                         << 8;
        row[i] = (kept + f.add) & f.mask;
    }
}

} // namespace

bool drawQuad(const SDL_Surface* pixels, const SDL_Rect& src, const SDL_Rect& visible, double x, double y,
              double x0, double y0, double w, double h) {
    SDL_Renderer* renderer = video::renderer();
    SDL_Surface* target = video::frameSurface();
    if (!takesArgb(target) || !pixels) return false;
    const DrawState& s = drawState();
    // Local -> virtual: p = P + M l. Virtual -> real pixels: r = (p + viewport offset) * scale.
    double c = cosDeg(s.rotation), n = sinDeg(s.rotation);
    double m00 = c * s.scaleX, m01 = -n * s.scaleY, m10 = n * s.scaleX, m11 = c * s.scaleY;
    double det = m00 * m11 - m01 * m10;
    if (std::abs(det) < 1e-12 || w == 0.0 || h == 0.0) return true; // nothing to cover
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_Rect viewport, clip;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetClipRect(renderer, &clip);
    double px = x + s.originX + viewport.x, py = y + s.originY + viewport.y;
    // A blended draw shows nothing of its fully transparent texels, so only the screen pixels
    // over the visible part are visited; a solid one writes every texel.
    const bool solid = sdlBlendMode(s.blend) == SDL_BLENDMODE_NONE;
    const SDL_Rect& shown = solid ? src : visible;
    if (shown.w <= 0 || shown.h <= 0) return true;

    // Real pixels covered by the local rectangle (lx0, ly0)-(lx1, ly1), by its corners.
    auto boundsOf = [&](double lx0, double ly0, double lx1, double ly1) {
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (auto [lx, ly] : {std::pair{lx0, ly0}, {lx1, ly0}, {lx0, ly1}, {lx1, ly1}}) {
            double rx = (px + m00 * lx + m01 * ly) * scaleX, ry = (py + m10 * lx + m11 * ly) * scaleY;
            minX = std::min(minX, rx), maxX = std::max(maxX, rx);
            minY = std::min(minY, ry), maxY = std::max(maxY, ry);
        }
        SDL_Rect bounds{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)), 0, 0};
        bounds.w = static_cast<int>(std::ceil(maxX)) - bounds.x;
        bounds.h = static_cast<int>(std::ceil(maxY)) - bounds.y;
        return bounds;
    };
    // The rows of the whole quad, narrowed to those of the shown part widened by a pixel (so
    // that no pixel whose centre maps into it is left out), inside the clip rectangle and the
    // surface. The columns stay those of the whole quad: each row walks its texels from the
    // quad's left edge, and the walk clips itself to the shown part.
    SDL_Rect bounds = boundsOf(x0, y0, x0 + w, y0 + h);
    const double perTexelX = w / src.w, perTexelY = h / src.h;
    const double sx0 = x0 + (shown.x - src.x) * perTexelX, sy0 = y0 + (shown.y - src.y) * perTexelY;
    const SDL_Rect rows = boundsOf(sx0, sy0, sx0 + shown.w * perTexelX, sy0 + shown.h * perTexelY);
    const int top = std::max(bounds.y, rows.y - 1),
              bottom = std::min(bounds.y + bounds.h, rows.y + rows.h + 1);
    if (top >= bottom) return true;
    bounds.y = top;
    bounds.h = bottom - top;
    if (SDL_RectEmpty(&clip)) clip = {0, 0, viewport.w, viewport.h};
    SDL_Rect limit{static_cast<int>(std::lround((clip.x + viewport.x) * scaleX)),
                   static_cast<int>(std::lround((clip.y + viewport.y) * scaleY)),
                   static_cast<int>(std::lround(clip.w * scaleX)),
                   static_cast<int>(std::lround(clip.h * scaleY))};
    SDL_Rect surfaceRect{0, 0, target->w, target->h}, area;
    if (!SDL_IntersectRect(&limit, &surfaceRect, &limit) || !SDL_IntersectRect(&bounds, &limit, &area))
        return true;

    // Real pixel centre -> local: l = M^-1 (r / scale - P); local -> texel: src + (l - l0) * src / size.
    double i00 = m11 / det, i01 = -m01 / det, i10 = -m10 / det, i11 = m00 / det;
    double ku = src.w / w, kv = src.h / h;
    Mapping map;
    map.uPerX = i00 / scaleX * ku;
    map.uPerY = i01 / scaleY * ku;
    map.vPerX = i10 / scaleX * kv;
    map.vPerY = i11 / scaleY * kv;
    map.u0 = src.x + (-(i00 * px + i01 * py) - x0) * ku;
    map.v0 = src.y + (-(i10 * px + i11 * py) - y0) * kv;

    Tint tint{s.red + 1u, s.green + 1u, s.blue + 1u,
              static_cast<uint32_t>(std::lround(std::clamp(s.alpha, 0.0, 1.0) * 255.0)) + 1u,
              s.red == 255 && s.green == 255 && s.blue == 255};
    video::clearBeforeDrawing();
    SDL_RenderFlush(renderer); // what the renderer queued lies underneath
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    switch (sdlBlendMode(s.blend)) {
    case SDL_BLENDMODE_NONE:
        fill<SDL_BLENDMODE_NONE>(pixels, shown, target, area, map, tint);
        break;
    case SDL_BLENDMODE_ADD:
        fill<SDL_BLENDMODE_ADD>(pixels, shown, target, area, map, tint);
        break;
    case SDL_BLENDMODE_MUL:
        fill<SDL_BLENDMODE_MUL>(pixels, shown, target, area, map, tint);
        break;
    default:
        fill<SDL_BLENDMODE_BLEND>(pixels, shown, target, area, map, tint);
        break;
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

bool fillRect(const SDL_FRect& rect) {
    SDL_Renderer* renderer = video::renderer();
    SDL_Surface* target = video::frameSurface();
    const DrawState& s = drawState();
    float scaleX = 1.0f, scaleY = 1.0f;
    if (renderer) SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    if (!takesArgb(target) || sdlBlendMode(s.blend) != SDL_BLENDMODE_BLEND || scaleX != 1.0f ||
        scaleY != 1.0f)
        return false;
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetClipRect(renderer, &clip);
    if (SDL_RectEmpty(&clip)) clip = {0, 0, viewport.w, viewport.h};
    // As SDL does: the rectangle at least a pixel wide and high, within the clip rectangle, the
    // viewport and the surface.
    SDL_Rect area{static_cast<int>(rect.x) + viewport.x, static_cast<int>(rect.y) + viewport.y,
                  std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
    const SDL_Rect limits[3] = {
        {clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h}, viewport, {0, 0, target->w, target->h}};
    for (const SDL_Rect& limit : limits)
        if (!SDL_IntersectRect(&area, &limit, &area)) return true;
    const FillPixel pixel = fillPixel(*target, s);
    video::clearBeforeDrawing();
    SDL_RenderFlush(renderer); // what the renderer queued lies underneath
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (int y = area.y; y < area.y + area.h; ++y)
        fillRow(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch) +
                    area.x,
                area.w, pixel);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

} // namespace engine::softraster
