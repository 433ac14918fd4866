/*
 * Paints the story pages of chapters 1 and 2. Each scene function builds one canvas and paints its
 * sky, clouds and far hills, then brushes them with finishScene. It then lays the near ground and
 * meadow on top, unbrushed, and hands the canvas to writeStoryPages with per-page lambdas that add
 * the wizard, a shard or motes. The lambdas capture their WizardLook values by copy, so they hold
 * the values the locals have when the page list is built. makeStoryMeadow runs the three scenes in
 * chapter order, and their random choices come from fixed seeds.
 */
#include "groups.h"
#include "hush.h"
#include "painterly.h"
#include "story_landmarks.h"
#include "story_pictures.h"
#include "wizard.h"

#include <cmath>

// Chapters 1 and 2: the Dawnmeadow under the grey of the Hush, the first
// shard found beneath the windmill, and the edge of the Whisperwood.

namespace {

// Petal colours shared by the meadows of both chapters; paintMeadow picks one of them for each
// flower.
const std::vector<Colour> meadowFlowers = {
    {1.0, 0.45, 0.55}, {1.0, 0.85, 0.35}, {0.65, 0.55, 1.0}, {1.0, 0.62, 0.30}, {0.95, 0.95, 1.0}};

// A hill between the far land and the near ground, for landmarks to stand on.
void midHill(Canvas& scene, const Ridge& ridge, Colour land, Colour rim) {
    GroundStyle style;
    style.land = land;
    style.rim = rim;
    style.rimAlpha = 0.35;
    paintGround(scene, ridge, style);
}

// Chapter 1: a pale dawn; the flowers still closed, the windmill far away.
void greyDawn(AssetSink& sink) {
    // Starts from the stage-1 background and overrides its sky and sun; the sun at (640, 362) is
    // also the point the cloud highlights face.
    SceneStyle style = storyScene(1, 2101);
    style.skyTop = {0.16, 0.15, 0.32};
    style.skyHorizon = {0.78, 0.62, 0.62};
    style.glow = {0.95, 0.72, 0.60};
    style.sunX = 640, style.sunY = 362, style.sunRadius = 26, style.sunColour = {1.0, 0.86, 0.72};
    style.fireflies = false;
    // Wider than a page (sceneWidth), because chapter 1 has two pages that look at different
    // windows of this scene.
    Canvas scene(sceneWidth, 768);
    paintCloudedScene(scene, style,
                      {.top = 70,
                       .bottom = 330,
                       .count = 9,
                       .shade = {0.30, 0.26, 0.46},
                       .lit = {1.0, 0.78, 0.70},
                       .light = {640, 362}});
    Ridge hill{560, 22, 7};
    Colour hillColour{0.27, 0.21, 0.38}, dawnRim{1.0, 0.8, 0.7};
    midHill(scene, hill, hillColour, dawnRim);
    // Trees stand 6 px below the hill line so their bases sink into it. Heights vary with x mod
    // 40, e.g. x = 90 gives 120 and x = 160 gives 110, and x also seeds each tree's shape.
    for (double x : {90.0, 160.0, 380.0, 960.0, 1010.0, 1240.0})
        paintTree(scene.cr(), x, hill.at(x) + 6, 110 + std::fmod(x, 40), roundTree,
                  {hillColour, dawnRim, {-0.3, -1}}, uint64_t(x));
    // Sail angle 0.5; warm 0.6 is above 0, so by the windmill's declaration its windows are lit.
    paintWindmill(scene, 700, hill.at(700) + 4, 92, hillColour, dawnRim, 0.5, 0.6);
    hushDrift(scene, {-50, 590}, {1450, 585}, 70, 0.7, 11);
    hushDrift(scene, {100, 500}, {1300, 515}, 45, 0.45, 12);
    // Brushing happens here, before the near ridge and meadow, so the foreground is painted over
    // the textured distance and stays unbrushed.
    finishScene(scene, 2102);
    Ridge near{665, 30, 3};
    paintGround(scene, near, {{0.10, 0.08, 0.18}, {1.0, 0.78, 0.7}, 0.5});
    // flowerOpen 0 is below paintMeadow's 0.5 threshold, so every flower is drawn as a closed bud.
    MeadowStyle meadow{.flowers = meadowFlowers, .flowerOpen = 0};
    paintMeadow(scene, near, meadow, 2103);
    WizardLook walk{.height = 300, .rim = {1.0, 0.85, 0.75}, .toLight = {-1, -0.15}, .lantern = 0.2};
    // The raising figure is derived from walk before walk is moved, then given its own height of
    // 330.
    WizardLook raise = walk.turned().posed(WizardPose::Raising).at(near.standingAt(850));
    raise.height = 330;
    walk = walk.at(near.standingAt(560));
    // Page 1 uses window 0 with the panel on the left and the raising wizard at scene x 850. Page
    // 2 starts its window at rightWindow (376), so the walker at scene x 560 lands at page x 184
    // and the panel sits on the right.
    writeStoryPages(sink, scene,
                    {{1, 1, 0, -1, [=](Canvas& c) { paintWizard(c, raise); }},
                     {1, 2, rightWindow, 1, [=](Canvas& c) {
                          // Coordinates are in scene space: x 380..1000 becomes page x 4..624 in
                          // this window.
                          paintMotes(c.cr(), 380, 690, 1000, 768, 40, {1.0, 0.8, 0.3}, 2104);
                          paintWizard(c, walk);
                      }}});
}

// Chapter 2, page 1: a bright morning at the windmill, the first shard in the grass.
void firstShard(AssetSink& sink) {
    // Only one page, so the scene is one page wide and window 0 covers all of it.
    SceneStyle style = storyScene(1, 2201);
    style.skyTop = {0.20, 0.20, 0.46};
    style.skyHorizon = {1.0, 0.74, 0.58};
    style.glow = {1.0, 0.78, 0.5};
    style.sunX = 430, style.sunY = 300, style.sunRadius = 34, style.sunColour = {1.0, 0.9, 0.62};
    style.fireflies = false;
    Canvas scene(1024, 768);
    paintCloudedScene(scene, style,
                      {.top = 60,
                       .bottom = 260,
                       .count = 6,
                       .shade = {0.42, 0.36, 0.62},
                       .lit = {1.0, 0.86, 0.66},
                       .light = {430, 300}});
    // Rays start at the sun's centre (430, 300), the same point the clouds are lit from.
    lightRays(scene.cr(), 430, 300, {1.0, 0.85, 0.6}, {18, 900, 2 * M_PI, 0, 0.07, 0.08}, 2203);
    Ridge hill{600, 26, 21};
    Colour hillColour{0.30, 0.22, 0.40}, sunRim{1.0, 0.85, 0.6};
    midHill(scene, hill, hillColour, sunRim);
    for (double x : {120.0, 250.0, 560.0})
        paintTree(scene.cr(), x, hill.at(x) + 6, 130 + std::fmod(x, 30), roundTree,
                  {hillColour, sunRim, {-1, -0.6}}, uint64_t(x));
    // A large windmill, 330 tall, sunk 10 px into the hill on the right, with its body darker than
    // the hill.
    paintWindmill(scene, 880, hill.at(880) + 10, 330, {0.26, 0.19, 0.36}, sunRim, 0.3, 0.8);
    hushDrift(scene, {-50, 630}, {1100, 640}, 40, 0.3, 22);
    finishScene(scene, 2204);
    Ridge near{680, 26, 5};
    paintGround(scene, near, {{0.12, 0.09, 0.20}, sunRim, 0.6});
    // 700 blades also yield 700 / 9 = 77 flowers by integer division.
    MeadowStyle meadow{.grass = {0.12, 0.16, 0.20},
                       .grassLight = {0.62, 0.55, 0.50},
                       .flowers = meadowFlowers,
                       .blades = 700};
    paintMeadow(scene, near, meadow, 2205);
    WizardLook walk =
        WizardLook{.height = 300, .toLight = {-1, -0.5}, .lantern = 0.35}.at(near.standingAt(600));
    writeStoryPages(sink, scene, {{2, 1, 0, -1, [=](Canvas& c) {
                                       // The shard lies 22 px below the ridge; size 16 at full
                                       // glow gives paintShard an outer halo of 16 × 7 = 112 px.
                                       paintShard(c, 745, near.at(745) + 22, 16, 0.4, 1.0, 2206);
                                       paintWizard(c, walk);
                                   }}});
}

// Chapter 2, page 2: the old trees of the Whisperwood at the meadow's end.
void forestEdge(AssetSink& sink) {
    // Stage-2 background with its star count set to 90; no clouds are painted here.
    SceneStyle style = storyScene(2, 2211);
    style.stars = 90;
    Canvas scene(1024, 768);
    paintScene(scene, style);
    Colour wood{0.05, 0.11, 0.14}, moonRim{0.7, 1.0, 0.9};
    // Rays fan from a point above the top-left corner, outside the canvas, so only their lower
    // parts show.
    lightRays(scene.cr(), 80, -40, {0.7, 1.0, 0.85}, {9, 800, 0.9, 1.15, 0.08, 0.07}, 2212);
    finishScene(scene, 2213);
    Ridge near{690, 18, 9};
    paintGround(scene, near, {{0.03, 0.07, 0.10}, moonRim, 0.4});
    // Old trees at x -30, 150 and 300 are tallest at 150: 700 - |x - 150| × 0.6 gives 592, 700 and
    // 610. Seeding with x + 60 keeps every seed positive, since converting a negative double to
    // uint64_t is undefined.
    for (double x : {-30.0, 150.0, 300.0})
        paintTree(scene.cr(), x, near.at(x) + 10, 700 - std::abs(x - 150) * 0.6, oldTree,
                  {wood, moonRim, {0.5, -1}}, uint64_t(x + 60));
    // Leaves and motes stay within x below 520, among the trunks.
    paintDriftingLeaves(scene.cr(), 100, 120, 520, 620, 40, {0.45, 0.75, 0.45}, 2214);
    paintMotes(scene.cr(), 0, 380, 520, 700, 30, {0.8, 1.0, 0.6}, 2215);
    MeadowStyle meadow{.grass = {0.03, 0.08, 0.10},
                       .grassLight = {0.35, 0.55, 0.50},
                       .flowers = {{0.7, 0.9, 1.0}, {1.0, 0.95, 0.7}},
                       .blades = 600};
    // The meadow goes after the trees so its tufts overlap their roots.
    paintMeadow(scene, near, meadow, 2216);
    WizardLook walk = WizardLook{.height = 300,
                                 .facing = -1,
                                 .body = {0.14, 0.12, 0.28},
                                 .rim = moonRim,
                                 .toLight = {-0.6, -1},
                                 .lantern = 0.35}
                          .at(near.standingAt(420));
    // The panel lies on the right and the wizard faces left (facing -1).
    writeStoryPages(sink, scene, {{2, 2, 0, 1, [=](Canvas& c) { paintWizard(c, walk); }}});
}

} // namespace

void makeStoryMeadow(AssetSink& sink) {
    greyDawn(sink);
    firstShard(sink);
    forestEdge(sink);
}
