#include "board_capture.h"

#include "effects/caption.h"
#include "effects/fantom.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "match3/chip.h"
#include "match3/main_game.h"
#include "match3/tile.h"
#include "screens/profile.h"

namespace {

// Frames of play after the intro before the picture is taken: the ready call has faded and the
// first hint (six seconds after the board comes to rest) has not yet appeared.
constexpr int framesAfterIntro = 150;
constexpr int frameLimit = 60 * 30;

} // namespace

bool BoardCamera::open() {
    if (!engine::displayOpen() && !engine::openDisplay(1024, 768, 0, 60)) return false;
    engine::setVirtualResolution(1024, 768);
    engine::useVirtualClock(true);
    game_ = std::make_shared<TMainGame>();
    LoadChips();
    loadTileImages();
    LoadCaptionImages();
    TParticle::setup();
    game_->setup();
    return true;
}

void BoardCamera::close() {
    game_ = nullptr;
    engine::closeDisplay();
}

bool BoardCamera::capture(int levelNumber, const std::string& path) {
    const auto player = std::make_shared<TProfile>();
    player->questLevelId = levelNumber;
    player->QUEST_LoadActLevel();
    if (!player->questLevel) return false;
    game_->SetData(player->questLevel, player);
    game_->prepare();
    int playing = 0;
    for (int frame = 0; frame < frameLimit; ++frame) {
        engine::cls();
        game_->update();
        game_->draw();
        playing = game_->state == TMainGame::STATE_NORMAL ? playing + 1 : 0;
        if (playing == framesAfterIntro) {
            const bool written = engine::captureFrame(path);
            engine::flip();
            ClearParticles();
            return written;
        }
        engine::flip();
    }
    return false;
}
