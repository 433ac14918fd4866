/*
 * Paints the four pages of chapter 11 from three scenes: the temple hall around the blazing stone,
 * a quiet night built on chapter 9's style, and a sunrise built on chapter 1's with its sky, land
 * and sun colours replaced. Each function paints its backdrop, runs finishScene, adds foreground
 * on top, then passes the canvas and its page entries to writeStoryPages. Pages with nothing to
 * add get an empty callback. The flowers palette is shared by both meadows.
 */
#include "groups.h"
#include "hush.h"
#include "painterly.h"
#include "rng.h"
#include "story_landmarks.h"
#include "story_pictures.h"
#include "wizard.h"

#include <cmath>

// Chapter 11: the stone made whole and blazing in the hall, the Hush turned
// into a gentle starry night, sunrise over all of Lumenfold, and the lantern
// handed on to the player.

namespace {

const std::vector<Colour> flowers = {
    {1.0, 0.45, 0.55}, {1.0, 0.85, 0.35}, {0.7, 0.6, 1.0}, {1.0, 0.62, 0.3}, {1.0, 1.0, 1.0}};

// Birds far away: small arcs in pairs.
void birds(cairo_t* cr, double x0, double y0, double x1, double y1, int count, uint64_t seed) {
    // Each bird is two cubic curves meeting at x, y, with the wings rising s/2 above it. s is
    // random from 5 to 11, so spans run from 10 to 22 px.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.range(x0, x1), y = rng.range(y0, y1), s = rng.range(5, 11);
        cairo_move_to(cr, x - s, y);
        cairo_curve_to(cr, x - s * 0.6, y - s * 0.5, x - s * 0.2, y - s * 0.4, x, y);
        cairo_curve_to(cr, x + s * 0.2, y - s * 0.4, x + s * 0.6, y - s * 0.5, x + s, y);
        cairo_set_line_width(cr, 1.6);
        cairo_set_source_rgba(cr, 0.25, 0.15, 0.3, 0.8);
        cairo_stroke(cr);
    }
}

// Page 1: the hall flooded with gold, the whole stone blazing on the altar.
void stoneWhole(AssetSink& sink) {
    Canvas scene(1024, 768);
    Pt altar = paintTempleHall(scene, 740, 1);
    finishScene(scene, 3201);
    // The stone sits 60 px above the altar point that paintTempleHall returns, and the rays, glow
    // and gem all share that centre.
    Pt stone{altar.x, altar.y - 60};
    lightRays(scene.cr(), stone.x, stone.y, {1.0, 0.85, 0.5}, {32, 1100, 2 * M_PI, 0, 0.16, 0.06}, 3202);
    glowSpot(scene.cr(), stone.x, stone.y, 420, {1.0, 0.65, 0.25}, 0.6);
    paintSunStone(scene, stone.x, stone.y, 46);
    WizardLook awe{.x = 940, .y = 745, .height = 230, .facing = -1, .toLight = {-1, -0.6}, .lantern = 0.3};
    writeStoryPages(sink, scene, {{11, 1, 0, -1, [=](Canvas& c) { paintWizard(c, awe); }}});
}

// Page 2: the Hush, small and sleepy now, drifting away as a starry night.
void gentleNight(AssetSink& sink) {
    // Starts from chapter 9's style, then swaps its land, turns off the aurora and raises the
    // stars to 350.
    SceneStyle style = storyScene(9, 3211);
    style.land = Land::Hills;
    style.aurora = false;
    style.stars = 350;
    style.skyHorizon = {0.35, 0.30, 0.62};
    Canvas scene(1024, 768);
    paintScene(scene, style);
    paintHushCurl(scene, {330, 250}, 170, false, 3212);
    paintStarfield(scene.cr(), 1024, 420, 60, 3213);
    TempleLook temple;
    temple.x = 230, temple.ground = 610, temple.scale = 0.35;
    temple.light = {{0.30, 0.20, 0.34}, {1.0, 0.85, 0.55}, {0.5, -1}};
    temple.doorGlow = 1;
    Pt roof = paintSunTemple(scene, temple);
    finishScene(scene, 3214);
    // The tiny stone (radius 12) and its glow go on the roof point that paintSunTemple returns,
    // after finishScene.
    glowSpot(scene.cr(), roof.x, roof.y, 160, {1.0, 0.65, 0.25}, 0.55);
    paintSunStone(scene, roof.x, roof.y, 12);
    Ridge near{705, 18, 3215};
    paintGround(scene, near, {{0.08, 0.06, 0.18}, {0.8, 0.75, 1.0}, 0.5});
    MeadowStyle meadow{
        .grass = {0.07, 0.06, 0.16}, .grassLight = {0.4, 0.38, 0.6}, .flowers = flowers, .blades = 500};
    paintMeadow(scene, near, meadow, 3216);
    paintMotes(scene.cr(), 0, 450, 520, 740, 25, {1.0, 0.9, 0.6}, 3217);
    // The page callback draws nothing, so the whole page is the shared scene.
    writeStoryPages(sink, scene, {{11, 2, 0, 1, [](Canvas&) {}}});
}

// Pages 3 and 4: sunrise over the land; the meadow, the wood, the lake with two suns.
void sunrise(AssetSink& sink) {
    SceneStyle style = storyScene(1, 3221);
    style.skyTop = {0.26, 0.36, 0.78};
    style.skyHorizon = {1.0, 0.82, 0.58};
    style.glow = {1.0, 0.85, 0.5};
    style.farLand = {0.55, 0.45, 0.62};
    style.nearLand = {0.18, 0.16, 0.30};
    // The sun's position matches the cloud light, the rays and the reflection centred at 780, 640.
    style.sunX = 780, style.sunY = 360, style.sunRadius = 54, style.sunColour = {1.0, 0.88, 0.5};
    style.fireflies = false;
    Canvas scene(sceneWidth, 768);
    paintCloudedScene(scene, style,
                      {.top = 50,
                       .bottom = 250,
                       .count = 9,
                       .shade = {0.62, 0.50, 0.72},
                       .lit = {1.0, 0.9, 0.7},
                       .light = {780, 360}});
    lightRays(scene.cr(), 780, 360, {1.0, 0.9, 0.6}, {26, 1200, 2 * M_PI, 0, 0.08, 0.07}, 3223);
    mirrorWater(scene, 520, {0.35, 0.45, 0.8}, 3224);
    // The second sun, shining up from the still water.
    glowSpot(scene.cr(), 780, 640, 160, {1.0, 0.85, 0.5}, 0.55);
    // Fifteen strokes from y 612 to 668 outline an ellipse of half width 54, the sun's radius: k =
    // 0 gives 54, and k = 7 gives 54*sqrt(15/64), about 26. The cos term narrows some strokes, and
    // sin(1.3k)*6 shifts each one sideways, breaking the disc into ripples. k stops at 7 because
    // at 8 the root reaches zero.
    for (int k = -7; k <= 7; ++k) {
        double half = 54 * std::sqrt(1 - k * k / 64.0) * (0.8 + 0.2 * std::cos(k * 2.7));
        cairo_move_to(scene.cr(), 780 - half + std::sin(k * 1.3) * 6, 640 + k * 4);
        cairo_line_to(scene.cr(), 780 + half + std::sin(k * 1.3) * 6, 640 + k * 4);
    }
    cairo_set_line_width(scene.cr(), 2.6);
    cairo_set_source_rgba(scene.cr(), 1.0, 0.94, 0.75, 0.7);
    // All fifteen lines form one path and are stroked together here.
    cairo_stroke(scene.cr());
    Ridge hill{560, 20, 3225, 0.28};
    Colour green{0.22, 0.26, 0.36}, gold{1.0, 0.88, 0.6};
    paintGround(scene, hill, {green, gold, 0.7});
    for (double x : {50.0, 140.0, 230.0, 320.0})
        paintTree(scene.cr(), x, hill.at(x) + 6, 120, roundTree, {green, gold, {1, -0.5}}, uint64_t(x));
    paintWindmill(scene, 1180, 560, 150, {0.30, 0.24, 0.40}, gold, 0.9, 0);
    birds(scene.cr(), 450, 120, 1100, 300, 12, 3226);
    finishScene(scene, 3227);
    Ridge near{706, 22, 3228, 0.04};
    paintGround(scene, near, {{0.16, 0.14, 0.26}, gold, 0.7});
    MeadowStyle meadow{
        .grass = {0.16, 0.20, 0.24}, .grassLight = {0.75, 0.72, 0.5}, .flowers = flowers, .blades = 800};
    paintMeadow(scene, near, meadow, 3229);
    // offer is built with the Offering pose and placed on the near ridge at 640 in a single
    // expression. Only page 4 draws it.
    WizardLook offer = WizardLook{.height = 380,
                                  .pose = WizardPose::Offering,
                                  .rim = {1.0, 0.88, 0.6},
                                  .toLight = {1, -0.4},
                                  .lantern = 1.0}
                           .at(near.standingAt(640));
    writeStoryPages(sink, scene,
                    {{11, 3, 0, -1, [](Canvas&) {}},
                     {11, 4, rightWindow, 1, [=](Canvas& c) {
                          paintMotes(c.cr(), 380, 300, 900, 720, 30, {1.0, 0.85, 0.5}, 3230);
                          paintWizard(c, offer);
                      }}});
}

} // namespace

void makeStoryEnding(AssetSink& sink) {
    stoneWhole(sink);
    gentleNight(sink);
    sunrise(sink);
}
