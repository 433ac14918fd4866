#pragma once

// What layouts read from the running game: the length of the last frame and the mouse as
// sampled once at the start of the frame. The shell fills it every frame; layouts only read
// it, so the GUI needs nothing from the layers above it.
struct GuiContext {
    // Length of the last frame in frames of a 60 Hz display.
    float frameDelta = 1.0f;
    // Pointer position in design coordinates.
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    // 1 while the left button is down; presses of the left button since the previous sample.
    int mouseLeftHolded = 0;
    int mouseLeftPressed = 0;
    // 1 once the player has steered with the keyboard, until the mouse moves again: the focus
    // ring and the board's cursor show only meanwhile.
    int keysInUse = 0;
    // The keyboard focus of the layout that read the keys last: only its ring is drawn, not
    // those of the screens behind a panel.
    const void* keyLayout = nullptr;
};

GuiContext& guiContext();

// 1 when x <= mouse x <= x + w and y <= mouse y <= y + h (edges included).
int guiMouseInRect(float x, float y, float w, float h);
