#pragma once
#include "canvas.h"

// The pictures of the board's pieces and the game screen's buttons, drawn by
// the same painters that make the game's files, for drawings (the tutorial's
// tips) that show them together.

CanvasPtr chipPicture(int id); // 1..8 the gem kinds, 101 the bomb, 102 the lightning
CanvasPtr cellPicture(bool gold);
CanvasPtr cellOutlinePicture();
CanvasPtr chainPicture(int strength);
CanvasPtr chestPicture();
CanvasPtr powerUpPicture(int n);
CanvasPtr lockPicture();
CanvasPtr hintArrowPicture();
CanvasPtr flyingBombPicture();
CanvasPtr topPanelPicture();
