#pragma once

// A soft gold glow around a rectangle, brightest at its edge and fading outwards, with cut
// corners: the look of the keyboard's focus on a button and of the board's cursor cell. It
// breathes slowly so the eye finds it; alpha fades it with the screen.
void drawFocusGlow(float x, float y, float w, float h, float alpha);
