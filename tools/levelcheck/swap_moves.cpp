#include "swap_moves.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "match3/main_game.h"

namespace {

bool stillToCollect(const TLevel& level, int id) {
    for (const auto& kind : level.availableChips)
        if (kind->id == id) return kind->Collect > 0;
    return false;
}

// What the lines through the cells a and b would clear once their chips are exchanged in
// place (the chips' own links still name their old cells). A chained gold cell counts as gold:
// the hit breaks its chain on the way to the gold; its chip stays, so it is not collected.
void countLines(TMainGame& game, TTile& a, TTile& b, SwapMove& move) {
    const TLevel& level = *game.board.level;
    for (TTile* through : {&a, &b}) {
        const auto& line = game.board.CheckMatch(through);
        if (line.size() <= 2) continue;
        for (TChip* chip : line) {
            const TTile* cell = chip == a.chip.get() ? &a : chip == b.chip.get() ? &b : chip->tile;
            move.lineChips += 1;
            move.goldCells += cell->id == TTile::KIND_GOLD;
            if (cell->chain == 0) move.collectChips += stillToCollect(level, chip->id);
        }
    }
}

// The swap of a and b if it makes a line, tested on the chips exchanged and put back.
bool lineSwap(TMainGame& game, TTile& a, TTile& b, SwapMove& move) {
    std::swap(a.chip, b.chip);
    countLines(game, a, b, move);
    std::swap(a.chip, b.chip);
    return move.lineChips > 0;
}

int stepsToNearestGold(const TLevel& level, const TTile& a, const TTile& b) {
    int nearest = 0;
    for (const auto& cell : level.tiles) {
        if (cell->id != TTile::KIND_GOLD) continue;
        const int steps = std::min(std::abs(cell->r - a.r) + std::abs(cell->c - a.c),
                                   std::abs(cell->r - b.r) + std::abs(cell->c - b.c));
        if (nearest == 0 || steps < nearest) nearest = steps;
    }
    return nearest;
}

auto gain(const SwapMove& move) {
    return std::tuple(move.goldCells, move.collectChips, -move.goldDistance, move.lineChips);
}

} // namespace

bool canSwap(const TTile& a, const TTile& b) {
    if (!a.chip || !b.chip) return false;
    return a.chip->isFree() && b.chip->isFree() && a.chip->CanMove() && b.chip->CanMove();
}

std::vector<SwapMove> playableMoves(TMainGame& game) {
    std::vector<SwapMove> moves;
    const TLevel& level = *game.board.level;
    for (int r = level.rows - 1; r >= 0; --r)
        for (int c = 0; c < level.cols; ++c)
            for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}}) {
                if (!level.inside(r + dr, c + dc)) continue;
                SwapMove move{level.tileAt(r, c), level.tileAt(r + dr, c + dc)};
                if (!canSwap(*move.from, *move.to)) continue;
                move.firesPowerUp = move.from->chip->isPowerUp() || move.to->chip->isPowerUp();
                if (!move.firesPowerUp && !lineSwap(game, *move.from, *move.to, move)) continue;
                move.goldDistance = stepsToNearestGold(level, *move.from, *move.to);
                moves.push_back(move);
            }
    return moves;
}

const SwapMove* greedyChoice(const std::vector<SwapMove>& moves) {
    const SwapMove* best = nullptr;
    for (const auto& move : moves) {
        if (move.firesPowerUp) return &move;
        if (!best || gain(move) > gain(*best)) best = &move;
    }
    return best;
}

const SwapMove* randomChoice(const std::vector<SwapMove>& moves, std::minstd_rand& generator) {
    if (moves.empty()) return nullptr;
    // The remainder, not a library distribution: the same seed picks the same moves everywhere.
    return &moves[generator() % moves.size()];
}
