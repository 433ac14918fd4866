/*
 * Paints the chapter 9 and 10 pages, one scene per page: the summit above the clouds, the view
 * back over the road, the golden stairs and the cold hall. Each one builds its canvas, paints sky
 * and far features, calls finishScene, then adds near ground and glows. It then passes a single
 * page entry to writeStoryPages, with a callback that draws the wizard. farRegion draws one patch
 * of far land on its own layer, which is blurred and laid onto the scene so the blur touches
 * nothing else.
 */
#include "groups.h"
#include "hush.h"
#include "painterly.h"
#include "rng.h"
#include "story_landmarks.h"
#include "story_pictures.h"
#include "wizard.h"

#include <cmath>

// Chapters 9 and 10: the Starlit Heights above the clouds, the look back over
// the whole road, the golden stairs of the Sun Temple and its cold hall.

namespace {

// Chapter 9, page 1: a summit above a sea of clouds under the aurora.
void starlitSummit(AssetSink& sink) {
    SceneStyle style = storyScene(9, 2901);
    Canvas scene(1024, 768);
    // The clouds fill the band from 560 to 700 below the summit and are lit from 500, 0 at the top
    // of the picture.
    paintCloudedScene(scene, style,
                      {.top = 560,
                       .bottom = 700,
                       .count = 16,
                       .minWidth = 200,
                       .maxWidth = 420,
                       .shade = {0.16, 0.15, 0.36},
                       .lit = {0.65, 0.7, 1.0},
                       .light = {500, 0}});
    finishScene(scene, 2903);
    Ridge peak{820, 40, 91, -0.3};
    TreeLight rock{{0.06, 0.06, 0.16}, {0.7, 0.8, 1.0}, {-0.5, -1}};
    paintGround(scene, peak, {rock.body, rock.rim, 0.7});
    paintRocks(scene.cr(), peak, 560, 1024, 6, 50, rock, 2904);
    WizardLook top =
        WizardLook{
            .height = 300, .facing = -1, .rim = {0.75, 0.85, 1.0}, .toLight = {-0.4, -1}, .lantern = 0.9}
            .at(peak.standingAt(840));
    writeStoryPages(sink, scene, {{9, 1, 0, -1, [=](Canvas& c) { paintWizard(c, top); }}});
}

// A patch of land far below: a soft-edged blob in its own colours, lighter
// toward its far edge, sprinkled with tiny marks (trees, waves, flowers).
void farRegion(Canvas& scene, Pt centre, double rx, double ry, Colour ground, Colour marks, uint64_t seed) {
    // A separate full-size layer lets blurCanvas soften only this patch; it is painted back at 0,
    // 0 with alpha 0.9.
    Canvas layer(scene.width(), scene.height());
    cairo_t* cr = layer.cr();
    Rng rng(seed);
    const int points = 48;
    // 48 points around an ellipse of radii rx and ry, each pushed out or in by up to 16% (0.12
    // from the sine, 0.04 at random) to give a wobbly edge.
    for (int k = 0; k < points; ++k) {
        double a = k * 2 * M_PI / points,
               r = 1 + 0.12 * std::sin(a * 3 + rng.range(0, 1)) + rng.range(-0.04, 0.04);
        double x = centre.x + std::cos(a) * rx * r, y = centre.y + std::sin(a) * ry * r;
        k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // Fills top to bottom from ground mixed 30% toward marks down to ground at 0.8, so the upper,
    // farther edge is lighter. The path is kept for the clip.
    fillLinearPreserve(cr, 0, centre.y - ry, 0, centre.y + ry, mix(ground, marks, 0.3), scaled(ground, 0.8));
    cairo_clip(cr);
    // About one mark per 110 square px of rx*ry: the dunes patch (190 by 26) gets 44 marks and the
    // meadow (230 by 60) gets 125. The sqrt of a uniform number spreads them evenly over the
    // ellipse's area instead of crowding the centre.
    for (int i = 0; i < int(rx * ry / 110); ++i) {
        double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform());
        cairo_arc(cr, centre.x + std::cos(a) * d * rx, centre.y + std::sin(a) * d * ry, rng.range(1, 2.2), 0,
                  2 * M_PI);
        setColour(cr, scaled(marks, rng.range(0.7, 1.1)), 0.55);
        cairo_fill(cr);
    }
    blurCanvas(layer, 3);
    cairo_set_source_surface(scene.cr(), layer.surface(), 0, 0);
    cairo_paint_with_alpha(scene.cr(), 0.9);
}

// Chapter 9, page 2: looking back over the lands of the quest; the temple ahead.
void theRoadBehind(AssetSink& sink) {
    SceneStyle style = storyScene(9, 2911);
    style.aurora = false;
    style.stars = 250;
    style.skyHorizon = {0.55, 0.40, 0.62};
    Canvas scene(1024, 768);
    paintScene(scene, style);
    cairo_t* cr = scene.cr();
    // The valley floor far below, the regions lying along the road.
    cairo_rectangle(cr, 0, 420, 1024, 348);
    fillLinearPreserve(cr, 0, 420, 0, 768, Colour{0.30, 0.24, 0.42}, Colour{0.12, 0.10, 0.22});
    // fillLinearPreserve leaves the rectangle as the current path, and clearing it here keeps it
    // out of the road stroke below.
    cairo_new_path(cr);
    farRegion(scene, {560, 450}, 190, 26, {0.55, 0.32, 0.30}, {1.0, 0.7, 0.4}, 2912);   // the dunes
    farRegion(scene, {820, 505}, 150, 30, {0.20, 0.28, 0.55}, {0.7, 0.8, 1.0}, 2913);   // the lake
    farRegion(scene, {600, 575}, 200, 44, {0.08, 0.20, 0.22}, {0.3, 0.6, 0.5}, 2914);   // the forest
    farRegion(scene, {860, 660}, 230, 60, {0.30, 0.34, 0.30}, {0.95, 0.85, 0.5}, 2915); // the meadow
    // The road runs from the bottom right up through the regions to 600, 415, near the foot of the
    // mountain. Each bend is marked by a glow.
    std::vector<Pt> road = {{1000, 760}, {860, 680}, {720, 640}, {640, 590},
                            {760, 530},  {700, 470}, {560, 440}, {600, 415}};
    cairo_move_to(cr, road[0].x, road[0].y);
    for (size_t i = 1; i < road.size(); ++i)
        cairo_line_to(cr, road[i].x, road[i].y);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 1.0, 0.8, 0.5, 0.55);
    cairo_stroke(cr);
    for (const Pt& p : road)
        glowSpot(cr, p.x, p.y, 14, {1.0, 0.75, 0.35}, 0.7);
    hushDrift(scene, {380, 470}, {1100, 430}, 40, 0.35, 2916);
    // The temple on the highest peak ahead, its door aglow.
    TreeLight rock{{0.16, 0.12, 0.30}, {0.8, 0.7, 1.0}, {-1, -0.5}};
    // The mountain's top edge runs from 780, 250 to 880, 235, which is about 242.5 at x 830, where
    // the temple's ground of 245 places it.
    cairo_move_to(cr, 560, 430);
    cairo_line_to(cr, 780, 250);
    cairo_line_to(cr, 880, 235);
    cairo_line_to(cr, 1040, 380);
    cairo_line_to(cr, 1040, 430);
    cairo_close_path(cr);
    fillLinearPreserve(cr, 600, 0, 1040, 0, mix(rock.body, rock.rim, 0.3), rock.body);
    // Clears the preserved mountain path before paintSunTemple.
    cairo_new_path(cr);
    TempleLook temple;
    temple.x = 830, temple.ground = 245, temple.scale = 0.2;
    temple.light = {{0.35, 0.22, 0.32}, {1.0, 0.85, 0.6}, {-1, -0.5}};
    temple.doorGlow = 0.5;
    Pt roof = paintSunTemple(scene, temple);
    glowSpot(cr, roof.x, roof.y, 40, {1.0, 0.7, 0.3}, 0.5);
    finishScene(scene, 2918);
    Ridge ledge{760, 20, 2919, -0.1};
    paintGround(scene, ledge, {rock.body, rock.rim, 0.6});
    WizardLook look{
        .x = 190, .y = 760, .height = 250, .rim = {1.0, 0.85, 0.65}, .toLight = {1, -0.5}, .lantern = 0.9};
    writeStoryPages(sink, scene, {{9, 2, 0, -1, [=](Canvas& c) { paintWizard(c, look); }}});
}

// Chapter 10, page 1: the golden stairs before the open, cold doors.
void goldenStairs(AssetSink& sink) {
    // Uses chapter 10's style with the land set to hills and the temple flag off. This scene's
    // temple is the one paintSunTemple draws below at scale 0.95.
    SceneStyle style = storyScene(10, 3101);
    style.land = Land::Hills;
    style.temple = false;
    style.sunX = 980, style.sunY = 420;
    Canvas scene(1024, 768);
    paintCloudedScene(scene, style,
                      {.top = 40,
                       .bottom = 220,
                       .count = 6,
                       .shade = {0.45, 0.26, 0.45},
                       .lit = {1.0, 0.85, 0.55},
                       .light = {980, 420}});
    TempleLook temple;
    temple.x = 800, temple.ground = 660, temple.scale = 0.95;
    temple.light = {{0.62, 0.42, 0.26}, {1.0, 0.9, 0.55}, {1, -0.6}};
    Pt roof = paintSunTemple(scene, temple);
    hushDrift(scene, {740, 470}, {860, 460}, 60, 0.6, 3103);
    finishScene(scene, 3104);
    // After finishScene, a dim grey disc of radius 6 is drawn 20 px below the roof point.
    cairo_arc(scene.cr(), roof.x, roof.y + 20, 6, 0, 2 * M_PI);
    cairo_set_source_rgba(scene.cr(), 0.5, 0.45, 0.55, 0.8);
    cairo_fill(scene.cr());
    Ridge near{712, 12, 3105};
    paintGround(scene, near, {{0.20, 0.10, 0.18}, {1.0, 0.8, 0.5}, 0.6});
    WizardLook climb =
        WizardLook{.height = 240, .toLight = {1, -0.5}, .lantern = 0.9}.at(near.standingAt(560));
    writeStoryPages(sink, scene, {{10, 1, 0, -1, [=](Canvas& c) { paintWizard(c, climb); }}});
}

// Chapter 10, page 2: the Hush curled round the empty altar, guarding the last shard.
void coldHall(AssetSink& sink) {
    Canvas scene(1024, 768);
    Pt altar = paintTempleHall(scene, 330, 0);
    finishScene(scene, 3111);
    // A small glow 20 px right of and 30 px above the altar point, followed by the curl centred 20
    // px above it.
    glowSpot(scene.cr(), altar.x + 20, altar.y - 30, 40, {1.0, 0.7, 0.3}, 0.6);
    paintHushCurl(scene, {altar.x, altar.y - 20}, 150, true, 3112);
    WizardLook face{
        .x = 120, .y = 740, .height = 300, .rim = {0.85, 0.85, 1.0}, .toLight = {1, -1}, .lantern = 1.0};
    writeStoryPages(sink, scene, {{10, 2, 0, 1, [=](Canvas& c) { paintWizard(c, face); }}});
}

} // namespace

void makeStoryHeights(AssetSink& sink) {
    starlitSummit(sink);
    theRoadBehind(sink);
    goldenStairs(sink);
    coldHall(sink);
}
