#pragma once

// Maps the fixed design resolution onto the real display. Flag bit 1 clips drawing to the
// design area and fills the borders with the border colour; flag bit 4 keeps the scale whole.
void setupVirtualScreen(float width, float height, int flags);
void setVirtualBorderColor(int r, int g, int b);
// Fills the borders (with flag bit 1) and clears the frame.
void clearVirtualBorders();
// The pointer in design coordinates.
float virtualMouseX();
float virtualMouseY();

// The module's state, for the code that draws and for tests.
struct VirtualScreen {
    float offsetX = 0;
    float offsetY = 0;
    float width = 0;
    float height = 0;
    int flags = 0;
    int borderRed = 0;
    int borderGreen = 0;
    int borderBlue = 0;
};
const VirtualScreen& virtualScreen();
