// The swaps in progress: their glide each frame and, on arrival, the lines they make, the
// power-up chips of long lines, the power-up chips they fire and the glide back without a line.
#include <algorithm>

#include "match3/board.h"
#include "match3/board_effects.h"

namespace {

// Turns the moved chip heading a line of four or more into a power-up chip and keeps it out
// of the cleared chips.
void makePowerUpOfLongLine(Board& board, const std::vector<TChip*>& line, const TM3Pair& swap,
                           std::vector<TChip*>& cleared) {
    if (line.size() <= 3) return;
    auto moved = std::find_if(line.begin(), line.end(), [&](TChip* chip) {
        return chip == swap.chip1.get() || chip == swap.chip2.get();
    });
    if (moved == line.end()) return;
    board.PutPowerUp((*moved)->tile, static_cast<int>(line.size()));
    cleared.erase(std::remove(cleared.begin(), cleared.end(), *moved), cleared.end());
}

} // namespace

void Board::_updatePairs() {
    // Gliding chips are idle chips; a swap in progress still keeps the board from counting as
    // at rest, so no win or no-move check happens in the middle of it.
    if (!pairsList.empty()) nothingHappens = 0;
    pairsList.forEach([this](const std::shared_ptr<TM3Pair>& swap) {
        switch (swap->update()) {
        case TM3Pair::STEP_BROKEN:
            endSwap(*swap);
            break;
        case TM3Pair::STEP_ARRIVED:
            checkSwap(*swap);
            break;
        default:
            break;
        }
    });
}

void Board::endSwap(TM3Pair& swap) {
    swap.release();
    pairsList.remove(swap.shared_from_this());
}

void Board::checkSwap(TM3Pair& swap) {
    // Ending the swap drops the list's hold on it.
    const std::shared_ptr<TM3Pair> held = swap.shared_from_this();
    if (swap.chip1->isPowerUp() || swap.chip2->isPowerUp()) {
        fireSwappedPowerUps(swap);
        return;
    }
    if (swap.byloCheck != 0) {
        endSwap(swap);
        return;
    }
    swap.byloCheck = 1;
    const std::vector<TChip*> first = CheckMatch(swap.chip1->tile);
    const std::vector<TChip*> second = CheckMatch(swap.chip2->tile);
    if (first.size() <= 2 && second.size() <= 2) {
        swap.Reverse();
        playBoardSound("no");
        return;
    }
    std::vector<TChip*> cleared;
    if (first.size() > 2) cleared = first;
    if (second.size() > 2)
        for (TChip* chip : second)
            if (std::find(cleared.begin(), cleared.end(), chip) == cleared.end()) cleared.push_back(chip);
    makePowerUpOfLongLine(*this, first, swap, cleared);
    makePowerUpOfLongLine(*this, second, swap, cleared);
    MatchChips(cleared);
    endSwap(swap);
}

void Board::fireSwappedPowerUps(TM3Pair& swap) {
    endSwap(swap);
    for (const auto& chip : {swap.chip1, swap.chip2})
        if (chip->isPowerUp()) FirePowerUp(chip->id, chip->tile);
}
