#include "map.h"
#include "rng.h"

#include <cmath>

namespace worldmap {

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
