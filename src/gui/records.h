#pragma once
#include <memory>

// The small value records GUI property sets are made of. Every record is shared by
// reference; a field holding no record is empty (nullptr).

// A rectangle: top-left, size and the centre that elements compute.
struct TDim {
    float x = 0, y = 0, w = 0, h = 0;
    float cx = 0, cy = 0;
};

// A colour, each channel 0 to 255 held as a float.
struct TRGB {
    float r = 0, g = 0, b = 0;

    // A new colour with every channel moved by a random whole number from -spread to spread
    // (drawn for blue, then green, then red), held to 0..255.
    std::shared_ptr<TRGB> GetClose(int spread) const;
};

struct TAlpha {
    float a = 0;
};

struct TScale {
    float sx = 0, sy = 0;
};

// Travels with the property sets; nothing draws it.
struct TShadow {
    float x = 0, y = 0, a = 0;
};

using DimPtr = std::shared_ptr<TDim>;
using RGBPtr = std::shared_ptr<TRGB>;
using AlphaPtr = std::shared_ptr<TAlpha>;
using ScalePtr = std::shared_ptr<TScale>;
using ShadowPtr = std::shared_ptr<TShadow>;

DimPtr newDim(float x, float y);
RGBPtr newRGB(float r, float g, float b);
AlphaPtr newAlpha(float a);
ScalePtr newScale(float sx, float sy);

// Fresh records with the same values; empty for an empty input.
DimPtr copyDim(const DimPtr& dim);
RGBPtr copyRGB(const RGBPtr& rgb);
AlphaPtr copyAlpha(const AlphaPtr& alpha);
ScalePtr copyScale(const ScalePtr& scale);
ShadowPtr copyShadow(const ShadowPtr& shadow);

float lerpValue(float a, float b, float t);
// Every channel interpolated into target (a new colour when target is empty), which is returned.
RGBPtr lerpRGB(const TRGB& a, const TRGB& b, float t, RGBPtr target = nullptr);

// The drawing colour from a colour record, each channel truncated to a whole number.
void setColorRGB(const TRGB& rgb);
// The drawing scale interpolated between two scales.
void setScaleLerp(const TScale& a, const TScale& b, float t);
