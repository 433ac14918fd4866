#include "puzzle_pictures.h"
#include "core/game_files.h"
#include "groups.h"
#include "painterly.h"
#include "story_props.h"

#include <array>

// Thumbnails are a fifth of the picture: 152 x 114 leaves the 10 px hover
// frame of each clear of its neighbours on the picker, whose places lie 176
// by 136 px apart.
namespace {

constexpr int thumbWidth = puzzleWidth / 5, thumbHeight = puzzleHeight / 5;

using ScenePainter = void (*)(Canvas&);
constexpr std::array<ScenePainter, puzzleCount> scenes = {
    paintMeadowPuzzle, paintForestPuzzle, paintLakePuzzle,  paintMountainPuzzle, paintDunesPuzzle,
    paintRuinsPuzzle,  paintCavesPuzzle,  paintEmberPuzzle, paintHeightsPuzzle,  paintTemplePuzzle};

// The touches every puzzle picture shares: light blooming, darker corners and
// a fine grain.
void finishPicture(Canvas& c, uint64_t seed) {
    bloom(c, 0.72, 12, 0.4);
    paintVignette(c.cr(), c.width(), c.height(), 0.2);
    grain(c, seed, 0.02);
}

} // namespace

CanvasPtr paintPuzzlePicture(int region) {
    auto c = std::make_shared<Canvas>(puzzleWidth, puzzleHeight);
    scenes[size_t(region - 1)](*c);
    finishPicture(*c, uint64_t(3000 + region));
    return c;
}

void makePuzzlePictures(AssetSink& sink) {
    for (int region = 1; region <= puzzleCount; ++region) {
        CanvasPtr picture = paintPuzzlePicture(region);
        sink.jpeg("puzzles", gameFiles::pairsPicture(region), picture, 90);
        sink.png("puzzles", gameFiles::pairsThumbnail(region), scaledCopy(*picture, thumbWidth, thumbHeight));
    }
}
