/*
 * Paints the chapter 5 and 6 story scenes and writes two pages from each. Both follow the same
 * order: the chapter style from storyScene with the sun moved, a clouded sky lit from the sun's
 * point, far props, finishScene, then a Ridge of ground with near detail. The wizard's poses are
 * placed on the ridge with standingAt and drawn in page callbacks that capture by copy.
 * sandRipples and footprints draw straight onto a cairo context, following the ridge's height
 * through ridge.at.
 */
#include "groups.h"
#include "painterly.h"
#include "rng.h"
#include "story_landmarks.h"
#include "story_pictures.h"
#include "wizard.h"

#include <cmath>

// Chapters 5 and 6: the Amber Dunes glowing like honey under a great sunset,
// and the ruins of Old Solace at dusk with their carved wall.

namespace {

// Wind ripples in the sand below a dune's crest, and a trail of footprints.
void sandRipples(cairo_t* cr, const Ridge& ridge, int width, Colour light, uint64_t seed) {
    Rng rng(seed);
    for (int k = 0; k < 9; ++k) {
        // dy grows with k squared, so the ripples spread apart downward: 18, 20.2 and 26.8 for the
        // first three and 158.8 for the last. The wave and line width grow with k, while alpha
        // fades from 0.25 to 0.13.
        double dy = 18 + k * k * 2.2, phase = rng.range(0, 6);
        // Starting at x = -10 and running to width + 10 in 8 px steps keeps each stroke's ends off
        // the picture.
        cairo_move_to(cr, -10, ridge.at(-10) + dy);
        for (int x = 0; x <= width + 10; x += 8)
            cairo_line_to(cr, x, ridge.at(x) + dy + std::sin(x * 0.03 + phase) * (2 + k * 0.6));
        cairo_set_line_width(cr, 1 + k * 0.25);
        setColour(cr, light, 0.25 - k * 0.015);
        cairo_stroke(cr);
    }
}

void footprints(cairo_t* cr, const Ridge& ridge, double x0, double x1, Colour shade) {
    // One print every 26 px, which gives 23 prints for 200 to 780. k shifts them 5 px up and down
    // by turns, like left and right feet. t runs from 0 to 1 along the trail, lifting the prints
    // from 90 to 40 px below the ridge and widening them from 6 by 2.5 to 8 by 3.5. If x1 equals
    // x0 the loop never runs, so t never divides by zero.
    for (double x = x0, k = 0; x < x1; x += 26, ++k) {
        double t = (x - x0) / (x1 - x0), y = ridge.at(x) + 40 + (1 - t) * 50 + (int(k) % 2 ? 5 : -5);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 6 + t * 2, 2.5 + t);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, shade, 0.6);
        cairo_fill(cr);
    }
}

// Chapter 5: sunset over the dunes, ruins far away on the horizon.
void amberDunes(AssetSink& sink) {
    SceneStyle style = storyScene(5, 2501);
    // The sun, the cloud light and the rays below all use 900, 350, so their lighting agrees.
    style.sunX = 900, style.sunY = 350, style.sunRadius = 90;
    Canvas scene(sceneWidth, 768);
    paintCloudedScene(scene, style,
                      {.top = 60,
                       .bottom = 260,
                       .count = 7,
                       .shade = {0.55, 0.25, 0.38},
                       .lit = {1.0, 0.82, 0.45},
                       .light = {900, 350}});
    lightRays(scene.cr(), 900, 350, {1.0, 0.8, 0.45}, {20, 1100, 2 * M_PI, 0, 0.07, 0.08}, 2503);
    TreeLight ruin{{0.55, 0.24, 0.28}, {1.0, 0.75, 0.5}, {1, -0.3}};
    // Five columns 48 px apart from x 610, with heights alternating 95 and 125. The last argument
    // is true for k = 1 and 4.
    for (int k = 0; k < 5; ++k)
        paintColumn(scene.cr(), 610 + k * 48, 478, 13, 95 + (k % 2) * 30, ruin, k % 3 == 1);
    finishScene(scene, 2504);
    Ridge dune{690, 36, 51};
    Colour sand{0.36, 0.14, 0.16}, sunlit{1.0, 0.72, 0.4};
    paintGround(scene, dune, {sand, sunlit, 0.8});
    sandRipples(scene.cr(), dune, sceneWidth, sunlit, 2505);
    footprints(scene.cr(), dune, 200, 780, scaled(sand, 0.6));
    paintObelisk(scene.cr(), 1130, dune.at(1130) + 30, 360, {{0.30, 0.12, 0.16}, sunlit, {-1, -0.3}});
    WizardLook walk{.height = 300, .rim = {1.0, 0.8, 0.5}, .toLight = {1, -0.3}, .lantern = 0.5};
    // dance is derived before walk is reassigned, so it keeps walk's look but not walk's position.
    WizardLook dance = walk.posed(WizardPose::Raising).at(dune.standingAt(560));
    walk = walk.at(dune.standingAt(800));
    writeStoryPages(sink, scene,
                    {{5, 1, 0, -1, [=](Canvas& c) { paintWizard(c, walk); }},
                     {5, 2, rightWindow, 1, [=](Canvas& c) {
                          paintMotes(c.cr(), 420, 520, 880, 740, 25, {1.0, 0.75, 0.35}, 2506);
                          paintWizard(c, dance);
                      }}});
}

// Chapter 6: dusk among the columns; the carved wall lit by the lantern.
void oldSolace(AssetSink& sink) {
    SceneStyle style = storyScene(6, 2601);
    style.sunX = 300, style.sunY = 440;
    style.stars = 120;
    Canvas scene(sceneWidth, 768);
    paintCloudedScene(scene, style,
                      {.top = 80,
                       .bottom = 280,
                       .count = 6,
                       .shade = {0.35, 0.18, 0.38},
                       .lit = {1.0, 0.62, 0.55},
                       .light = {300, 440},
                       .alpha = 0.7});
    TreeLight stone{{0.24, 0.12, 0.26}, {1.0, 0.62, 0.6}, {-1, -0.4}};
    for (double x : {880.0, 1010.0, 1300.0})
        paintColumn(scene.cr(), x, 640, 30, 330 + std::fmod(x, 70), stone, x > 1000);
    finishScene(scene, 2603);
    Ridge floor{690, 14, 61};
    paintGround(scene, floor, {{0.12, 0.06, 0.14}, stone.rim, 0.5});
    MeadowStyle weeds{.grass = {0.12, 0.06, 0.14},
                      .grassLight = {0.55, 0.32, 0.42},
                      .flowers = {{1.0, 0.55, 0.6}},
                      .blades = 400};
    paintMeadow(scene, floor, weeds, 2604);
    WizardLook tell =
        WizardLook{
            .height = 300, .facing = -1, .rim = {1.0, 0.7, 0.65}, .toLight = {-1, -0.3}, .lantern = 0.6}
            .at(floor.standingAt(790));
    writeStoryPages(sink, scene,
                    {{6, 1, 0, -1, [=](Canvas& c) { paintWizard(c, tell); }},
                     {6, 2, rightWindow, 1, [=](Canvas& c) {
                          // The carved wall is drawn before the wizard, so the figure stands in
                          // front of it. tell is the same look as on page 1.
                          paintCarvedWall(c, 400, floor.at(500) + 12, 320, 330, stone, 0.9);
                          paintWizard(c, tell);
                      }}});
}

} // namespace

void makeStoryDunes(AssetSink& sink) {
    amberDunes(sink);
    oldSolace(sink);
}
