/*
 * Paints the story scenes of chapters 7 and 8 and gives each one to writeStoryPages as a shared
 * backdrop for two pages. Each scene starts from storyScene's style for its chapter, paints the
 * sky and far props, runs finishScene, then adds ground and near props. The wizard and the
 * page-only extras are drawn in callbacks that capture their values by copy. Fixed seeds make
 * every run give the same pictures.
 */
#include "groups.h"
#include "hush.h"
#include "painterly.h"
#include "story_landmarks.h"
#include "story_pictures.h"
#include "wizard.h"

#include <cmath>

// Chapters 7 and 8: the ringing crystals of the Glimmerdeep, and the Ember
// Peaks with their glowing rivers, where the Hush gathers for the last time.

namespace {

// Rings of sound spreading from a crystal that was tapped.
void chime(cairo_t* cr, Pt at) {
    // Four arcs 22 px apart, from radius 22 at alpha 0.60 out to radius 88 at alpha 0.15. Each
    // spans 1.1 rad either side of the +x axis, so the rings open toward the right.
    for (int k = 1; k <= 4; ++k) {
        cairo_arc(cr, at.x, at.y, 22.0 * k, -1.1, 1.1);
        cairo_set_line_width(cr, 2.5);
        cairo_set_source_rgba(cr, 0.75, 1.0, 1.0, 0.75 - k * 0.15);
        cairo_stroke(cr);
    }
    glowSpot(cr, at.x, at.y, 60, {0.6, 1.0, 1.0}, 0.5);
}

// The mouth of a tunnel high in the rock, red light coming down it.
void tunnelGlow(cairo_t* cr, double x, double y) {
    glowSpot(cr, x, y, 220, {1.0, 0.3, 0.12}, 0.5);
    // The path is built in a unit space scaled to 46 by 58 px: the upper half circle, then down to
    // 0.7 below centre on each side, with a curved bottom. cairo_restore drops the scale but keeps
    // the path, so the gradient and the 7 px outline are in plain pixels.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 46, 58);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_line_to(cr, 1, 0.7);
    cairo_curve_to(cr, 0.4, 0.9, -0.4, 0.9, -1, 0.7);
    cairo_close_path(cr);
    cairo_restore(cr);
    // Brightest far inside, darkening toward the rock at its lip.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y + 5, 4, x, y + 5, 62);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.85, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 1.0, 0.45, 0.15);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.04, 0.08);
    cairo_set_source(cr, g);
    // fill_preserve keeps the arch path for the outline stroke that follows.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgba(cr, 0.04, 0.03, 0.10, 0.9);
    cairo_stroke(cr);
}

// Chapter 7: the crystal cave, blue and violet, lit from within its stones.
void glimmerdeep(AssetSink& sink) {
    SceneStyle style = storyScene(7, 2701);
    Canvas scene(sceneWidth, 768);
    paintScene(scene, style);
    const Colour cyan{0.35, 0.9, 1.0}, violet{0.7, 0.45, 1.0};
    paintCrystalCluster(scene, 150, 560, 180, violet, 2702);
    paintCrystalCluster(scene, 1240, 540, 220, violet, 2703);
    lightRays(scene.cr(), 700, -60, {0.5, 0.9, 1.0}, {8, 900, 0.8, M_PI / 2, 0.08, 0.09}, 2704);
    finishScene(scene, 2705);
    Ridge floor{700, 24, 71};
    paintGround(scene, floor, {{0.03, 0.06, 0.14}, cyan, 0.5});
    paintCrystalCluster(scene, 1010, floor.at(1010) + 20, 400, cyan, 2706);
    paintCrystalCluster(scene, 380, floor.at(380) + 20, 260, violet, 2707);
    paintMotes(scene.cr(), 0, 200, sceneWidth, 700, 50, {0.6, 0.95, 1.0}, 2708);
    WizardLook wonder{.height = 300,
                      .body = {0.12, 0.12, 0.30},
                      .rim = {0.6, 1.0, 1.0},
                      .toLight = {1, -0.6},
                      .lantern = 0.7};
    // tap is derived from wonder before wonder is reassigned below, so it keeps the unmoved look
    // and stands at 570 while wonder moves to 770.
    WizardLook tap = wonder.posed(WizardPose::Raising).at(floor.standingAt(570));
    wonder = wonder.at(floor.standingAt(770));
    writeStoryPages(sink, scene,
                    {{7, 1, 0, -1, [=](Canvas& c) { paintWizard(c, wonder); }},
                     {7, 2, rightWindow, 1, [=](Canvas& c) {
                          // Page 2 alone adds the tunnel, a nearer cluster, the raising wizard and
                          // the rings at 690, 560.
                          tunnelGlow(c.cr(), 470, 150);
                          paintCrystalCluster(c, 720, floor.at(720) + 20, 240, cyan, 2709);
                          paintWizard(c, tap);
                          chime(c.cr(), {690, 560});
                      }}});
}

// Chapter 8: black peaks, glowing rivers and sparks; then the Hush rolling in.
void emberPeaks(AssetSink& sink) {
    SceneStyle style = storyScene(8, 2801);
    // Overrides the chapter's star count after storyScene.
    style.stars = 60;
    Canvas scene(sceneWidth, 768);
    paintScene(scene, style);
    finishScene(scene, 2803);
    TreeLight basalt{{0.09, 0.04, 0.07}, {1.0, 0.45, 0.2}, {0.6, -1}};
    paintVolcano(scene, 760, 740, 380, basalt, 2805);
    paintMotes(scene.cr(), 0, 150, sceneWidth, 720, 80, {1.0, 0.5, 0.15}, 2802);
    Ridge rock{700, 30, 81};
    paintGround(scene, rock, {basalt.body, basalt.rim, 0.7});
    paintEmberCracks(scene, rock, 0, sceneWidth, 22, 2806);
    paintRocks(scene.cr(), rock, 0, sceneWidth, 8, 50, basalt, 2804);
    WizardLook brave{
        .height = 300, .facing = -1, .rim = {1.0, 0.55, 0.3}, .toLight = {0.4, -1}, .lantern = 0.8};
    WizardLook hold = brave.turned().posed(WizardPose::Raising).at(rock.standingAt(540));
    brave = brave.at(rock.standingAt(820));
    writeStoryPages(sink, scene,
                    {{8, 1, 0, -1, [=](Canvas& c) { paintWizard(c, brave); }},
                     {8, 2, rightWindow, 1, [=](Canvas& c) {
                          // Five drifts whose start and end points step down the picture: k = 0
                          // runs from 720, 110 to 1450, 150, and k = 4 from 840, 510 to 1450, 610.
                          // Each has its own seed.
                          for (int k = 0; k < 5; ++k)
                              hushDrift(c, {720.0 + k * 30, 110.0 + k * 100}, {1450, 150.0 + k * 115}, 90,
                                        0.45, 2810 + k);
                          paintWizard(c, hold);
                      }}});
}

} // namespace

void makeStoryCaves(AssetSink& sink) {
    glimmerdeep(sink);
    emberPeaks(sink);
}
