#include "level_player.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <random>

#include "effects/caption.h"
#include "effects/fantom.h"
#include "effects/flying_chest.h"
#include "effects/flying_chip.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/random.h"
#include "match3/bomb.h"
#include "match3/main_game.h"
#include "screens/profile.h"
#include "swap_moves.h"

namespace {

constexpr double frameMs = 1000.0 / 60.0;
// How far the pointer is dragged toward the neighbour: more than the 5 pixels a swap needs.
constexpr float dragPixels = 20;
// The virtual clock's time when a game begins.
constexpr double gameStartMs = 1000;
// A minute of frames in which every rest replaced the chips again.
constexpr int maxShufflingFrames = 60 * 60;
constexpr int notShuffling = -1;

int emptyOpenCells(const TLevel& level) {
    int empty = 0;
    for (const auto& cell : level.tiles)
        empty += cell->isFree();
    return empty;
}

bool anyChipMoving(const TLevel& level) {
    return std::any_of(level.tiles.begin(), level.tiles.end(),
                       [](const TilePtr& cell) { return cell->isHappening() != 0; });
}

// The board rests after a frame of normal play when nothing moves, lands, appears, is cleared
// or glides in a swap, and no power-up waits for a target. The game's own flag is taken before
// the frame's falls and refills, so the chips are asked again after them.
bool restsAfterNormalFrame(const TMainGame& game) {
    return game.state == TMainGame::STATE_NORMAL && game.board.nothingHappens == 1 &&
           game.board.pairsList.empty() && game.board.gameMode == 0 && !anyChipMoving(*game.board.level);
}

} // namespace

// One game's level and player, and the clean start it needs: the virtual clock at the game's
// start time, input and effects that start empty. The game gets the level and the player handed
// (TMainGame::SetData) and opens no tutorial, since none is connected.
class LevelPlayer::Session {
  public:
    Session(const std::shared_ptr<TMainGame>& game, int levelNumber) : game_(*game) {
        profile_->questLevelId = levelNumber;
        // Every game starts at the same time: the frame lengths the timer measures (16 or 17 ms)
        // follow the clock's phase, so a game plays the same whatever ran before it.
        engine::useVirtualClock(true);
        engine::setVirtualClock(gameStartMs);
        engine::resetInput();
        profile_->QUEST_LoadActLevel();
    }

    ~Session() {
        clearEffects();
        engine::resetInput();
        game_.SetData(nullptr, nullptr);
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const LevelPtr& level() const { return profile_->questLevel; }
    const std::shared_ptr<TProfile>& profile() const { return profile_; }

  private:
    static void clearEffects() {
        fantoms().clear();
        flyingChips().clear();
        flyingChests().clear();
        captionList().clear();
        bombList.clear();
        ClearParticles();
    }

    TMainGame& game_;
    std::shared_ptr<TProfile> profile_ = std::make_shared<TProfile>();
};

LevelPlayer::LevelPlayer() : game_(std::make_shared<TMainGame>()) {
    game_->_setupBackgroundsUrls();
}

LevelPlayer::~LevelPlayer() = default;

namespace {

// One game of a level on the game screen, frame by frame: the player's swaps wait in a queue of
// per-frame inputs, and a new one is chosen whenever the board rests.
class GameRun {
  public:
    GameRun(TMainGame& game, PlayStyle style, int seed, PlayFrame frame)
        : game_(game), style_(style), frame_(frame), choices_(static_cast<unsigned>(seed)) {}

    PlayResult play(const PlayLimits& limits) {
        while (result_.frames < limits.frameCap && !over_) {
            const bool playing = game_.state == TMainGame::STATE_NORMAL;
            runFrame();
            if (game_.state == TMainGame::STATE_WIN) {
                result_.won = true;
                break;
            }
            if (playing && input_.empty() && restsAfterNormalFrame(game_)) atRest(limits);
        }
        noteEnd();
        return result_;
    }

  private:
    void runFrame() {
        if (!input_.empty()) {
            input_.front()();
            input_.pop_front();
        }
        engine::advanceClock(frameMs);
        game_.update();
        if (frame_ == PlayFrame::whole)
            game_.draw();
        else
            drawTurningChips();
        result_.frames += 1;
    }

    // A chip turning into a bomb or lightning chip takes its new kind as it is drawn.
    void drawTurningChips() {
        for (const auto& cell : game_.board.level->tiles)
            if (cell->chip && cell->chip->changeChipTo)
                cell->_drawChip(cell.get() == game_.board.picked, game_.board.pickPer);
    }

    void atRest(const PlayLimits& limits) {
        // No move found: the game has just replaced the chips.
        if (!game_.board.tempHint) {
            result_.shuffles += 1;
            if (shufflingSince_ == notShuffling) shufflingSince_ = result_.frames;
            result_.endlessShuffle = result_.frames - shufflingSince_ > maxShufflingFrames;
            over_ = result_.endlessShuffle;
            return;
        }
        shufflingSince_ = notShuffling;
        const auto moves = playableMoves(game_);
        result_.stuck = moves.empty();
        over_ = result_.stuck || result_.moves >= limits.moveCap;
        if (over_) return;
        noteRest();
        queueDrag(style_ == PlayStyle::greedy ? *greedyChoice(moves) : *randomChoice(moves, choices_));
        result_.moves += 1;
    }

    // A press on the first cell, a drag toward the second over the next frame, a release after it.
    void queueDrag(const SwapMove& move) {
        const float x = static_cast<float>(move.from->drawX), y = static_cast<float>(move.from->drawY);
        const float dx = static_cast<float>(move.to->c - move.from->c) * dragPixels;
        const float dy = static_cast<float>(move.to->r - move.from->r) * dragPixels;
        input_.emplace_back([x, y] {
            engine::injectMouseMove(x, y);
            engine::injectMouseButton(1, true);
        });
        input_.emplace_back([x, y, dx, dy] { engine::injectMouseMove(x + dx, y + dy); });
        input_.emplace_back([] { engine::injectMouseButton(1, false); });
    }

    void noteRest() {
        const int empty = emptyOpenCells(*game_.board.level);
        result_.rests += 1;
        result_.restsWithEmptyCells += empty > 0;
        result_.mostEmptyCells = std::max(result_.mostEmptyCells, empty);
    }

    void noteEnd() {
        const TLevel& level = *game_.board.level;
        result_.goldLeft =
            static_cast<int>(std::count_if(level.tiles.begin(), level.tiles.end(),
                                           [](const TilePtr& cell) { return cell->id == TTile::KIND_GOLD; }));
        result_.clockSeconds = level.g * 3600 + level.m * 60 + level.s;
    }

    TMainGame& game_;
    PlayStyle style_;
    PlayFrame frame_;
    std::minstd_rand choices_;
    std::deque<std::function<void()>> input_;
    PlayResult result_;
    // The frame of the first of the shuffles in a row, notShuffling after a rest with a move.
    int shufflingSince_ = notShuffling;
    bool over_ = false;
};

// The level's start: the screen's whole preparation, or, for the board alone, the intro (the board
// appearing cell by cell), the frame timer's warm-up and the hint's delay, leaving out the
// background picture, the music and the saving that only dress the screen.
void startLevel(TMainGame& game, PlayFrame frame) {
    if (frame == PlayFrame::whole) {
        game.prepare();
        return;
    }
    game._prepareSelf();
    game._prepareBegin();
    game._prepareDelta();
    game.board.ResetHint();
}

} // namespace

bool LevelPlayer::inspect(int levelNumber, StartBoard& board) {
    Session session(game_, levelNumber);
    if (!session.level()) return false;
    game_->SetData(session.level(), session.profile());
    board = inspectStartBoard(*game_);
    return true;
}

PlayResult LevelPlayer::play(int levelNumber, PlayStyle style, int seed, const PlayLimits& limits) {
    Session session(game_, levelNumber);
    if (!session.level()) return {};
    engine::seedRandom(seed);
    game_->SetData(session.level(), session.profile());
    startLevel(*game_, limits.frame);
    return GameRun(*game_, style, seed, limits.frame).play(limits);
}
