/*
 * Turns one painted scene into finished 1024 × 768 story pages. For each page the scene is copied
 * and the page's actors are painted onto the copy in scene coordinates. A page-sized window is
 * then cut from the copy, given the shared finishing touches and written as a JPEG.
 */
#include "story_pictures.h"
#include "painterly.h"
#include "story_props.h"

namespace {

// A full-size duplicate, so one page's actors never appear on another page.
CanvasPtr copyOf(const Canvas& source) {
    auto copy = std::make_shared<Canvas>(source.width(), source.height());
    cairo_set_source_surface(copy->cr(), source.surface(), 0, 0);
    cairo_paint(copy->cr());
    return copy;
}

// Offsetting the source by -left maps scene column left to page column 0; e.g. rightWindow 376
// shows scene x 376..1399.
CanvasPtr windowOf(const Canvas& scene, int left) {
    auto page = std::make_shared<Canvas>(1024, 768);
    cairo_set_source_surface(page->cr(), scene.surface(), -left, 0);
    cairo_paint(page->cr());
    return page;
}

// The last touches every page shares: light blooming, the panel's side
// calmed, the corners darkened and a fine grain over everything.
void finishPage(Canvas& page, int panelSide, uint64_t seed) {
    bloom(page, 0.7, 16, 0.45);
    calmSide(page.cr(), page.width(), page.height(), panelSide, 0.22);
    paintVignette(page.cr(), page.width(), page.height(), 0.45);
    grain(page, seed, 0.022);
}

} // namespace

SceneStyle storyScene(int stage, uint64_t seed) {
    // Stages count from 1: stage 1 reads entry 0.
    SceneStyle style = stageScenes()[stage - 1];
    style.seed = seed;
    return style;
}

void paintCloudedScene(Canvas& scene, const SceneStyle& style, const CloudStyle& clouds) {
    paintScene(scene, style);
    // Clouds use seed + 1, so their random draws differ from the scene's own.
    paintClouds(scene, clouds, style.seed + 1);
}

void finishScene(Canvas& scene, uint64_t seed) {
    brushTexture(scene, seed, 0.8);
}

void writeStoryPages(AssetSink& sink, const Canvas& scene, const std::vector<StoryPage>& pages) {
    for (const StoryPage& p : pages) {
        CanvasPtr copy = copyOf(scene);
        p.actors(*copy);
        CanvasPtr page = windowOf(*copy, p.window);
        // Each page gets its own grain seed, chapter × 10 + page, e.g. 21 for chapter 2, page 1.
        finishPage(*page, p.panelSide, uint64_t(p.chapter * 10 + p.page));
        sink.jpeg("story",
                  "gfx/story/story-" + std::to_string(p.chapter) + "-" + std::to_string(p.page) + ".jpg",
                  page, 88);
    }
}
