#pragma once
#include "canvas.h"

// The ten pictures of the pairs puzzle, one for each region of the quest's
// world in the order the quest crosses them. The puzzle cuts each into 6 rows
// of 8 tiles of 95 x 95 pixels, so every part of a picture holds something of
// its own: clouds or stars in the sky, ripples and reflections on the water,
// plants and stones on the ground.

inline constexpr int puzzleWidth = 760, puzzleHeight = 570;
inline constexpr int puzzleCount = 10;

// The finished picture of a region, 1 (the dawn meadow) to 10 (the sun temple).
CanvasPtr paintPuzzlePicture(int region);

// The scenes, each painted onto an empty puzzleWidth x puzzleHeight canvas.
void paintMeadowPuzzle(Canvas& c);
void paintForestPuzzle(Canvas& c);
void paintLakePuzzle(Canvas& c);
void paintMountainPuzzle(Canvas& c);
void paintDunesPuzzle(Canvas& c);
void paintRuinsPuzzle(Canvas& c);
void paintCavesPuzzle(Canvas& c);
void paintEmberPuzzle(Canvas& c);
void paintHeightsPuzzle(Canvas& c);
void paintTemplePuzzle(Canvas& c);
