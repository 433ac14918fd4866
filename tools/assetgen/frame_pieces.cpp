#include "groups.h"
#include "style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

// The twelve pieces of the board frame. Every pixel is shaded from its signed
// distance d to the edge of the board (0 on the cells' edge, positive outside)
// and the outward direction there, so that straight pieces, outer corners and
// inner corners join without a seam whatever the board's shape. The band runs
// from 2 px inside the cells to 17 px outside them.

namespace {

struct Field {
    double d, nx, ny;
};
using FieldFn = std::function<Field(double x, double y)>;

constexpr double bandOut = 17.0;

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Colour of the band at distance d with outward direction n, premultiplied RGBA.
std::array<double, 4> bandColour(const Field& f) {
    if (f.d < -2.0 || f.d > bandOut + 0.5) return {0, 0, 0, 0};
    double alpha = clamp01(bandOut + 0.5 - f.d);
    // Height profile: inner gold rod, enamel groove, outer gold rod.
    double slope = 0;
    bool gold = true;
    double d = f.d;
    if (d < 1.5) {
        gold = false;
    } else if (d < 6.5) {
        double t = (d - 1.5) / 5.0;
        slope = 1.6 * std::cos(M_PI * t);
    } else if (d < 11.5) {
        gold = false;
        double t = (d - 6.5) / 5.0;
        slope = -0.35 * std::cos(M_PI * t);
    } else {
        double t = (d - 11.5) / 6.0;
        slope = 1.4 * std::cos(M_PI * std::min(t, 1.0));
    }
    // Rising surface (slope > 0) faces back toward the board.
    double nx = -f.nx * slope, ny = -f.ny * slope, nz = 1.0;
    double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= len, ny /= len, nz /= len;
    double lx = -0.5, ly = -0.65, lz = 0.58;
    double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    lx /= ll, ly /= ll, lz /= ll;
    double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    double hx = lx, hy = ly, hz = lz + 1.0;
    double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    double specular = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), 24);
    double r, g, b;
    if (f.d < 1.5) {
        r = 0.09, g = 0.05, b = 0.14; // dark lip against the cells
    } else if (gold) {
        r = 0.95 * (0.30 + 0.85 * diffuse) + specular * 0.9;
        g = 0.68 * (0.30 + 0.85 * diffuse) + specular * 0.85;
        b = 0.24 * (0.30 + 0.85 * diffuse) + specular * 0.6;
    } else {
        r = 0.22 * (0.55 + 0.6 * diffuse);
        g = 0.14 * (0.55 + 0.6 * diffuse);
        b = 0.42 * (0.55 + 0.6 * diffuse);
    }
    // Dark seams between the rods and the groove.
    for (double seam : {1.5, 6.5, 11.5}) {
        double s = std::abs(f.d - seam);
        if (s < 0.7) {
            double k = 0.45 + 0.55 * s / 0.7;
            r *= k, g *= k, b *= k;
        }
    }
    return {clamp01(r) * alpha, clamp01(g) * alpha, clamp01(b) * alpha, alpha};
}

// Renders a piece whose top-left pixel lies at (ox, oy) relative to its cell centre.
CanvasPtr renderPiece(int w, int h, double ox, double oy, const FieldFn& field) {
    auto c = std::make_shared<Canvas>(w, h);
    c->flush();
    const int ss = 4;
    for (int py = 0; py < h; ++py) {
        uint32_t* row = c->row(py);
        for (int px = 0; px < w; ++px) {
            std::array<double, 4> acc{0, 0, 0, 0};
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    auto col = bandColour(field(ox + px + (sx + 0.5) / ss, oy + py + (sy + 0.5) / ss));
                    for (int k = 0; k < 4; ++k)
                        acc[k] += col[k];
                }
            uint32_t v = 0;
            const int shift[4] = {16, 8, 0, 24};
            for (int k = 0; k < 4; ++k)
                v |= uint32_t(std::lround(acc[k] / (ss * ss) * 255.0)) << shift[k];
            row[px] = v;
        }
    }
    c->markDirty();
    return c;
}

FieldFn straight(double nx, double ny) {
    return [nx, ny](double x, double y) { return Field{x * nx + y * ny - 24.0, nx, ny}; };
}

// Convex corner at p; (sx, sy) point away from the board.
FieldFn outer(double px, double py, double sx, double sy) {
    return [=](double x, double y) {
        double ux = (x - px) * sx, uy = (y - py) * sy;
        if (ux > 0 && uy > 0) {
            double d = std::hypot(ux, uy);
            return Field{d, sx * ux / d, sy * uy / d};
        }
        if (ux > 0) return Field{ux, sx, 0};
        if (uy > 0) return Field{uy, 0, sy};
        return Field{std::max(ux, uy), ux > uy ? sx : 0, ux > uy ? 0 : sy};
    };
}

// Concave corner at p; (ix, iy) point into the hole.
FieldFn inner(double px, double py, double ix, double iy) {
    return [=](double x, double y) {
        double ux = (x - px) * ix, uy = (y - py) * iy;
        if (ux > 0 && uy > 0) return ux < uy ? Field{ux, ix, 0} : Field{uy, 0, iy};
        if (ux <= 0 && uy > 0) return Field{ux, ix, 0};
        if (uy <= 0 && ux > 0) return Field{uy, 0, iy};
        return Field{std::max(ux, uy), 0, iy};
    };
}

struct Piece {
    const char* name;
    int w, h;
    int hx, hy; // the handle the game sets
    double ox, oy;
    FieldFn field;
};

std::vector<Piece> pieces() {
    // Offsets follow from the handles: a piece drawn with handle (hx, hy) at a point
    // 48 px away from its cell centre starts at that point minus the handle.
    return {
        {"frame_left_from_tile", 19, 48, -7, 24, -41, -24, straight(-1, 0)},
        {"frame_up_from_tile", 48, 19, 24, -7, -24, -41, straight(0, -1)},
        {"frame_right_from_tile", 19, 48, 26, 24, 22, -24, straight(1, 0)},
        {"frame_down_from_tile", 48, 19, 24, 26, -24, 22, straight(0, 1)},
        {"outer_frame_left_up", 19, 19, -7, -7, -41, -41, outer(-24, -24, -1, -1)},
        {"outer_frame_right_up", 17, 19, 24, -7, 24, -41, outer(24, -24, 1, -1)},
        {"outer_frame_right_down", 17, 17, 24, 24, 24, 24, outer(24, 24, 1, 1)},
        {"outer_frame_left_down", 19, 17, -7, 24, -41, 24, outer(-24, 24, -1, 1)},
        {"inner_frame_left_up", 26, 26, 26, 26, -26, -26, inner(-24, -24, 1, 1)},
        {"inner_frame_right_up", 26, 26, 0, 26, 0, -26, inner(24, -24, -1, 1)},
        {"inner_frame_right_down", 26, 26, 0, 0, 0, 0, inner(24, 24, -1, -1)},
        {"inner_frame_left_down", 26, 26, 26, 0, -26, 0, inner(-24, 24, 1, -1)},
    };
}

} // namespace

void makeFramePieces(AssetSink& sink) {
    for (const Piece& p : pieces())
        sink.png("frame", std::string("gfx/frame/") + p.name + ".png",
                 renderPiece(p.w, p.h, p.ox, p.oy, p.field));
}
