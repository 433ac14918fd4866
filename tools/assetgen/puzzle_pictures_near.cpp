/*
 * Paints the pairs-puzzle scenes for regions 1 to 5 onto a given canvas. Each one takes a
 * SceneStyle from puzzleStyle, adjusts some fields first where needed, and paints the sky with
 * clouds. Far ridges, trees and buildings come next, then finishScene, then the nearer ground,
 * plants and floating motes. Calls paint back to front, and most seeds follow 3000 + 100 × region
 * + n. Props are set on a Ridge by adding a few pixels to ridge.at(x), so they stand just below
 * its line.
 */
#include "painterly.h"
#include "puzzle_pictures.h"
#include "puzzle_plants.h"
#include "puzzle_props.h"
#include "puzzle_sky.h"
#include "puzzle_stone.h"
#include "puzzle_terrain.h"
#include "story_landmarks.h"
#include "story_pictures.h"

#include <cmath>

// The first five regions of the quest, drawn for the pairs puzzle in the
// morning after the quest: the Hush is gone and every land is lit again.

namespace {

// Flower colours for the meadow scene only.
const std::vector<Colour> meadowFlowers = {
    {1.0, 0.45, 0.55}, {1.0, 0.85, 0.35}, {0.65, 0.55, 1.0}, {1.0, 0.62, 0.30}, {0.95, 0.95, 1.0}};

} // namespace

// Dawn over the meadow: the windmill on its hill, a cottage, a field of open flowers.
void paintMeadowPuzzle(Canvas& c) {
    // The light point (190, 250) is shared by the clouds and the rays, so the lighting agrees.
    SceneStyle style = puzzleStyle(1, 3101, {190, 250}, 26);
    paintCloudedScene(c, style,
                      {.top = 10,
                       .bottom = 230,
                       .count = 16,
                       .minWidth = 80,
                       .maxWidth = 220,
                       .shade = {0.40, 0.32, 0.58},
                       .lit = {1.0, 0.82, 0.66},
                       .light = {190, 250}});
    lightRays(c.cr(), 190, 250, {1.0, 0.85, 0.6}, {16, 700, 2 * M_PI, 0, 0.06, 0.08}, 3102);
    Ridge hill{380, 26, 11};
    Colour hillColour{0.30, 0.22, 0.40}, sunRim{1.0, 0.85, 0.62};
    paintGround(c, hill, {hillColour, sunRim, 0.45});
    // Terrain highlights are the hill colour taken 45% of the way to the rim colour; the shade is
    // 0.55 of the hill colour.
    paintTerrain(c, hill, {.light = mix(hillColour, sunRim, 0.45), .shade = scaled(hillColour, 0.55)}, 3112);
    TreeLight leaf{hillColour, sunRim, {-1, -0.5}};
    for (double x : {40.0, 120.0, 330.0, 410.0, 690.0})
        paintTree(c.cr(), x, hill.at(x) + 6, 80 + std::fmod(x * 7, 40), roundTree, leaf, uint64_t(x));
    paintWindmill(c, 560, hill.at(560) + 6, 210, {0.26, 0.19, 0.36}, sunRim, 0.35, 0.7);
    paintCottage(c, 250, hill.at(250) + 8, 90, {0.28, 0.20, 0.36}, 0.6);
    paintFence(c.cr(), hill, 20, 200, {0.20, 0.14, 0.26}, sunRim);
    paintHedgerows(c, hill, 420, 36, {0.22, 0.26, 0.36}, sunRim, 3103);
    paintSheep(c.cr(), hill, 600, 750, 6, {0.95, 0.88, 0.85}, 3110);
    paintSheep(c.cr(), hill, 20, 160, 3, {0.95, 0.88, 0.85}, 3111);
    paintBirds(c.cr(), 320, 60, 700, 200, 9, {0.25, 0.18, 0.35}, 3108);
    // The hill, trees, buildings, fence, sheep and birds get finishScene; the near field does not.
    finishScene(c, 3104);
    Ridge near{470, 18, 5};
    paintGround(c, near, {{0.12, 0.10, 0.22}, sunRim, 0.6});
    // The last point, (430, 590), is below the 570 px bottom edge, so the path runs off the
    // picture.
    paintPath(c, {{262, 392}, {300, 430}, {380, 470}, {360, 520}, {430, 590}}, 130, {0.36, 0.24, 0.30},
              sunRim, 3109);
    // 900 blades, the most of any scene here.
    paintMeadow(c, near,
                {.grass = {0.14, 0.18, 0.22},
                 .grassLight = {0.66, 0.58, 0.50},
                 .flowers = meadowFlowers,
                 .blades = 900},
                3105);
    paintMotes(c.cr(), 0, 330, 760, 560, 40, {1.0, 0.85, 0.45}, 3106);
    // The leaves come last, over the sky and the right side of the hill.
    paintDriftingLeaves(c.cr(), 300, 60, 760, 300, 14, {1.0, 0.6, 0.7}, 3107);
}

// The Whisperwood by moonlight: old trees, shafts of light between them, fireflies.
void paintForestPuzzle(Canvas& c) {
    SceneStyle style = puzzleStyle(2, 3201, {560, 90}, 24);
    // Both overrides must come before paintCloudedScene, which reads the style.
    style.sunColour = {0.9, 1.0, 0.95};
    style.stars = 160;
    paintCloudedScene(c, style,
                      {.top = 20,
                       .bottom = 200,
                       .count = 9,
                       .minWidth = 90,
                       .maxWidth = 200,
                       .shade = {0.10, 0.18, 0.28},
                       .lit = {0.65, 0.95, 0.85},
                       .light = {560, 90},
                       .alpha = 0.7});
    lightRays(c.cr(), 560, 90, {0.7, 1.0, 0.85}, {10, 600, 1.2, 1.9, 0.07, 0.07}, 3202);
    Colour wood{0.05, 0.11, 0.14}, moonRim{0.7, 1.0, 0.9};
    Ridge mid{400, 14, 23};
    paintGround(c, mid, {{0.08, 0.16, 0.20}, moonRim, 0.4});
    paintTerrain(c, mid, {.light = {0.26, 0.44, 0.40}, .shade = {0.02, 0.05, 0.08}}, 3211);
    paintRocks(c.cr(), mid, 0, 760, 9, 18, {{0.08, 0.16, 0.20}, moonRim, {0.4, -1}}, 3213);
    paintMushrooms(c, mid, 0, 760, 14, {1.0, 0.7, 0.4}, 3214);
    for (int k = 0; k < 9; ++k) {
        // x = 20 + 92k plus up to 29 px: 20, 119 and 218 for k = 0, 1 and 2. The heights are 150,
        // 203 and 186.
        double x = 20 + k * 92 + std::fmod(k * 37.0, 30);
        paintTree(c.cr(), x, mid.at(x) + 6, 150 + std::fmod(k * 53.0, 70), roundTree,
                  {{0.08, 0.16, 0.20}, moonRim, {0.4, -1}}, uint64_t(3210 + k));
    }
    // The mid trees, rocks and mushrooms get finishScene; the big front trees do not.
    finishScene(c, 3203);
    Ridge near{480, 16, 9};
    paintGround(c, near, {{0.05, 0.10, 0.13}, moonRim, 0.45});
    paintTerrain(c, near, {.light = {0.14, 0.26, 0.26}, .shade = {0.01, 0.03, 0.05}, .strokeLength = 24},
                 3212);
    for (double x : {-20.0, 700.0, 170.0})
        paintTree(c.cr(), x, near.at(x) + 12, 520 - std::abs(x - 300) * 0.2, oldTree,
                  {wood, moonRim, {0.5, -1}}, uint64_t(x + 3260));
    paintMushrooms(c, near, 260, 640, 9, {0.9, 0.45, 0.55}, 3204);
    paintMeadow(c, near,
                {.grass = {0.03, 0.08, 0.10},
                 .grassLight = {0.35, 0.55, 0.50},
                 .flowers = {{0.7, 0.9, 1.0}, {1.0, 0.95, 0.7}},
                 .blades = 700},
                3205);
    // One layer of leaves over most of the picture, then two more in the top left and top right
    // corners.
    paintDriftingLeaves(c.cr(), 0, 20, 760, 460, 60, {0.45, 0.75, 0.45}, 3206);
    paintDriftingLeaves(c.cr(), 0, 0, 240, 220, 40, {0.55, 0.85, 0.55}, 3209);
    paintDriftingLeaves(c.cr(), 530, 0, 760, 220, 40, {0.55, 0.85, 0.55}, 3210);
    paintMotes(c.cr(), 0, 200, 760, 560, 60, {0.8, 1.0, 0.6}, 3207);
}

// The Lake of Mirrors at moonrise: hills and clouds standing twice, once in the still water.
void paintLakePuzzle(Canvas& c) {
    SceneStyle style = puzzleStyle(3, 3301, {300, 140}, 26);
    // Land and stars are set before the style is used to paint.
    style.land = Land::Mountains;
    style.stars = 420;
    paintCloudedScene(c, style,
                      {.top = 0,
                       .bottom = 230,
                       .count = 26,
                       .minWidth = 60,
                       .maxWidth = 170,
                       .shade = {0.22, 0.24, 0.50},
                       .lit = {0.85, 0.88, 1.0},
                       .light = {300, 140},
                       .alpha = 0.75});
    Ridge shore{300, 12, 31};
    Colour far{0.16, 0.18, 0.40}, moonRim{0.85, 0.9, 1.0};
    paintGround(c, shore, {far, moonRim, 0.4});
    for (int k = 0; k < 14; ++k) {
        // Fourteen small trees 56 px apart plus up to 19 px, for example x = 75 and height 51 for
        // k = 1.
        double x = 10 + k * 56 + std::fmod(k * 29.0, 20);
        paintTree(c.cr(), x, shore.at(x) + 4, 40 + std::fmod(k * 41.0, 30), roundTree,
                  {{0.12, 0.14, 0.32}, moonRim, {0.2, -1}}, uint64_t(3310 + k));
    }
    // The lights sit 4 px above the shore line.
    paintVillageLights(c.cr(), 120, shore.at(120) - 4, 200, 9, 3302);
    paintCottage(c, 470, shore.at(470) + 4, 44, {0.14, 0.14, 0.32}, 0.8);
    paintCottage(c, 655, shore.at(655) + 4, 36, {0.14, 0.14, 0.32}, 0.6);
    finishScene(c, 3303);
    // The water comes after finishScene and starts at the same 300 as the shore ridge and the lily
    // pads.
    mirrorWater(c, 300, {0.25, 0.32, 0.60}, 3304);
    paintLilyPads(c, 300, 570, 26, 3305);
    Ridge bank{520, 26, 13, -0.08};
    paintGround(c, bank, {{0.05, 0.06, 0.16}, moonRim, 0.45});
    paintTerrain(c, bank, {.light = {0.20, 0.22, 0.42}, .shade = {0.02, 0.02, 0.08}, .strokeLength = 24},
                 3310);
    // The boat is placed at a fixed point, not on a ridge.
    paintBoat(c.cr(), 560, 395, 90, {0.10, 0.09, 0.20}, moonRim);
    paintReeds(c.cr(), bank, 0, 760, 70, {0.10, 0.14, 0.22}, 3306);
    paintRocks(c.cr(), bank, 0, 760, 8, 28, {{0.08, 0.09, 0.20}, moonRim, {0.2, -1}}, 3308);
    paintMeadow(c, bank,
                {.grass = {0.06, 0.08, 0.18},
                 .grassLight = {0.45, 0.50, 0.75},
                 .flowers = {{0.75, 0.85, 1.0}, {1.0, 0.9, 0.95}},
                 .blades = 500},
                3309);
    paintMotes(c.cr(), 0, 280, 760, 560, 30, {0.8, 0.9, 1.0}, 3307);
}

// The Misty Mountains: peaks over a sea of mist, a pine wood and a cairn on the path.
void paintMountainPuzzle(Canvas& c) {
    SceneStyle style = puzzleStyle(4, 3401, {600, 140}, 20);
    // The sun colour must be set before paintCloudedScene reads the style.
    style.sunColour = {1.0, 0.88, 0.95};
    paintCloudedScene(c, style,
                      {.top = 10,
                       .bottom = 180,
                       .count = 12,
                       .minWidth = 70,
                       .maxWidth = 200,
                       .shade = {0.38, 0.30, 0.58},
                       .lit = {1.0, 0.85, 0.92},
                       .light = {600, 140}});
    paintSnowPeaks(c, 250, {0.36, 0.30, 0.56}, {1.0, 0.9, 0.95}, 3402);
    // A second, lower cloud band is painted after the peaks, so it covers their lower part.
    paintClouds(c,
                {.top = 270,
                 .bottom = 360,
                 .count = 14,
                 .minWidth = 120,
                 .maxWidth = 260,
                 .shade = {0.55, 0.48, 0.72},
                 .lit = {1.0, 0.9, 0.95},
                 .light = {600, 140},
                 .alpha = 0.75},
                3403);
    Ridge slope{430, 40, 41, -0.12};
    Colour rockBody{0.18, 0.14, 0.32}, rim{1.0, 0.85, 0.9};
    paintGround(c, slope, {rockBody, rim, 0.5});
    paintTerrain(c, slope, {.light = mix(rockBody, rim, 0.35), .shade = scaled(rockBody, 0.5)}, 3411);
    paintPines(c, slope, 0, 760, 110, 40, {0.10, 0.12, 0.22}, rim, 3404);
    paintRocks(c.cr(), slope, 0, 760, 16, 24, {rockBody, rim, {0.6, -1}}, 3410);
    // The path starts 4 px below the slope at x = 520 and ends below the bottom edge.
    paintPath(c, {{520, slope.at(520) + 4}, {430, 440}, {300, 480}, {380, 590}}, 150, {0.26, 0.20, 0.36}, rim,
              3408);
    paintBirds(c.cr(), 60, 40, 560, 200, 8, {0.22, 0.16, 0.36}, 3409);
    // The peaks, mist, slope, pines and path get finishScene; the near ridge and cairn do not.
    finishScene(c, 3405);
    Ridge near{500, 20, 43, -0.05};
    TreeLight stone{{0.10, 0.08, 0.20}, rim, {0.6, -1}};
    paintGround(c, near, {stone.body, rim, 0.55});
    paintTerrain(c, near,
                 {.light = mix(stone.body, rim, 0.3), .shade = scaled(stone.body, 0.5), .strokeLength = 24},
                 3412);
    paintRocks(c.cr(), near, 0, 760, 9, 36, stone, 3406);
    // The cairn's base sits 12 px below the near line at x = 150.
    paintCairn(c.cr(), 150, near.at(150) + 12, 110, stone);
    paintMeadow(c, near,
                {.grass = {0.10, 0.10, 0.20},
                 .grassLight = {0.55, 0.50, 0.65},
                 .flowers = {{0.85, 0.75, 1.0}, {1.0, 1.0, 1.0}},
                 .blades = 500},
                3407);
}

// The Amber Dunes at sunset: a great low sun, obelisks and wind ripples in the sand.
void paintDunesPuzzle(Canvas& c) {
    SceneStyle style = puzzleStyle(5, 3501, {395, 250}, 54);
    paintCloudedScene(c, style,
                      {.top = 10,
                       .bottom = 215,
                       .count = 18,
                       .minWidth = 90,
                       .maxWidth = 240,
                       .shade = {0.55, 0.30, 0.45},
                       .lit = {1.0, 0.78, 0.45},
                       .light = {395, 250}});
    lightRays(c.cr(), 395, 250, {1.0, 0.75, 0.4}, {20, 700, 2 * M_PI, 0, 0.07, 0.08}, 3502);
    TreeLight sandstone{{0.45, 0.22, 0.22}, {1.0, 0.8, 0.45}, {-0.4, -1}};
    Ridge far{340, 20, 51};
    // The far ridge's ground is painted before its obelisks, caravan, palms and oasis.
    paintGround(c, far, {{0.62, 0.34, 0.28}, {1.0, 0.8, 0.5}, 0.5});
    paintObelisk(c.cr(), 620, far.at(620) + 6, 190, sandstone);
    paintObelisk(c.cr(), 130, far.at(130) + 4, 120, sandstone);
    paintCaravan(c, far, 230, 12, 3503);
    for (double x : {520.0, 548.0, 575.0})
        paintPalm(c.cr(), x, far.at(x) + 30, 70 + std::fmod(x, 20), (x - 548) / 300, {0.25, 0.12, 0.16},
                  {1.0, 0.8, 0.5}, uint64_t(x));
    // The oasis shares the middle palm's x and sits 34 px below the ridge.
    paintOasis(c.cr(), 548, far.at(548) + 34, 70, {1.0, 0.72, 0.45});
    // Dunes one before the other, each lit along its crest and rippled by the wind.
    const Ridge dunes[3] = {{395, 26, 53, 0.06}, {450, 30, 55, -0.08}, {505, 24, 57, 0.05}};
    // sand[k] goes with dunes[k], growing darker toward the front.
    const Colour sand[3] = {{0.58, 0.30, 0.24}, {0.46, 0.21, 0.20}, {0.32, 0.13, 0.16}};
    // Each dune gets ground, terrain, ripples and sparse grass with no flowers before the next
    // dune covers its lower part. Per-dune seeds are 3511 + k, 3504 + k and 3515 + k.
    for (int k = 0; k < 3; ++k) {
        paintGround(c, dunes[k], {sand[k], {1.0, 0.78, 0.45}, 0.7});
        paintTerrain(c, dunes[k],
                     {.light = mix(sand[k], {1.0, 0.8, 0.5}, 0.45),
                      .shade = scaled(sand[k], 0.55),
                      .patches = 24,
                      .patchAlpha = 0.5,
                      .strokeDensity = 0.6,
                      .strokeLength = 26,
                      .strokeAngle = 0.08},
                     uint64_t(3511 + k));
        paintSandRipples(c, dunes[k], {1.0, 0.75, 0.45}, uint64_t(3504 + k));
        if (k == 0) paintBuriedColumns(c.cr(), dunes[k], {150, 230, 300}, sandstone);
        if (k == 1) {
            paintBuriedColumns(c.cr(), dunes[k], {340, 420}, sandstone);
            paintRocks(c.cr(), dunes[k], 200, 700, 6, 22, sandstone, 3518);
        }
        paintMeadow(
            c, dunes[k],
            {.grass = scaled(sand[k], 0.6), .grassLight = {1.0, 0.75, 0.45}, .flowers = {}, .blades = 40},
            uint64_t(3515 + k));
        // finishScene runs once, after the middle dune, so the far ridge and the first two dunes
        // get it and the front dune does not.
        if (k == 1) finishScene(c, 3505);
    }
    // The front dune's ground was already painted in the loop; rocks and a denser, flowered meadow
    // are added over it.
    const Ridge& near = dunes[2];
    paintRocks(c.cr(), near, 0, 760, 9, 34, sandstone, 3507);
    paintMeadow(c, near,
                {.grass = {0.36, 0.16, 0.14},
                 .grassLight = {0.95, 0.70, 0.40},
                 .flowers = {{1.0, 0.45, 0.35}, {1.0, 0.85, 0.45}},
                 .blades = 160},
                3509);
    paintBirds(c.cr(), 80, 80, 700, 220, 6, {0.35, 0.15, 0.25}, 3510);
    // A second, small flock lower in the sky, over the sun at (395, 250).
    paintBirds(c.cr(), 250, 190, 380, 270, 7, {0.40, 0.16, 0.24}, 3519);
    paintMotes(c.cr(), 0, 260, 760, 560, 50, {1.0, 0.8, 0.45}, 3508);
}
