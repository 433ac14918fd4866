#pragma once
#include "canvas.h"
#include "style.h"

#include <cstdint>

// The Grey Hush, the cold mist that swallows colour: drifts of it lying in
// valleys, and the Hush itself curled up like a sleepy grey cat.

// A drift of the Hush: long soft streaks of pale, cool mist along a line.
void hushDrift(Canvas& canvas, Pt from, Pt to, double thickness, double alpha, uint64_t seed);

// The Hush gathered into one creature, curled round a spot; its eyes are
// narrow slits, or closed arcs when it is only a sleepy night.
void paintHushCurl(Canvas& canvas, Pt centre, double size, bool awake, uint64_t seed);
