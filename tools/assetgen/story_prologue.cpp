/*
 * Paints the three prologue pages, each a single 1024-wide scene with one page. The first is a
 * stage-10 background with the temple in the foreground and its stone on the roof. The second is a
 * stage-9 background where the stone bursts into ten flying shards, and the third a stage-1 sky
 * darkened with a cottage. Each follows the order of the other story scenes: background and
 * landmarks, then finishScene, then unbrushed glows, near ground and meadow, and finally
 * writeStoryPages with the wizard as the page's actor.
 */
#include "groups.h"
#include "hush.h"
#include "painterly.h"
#include "rng.h"
#include "story_landmarks.h"
#include "story_pictures.h"
#include "wizard.h"

#include <cmath>

// Chapter 0: the Sun Temple with the stone whole, the night the Hush came and
// the stone was broken, and Orlo at the player's door.

namespace {

// Petals for the glory-page meadow; the village meadow sets no flowers of its own.
const std::vector<Colour> flowers = {{1.0, 0.5, 0.55}, {1.0, 0.85, 0.35}, {0.7, 0.6, 1.0}, {1.0, 0.95, 0.9}};

// Page 1: the temple in its glory, the stone blazing on its roof.
void templeInGlory(AssetSink& sink) {
    // The stage-10 style is reshaped: hill land, its temple flag cleared while paintSunTemple
    // paints the temple in the foreground, and a low sun at (760, 250) straight above the temple's
    // x.
    SceneStyle style = storyScene(10, 3001);
    style.land = Land::Hills;
    style.temple = false;
    style.skyTop = {0.16, 0.14, 0.42};
    style.skyHorizon = {1.0, 0.80, 0.52};
    style.farLand = {0.55, 0.36, 0.46};
    style.sunX = 760, style.sunY = 250, style.sunRadius = 18;
    Canvas scene(1024, 768);
    paintCloudedScene(scene, style,
                      {.top = 50,
                       .bottom = 260,
                       .count = 7,
                       .shade = {0.55, 0.32, 0.45},
                       .lit = {1.0, 0.88, 0.6},
                       .light = {760, 250}});
    // Rays start just above the sun's centre, at y 245.
    lightRays(scene.cr(), 760, 245, {1.0, 0.85, 0.5}, {24, 1000, 2 * M_PI, 0, 0.09, 0.07}, 3003);
    TempleLook temple;
    // Scale 0.95 makes the temple about 494 px wide by the TempleLook rule of 520 × scale.
    temple.x = 760, temple.ground = 600, temple.scale = 0.95;
    temple.light = {{0.55, 0.32, 0.34}, {1.0, 0.88, 0.6}, {0, -1}};
    temple.doorGlow = 0.8;
    // The returned roof point anchors the stone painted below.
    Pt roof = paintSunTemple(scene, temple);
    finishScene(scene, 3004);
    // Painted after finishScene so the stone's light is not brushed over.
    paintSunStone(scene, roof.x, roof.y, 26);
    Ridge near{690, 24, 31};
    paintGround(scene, near, {{0.22, 0.10, 0.20}, {1.0, 0.85, 0.55}, 0.6});
    MeadowStyle meadow{
        .grass = {0.20, 0.10, 0.18}, .grassLight = {0.85, 0.6, 0.45}, .flowers = flowers, .blades = 700};
    paintMeadow(scene, near, meadow, 3005);
    // A 52 px keeper placed directly at (700, 574), 26 px above the temple's ground line, so it
    // reads small against the temple.
    WizardLook keeper{.x = 700, .y = 574, .height = 52, .toLight = {0, -1}, .lantern = 0.2};
    writeStoryPages(sink, scene, {{0, 1, 0, -1, [=](Canvas& c) { paintWizard(c, keeper); }}});
}

// Page 2: night, the Hush climbing the stairs, the stone bursting into ten shards.
void stoneBroken(AssetSink& sink) {
    // Stage-9 background with hill land and its aurora turned off.
    SceneStyle style = storyScene(9, 3011);
    style.land = Land::Hills;
    style.aurora = false;
    Canvas scene(1024, 768);
    paintScene(scene, style);
    TempleLook temple;
    temple.x = 300, temple.ground = 650, temple.scale = 0.85;
    temple.light = {{0.16, 0.12, 0.26}, {0.75, 0.75, 1.0}, {0.3, -1}};
    // The roof point is where the burst and every shard trail start.
    Pt roof = paintSunTemple(scene, temple);
    // Five overlapping drifts climb toward the temple. k = 0 runs from (-60, 700) to (620, 640)
    // and k = 4 from (60, 600) to (460, 360). Their seeds 3012..3016 end just before finishScene's
    // 3017.
    for (int k = 0; k < 5; ++k)
        hushDrift(scene, {-60.0 + k * 30, 700.0 - k * 25}, {620.0 - k * 40, 640.0 - k * 70}, 80, 0.5,
                  3012 + k);
    finishScene(scene, 3017);
    // The burst where the stone broke, and the shards flying away from it.
    cairo_t* cr = scene.cr();
    // A wide orange haze under a small white-hot core, both centred on the broken stone.
    glowSpot(cr, roof.x, roof.y, 260, {1.0, 0.6, 0.2}, 0.7);
    glowSpot(cr, roof.x, roof.y, 60, {1.0, 0.95, 0.8}, 1.0);
    lightRays(cr, roof.x, roof.y, {1.0, 0.85, 0.5}, {30, 700, 2 * M_PI, 0, 0.14, 0.05}, 3018);
    // One end point for each of the ten shards, spread across the page.
    const Pt ends[10] = {{60, 90},   {200, 40},   {420, 70},  {620, 110}, {820, 60},
                         {990, 170}, {1000, 660}, {760, 700}, {40, 330},  {560, 190}};
    // The bend alternates -60 and +60, so neighbouring trails bow to opposite sides; each shard
    // has its own seed, 3020..3029.
    for (int k = 0; k < 10; ++k)
        paintFallingShard(scene, roof, ends[k], (k % 2 ? 1 : -1) * 60.0, 9, 3020 + k);
    // The wizard stands at the temple's x, 130 × scale above its ground: 650 - 110.5 = 539.5.
    WizardLook strike{.x = 300,
                      .y = temple.ground - 130 * temple.scale,
                      .height = 120,
                      .pose = WizardPose::Raising,
                      .toLight = {0, -1},
                      .lantern = 0.9};
    // The panel goes on the right, because the temple stands on the left at x 300.
    writeStoryPages(sink, scene, {{0, 2, 0, 1, [=](Canvas& c) { paintWizard(c, strike); }}});
}

// Page 3: a quiet night in the village; Orlo with a dim lantern at the door.
void knockAtTheDoor(AssetSink& sink) {
    SceneStyle style = storyScene(1, 3031);
    style.skyTop = {0.05, 0.05, 0.16};
    style.skyHorizon = {0.30, 0.26, 0.50};
    style.glow = {0.55, 0.45, 0.80};
    style.farLand = {0.20, 0.16, 0.34};
    style.sunX = 860, style.sunY = 130, style.sunRadius = 22, style.sunColour = {0.95, 0.95, 1.0};
    style.stars = 300;
    style.fireflies = false;
    Canvas scene(1024, 768);
    paintScene(scene, style);
    // Fourteen lights spread over x 560..980 around y 560.
    paintVillageLights(scene.cr(), 560, 560, 420, 14, 3032);
    finishScene(scene, 3033);
    Ridge near{680, 16, 41};
    paintGround(scene, near, {{0.06, 0.05, 0.14}, {0.7, 0.7, 1.0}, 0.4});
    // The cottage sits 8 px into the ground, and doorOpen 1.0 opens its door fully.
    paintCottage(scene, 840, near.at(840) + 8, 300, {0.16, 0.12, 0.24}, 1.0);
    MeadowStyle meadow{.grass = {0.05, 0.05, 0.13}, .grassLight = {0.3, 0.3, 0.5}, .blades = 500};
    paintMeadow(scene, near, meadow, 3034);
    // Lit from the right (toLight x 1), where the cottage stands, with the lantern almost dark
    // (0.1).
    WizardLook visitor = WizardLook{.height = 300,
                                    .body = {0.12, 0.10, 0.24},
                                    .rim = {1.0, 0.75, 0.45},
                                    .toLight = {1, -0.3},
                                    .lantern = 0.1}
                             .at(near.standingAt(580));
    writeStoryPages(sink, scene, {{0, 3, 0, -1, [=](Canvas& c) { paintWizard(c, visitor); }}});
}

} // namespace

void makeStoryPrologue(AssetSink& sink) {
    templeInGlory(sink);
    stoneBroken(sink);
    knockAtTheDoor(sink);
}
