#pragma once
#include "canvas.h"

// The house button (the options panel's purple and gold) with chevrons at one
// end, for buttons that move on or back: pointing -1 at the left end, 1 at the
// right end, 0 for a plain button. Look 0 normal, 1 hover, 2 pressed.
CanvasPtr arrowButton(int width, int height, int look, int pointing, int chevrons);
