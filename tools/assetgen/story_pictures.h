#pragma once
#include "asset_sink.h"
#include "scenery.h"
#include "story_props.h"

#include <functional>
#include <string>

// The illustrations of the story, one 1024 x 768 picture per page. Each
// chapter paints one scene wider than the screen; its pages are windows onto
// that scene with their own figures and lights, and leave calm the side where
// the page's text panel lies.

// Scenes are this wide; a page's window starts at 0 (the panel lies on the
// left, the subject on the right) or at rightWindow (the other way round).
inline constexpr int sceneWidth = 1400;
inline constexpr int rightWindow = sceneWidth - 1024;

struct StoryPage {
    int chapter, page;
    int window;                                // left edge of the page in the scene
    int panelSide;                             // -1 the panel lies on the left, 1 on the right
    std::function<void(Canvas& scene)> actors; // what this page adds to the scene
};

// Paints every page onto its own copy of the scene and writes
// "gfx/story/story-<chapter>-<page>.jpg".
void writeStoryPages(AssetSink& sink, const Canvas& scene, const std::vector<StoryPage>& pages);

// A level background's style stretched over the scene's width, with its own seed.
SceneStyle storyScene(int stage, uint64_t seed);

// The region's landscape with heaped clouds over it.
void paintCloudedScene(Canvas& scene, const SceneStyle& style, const CloudStyle& clouds);

// The scene after its painting is finished: brushed and textured.
void finishScene(Canvas& scene, uint64_t seed);
