/*
 * Fits a fixed design area into the real graphics size. It picks a uniform scale, centres the area
 * and moves the engine's origin by the centring offsets. The mouse is mapped back by subtracting
 * the same offsets. One shared VirtualScreen state feeds setup, the border fill and the mouse
 * mapping, so setupVirtualScreen has to run before the others give meaningful results.
 */
#include "core/virtual_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/input.h"

namespace {

VirtualScreen state;

int roundUp(double value) {
    return static_cast<int>(std::ceil(value));
}

void fillBorders() {
    const int oldRed = engine::clearRed(), oldGreen = engine::clearGreen(), oldBlue = engine::clearBlue();
    // The viewport is first widened to the whole virtual resolution plus one pixel, so the clear
    // covers the border strips. It is then clipped back to the design area, and the clear colour
    // is restored.
    engine::setViewport(0, 0, roundUp(engine::virtualWidth()) + 1, roundUp(engine::virtualHeight()) + 1);
    engine::setClearColor(state.borderRed, state.borderGreen, state.borderBlue);
    engine::cls();
    engine::setClearColor(oldRed, oldGreen, oldBlue);
    engine::setViewport(static_cast<int>(state.offsetX), static_cast<int>(state.offsetY),
                        static_cast<int>(state.width), static_cast<int>(state.height));
}

} // namespace

const VirtualScreen& virtualScreen() {
    return state;
}

void setupVirtualScreen(float width, float height, int flags) {
    // Passing flags 1 keeps the flags of the previous call.
    if (flags != 1) state.flags = flags;
    state.width = width;
    state.height = height;
    if (state.flags == 0) {
        state.offsetX = state.offsetY = 0;
        engine::setVirtualResolution(width, height);
        engine::setViewport(0, 0, roundUp(width), roundUp(height));
        engine::setOrigin(0, 0);
        return;
    }
    const double graphicsWidth = engine::graphicsWidth(), graphicsHeight = engine::graphicsHeight();
    // For 1024x768 on 1920x1080 this gives min(1.875, 1.40625). With bit 4 the scale becomes 1 and
    // the offsets 448 and 156; without it the offsets are about 170.7 and 0.
    double scale = std::min(graphicsWidth / width, graphicsHeight / height);
    const bool wholeScale = (state.flags & 4) != 0;
    // Never below 1: on a display smaller than the design area the scale is 1 and the offsets go
    // negative.
    if (wholeScale) scale = std::max(std::floor(scale), 1.0);
    double offsetX = (graphicsWidth / scale - width) * 0.5;
    double offsetY = (graphicsHeight / scale - height) * 0.5;
    if (wholeScale) {
        offsetX = std::floor(offsetX);
        offsetY = std::floor(offsetY);
    }
    state.offsetX = static_cast<float>(offsetX);
    state.offsetY = static_cast<float>(offsetY);
    // The virtual resolution is the whole display divided by the scale, wider than the design area
    // on the free axis. The origin then shifts drawing by the offsets.
    engine::setVirtualResolution(graphicsWidth / scale, graphicsHeight / scale);
    if (state.flags & 1)
        fillBorders();
    else
        engine::setViewport(0, 0, roundUp(graphicsWidth / scale), roundUp(graphicsHeight / scale));
    engine::setOrigin(state.offsetX, state.offsetY);
}

void setVirtualBorderColor(int r, int g, int b) {
    state.borderRed = r;
    state.borderGreen = g;
    state.borderBlue = b;
}

void clearVirtualBorders() {
    if (state.flags & 1) fillBorders();
    engine::cls();
}

float virtualMouseX() {
    return static_cast<float>(engine::mouseX()) - state.offsetX;
}
float virtualMouseY() {
    return static_cast<float>(engine::mouseY()) - state.offsetY;
}
