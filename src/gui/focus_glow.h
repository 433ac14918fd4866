#pragma once

// The look of the keyboard's focus on a button, of the board's cursor cell and of the puzzles'
// cursors: a bright white-gold line around a rectangle with cut corners, set off by a thin dusky
// shade on both sides so it also reads on gold and light ground, and a soft amber glow fading
// outwards. It pulses gently on the game's clock so the eye finds it; alpha fades it with the
// screen.
void drawFocusGlow(float x, float y, float w, float h, float alpha);
