#include "artifact_scenes.h"
#include "painterly.h"
#include "panel_art.h"
#include "scenery.h"
#include "story_landmarks.h"
#include "sunstone_cut.h"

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

// A soft darkness round the place of the stone and a ring of warm light on the hall's floor.
void stoneNiche(cairo_t* cr) {
    const double x = stoneScreenX + centreX, y = stoneScreenY + centreY;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 1.12);
    setRadialFade(cr, 0, 0, radiusX * 0.9, radiusX * 1.5, {0.04, 0.02, 0.10}, 0.7);
    cairo_paint(cr);
    cairo_restore(cr);
    glowSpot(cr, x, y, radiusY * 1.5, {1.0, 0.6, 0.25}, 0.18);
}

} // namespace

CanvasPtr collectionBackground(Canvas& emptySilhouette) {
    auto c = std::make_shared<Canvas>(1024, 768);
    paintTempleHall(*c, 512, 0.35);
    stoneNiche(c->cr());
    brushTexture(*c, 2721, 0.6);
    place(c->cr(), emptySilhouette, stoneScreenX, stoneScreenY);
    paintVignette(c->cr(), 1024, 768);
    return c;
}

CanvasPtr artifactPanel() {
    auto c = dialogPanel(896, 720, 700);
    cairo_t* cr = c->cr();
    // Under the title, a divider; behind the stone, a faint warm light.
    drawDivider(cr, 448, 102, 300);
    glowSpot(cr, 448, 300, 260, {1.0, 0.6, 0.25}, 0.12);
    return c;
}

void previewArtifactScreens(AssetSink& sink, const ArtifactPictures& pictures) {
    sink.preview("artifacts", "award-five-found.png", awardScreen(pictures, 5));
    sink.preview("artifacts", "collection-half.png", collectionScreen(pictures, 5));
    sink.preview("artifacts", "jigsaw-start.png", jigsawScreen(pictures, false));
    sink.preview("artifacts", "jigsaw-solved.png", jigsawScreen(pictures, true));
}
