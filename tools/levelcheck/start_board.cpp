/*
 * Counts, in one pass over the level's cells, the free cells, the cells already standing in a line
 * of three or more, and the non-power-up chips of unlisted kinds; the swap count and the hint come
 * from playableMoves and the game's FindHint.
 */
#include "start_board.h"

#include <algorithm>

#include "match3/main_game.h"
#include "swap_moves.h"

namespace {

bool listedKind(const TLevel& level, int id) {
    return std::any_of(level.availableChips.begin(), level.availableChips.end(),
                       [id](const ChipPtr& kind) { return kind->id == id; });
}

} // namespace

StartBoard inspectStartBoard(TMainGame& game) {
    StartBoard board;
    const TLevel& level = *game.board.level;
    for (const auto& cell : level.tiles) {
        board.emptyCells += cell->isFree();
        if (!cell->chip) continue;
        // CheckMatch gives the chips of the lines through this cell; more than two means a line
        // already stands there.
        board.cellsInLines += game.board.CheckMatch(cell.get()).size() > 2;
        board.unlistedChips += !cell->chip->isPowerUp() && !listedKind(level, cell->chip->id);
    }
    board.playableMoves = static_cast<int>(playableMoves(game).size());
    board.gameFindsMove = game.board.FindHint() != nullptr;
    return board;
}
