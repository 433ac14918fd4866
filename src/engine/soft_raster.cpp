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
    uint32_t red, green, blue, alpha; // 0..255
    bool white;
};

// One destination pixel: the texel (tinted) blended over dst by the blend mode.
template <int Mode> inline void blendPixel(uint32_t texel, uint32_t& dst, const Tint& tint) {
    uint32_t a = div255((texel >> 24) * tint.alpha);
    if (Mode != SDL_BLENDMODE_NONE && a == 0) return;
    uint32_t sr = texel >> 16 & 0xff, sg = texel >> 8 & 0xff, sb = texel & 0xff;
    if (!tint.white) {
        sr = div255(sr * tint.red);
        sg = div255(sg * tint.green);
        sb = div255(sb * tint.blue);
    }
    if (Mode == SDL_BLENDMODE_BLEND && a == 255) {
        dst = 0xff000000u | sr << 16 | sg << 8 | sb;
        return;
    }
    uint32_t dr = dst >> 16 & 0xff, dg = dst >> 8 & 0xff, db = dst & 0xff;
    if constexpr (Mode == SDL_BLENDMODE_NONE) {
        dr = sr, dg = sg, db = sb;
    } else if constexpr (Mode == SDL_BLENDMODE_BLEND) {
        dr = div255(sr * a + dr * (255 - a));
        dg = div255(sg * a + dg * (255 - a));
        db = div255(sb * a + db * (255 - a));
    } else if constexpr (Mode == SDL_BLENDMODE_ADD) {
        dr = std::min<uint32_t>(255, dr + div255(sr * a));
        dg = std::min<uint32_t>(255, dg + div255(sg * a));
        db = std::min<uint32_t>(255, db + div255(sb * a));
    } else { // multiply, keeping what shows through transparency
        dr = std::min<uint32_t>(255, div255(sr * dr + dr * (255 - a)));
        dg = std::min<uint32_t>(255, div255(sg * dg + dg * (255 - a)));
        db = std::min<uint32_t>(255, div255(sb * db + db * (255 - a)));
    }
    dst = 0xff000000u | dr << 16 | dg << 8 | db;
}

// Texel coordinates move linearly across the destination: (u, v) = base + dx * x + dy * y,
// in 16.16 fixed point.
struct Mapping {
    double u0, v0, uPerX, vPerX, uPerY, vPerY;
};

template <int Mode>
void fill(const SDL_Surface* pixels, const SDL_Rect& src, SDL_Surface* target, const SDL_Rect& area,
          const Mapping& map, const Tint& tint) {
    const int64_t duX = std::llround(map.uPerX * 65536.0), dvX = std::llround(map.vPerX * 65536.0);
    const int64_t left = src.x, top = src.y, right = src.x + src.w, bottom = src.y + src.h;
    for (int y = area.y; y < area.y + area.h; ++y) {
        double cy = y + 0.5, cx = area.x + 0.5;
        int64_t u = std::llround((map.u0 + map.uPerX * cx + map.uPerY * cy) * 65536.0);
        int64_t v = std::llround((map.v0 + map.vPerX * cx + map.vPerY * cy) * 65536.0);
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch);
        for (int x = area.x; x < area.x + area.w; ++x, u += duX, v += dvX) {
            int64_t tu = u >> 16, tv = v >> 16;
            if (tu < left || tu >= right || tv < top || tv >= bottom) continue;
            const auto* texels = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(pixels->pixels) + tv * pixels->pitch);
            blendPixel<Mode>(texels[tu], row[x], tint);
        }
    }
}

bool takesArgb(const SDL_Surface* surface) {
    return surface && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                       surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}

} // namespace

bool drawQuad(const SDL_Surface* pixels, const SDL_Rect& src, double x, double y, double x0, double y0,
              double w, double h) {
    SDL_Renderer* renderer = video::renderer();
    SDL_Surface* target = renderer ? SDL_GetWindowSurface(video::window()) : nullptr;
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

    // Bounds of the quad in real pixels, inside the clip rectangle and the surface.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (auto [lx, ly] : {std::pair{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}}) {
        double rx = (px + m00 * lx + m01 * ly) * scaleX, ry = (py + m10 * lx + m11 * ly) * scaleY;
        minX = std::min(minX, rx), maxX = std::max(maxX, rx);
        minY = std::min(minY, ry), maxY = std::max(maxY, ry);
    }
    SDL_Rect bounds{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)), 0, 0};
    bounds.w = static_cast<int>(std::ceil(maxX)) - bounds.x;
    bounds.h = static_cast<int>(std::ceil(maxY)) - bounds.y;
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

    Tint tint{s.red, s.green, s.blue,
              static_cast<uint32_t>(std::lround(std::clamp(s.alpha, 0.0, 1.0) * 255.0)),
              s.red == 255 && s.green == 255 && s.blue == 255};
    SDL_RenderFlush(renderer); // what the renderer queued lies underneath
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    switch (sdlBlendMode(s.blend)) {
    case SDL_BLENDMODE_NONE:
        fill<SDL_BLENDMODE_NONE>(pixels, src, target, area, map, tint);
        break;
    case SDL_BLENDMODE_ADD:
        fill<SDL_BLENDMODE_ADD>(pixels, src, target, area, map, tint);
        break;
    case SDL_BLENDMODE_MUL:
        fill<SDL_BLENDMODE_MUL>(pixels, src, target, area, map, tint);
        break;
    default:
        fill<SDL_BLENDMODE_BLEND>(pixels, src, target, area, map, tint);
        break;
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

} // namespace engine::softraster
