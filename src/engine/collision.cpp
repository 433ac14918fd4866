/*
 * Tests images for pixel-exact overlap as they lie under the drawing state of the moment.
 * writeImageCollision records where an image lands, with the current origin, rotation and scale,
 * in a shared layer. imageCollides tests a new placement against every recorded one, and
 * resetCollisions empties the layer. Overlap is found by sampling screen pixel centres inside the
 * intersection of the two bounding boxes and mapping each back into both images.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw_state.h"
#include "engine/image_data.h"
#include "engine/maths.h"
#include "engine/pixmap.h"

namespace engine {

namespace {

// An image as it lies on the screen under the drawing state of the moment.
struct Placement {
    ImagePtr image;
    int frame = 0;
    double x = 0.0, y = 0.0; // where the handle lands, origin included
    double cosR = 1.0, sinR = 0.0;
    double scaleX = 1.0, scaleY = 1.0;

    // A zero scale is refused, since opaqueAt divides by it; such an image is neither recorded nor
    // tested.
    bool valid() const { return image && scaleX != 0.0 && scaleY != 0.0; }

    void screenPoint(double u, double v, double& sx, double& sy) const {
        // Image pixel to screen: offset from the handle, scaled, rotated, then moved to where the
        // handle lands.
        double lx = (u - image->handleX) * scaleX, ly = (v - image->handleY) * scaleY;
        sx = x + lx * cosR - ly * sinR;
        sy = y + lx * sinR + ly * cosR;
    }

    // True when the image pixel under screen point (sx, sy) is not transparent.
    bool opaqueAt(double sx, double sy) const {
        double dx = sx - x, dy = sy - y;
        // Undoes screenPoint: rotates back, divides out the scale and adds the handle again.
        double lx = dx * cosR + dy * sinR, ly = -dx * sinR + dy * cosR;
        double u = lx / scaleX + image->handleX, v = ly / scaleY + image->handleY;
        // Negative coordinates are rejected before truncation, which would otherwise turn -0.5
        // into pixel 0.
        if (u < 0 || v < 0) return false;
        return image->alphaAt(frame, static_cast<int>(u), static_cast<int>(v)) != 0;
    }

    SDL_Rect bounds() const {
        // The four corners bound the placement; rounding out makes the box cover every screen
        // pixel it touches, e.g. x from 10.2 to 19.7 gives left 10 and width 10.
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        double corners[4][2] = {{0, 0},
                                {double(image->width()), 0},
                                {0, double(image->height())},
                                {double(image->width()), double(image->height())}};
        for (auto& corner : corners) {
            double px, py;
            screenPoint(corner[0], corner[1], px, py);
            minX = std::min(minX, px), maxX = std::max(maxX, px);
            minY = std::min(minY, py), maxY = std::max(maxY, py);
        }
        int left = static_cast<int>(std::floor(minX)), top = static_cast<int>(std::floor(minY));
        return {left, top, static_cast<int>(std::ceil(maxX)) - left, static_cast<int>(std::ceil(maxY)) - top};
    }
};

std::vector<Placement> layer;

Placement placeNow(const ImagePtr& image, double x, double y, int frame) {
    const DrawState& s = drawState();
    // The origin is added here, so each recorded placement keeps the origin in force when it was
    // written.
    return {image,    frame,   x + s.originX, y + s.originY, cosDeg(s.rotation), sinDeg(s.rotation),
            s.scaleX, s.scaleY};
}

// Samples the overlap of both images at the centres of screen pixels.
bool overlap(const Placement& a, const Placement& b) {
    SDL_Rect boundsA = a.bounds(), boundsB = b.bounds(), both;
    if (!SDL_IntersectRect(&boundsA, &boundsB, &both)) return false;
    // The search stops at the first pixel centre opaque in both images; its cost grows with the
    // area of the boxes' intersection.
    for (int py = both.y; py < both.y + both.h; ++py)
        for (int px = both.x; px < both.x + both.w; ++px)
            if (a.opaqueAt(px + 0.5, py + 0.5) && b.opaqueAt(px + 0.5, py + 0.5)) return true;
    return false;
}

} // namespace

void resetCollisions() {
    layer.clear();
}

void writeImageCollision(const ImagePtr& image, double x, double y, int frame) {
    Placement placed = placeNow(image, x, y, frame);
    if (placed.valid()) layer.push_back(std::move(placed));
}

bool imageCollides(const ImagePtr& image, double x, double y, int frame) {
    Placement tested = placeNow(image, x, y, frame);
    if (!tested.valid()) return false;
    return std::any_of(layer.begin(), layer.end(),
                       [&](const Placement& written) { return overlap(tested, written); });
}

} // namespace engine
