#include "map.h"
#include "rng.h"

#include <cmath>

namespace worldmap {

Noise2D::Noise2D(uint64_t seed) : lattice(256 * 256) {
    Rng rng(seed);
    for (float& v : lattice)
        v = float(rng.uniform());
}

double Noise2D::at(double x, double y) const {
    double fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx) & 255, iy = int(fy) & 255;
    int jx = (ix + 1) & 255, jy = (iy + 1) & 255;
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = lattice[iy * 256 + ix], b = lattice[iy * 256 + jx];
    double c = lattice[jy * 256 + ix], d = lattice[jy * 256 + jx];
    double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double Noise2D::fbm(double x, double y, int octaves) const {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += at(x, y) * amp;
        norm += amp;
        // Rotate a little between octaves so the lattice never shows.
        double nx = x * 1.6 - y * 1.2 + 31.7, ny = x * 1.2 + y * 1.6 + 11.3;
        x = nx;
        y = ny;
        amp *= 0.5;
    }
    return sum / norm;
}

} // namespace worldmap
