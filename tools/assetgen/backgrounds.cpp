/*
 * Describes the ten level backgrounds as a list of SceneStyle values and paints each into its own
 * 1024 x 768 picture, saved as a JPEG under the game's level background name.
 */
#include "core/game_files.h"
#include "groups.h"
#include "scenery.h"

// Ten level backgrounds, one mood per stage of the quest: from the dawn
// meadows of home to the temple where the sun stone waits.

std::vector<SceneStyle> stageScenes() {
    // Each brace list sets the leading fields in order, five colour triples from 0 to 1 and a Land
    // kind; the assignments after it add sun, stars and effects, and fields left unset keep the
    // struct's defaults.
    std::vector<SceneStyle> stages(10);
    // 1 Dawn meadow.
    stages[0] = {{0.13, 0.13, 0.36}, {0.95, 0.62, 0.50}, {1.0, 0.70, 0.45},
                 {0.42, 0.30, 0.52}, {0.09, 0.07, 0.20}, Land::Hills};
    stages[0].sunX = 260, stages[0].sunY = 430, stages[0].sunRadius = 38, stages[0].fireflies = true;
    // 2 Whispering forest.
    stages[1] = {{0.06, 0.10, 0.24}, {0.36, 0.56, 0.58}, {0.60, 0.90, 0.70},
                 {0.16, 0.30, 0.36}, {0.03, 0.07, 0.12}, Land::Forest};
    stages[1].stars = 60, stages[1].fireflies = true;
    // 3 Lake of mirrors.
    stages[2] = {{0.07, 0.10, 0.30}, {0.45, 0.55, 0.85}, {0.70, 0.80, 1.0},
                 {0.22, 0.25, 0.50}, {0.06, 0.07, 0.20}, Land::Water};
    // The comma operator makes these assignments one statement, run left to right across both
    // lines.
    stages[2].sunX = 700, stages[2].sunY = 190, stages[2].sunRadius = 30,
    stages[2].sunColour = {0.95, 0.95, 1.0};
    stages[2].stars = 120;
    // 4 Misty mountains.
    stages[3] = {{0.12, 0.09, 0.30}, {0.70, 0.55, 0.80}, {0.95, 0.75, 0.90},
                 {0.40, 0.32, 0.60}, {0.08, 0.06, 0.18}, Land::Mountains};
    stages[3].stars = 40;
    // 5 Amber dunes.
    stages[4] = {{0.20, 0.10, 0.32}, {1.0, 0.62, 0.30},  {1.0, 0.55, 0.20},
                 {0.72, 0.38, 0.30}, {0.26, 0.10, 0.14}, Land::Dunes};
    stages[4].sunX = 620, stages[4].sunY = 380, stages[4].sunRadius = 70,
    stages[4].sunColour = {1.0, 0.75, 0.35};
    // 6 Temple ruins at dusk.
    stages[5] = {{0.15, 0.07, 0.28}, {0.85, 0.45, 0.55}, {1.0, 0.55, 0.55},
                 {0.45, 0.25, 0.45}, {0.10, 0.05, 0.16}, Land::Ruins};
    stages[5].sunX = 380, stages[5].sunY = 420, stages[5].sunRadius = 44,
    stages[5].sunColour = {1.0, 0.6, 0.5};
    stages[5].stars = 50;
    // 7 Crystal caves.
    stages[6] = {{0.04, 0.08, 0.22}, {0.20, 0.45, 0.65}, {0.40, 0.90, 1.0},
                 {0.14, 0.26, 0.45}, {0.03, 0.05, 0.14}, Land::Crystals};
    stages[6].caveCeiling = true, stages[6].fireflies = true;
    // 8 Ember peaks.
    stages[7] = {{0.12, 0.04, 0.18}, {0.75, 0.25, 0.25}, {1.0, 0.40, 0.15},
                 {0.40, 0.14, 0.22}, {0.09, 0.03, 0.08}, Land::Mountains};
    stages[7].embers = true, stages[7].stars = 30;
    // 9 Starlit heights.
    stages[8] = {{0.03, 0.03, 0.12}, {0.22, 0.20, 0.50}, {0.50, 0.50, 1.0},
                 {0.18, 0.16, 0.40}, {0.03, 0.03, 0.10}, Land::Mountains};
    // 400 stars, the most of any stage, beside the aurora.
    stages[8].aurora = true, stages[8].stars = 400;
    // 10 The sun temple.
    stages[9] = {{0.18, 0.08, 0.34}, {1.0, 0.78, 0.42},  {1.0, 0.80, 0.40},
                 {0.60, 0.38, 0.40}, {0.16, 0.07, 0.18}, Land::Ruins};
    stages[9].sunX = 512, stages[9].sunY = 300, stages[9].sunRadius = 60,
    stages[9].sunColour = {1.0, 0.85, 0.45};
    // Only the last stage sets temple.
    stages[9].temple = true;
    // A fixed seed per stage: stage 1 gets 1000 and stage 10 gets 1009.
    for (int k = 0; k < 10; ++k)
        stages[k].seed = 1000 + k;
    return stages;
}

void makeBackgrounds(AssetSink& sink) {
    std::vector<SceneStyle> stages = stageScenes();
    for (int k = 0; k < 10; ++k) {
        auto canvas = std::make_shared<Canvas>(1024, 768);
        paintScene(*canvas, stages[k]);
        // Game file numbers start at 1, hence k + 1; the sink writes at its default JPEG quality
        // of 90.
        sink.jpeg("backgrounds", gameFiles::levelBackground(k + 1), canvas);
    }
}
