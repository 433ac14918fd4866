#pragma once

// The particle effects the game screen lays over the board, at a cell's (or a bomb's) drawing
// position (x, y), all light-blended in the default list.

// A cell bomb: two orange flash rings and 128 cyan or magenta sparks in every direction.
void spawnBombBlast(float x, float y);
// A lightning strike: two orange flash rings and 128 golden sparks along the four axes.
void spawnLightningBlast(float x, float y);
// The end of the board bomb: four widening flash rings.
void spawnBigBombBlast(float x, float y);
// Two white flashes closing in on a cell that just became a power-up chip.
void spawnPowerUpFlash(float x, float y);
// Nine yellow, orange or red sparks trailing a flying board bomb.
void spawnBombTrail(float x, float y);
