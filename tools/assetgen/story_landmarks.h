#pragma once
#include "canvas.h"
#include "story_props.h"

// The quest's landmarks, drawn large enough to stand in the foreground of a
// story page: the windmill, a cottage, the Sun Temple and what stands in the
// lands between.

// A post mill with four sails; windows lit when warm is above 0.
void paintWindmill(Canvas& canvas, double x, double ground, double height, Colour body, Colour rim,
                   double sailAngle, double warm);

// A round-roofed cottage with a lit window and an open door spilling light.
void paintCottage(Canvas& canvas, double x, double ground, double size, Colour body, double doorOpen);

// The Sun Temple on its stepped mound: stairs, a colonnade, a door that may
// glow and, on the roof, the plinth of the stone. Width about 520 x scale.
struct TempleLook {
    double x = 512, ground = 600, scale = 1;
    TreeLight light{{0.35, 0.22, 0.30}, {1.0, 0.85, 0.55}, {-1, -0.5}};
    double doorGlow = 0; // 0 dark .. 1 blazing
};
// Returns the point on the roof where the stone sits.
Pt paintSunTemple(Canvas& canvas, const TempleLook& look);

// A tall obelisk of the dunes with glyphs and a gold cap.
void paintObelisk(cairo_t* cr, double x, double ground, double height, const TreeLight& light);

// A broken wall of the old temple with a carving on it: a wizard lifting the
// stone and ten stars falling from it, its lines glowing gold.
void paintCarvedWall(Canvas& canvas, double x, double ground, double width, double height,
                     const TreeLight& light, double glow);

// A round altar on three steps, where the stone belongs.
Pt paintAltar(cairo_t* cr, double x, double ground, double size, const TreeLight& light);

// A cluster of glowing crystals growing from one root.
void paintCrystalCluster(Canvas& canvas, double x, double ground, double height, Colour colour,
                         uint64_t seed);

// A river of glowing lava along a path of points.
void paintLavaRiver(Canvas& canvas, const std::vector<Pt>& path, double width);

// A fire mountain: a dark cone whose crater glows, lava running down its flanks.
void paintVolcano(Canvas& canvas, double x, double base, double height, const TreeLight& light,
                  uint64_t seed);

// Glowing cracks in dark ground below a ridge line.
void paintEmberCracks(Canvas& canvas, const Ridge& ridge, double x0, double x1, int count, uint64_t seed);

// A column with base and capital; a broken one ends in a jagged stump.
void paintColumn(cairo_t* cr, double x, double ground, double width, double height, const TreeLight& light,
                 bool broken);

// The great hall inside the Sun Temple, seen from its door: rows of columns
// leading to the altar under a high window. Warmth 0 is cold and grey, 1 is
// filled with gold. Returns the altar's top.
Pt paintTempleHall(Canvas& canvas, double altarX, double warmth);
