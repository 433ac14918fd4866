#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>

#include "core/globals.h"
#include "engine/input.h"
#include "gui/gui.h"
#include "gui/gui_context.h"
#include "match3/hint.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "screens/level_summary.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/options.h"
#include "screens/pop_up.h"
#include "screens/profile.h"
#include "screens/story_screen.h"
#include "screens/tutorial.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"
#include "support/quest_steps.h"

// The whole way from the first start to a won level and out again, played with the keyboard
// alone: not one mouse event is sent. The moves on the board are the ones the hint search finds.
namespace {

bool tipUp() {
    return tutorial->showPer == 1 && tutorial->dShowPer == 1;
}
bool storyPageReady() {
    return lastScreen == "StoryScreen" && storyScreen->fade == 0 && storyScreen->pa == 1 &&
           storyScreen->dFade == 0;
}
// The summary keeps its slid-in state after it faded out, so its fade tells whether it runs.
bool summaryUp() {
    return levelSummary->showPer == 1 && levelSummary->dShowPer == 1 && levelSummary->fade == 0 &&
           levelSummary->dFade == 0;
}
bool optionsUp() {
    return options->showPer == 1 && options->dShowPer == 1;
}
bool questionUp() {
    return popUp->showPer == 1 && popUp->dShowPer == 1;
}
// The menu in full view with no panel sliding over it.
bool menuFree() {
    return sqtest::menuReady() && options->slidAway() && popUp->slidAway();
}
bool boardReady() {
    return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL && tutorial->showPer == 0 &&
           mainGame->board.nothingHappens == 1 && mainGame->board.pairsList.empty();
}

// The distance from a cell to the nearest gold cell left (0 when none is left).
int distanceToGold(const TLevel& level, int r, int c) {
    int best = std::numeric_limits<int>::max();
    for (const auto& cell : level.tiles)
        if (cell->id == TTile::KIND_GOLD)
            best = std::min(best, std::abs(cell->r - r) + std::abs(cell->c - c));
    return best == std::numeric_limits<int>::max() ? 0 : best;
}

// Of the swaps the hint search accepts, the one whose cells lie nearest the gold.
HintPtr moveTowardsTheGold(Board& board) {
    HintPtr best;
    int bestDistance = std::numeric_limits<int>::max();
    const TLevel& level = *board.level;
    for (int r = 0; r < level.rows; ++r)
        for (int c = 0; c < level.cols; ++c)
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                HintPtr move = board.FindHint_Move(r, c, r + dr, c + dc);
                if (!move) continue;
                const int distance =
                    std::min(distanceToGold(level, r, c), distanceToGold(level, r + dr, c + dc));
                if (distance < bestDistance) {
                    best = move;
                    bestDistance = distance;
                }
            }
    return best;
}

int arrowToward(int fromR, int fromC, int toR, int toC) {
    if (toR < fromR) return engine::KEY_UP;
    if (toR > fromR) return engine::KEY_DOWN;
    if (toC < fromC) return engine::KEY_LEFT;
    return engine::KEY_RIGHT;
}

// A player at the keyboard: looks at the screen after every frame and, when the last key has
// had time to act, presses the next one.
class KeyboardPlayer {
  public:
    enum Phase {
        toTheQuest,
        toTheLevel,
        playing,
        toTheMenu,
        toTheOptions,
        closingTheOptions,
        toQuit,
        answering
    };

    Phase phase = toTheQuest;
    int storyPages = 0, tipsClosed = 0, swaps = 0;
    bool sawOptions = false, sawSummary = false, sawMouse = false;
    int levelAfterTheSummary = 0;

    explicit KeyboardPlayer(sqtest::Harness& h) : h_(h) {
        h.onFrame([this](long frame) { look(frame); });
    }

  private:
    void press(int code) {
        h_.at(h_.frame() + 1).key(code);
        nextKeyAt_ = h_.frame() + 4;
    }

    // Tabs to the button, then presses it with Enter.
    void pressButton(const GuiPtr& gui, const std::string& id) {
        GuiObjectPtr focused = gui->keys.focused(gui->objects.members());
        const bool there = guiContext().keysInUse && focused && focused->id == id;
        press(there ? engine::KEY_ENTER : engine::KEY_TAB);
    }

    void look(long frame) {
        sawMouse = sawMouse || mouse.leftPressed || mouse.leftHolded || mouse.vx != 0 || mouse.vy != 0;
        if (frame < nextKeyAt_) return;
        if (tipUp()) {
            ++tipsClosed;
            return press(engine::KEY_ESCAPE);
        }
        if (storyPageReady() && storyScreen->newPart != lastPage_) {
            lastPage_ = storyScreen->newPart;
            ++storyPages;
            return press(engine::KEY_ENTER);
        }
        if (summaryUp()) {
            sawSummary = true;
            phase = toTheMenu;
            return press(engine::KEY_ENTER);
        }
        // A phase moves on when its screen has answered, not when its key went: a key the game
        // dropped (a tip opening over the map flushes the keys) is pressed again.
        switch (phase) {
        case toTheQuest:
            if (lastScreen == "StoryScreen") phase = toTheLevel;
            if (sqtest::menuReady()) pressButton(mainMenu->gui, "START");
            break;
        case toTheLevel:
            if (lastScreen == "mainGame") phase = playing;
            if (sqtest::mapReady()) press(engine::KEY_ENTER);
            break;
        case playing:
            if (boardReady()) playMove();
            break;
        case toTheMenu:
            if (sqtest::mapReady()) {
                levelAfterTheSummary = currentProfile->questLevelId;
                press(engine::KEY_ESCAPE);
            }
            if (sqtest::menuReady()) phase = toTheOptions;
            break;
        case toTheOptions:
            if (optionsUp()) {
                sawOptions = true;
                phase = toQuit;
                press(engine::KEY_ESCAPE);
            } else if (menuFree()) {
                pressButton(mainMenu->gui, "SETTINGS");
            }
            break;
        case toQuit:
            if (!popUp->slidAway())
                phase = answering;
            else if (menuFree())
                pressButton(mainMenu->gui, "EXIT");
            break;
        case answering:
            if (questionUp()) press(engine::KEY_ENTER);
            break;
        }
    }

    // Walks the cursor onto the move's first cell, picks it and swaps it with an arrow key.
    void playMove() {
        Board& board = mainGame->board;
        if (!move_) move_ = moveTowardsTheGold(board);
        if (!move_) return;
        const BoardCursor& cursor = mainGame->cursor;
        const TTile& from = *move_->tile1;
        const TTile& to = *move_->tile2;
        if (cursor.r != from.r || cursor.c != from.c)
            return press(arrowToward(cursor.r, cursor.c, from.r, from.c));
        if (board.picked != move_->tile1) return press(engine::KEY_ENTER);
        press(arrowToward(from.r, from.c, to.r, to.c));
        ++swaps;
        move_ = nullptr;
    }

    sqtest::Harness& h_;
    long nextKeyAt_ = 0;
    StoryPartPtr lastPage_;
    HintPtr move_;
};

TEST(KeyboardPlay, FromTheFirstStartThroughTheStoryAWonLevelAndTheOptionsToQuitWithoutAMouse) {
    sqtest::Harness::Options options;
    options.flagFiles = {"noLogo.txt"};
    options.frameLimit = 60000;
    sqtest::Harness h(options);
    KeyboardPlayer player(h);
    EXPECT_TRUE(h.run([] {
        shell::startUp();
        Control::mainloop();
    })) << "the quit question answered OK ends the program";
    EXPECT_EQ(player.phase, KeyboardPlayer::answering);
    EXPECT_GT(player.storyPages, 0);
    EXPECT_GT(player.tipsClosed, 0) << "the tips of the map and of level 1 were closed with Escape";
    EXPECT_GT(player.swaps, 0);
    EXPECT_TRUE(player.sawSummary);
    EXPECT_EQ(player.levelAfterTheSummary, 2) << "level 1 was won";
    EXPECT_TRUE(player.sawOptions);
    EXPECT_FALSE(player.sawMouse);
    EXPECT_EQ(currentProfile->highestLevel, 2);
}

} // namespace
