/*
 * One context shared process-wide, created on first use, plus a mouse-in-rectangle test against
 * it.
 */
#include "gui/gui_context.h"

GuiContext& guiContext() {
    static GuiContext context;
    return context;
}

int guiMouseInRect(float x, float y, float w, float h) {
    const GuiContext& c = guiContext();
    return x <= c.mouseX && c.mouseX <= x + w && y <= c.mouseY && c.mouseY <= y + h ? 1 : 0;
}
