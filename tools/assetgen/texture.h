#pragma once
#include "canvas.h"
#include "style.h"

#include <cstdint>
#include <vector>

// Texture for painted pictures: smooth 2-D value noise, a fine grain and a
// brushed variation of light, so large areas never read as flat gradients.

class Noise2D {
  public:
    explicit Noise2D(uint64_t seed);
    // Smooth noise in [0, 1] with a lattice step of 1.
    double at(double x, double y) const;
    // Octaves of noise summed, each at twice the frequency and half the weight; in [0, 1].
    double fbm(double x, double y, int octaves) const;

  private:
    std::vector<float> lattice; // 256 x 256
};

double smoothstep(double edge0, double edge1, double x);

// Mixes colour into the opaque pixel (x, y) of the canvas with the given weight.
void blendPixel(Canvas& canvas, int x, int y, Colour colour, double weight);

// Long horizontal brush marks and a fine grain: brightness wanders by up to
// strength (a fraction) across the picture; transparent pixels stay untouched.
void addPaintTexture(Canvas& canvas, double strength, uint64_t seed);
