// The game screen's board picture: the background of the level's stage, then the frame around
// the field (BoardFrame) and the board itself.
#include "core/game_file.h"
#include "engine/draw.h"
#include "match3/main_game.h"

void TMainGame::_setupBackgroundsUrls() {
    for (size_t k = 0; k < backUrls.size(); ++k)
        backUrls[k] = gameFiles::levelBackground(static_cast<int>(k) + 1);
}

int TMainGame::backgroundNumber(int levelNumber) {
    struct Band {
        int from, to, picture;
    };
    static constexpr Band bands[] = {{10, 23, 2}, {24, 33, 3}, {34, 49, 4}, {50, 59, 5}, {60, 69, 6},
                                     {70, 79, 7}, {80, 89, 8}, {90, 95, 9}, {96, 99, 10}};
    for (const auto& band : bands)
        if (levelNumber >= band.from && levelNumber <= band.to) return band.picture;
    return 1;
}

int TMainGame::levelNumber() const {
    return player ? player->questLevelId : 1;
}

void TMainGame::_prepareBackGround() {
    background =
        engine::loadImage(gameFile(backUrls[static_cast<size_t>(backgroundNumber(levelNumber()) - 1)]));
    // Given back with the screen's other large pictures when the level is left.
    pictures.add(background);
}

void TMainGame::_drawBack() {
    engine::setPlainDrawing();
    engine::drawImage(background, 0, 0);
}

void TMainGame::_drawLevel() {
    if (!board.level) return;
    engine::setPlainDrawing();
    frame._drawFrame(frameA);
    board.draw();
}
