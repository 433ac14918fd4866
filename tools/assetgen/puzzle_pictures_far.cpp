/*
 * Paints the pairs-puzzle scenes for regions 6 to 10 onto a given canvas. Each scene takes a
 * SceneStyle from puzzleStyle for its region and paints the sky and the far layers. It then calls
 * finishScene and paints the nearer ground, props and motes after it. Calls paint back to front,
 * so each one covers what came before where they overlap. Most seeds follow 3000 + 100 × region +
 * n, for example 3601 to 3610 for the ruins.
 */
#include "painterly.h"
#include "puzzle_pictures.h"
#include "puzzle_plants.h"
#include "puzzle_props.h"
#include "puzzle_sky.h"
#include "puzzle_stone.h"
#include "puzzle_terrain.h"
#include "rng.h"
#include "scenery.h"
#include "story_landmarks.h"
#include "story_pictures.h"
#include "wizard.h"

#include <cmath>

// The last five regions of the quest, drawn for the pairs puzzle: the ruins,
// the caves, the fire mountains, the heights and the temple of the sun stone.

// The temple ruins at dusk: broken columns, the carved wall, weeds in the old floor.
void paintRuinsPuzzle(Canvas& c) {
    // Region 6, seed 3601; the light point (300, 300) is the same one the clouds and the rays
    // below use.
    SceneStyle style = puzzleStyle(6, 3601, {300, 300}, 34);
    paintCloudedScene(c, style,
                      {.top = 0,
                       .bottom = 240,
                       .count = 22,
                       .minWidth = 80,
                       .maxWidth = 220,
                       .shade = {0.36, 0.18, 0.38},
                       .lit = {1.0, 0.62, 0.55},
                       .light = {300, 300},
                       .alpha = 0.8});
    paintBirds(c.cr(), 20, 20, 740, 140, 10, {0.30, 0.12, 0.28}, 3609);
    paintCrescentMoon(c.cr(), 690, 52, 13);
    lightRays(c.cr(), 300, 300, {1.0, 0.65, 0.55}, {14, 600, 2 * M_PI, 0, 0.06, 0.08}, 3602);
    TreeLight stone{{0.24, 0.12, 0.26}, {1.0, 0.62, 0.6}, {-1, -0.4}};
    Ridge floor{470, 12, 61};
    // Five back columns 62 px apart at x = 470, 532, 594, 656 and 718, with the odd ones 40 px
    // taller (190 against 150). Their body is 1.3 times the stone colour, and the last flag is set
    // only for the fourth.
    for (int k = 0; k < 5; ++k)
        paintColumn(c.cr(), 470 + k * 62, 400, 18, 150 + (k % 2) * 40,
                    {scaled(stone.body, 1.3), stone.rim, {-1, -0.4}}, k == 3);
    // The wall's base sits 10 px below the floor line at x = 150.
    paintCarvedWall(c, 150, floor.at(150) + 10, 230, 220, stone, 0.8);
    // Everything painted above gets finishScene; the front columns, ground and floor come after
    // it.
    finishScene(c, 3603);
    for (double x : {40.0, 330.0, 700.0}) {
        // The heights come out as 370 for x = 40, 380 for 330 and 330 for 700. The flag x > 300
        // holds for the last two.
        double height = 330 + std::fmod(x, 70);
        paintColumn(c.cr(), x, floor.at(x) + 40, 34, height, stone, x > 300);
        // The ivy climbs from the column's base to 0.8 of its height, with seeds 3648, 3938 and
        // 4308.
        paintIvy(c.cr(), x, floor.at(x) + 40, floor.at(x) + 40 - height * 0.8, 30, {0.30, 0.42, 0.30},
                 uint64_t(x) + 3608);
    }
    paintGround(c, floor, {{0.12, 0.06, 0.14}, stone.rim, 0.5});
    paintTerrain(c, floor, {.light = {0.42, 0.22, 0.30}, .shade = {0.05, 0.02, 0.06}, .strokeLength = 22},
                 3610);
    paintFloorTiles(c, floor, {0.30, 0.16, 0.26}, stone.rim, 3604);
    paintRocks(c.cr(), floor, 0, 760, 7, 30, stone, 3605);
    paintMeadow(c, floor,
                {.grass = {0.12, 0.06, 0.14},
                 .grassLight = {0.55, 0.32, 0.42},
                 .flowers = {{1.0, 0.55, 0.6}, {1.0, 0.8, 0.5}},
                 .blades = 500},
                3606);
    // The motes come last so they lie over the whole lower scene.
    paintMotes(c.cr(), 0, 200, 760, 560, 30, {1.0, 0.7, 0.55}, 3607);
}

// The Glimmerdeep: crystals of every colour growing from the cave floor, a glowing pool.
void paintCavesPuzzle(Canvas& c) {
    SceneStyle style = puzzleStyle(7, 3701, {0, 0}, 0);
    paintScene(c, style);
    // The rays start at y = -60, above the top edge.
    lightRays(c.cr(), 380, -60, {0.5, 0.9, 1.0}, {9, 800, 0.9, M_PI / 2, 0.08, 0.09}, 3702);
    // The four crystal colours are shared by the hanging crystals and both rows of clusters.
    const Colour cyan{0.35, 0.9, 1.0}, violet{0.7, 0.45, 1.0}, rose{1.0, 0.5, 0.8}, green{0.4, 1.0, 0.6};
    paintStalactites(c, 0, 760, 22, {0.06, 0.10, 0.22}, cyan, 3703);
    paintHangingCrystals(
        c, {{90, 20, 60, violet}, {300, 10, 45, cyan}, {520, 24, 70, rose}, {700, 14, 55, green}}, 3714);
    // These back clusters (90 to 140 high) are painted before finishScene; the front row after it
    // is larger, from 120 to 260.
    paintCrystalCluster(c, 120, 330, 120, violet, 3704);
    paintCrystalCluster(c, 640, 320, 140, green, 3705);
    paintCrystalCluster(c, 380, 300, 90, rose, 3706);
    finishScene(c, 3707);
    Ridge floor{430, 20, 71};
    paintGround(c, floor, {{0.03, 0.06, 0.14}, cyan, 0.5});
    // The water comes after the cave floor's ground, so it is painted over it.
    mirrorWater(c, 455, {0.2, 0.5, 0.8}, 3708);
    Ridge rim{520, 20, 73};
    paintGround(c, rim, {{0.03, 0.05, 0.12}, cyan, 0.45});
    // Each front cluster stands 20 px below the rim line at its own x.
    paintCrystalCluster(c, 80, rim.at(80) + 20, 230, cyan, 3709);
    paintCrystalCluster(c, 690, rim.at(690) + 20, 260, violet, 3710);
    paintCrystalCluster(c, 300, rim.at(300) + 20, 120, rose, 3711);
    paintCrystalCluster(c, 480, rim.at(480) + 20, 150, green, 3712);
    paintMotes(c.cr(), 0, 100, 760, 560, 70, {0.6, 0.95, 1.0}, 3713);
}

// The Ember Peaks: a fire mountain, glowing rivers and sparks in the smoke.
void paintEmberPuzzle(Canvas& c) {
    SceneStyle style = puzzleStyle(8, 3801, {0, 0}, 0);
    // The star count has to be changed before paintCloudedScene reads the style.
    style.stars = 120;
    paintCloudedScene(c, style,
                      {.top = 10,
                       .bottom = 170,
                       .count = 14,
                       .minWidth = 80,
                       .maxWidth = 220,
                       .shade = {0.18, 0.08, 0.16},
                       .lit = {1.0, 0.45, 0.25},
                       .light = {420, 300},
                       .alpha = 0.8});
    TreeLight basalt{{0.09, 0.04, 0.07}, {1.0, 0.45, 0.2}, {0.6, -1}};
    paintVolcano(c, 640, 400, 200, basalt, 3809);
    // Three rivers on the far cone, at x = 600, 640 and 680, starting at y = 260, 275 and 290.
    for (int k = 0; k < 3; ++k) {
        double x = 600 + k * 40;
        paintLavaRiver(c, {{x, 260.0 + k * 15}, {x + 15, 310}, {x + 5 + k * 10, 360}, {x + 25, 400}}, 2);
    }
    // The big cone is painted after the far one and its rivers, so it covers them where they
    // overlap.
    paintVolcano(c, 330, 470, 300, basalt, 3802);
    // Scree and terrain share one outline: centred on x = 330 ((282 + 378) / 2), with its base at
    // 470 and its top at 170 (470 - 300). These are the cone's centre, base and height.
    paintScree(c.cr(), {{-60, 470}, {282, 170}, {378, 170}, {720, 470}}, 60, basalt, 3812);
    paintTerrain(c, {{-60, 470}, {282, 170}, {378, 170}, {720, 470}},
                 {.light = {0.45, 0.16, 0.10},
                  .shade = {0.03, 0.01, 0.03},
                  .patchAlpha = 0.3,
                  .strokeLength = 18,
                  .strokeAngle = 1.2},
                 3810);
    // Thin flows fanning down the big cone from below its rim, each wandering its own way.
    Rng flows(3814);
    // All draws come from one Rng in a fixed order: start y, then two per point and one per step,
    // then the width. Adding a draw changes every later flow.
    for (int k = 0; k < 8; ++k) {
        // spread runs from -1 for k = 0 to +1 for k = 7, fanning the flows to both sides of x =
        // 330.
        double spread = (k - 3.5) / 3.5, y = flows.range(200, 300);
        std::vector<Pt> path;
        for (; y < 480; y += flows.range(30, 50)) {
            // reach grows linearly from 0 at y = 170, the top of the cone, to 330 at y = 470.
            // After the 0.75 to 0.95 factor that is at most about 314 px, inside the slope's 390
            // px half-width.
            double reach = (y - 170) / 300 * 330;
            path.push_back({330 + spread * reach * flows.range(0.75, 0.95) + flows.range(-10, 10), y});
        }
        paintLavaRiver(c, path, flows.range(1.8, 3.0));
    }
    // The cone and all its rivers get finishScene; the front rock does not.
    finishScene(c, 3803);
    paintMotes(c.cr(), 0, 40, 760, 520, 90, {1.0, 0.5, 0.15}, 3804);
    Ridge rock{480, 26, 81};
    paintGround(c, rock, {basalt.body, basalt.rim, 0.7});
    paintTerrain(c, rock, {.light = {0.40, 0.14, 0.10}, .shade = {0.03, 0.01, 0.03}, .strokeLength = 24},
                 3811);
    // A wide river crosses the whole width at y 505 to 545, in front of the rock's ground line at
    // 480.
    paintLavaRiver(c, {{0, 520}, {150, 505}, {300, 530}, {470, 515}, {620, 545}, {760, 530}}, 9);
    paintEmberCracks(c, rock, 0, 760, 18, 3805);
    paintRocks(c.cr(), rock, 0, 760, 8, 40, basalt, 3806);
    paintCrags(c.cr(), rock, 0, 760, 9, 120, basalt, 3807);
}

// The starlit heights: the wizard on a summit above a sea of clouds, under the aurora.
void paintHeightsPuzzle(Canvas& c) {
    SceneStyle style = puzzleStyle(9, 3901, {0, 0}, 0);
    // The clouds are set low, between y = 300 and 480.
    paintCloudedScene(c, style,
                      {.top = 300,
                       .bottom = 480,
                       .count = 22,
                       .minWidth = 140,
                       .maxWidth = 300,
                       .shade = {0.16, 0.15, 0.36},
                       .lit = {0.65, 0.7, 1.0},
                       .light = {380, 0}});
    paintStarfield(c.cr(), 760, 380, 500, 3902);
    paintMilkyWay(c, {-20, 40}, {780, 250}, 3914);
    paintCrescentMoon(c.cr(), 640, 48, 18);
    paintShootingStars(c, 4, 3903);
    finishScene(c, 3904);
    Ridge peak{460, 30, 91, -0.1};
    TreeLight rock{{0.06, 0.06, 0.16}, {0.7, 0.8, 1.0}, {-0.5, -1}};
    paintGround(c, peak, {rock.body, rock.rim, 0.7});
    paintTerrain(c, peak, {.light = {0.22, 0.24, 0.45}, .shade = {0.02, 0.02, 0.07}}, 3911);
    paintRocks(c.cr(), peak, 0, 760, 8, 34, rock, 3905);
    paintCairn(c.cr(), 640, peak.at(640) + 14, 80, rock);
    // The look is built by chaining posed and at, placing the wizard at the peak's standing point
    // for x = 300. The meadow after it is painted over him where they overlap.
    paintWizard(
        c,
        WizardLook{
            .height = 200, .facing = 1, .rim = {0.75, 0.85, 1.0}, .toLight = {-0.4, -1}, .lantern = 0.9}
            .posed(WizardPose::Raising)
            .at(peak.standingAt(300)));
    paintMeadow(c, peak,
                {.grass = {0.05, 0.05, 0.14},
                 .grassLight = {0.35, 0.40, 0.65},
                 .flowers = {{0.8, 0.85, 1.0}},
                 .blades = 400},
                3906);
    Ridge ledge{540, 14, 93, 0.05};
    paintGround(c, ledge, {{0.07, 0.07, 0.18}, rock.rim, 0.6});
    paintTerrain(c, ledge, {.light = {0.20, 0.22, 0.42}, .shade = {0.01, 0.01, 0.05}, .strokeLength = 26},
                 3912);
    paintCrags(c.cr(), ledge, 0, 760, 6, 60, rock, 3907);
    paintRocks(c.cr(), ledge, 0, 760, 7, 26, rock, 3909);
    // Three more rocks, only between x = 540 and 760, with a slightly lighter body.
    paintRocks(c.cr(), ledge, 540, 760, 3, 60, {{0.10, 0.10, 0.24}, rock.rim, rock.toLight}, 3913);
    paintMeadow(c, ledge,
                {.grass = {0.04, 0.04, 0.12},
                 .grassLight = {0.40, 0.45, 0.70},
                 .flowers = {{0.7, 0.8, 1.0}, {1.0, 0.95, 0.8}, {0.8, 0.6, 1.0}},
                 .blades = 450},
                3908);
    paintMotes(c.cr(), 0, 420, 760, 570, 25, {0.7, 0.85, 1.0}, 3910);
}

// The Sun Temple on its mound, the stone blazing on its roof again.
void paintTemplePuzzle(Canvas& c) {
    SceneStyle style = puzzleStyle(10, 4001, {380, 170}, 0);
    // The style's temple flag is cleared; the temple comes from paintSunTemple below.
    style.temple = false;
    paintCloudedScene(c, style,
                      {.top = 0,
                       .bottom = 230,
                       .count = 24,
                       .minWidth = 80,
                       .maxWidth = 220,
                       .shade = {0.50, 0.30, 0.50},
                       .lit = {1.0, 0.85, 0.55},
                       .light = {380, 170}});
    paintBirds(c.cr(), 440, 20, 740, 160, 9, {0.40, 0.22, 0.36}, 4008);
    TempleLook temple;
    temple.x = 380, temple.ground = 440, temple.scale = 0.75;
    temple.doorGlow = 1;
    // The returned roof point is the centre for the rays, the glow and the sun stone.
    Pt roof = paintSunTemple(c, temple);
    lightRays(c.cr(), roof.x, roof.y, {1.0, 0.85, 0.5}, {24, 700, 2 * M_PI, 0, 0.10, 0.06}, 4002);
    finishScene(c, 4003);
    // The glow and the stone come after finishScene, while the rays before it get it.
    glowSpot(c.cr(), roof.x, roof.y, 200, {1.0, 0.65, 0.25}, 0.5);
    paintSunStone(c, roof.x, roof.y, 22);
    TreeLight stone{{0.35, 0.22, 0.30}, {1.0, 0.85, 0.55}, {-1, -0.5}};
    Ridge near{480, 14, 4004};
    // Two tall columns near the left and right edges, 30 px below the near line.
    for (double x : {40.0, 720.0})
        paintColumn(c.cr(), x, near.at(x) + 30, 30, 300, stone, false);
    paintGround(c, near, {{0.16, 0.08, 0.18}, {1.0, 0.85, 0.55}, 0.6});
    paintTerrain(c, near, {.light = {0.50, 0.32, 0.30}, .shade = {0.06, 0.03, 0.08}, .strokeLength = 24},
                 4007);
    paintMeadow(c, near,
                {.grass = {0.16, 0.10, 0.18},
                 .grassLight = {0.75, 0.6, 0.45},
                 .flowers = {{1.0, 0.85, 0.35}, {1.0, 0.6, 0.3}, {1.0, 0.95, 0.8}},
                 .blades = 800},
                4005);
    paintMotes(c.cr(), 0, 200, 760, 560, 50, {1.0, 0.85, 0.45}, 4006);
}
