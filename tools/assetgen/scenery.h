#pragma once
#include "canvas.h"
#include "rng.h"
#include "style.h"

#include <cstdint>
#include <vector>

// Painted landscapes for the level backgrounds and the title screens: a sky,
// lights in it, ridges of land fading into haze, mist and a soft vignette.

enum class Land { Hills, Forest, Mountains, Dunes, Ruins, Crystals, Water };

struct SceneStyle {
    Colour skyTop, skyHorizon, glow;
    Colour farLand, nearLand;
    Land land;
    double sunX = 0, sunY = 0, sunRadius = 0; // 0 radius: no sun
    Colour sunColour{1, 0.9, 0.6};
    int stars = 0;
    bool aurora = false;
    bool fireflies = false;
    bool caveCeiling = false;
    bool embers = false;
    bool temple = false;
    uint64_t seed = 1;
};

void paintScene(Canvas& canvas, const SceneStyle& style);

// The sun stone itself: a large cut gem with rays and a glow. The rays and
// the glow reach out from the gem by reach times their usual length.
void paintSunStone(Canvas& canvas, double x, double y, double radius, double reach = 1.0);

// Darkens the edges of a w x h picture, as the eye does at dusk.
void paintVignette(cairo_t* cr, int w, int h);

// Glowing fireflies scattered over the lower half of a w x h picture.
void paintFireflies(cairo_t* cr, int w, int h, Rng& rng);

// The scenes of the ten level backgrounds, stage 1 first.
std::vector<SceneStyle> stageScenes();
