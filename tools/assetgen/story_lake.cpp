/*
 * Paints two chapter scenes, a moonlit lake and a misty mountain ledge, and passes each to
 * writeStoryPages with two page lambdas that add the figures. Each scene is layered on one Canvas:
 * clouded sky, then water or mist, then finishScene, then ground, meadow and props. The WizardLook
 * values are settled before the [=] lambdas copy them. makeStoryLake runs chapter 3 and then
 * chapter 4.
 */
#include "groups.h"
#include "hush.h"
#include "painterly.h"
#include "rng.h"
#include "story_pictures.h"
#include "story_props.h"
#include "wizard.h"

#include <cmath>

// Chapters 3 and 4: Mirrormere, the lake that holds a second sky, and the
// misty Greyveil Mountains where the Hush lies thick in the valleys.

namespace {

// A warm light under still water: rings spreading round a shard's glow.
void underwaterGlow(cairo_t* cr, Pt at) {
    // A wide dim glow goes down first and a small bright core on top of it.
    glowSpot(cr, at.x, at.y, 130, {1.0, 0.55, 0.2}, 0.45);
    glowSpot(cr, at.x, at.y, 30, {1.0, 0.9, 0.6}, 0.8);
    for (int k = 1; k <= 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        // Scaling turns the unit arc into an ellipse; ring k = 2 has radii 52 by 12.
        cairo_scale(cr, k * 26.0, k * 6.0);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring before the stroke keeps the ellipse path but drops the scale, so the 1.5 line
        // width stays even instead of being stretched sideways.
        cairo_restore(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 1.0, 0.8, 0.45, 0.5 - k * 0.1);
        cairo_stroke(cr);
    }
}

// Chapter 3: the still lake by night, a bank of reeds where Orlo stands.
void mirrormere(AssetSink& sink) {
    SceneStyle style = storyScene(3, 2301);
    // The sun position matches the clouds' light point and the x of 760 that centres the moon
    // streaks.
    style.sunX = 760, style.sunY = 160;
    style.stars = 260;
    Canvas scene(sceneWidth, 768);
    paintCloudedScene(scene, style,
                      {.top = 120,
                       .bottom = 300,
                       .count = 5,
                       .shade = {0.16, 0.18, 0.40},
                       .lit = {0.75, 0.82, 1.0},
                       .light = {760, 160},
                       .alpha = 0.55});
    mirrorWater(scene, 505, {0.10, 0.14, 0.36}, 2303);
    // The moon's path across the water.
    cairo_t* cr = scene.cr();
    Rng rng(2309);
    for (int i = 0; i < 140; ++i) {
        // d places each streak: at d = 0 it lies at y 510 within 12 of x 760, at d = 1 at y 760
        // within 132, so the path widens toward the bottom while its streaks grow longer.
        double d = rng.uniform(), y = 510 + d * 250, spread = 12 + d * 120;
        double x = 760 + rng.range(-1, 1) * spread, len = rng.range(4, 14) + d * 30;
        cairo_move_to(cr, x - len / 2, y);
        cairo_line_to(cr, x + len / 2, y);
        cairo_set_line_width(cr, 1 + d * 1.5);
        // The (1 - d * 0.6) factor dims the lowest streaks to 40% of their random alpha.
        cairo_set_source_rgba(cr, 0.95, 0.95, 1.0, rng.range(0.2, 0.6) * (1 - d * 0.6));
        cairo_stroke(cr);
    }
    finishScene(scene, 2304);
    Ridge bank{760, 30, 5, -0.09};
    paintGround(scene, bank, {{0.04, 0.05, 0.14}, {0.7, 0.8, 1.0}, 0.5});
    paintReeds(cr, bank, 380, 1400, 90, {0.06, 0.08, 0.16}, 2305);
    MeadowStyle meadow{.grass = {0.04, 0.06, 0.14}, .grassLight = {0.3, 0.35, 0.55}, .blades = 500};
    paintMeadow(scene, bank, meadow, 2306);
    WizardLook gaze{.height = 300,
                    .facing = -1,
                    .body = {0.14, 0.13, 0.32},
                    .rim = {0.8, 0.88, 1.0},
                    .toLight = {-0.3, -1},
                    .lantern = 0.45};
    // peer is built from gaze before gaze is moved, so both start from the same look.
    WizardLook peer = gaze.turned().at(bank.standingAt(520));
    gaze = gaze.at(bank.standingAt(850));
    writeStoryPages(sink, scene,
                    {{3, 1, 0, -1,
                      [=](Canvas& c) {
                          Pt lamp = paintWizard(c, gaze);
                          // The lamp's glow is mirrored about y 505, the level given to
                          // mirrorWater, then pushed 40 lower: a lamp at y 400 reflects at 650.
                          glowSpot(c.cr(), lamp.x, 2 * 505 - lamp.y + 40, 40, {1.0, 0.6, 0.25}, 0.35);
                      }},
                     {3, 2, rightWindow, 1, [=](Canvas& c) {
                          // Cold lights on the water, and one warm one under it.
                          paintMotes(c.cr(), 420, 515, 1000, 700, 70, {0.7, 0.85, 1.0}, 2307);
                          underwaterGlow(c.cr(), {700, 600});
                          paintWizard(c, peer);
                      }}});
}

// Chapter 4: a rocky ledge above valleys full of mist; a shard humming on a peak.
void greyveil(AssetSink& sink) {
    SceneStyle style = storyScene(4, 2401);
    style.stars = 80;
    style.sunX = 420, style.sunY = 500;
    Canvas scene(sceneWidth, 768);
    paintCloudedScene(scene, style,
                      {.top = 40,
                       .bottom = 200,
                       .count = 7,
                       .shade = {0.30, 0.24, 0.50},
                       .lit = {0.95, 0.80, 0.95},
                       .light = {420, 500},
                       .alpha = 0.6});
    // Four mist bands step downward, each larger than the last; seeds 2403 to 2406 stay apart from
    // the 2407 given to finishScene.
    for (int k = 0; k < 4; ++k)
        hushDrift(scene, {-80, 430.0 + k * 70}, {1480, 450.0 + k * 60}, 70 + k * 10, 0.55, 2403 + k);
    finishScene(scene, 2407);
    TreeLight stone{{0.10, 0.08, 0.18}, {0.95, 0.8, 0.95}, {-0.7, -1}};
    Ridge ledge{700, 40, 11, -0.12};
    paintGround(scene, ledge, {stone.body, stone.rim, 0.55});
    MeadowStyle alpine{.grass = {0.08, 0.07, 0.16},
                       .grassLight = {0.45, 0.38, 0.55},
                       .flowers = {{0.85, 0.85, 1.0}, {0.75, 0.6, 1.0}},
                       .blades = 500};
    paintMeadow(scene, ledge, alpine, 2410);
    paintRocks(scene.cr(), ledge, 380, 1420, 5, 60, stone, 2408);
    WizardLook climb{
        .height = 300, .facing = -1, .rim = {0.95, 0.82, 0.95}, .toLight = {-0.8, -0.5}, .lantern = 0.45};
    // As in chapter 3, the turned copy is made before climb is moved to x 860.
    WizardLook rest = climb.turned().at(ledge.standingAt(560));
    climb = climb.at(ledge.standingAt(860));
    writeStoryPages(sink, scene,
                    {{4, 1, 0, -1, [=](Canvas& c) { paintWizard(c, climb); }},
                     {4, 2, rightWindow, 1, [=](Canvas& c) {
                          paintShard(c, 770, 205, 10, 0.8, 0.9, 2409);
                          // The cairn's base sits 8 below the ledge height at x 470.
                          paintCairn(c.cr(), 470, ledge.at(470) + 8, 90, stone);
                          paintWizard(c, rest);
                      }}});
}

} // namespace

void makeStoryLake(AssetSink& sink) {
    mirrormere(sink);
    greyveil(sink);
}
