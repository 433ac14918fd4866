#include "artifact_scenes.h"
#include "painterly.h"
#include "panel_art.h"
#include "scenery.h"
#include "story_landmarks.h"
#include "sunstone_cut.h"

#include <algorithm>
#include <cmath>

using namespace sunstone;

namespace {

// The award draws the silhouette and the shards at this scale, from these top-left corners (by id).
constexpr double awardScale = 0.73;
constexpr int awardGhostX = 361, awardGhostY = 174;
constexpr int awardSpots[shardCount][2] = {{366, 387}, {507, 386}, {470, 424}, {544, 366}, {373, 368},
                                           {421, 174}, {544, 207}, {368, 202}, {493, 361}, {438, 244}};
// Where the jigsaw scatters the shards (by id, as the catalogue lists them).
constexpr int scatterSpots[shardCount][2] = {{777, 21},  {22, 482},  {199, 337}, {44, 337}, {863, 299},
                                             {756, 560}, {199, 518}, {756, 337}, {706, 94}, {68, 46}};

void place(cairo_t* cr, Canvas& picture, double x, double y, double scale = 1, double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

CanvasPtr screenOver(Canvas& back) {
    auto screen = std::make_shared<Canvas>(1024, 768);
    place(screen->cr(), back, 0, 0);
    return screen;
}

// The map behind the award, darkened as the award darkens it.
CanvasPtr dimmedScreen() {
    auto screen = std::make_shared<Canvas>(1024, 768);
    cairo_t* cr = screen->cr();
    cairo_rectangle(cr, 0, 0, 1024, 768);
    fillLinearPreserve(cr, 0, 0, 0, 768, {0.35, 0.45, 0.60}, {0.30, 0.42, 0.25});
    cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
    cairo_fill(cr);
    return screen;
}

CanvasPtr awardScreen(const ArtifactPictures& p, int found) {
    CanvasPtr screen = dimmedScreen();
    cairo_t* cr = screen->cr();
    place(cr, p.panel, 64, 56);
    place(cr, p.ghost, awardGhostX, awardGhostY, awardScale);
    for (int k = 0; k < found; ++k)
        place(cr, *p.shards[k], awardSpots[k][0], awardSpots[k][1], awardScale);
    return screen;
}

CanvasPtr collectionScreen(const ArtifactPictures& p, int found) {
    CanvasPtr screen = screenOver(p.back);
    for (int k = 0; k < found; ++k)
        place(screen->cr(), *p.shards[k], slots[k].x, slots[k].y);
    return screen;
}

CanvasPtr jigsawScreen(const ArtifactPictures& p, bool solved) {
    CanvasPtr screen = screenOver(p.back);
    place(screen->cr(), p.ghost, stoneScreenX, stoneScreenY);
    for (int k = 0; k < shardCount; ++k)
        if (solved)
            place(screen->cr(), *p.shards[k], slots[k].x, slots[k].y);
        else
            place(screen->cr(), *p.shards[k], scatterSpots[k][0], scatterSpots[k][1]);
    return screen;
}

// A block of the plinth: warm stone lit from above, a gold line along its top edge.
void plinthBlock(cairo_t* cr, double cx, double top, double halfWidth, double height) {
    cairo_rectangle(cr, cx - halfWidth, top, 2 * halfWidth, height);
    fillLinearPreserve(cr, cx - halfWidth, top, cx + halfWidth * 0.6, top + height, {0.70, 0.52, 0.44},
                       {0.30, 0.19, 0.26});
    strokeInk(cr, 1.5);
    cairo_move_to(cr, cx - halfWidth + 2, top + 2.5);
    cairo_line_to(cr, cx + halfWidth - 2, top + 2.5);
    cairo_set_line_width(cr, 2.5);
    setGoldRimSource(cr, cx - halfWidth, top, cx + halfWidth, top + 4);
    cairo_stroke(cr);
}

void archPath(cairo_t* cr, double x, double top, double halfWidth, double foot) {
    cairo_move_to(cr, x - halfWidth, foot);
    cairo_line_to(cr, x - halfWidth, top + halfWidth);
    cairo_arc(cr, x, top + halfWidth, halfWidth, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + halfWidth, foot);
    cairo_close_path(cr);
}

// The shrine the stone belongs in: an arched niche in the hall's far wall, lit
// from where the stone should be, with gold round its arch.
void shrine(cairo_t* cr, double x, double y) {
    const double top = 92, halfWidth = 248, foot = 640, rim = 14;
    archPath(cr, x, top - rim, halfWidth + rim, foot);
    fillLinearPreserve(cr, x - halfWidth, top, x + halfWidth, foot, {0.58, 0.44, 0.46}, {0.24, 0.15, 0.26});
    strokeInk(cr, 2);
    cairo_save(cr);
    archPath(cr, x, top, halfWidth, foot);
    fillLinearPreserve(cr, x, top, x, foot, {0.14, 0.08, 0.22}, {0.30, 0.16, 0.24});
    cairo_clip(cr);
    // An aura where the stone should stand, as if its light still lingered.
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, radiusY / radiusX);
    cairo_pattern_t* aura = cairo_pattern_create_radial(0, 0, radiusX * 0.8, 0, 0, radiusX * 1.6);
    cairo_pattern_add_color_stop_rgba(aura, 0, 1.0, 0.72, 0.36, 0.75);
    cairo_pattern_add_color_stop_rgba(aura, 0.35, 1.0, 0.55, 0.22, 0.35);
    cairo_pattern_add_color_stop_rgba(aura, 1, 1.0, 0.45, 0.2, 0);
    cairo_set_source(cr, aura);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_paint(cr);
    cairo_pattern_destroy(aura);
    cairo_identity_matrix(cr);
    RayStyle rays;
    rays.count = 30, rays.length = 420, rays.alpha = 0.14, rays.width = 0.05;
    lightRays(cr, x, y, {1.0, 0.82, 0.5}, rays, 2722);
    cairo_restore(cr);
    archPath(cr, x, top, halfWidth, foot);
    cairo_set_line_width(cr, 4);
    setGoldRimSource(cr, x - halfWidth, top, x + halfWidth, foot);
    cairo_stroke(cr);
}

// Where the stone belongs: the shrine, a plinth under the stone's place, and a
// calm shade at the top where the title is written.
void stonePlace(cairo_t* cr) {
    const double x = stoneScreenX + centreX, y = stoneScreenY + centreY;
    glowSpot(cr, x, y, 520, {1.0, 0.55, 0.25}, 0.22);
    shrine(cr, x, y);
    const double foot = stoneScreenY + centreY + radiusY;
    plinthBlock(cr, x, foot + 76, 250, 44);
    plinthBlock(cr, x, foot + 36, 200, 40);
    plinthBlock(cr, x, foot - 14, 150, 50);
    setLinearFade(cr, 0, 0, 0, 120, {0.05, 0.03, 0.12}, 0.55);
    cairo_paint(cr);
}

// A thin warm ring of light round the empty place.
void silhouetteRim(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, stoneScreenX + centreX, stoneScreenY + centreY);
    cairo_scale(cr, radiusX + 3, radiusY + 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 0.8, 0.45, 0.35);
    cairo_stroke(cr);
}

// A gold bracket in a corner of the panel's card: a small amber gem with two
// hairlines running from it along the card's edges, fading out.
void cornerBracket(cairo_t* cr, double x, double y, double towardX, double towardY) {
    const double reach = 90, gap = 12;
    setLinearFade(cr, x, y, x + towardX * reach, y, {1.0, 0.8, 0.4}, 0.8);
    cairo_rectangle(cr, std::min(x + towardX * gap, x + towardX * reach), y - 0.8, reach - gap, 1.6);
    cairo_fill(cr);
    setLinearFade(cr, x, y, x, y + towardY * reach, {1.0, 0.8, 0.4}, 0.8);
    cairo_rectangle(cr, x - 0.8, std::min(y + towardY * gap, y + towardY * reach), 1.6, reach - gap);
    cairo_fill(cr);
    drawFacetedGem(cr, {{x, y - 8}, {x + 8, y}, {x, y + 8}, {x - 8, y}}, {x, y}, palette::amber, 0.45);
}

} // namespace

CanvasPtr collectionBackground(Canvas& emptySilhouette) {
    auto c = std::make_shared<Canvas>(1024, 768);
    paintTempleHall(*c, 512, 0.6);
    stonePlace(c->cr());
    brushTexture(*c, 2721, 0.35);
    paintVignette(c->cr(), 1024, 768);
    silhouetteRim(c->cr());
    place(c->cr(), emptySilhouette, stoneScreenX, stoneScreenY);
    return c;
}

CanvasPtr artifactPanel() {
    const int w = 896, h = 720, cardH = 700;
    auto c = dialogPanel(w, h, cardH);
    cairo_t* cr = c->cr();
    // Under the title, a divider; behind the stone, a faint warm light; gold in the corners.
    drawDivider(cr, w / 2.0, 102, 300);
    const double stoneX = w / 2.0, stoneY = 290;
    glowSpot(cr, stoneX, stoneY, 300, {1.0, 0.6, 0.25}, 0.2);
    RayStyle rays;
    rays.count = 24, rays.length = 330, rays.alpha = 0.05, rays.width = 0.06;
    lightRays(cr, stoneX, stoneY, {1.0, 0.85, 0.55}, rays, 2731);
    const double inset = 36;
    cornerBracket(cr, inset, inset, 1, 1);
    cornerBracket(cr, w - inset, inset, -1, 1);
    cornerBracket(cr, inset, cardH - inset, 1, -1);
    cornerBracket(cr, w - inset, cardH - inset, -1, -1);
    return c;
}

void previewArtifactScreens(AssetSink& sink, const ArtifactPictures& pictures) {
    sink.preview("artifacts", "award-five-found.png", awardScreen(pictures, 5));
    sink.preview("artifacts", "collection-half.png", collectionScreen(pictures, 5));
    sink.preview("artifacts", "jigsaw-start.png", jigsawScreen(pictures, false));
    sink.preview("artifacts", "jigsaw-solved.png", jigsawScreen(pictures, true));
}
