#pragma once

// The particle bursts of a chip being destroyed and of the pulsing power-up chips, spawned
// around the chip's drawing position (x, y) into the default list. When and how often they are
// spawned is the chip's business; these make one burst each.

// Ten sparks flung out 24 pixels on a bent path, yellow or red, some with a white twin.
void spawnStandardDestroy(float x, float y);
// One cyan or magenta spark flying 32 pixels straight out.
void spawnBombDestroy(float x, float y);
// One orange or red spark flying 16 pixels straight out, at most one every 50 ms per chip:
// nextTime is the chip's own earliest time of the next one. True when a spark was made.
bool spawnLightDestroy(float x, float y, int& nextTime);
// Ten purple sparks spread along the chip's row, one in four with a white twin.
void spawnLineDestroy(float x, float y);
// Four magenta sparks around a bomb chip.
void spawnBombPulse(float x, float y);
// Two orange or red sparks close around a lightning chip.
void spawnLightPulse(float x, float y);
// The previews of an armed power-up on a cell: one magenta spark for the line, four pale
// violet ones for the chip-kind power-up, within 24 pixels of the cell.
void spawnLinePreview(float x, float y);
void spawnChipTypePreview(float x, float y);
