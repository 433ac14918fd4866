#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "effects/fantom.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/random.h"
#include "match3/board_effects.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "screens/profile.h"
#include "support/harness.h"

// A board drawn as text, one string per row. Chips: '1'..'9' a chip of that id, '.' no chip,
// 'B' a bomb chip (101), 'L' a lightning chip (102). Cells (optional, default all plain):
// '0' no cell, '1' plain, '2' gold. Chains and chests (optional): a digit per cell.
struct BoardText {
    std::vector<std::string> chips;
    std::vector<std::string> cells;
    std::vector<std::string> chains;
    std::vector<std::string> chests;
    std::string available = "1 2 3 4 5 6";
    std::string toCollect;
    std::string extraData; // more lines inside "data { }"
};

inline std::string rowValues(const std::string& row, int (*value)(char)) {
    std::string out;
    for (size_t c = 0; c < row.size(); ++c)
        out += (c ? ", " : "") + std::to_string(value(row[c]));
    return out;
}

inline int chipOfChar(char ch) {
    if (ch == 'B') return 101;
    if (ch == 'L') return 102;
    if (ch >= '0' && ch <= '9') return ch - '0';
    return 0;
}

inline int digitOfChar(char ch) {
    return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

inline std::string rowsGroup(const std::string& name, const std::vector<std::string>& rows,
                             int (*value)(char), const std::string& flag = "") {
    std::string out = "\t" + name + " {\n";
    if (!flag.empty()) out += "\t\t" + flag + " = 1\n";
    for (size_t r = 0; r < rows.size(); ++r)
        out += "\t\trow" + std::to_string(r) + " = " + rowValues(rows[r], value) + "\n";
    return out + "\t}\n";
}

inline std::string levelText(const BoardText& board) {
    const size_t rows = board.chips.size(), cols = rows ? board.chips[0].size() : 0;
    std::vector<std::string> cells = board.cells;
    if (cells.empty()) cells.assign(rows, std::string(cols, '1'));
    std::string text = "level {\n\tdata {\n";
    text += "\t\tsize = " + std::to_string(rows) + ", " + std::to_string(cols) + "\n";
    text += "\t\tavailableChips = \"" + board.available + "\"\n";
    text += "\t\ttoCollect = \"" + board.toCollect + "\"\n";
    text += board.extraData;
    text += "\t}\n";
    text += rowsGroup("tile", cells, digitOfChar);
    text += rowsGroup("chips", board.chips, chipOfChar);
    if (!board.chains.empty()) text += rowsGroup("chains", board.chains, digitOfChar, "isChain");
    if (!board.chests.empty()) text += rowsGroup("chests", board.chests, digitOfChar, "isChest");
    return text + "}\n";
}

// A 9 x 9 board of random chips of the given kinds (from the seeded generator) with holes,
// chains of both strengths and chests, for the long random sessions; the top row is gold.
inline BoardText obstacleBoard(const std::string& kinds, int kindCount) {
    BoardText board;
    board.available = kinds;
    for (int r = 0; r < 9; ++r) {
        board.chips.emplace_back();
        for (int c = 0; c < 9; ++c)
            board.chips.back() += static_cast<char>('0' + engine::randInt(1, kindCount));
    }
    board.cells = {"222222222", "111101111", "111111111", "110111011", "111111111",
                   "111111111", "111101111", "111111111", "111111111"};
    board.chains = {"000000000", "000000000", "002000000", "000000000", "000010000",
                    "000000000", "000000000", "010000100", "000000000"};
    board.chests = {"000000000", "000000000", "000000000", "000000000", "000000000",
                    "000001000", "000000000", "000000000", "100000001"};
    return board;
}

// Chip kinds 1..6 without pictures, and the two power-up chips.
inline std::string chipsText() {
    std::string text = "chips {\n\ti = 8\n";
    const int ids[] = {1, 2, 3, 4, 5, 6, 101, 102};
    for (int k = 1; k <= 8; ++k)
        text += "\tchip" + std::to_string(k) + " {\n\t\tid = " + std::to_string(ids[k - 1]) +
                "\n\t\trgb = " + std::to_string(k * 20) + ", 10, 200\n\t}\n";
    return text + "}\n";
}

// A headless game screen on a small inline level, stepped frame by frame on the virtual clock
// with a fixed seed; every sound the board asks for is recorded.
class BoardTest : public ::testing::Test {
  protected:
    static sqtest::Harness::Options noGameFolder() {
        sqtest::Harness::Options options;
        options.gameDir = "/nonexistent-game";
        options.openAudio = false;
        return options;
    }

    sqtest::Harness harness{noGameFolder()};
    std::vector<std::string> sounds;
    std::shared_ptr<TMainGame> game;
    TBoardEffects savedEffects;
    // The rule tests use tiny boards that often have no move left; they stand for boards that
    // still have one, so the shuffle of a board without moves stays out of them.
    bool assumeAMove = true;

    void SetUp() override {
        harness.writeFile("game/data/chips.txt", chipsText());
        LoadChips();
        engine::seedRandom(12345);
        frameDelta = 1.0f;
        mouse = TMouse{};
        savedEffects = boardEffects();
        boardEffects() = TBoardEffects{};
        boardEffects().playSound = [this](const std::string& id) { sounds.push_back(id); };
        game = std::make_shared<TMainGame>();
        mainGame = game;
    }

    void TearDown() override {
        boardEffects() = savedEffects;
        mainGame = nullptr;
        chipPrototypes.clear();
        fantoms().clear();
    }

    // Puts the level on the board, played for the current profile.
    LevelPtr load(const BoardText& board, const std::string& name = "level.txt") {
        harness.writeFile(name, levelText(board));
        auto level = LoadLevel(name);
        game->SetData(level, currentProfile);
        return level;
    }

    TTile* cell(int r, int c) { return game->board.level->tileAt(r, c); }
    int chipId(int r, int c) { return cell(r, c)->chip ? cell(r, c)->chip->id : 0; }

    // One frame of normal play: the clock moves by a 60 Hz frame, presses last one frame.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::advanceClock(1000.0 / 60.0);
            if (assumeAMove && !game->board.tempHint) game->board.tempHint = std::make_shared<THint>();
            game->_update_STATE_Normal();
            mouse.leftPressed = 0;
            afterStep();
        }
    }

    // Runs after every frame of step(); soaks check the board here.
    virtual void afterStep() {}

    // Runs frames until no chip moves, lands, is destroyed or created (at most limit frames).
    int settle(int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            step();
            if (game->board.nothingHappens && game->board.pairsList.empty()) return i;
        }
        ADD_FAILURE() << "board did not come to rest";
        return limit;
    }

    void pressAt(float x, float y) {
        mouse.x = x;
        mouse.y = y;
        mouse.leftPressed = 1;
        mouse.leftHolded = 1;
    }

    void moveTo(float x, float y) {
        mouse.x = x;
        mouse.y = y;
    }

    void release() { mouse.leftHolded = 0; }

    // A key pressed and let go, then one frame of play.
    void pressKey(int code) {
        engine::injectKey(code, true);
        engine::injectKey(code, false);
        engine::pollEvents();
        step();
    }

    // Press on cell (r, c), drag by (dx, dy) pixels over the next frame and release.
    void drag(int r, int c, float dx, float dy) {
        pressAt(static_cast<float>(cell(r, c)->drawX), static_cast<float>(cell(r, c)->drawY));
        step();
        moveTo(static_cast<float>(cell(r, c)->drawX) + dx, static_cast<float>(cell(r, c)->drawY) + dy);
        step();
        release();
        step();
    }

    // One of the swaps that would make a line, drawn at random; null when the board has none.
    HintPtr randomMove() {
        std::vector<HintPtr> moves;
        for (int r = 0; r < game->board.level->rows; ++r)
            for (int c = 0; c < game->board.level->cols; ++c)
                for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}})
                    if (auto move = game->board.FindHint_Move(r, c, r + dr, c + dc)) moves.push_back(move);
        if (moves.empty()) return nullptr;
        return moves[static_cast<size_t>(engine::randInt(0, static_cast<int>(moves.size()) - 1))];
    }

    // Makes the move as a player does: a press on the first chip, a drag toward the second.
    void dragMove(const HintPtr& move) {
        const float dx = static_cast<float>(move->tile2->c - move->tile1->c) * 20;
        const float dy = static_cast<float>(move->tile2->r - move->tile1->r) * 20;
        drag(move->tile1->r, move->tile1->c, dx, dy);
    }

    int count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    // At rest, every cell of the board holds a chip.
    void expectEveryCellFilled() {
        for (auto& tile : game->board.level->tiles)
            if (tile->id != 0) {
                EXPECT_NE(tile->chip, nullptr) << "empty cell at rest " << tile->r << "," << tile->c;
            }
    }

    // Every chip sits on exactly one cell that links back to it, and none sits on a hole.
    void expectBoardConsistent() {
        for (auto& tile : game->board.level->tiles) {
            if (!tile->chip) continue;
            EXPECT_EQ(tile->chip->tile, tile.get()) << "at " << tile->r << "," << tile->c;
            EXPECT_NE(tile->id, 0) << "chip on a hole at " << tile->r << "," << tile->c;
        }
    }
};
