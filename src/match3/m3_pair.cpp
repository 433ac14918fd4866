#include "match3/m3_pair.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/maths.h"
#include "match3/board_effects.h"
#include "match3/board_rules.h"
#include "match3/chip.h"
#include "match3/tile.h"

void TM3Pair::update() {
    // A chip blown away during the glide has left the board: the other one stays where it is.
    if (chip1->tile->chip != chip1 || chip2->tile->chip != chip2) {
        Destroy();
        return;
    }
    p = std::min(1.0f, p + 0.05f * frameDelta);
    if (p == 1) {
        Swap();
        CheckMatch();
    }
}

void TM3Pair::Swap() {
    TTile* first = chip1->tile;
    TTile* second = chip2->tile;
    second->PutChip(chip1);
    first->PutChip(chip2);
}

void TM3Pair::Reverse() {
    CountVectors();
    p = 0;
}

float TM3Pair::GetXVector(const TChip& chip) const {
    const double glide = engine::sinDeg(p * 90);
    if (&chip == chip1.get()) return static_cast<float>(glide * vx1);
    if (&chip == chip2.get()) return static_cast<float>(glide * vx2);
    return 0;
}

float TM3Pair::GetYVector(const TChip& chip) const {
    const double glide = engine::sinDeg(p * 90);
    if (&chip == chip1.get()) return static_cast<float>(glide * vy1);
    if (&chip == chip2.get()) return static_cast<float>(glide * vy2);
    return 0;
}

void TM3Pair::CountVectors() {
    vx1 = chip2->tile->c - chip1->tile->c;
    vy1 = chip2->tile->r - chip1->tile->r;
    vx2 = -vx1;
    vy2 = -vy1;
}

void TM3Pair::MatchByPowerUp() {
    Destroy();
    for (const auto& chip : {chip1, chip2})
        if (chip->isPowerUp()) board->FirePowerUp(chip->id, chip->tile);
}

namespace {

// Turns the moved chip heading a line of four or more into a power-up chip and keeps it out
// of the cleared chips.
void makePowerUpOfLongLine(BoardRules& board, const std::vector<TChip*>& line, const TM3Pair& swap,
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

void TM3Pair::CheckMatch() {
    if (chip1->isPowerUp() || chip2->isPowerUp()) {
        MatchByPowerUp();
        return;
    }
    if (byloCheck != 0) {
        Destroy();
        return;
    }
    byloCheck = 1;
    const std::vector<TChip*> first = board->CheckMatch(chip1->tile);
    const std::vector<TChip*> second = board->CheckMatch(chip2->tile);
    if (first.size() <= 2 && second.size() <= 2) {
        Reverse();
        playBoardSound("no");
        return;
    }
    std::vector<TChip*> cleared;
    if (first.size() > 2) cleared = first;
    if (second.size() > 2)
        for (TChip* chip : second)
            if (std::find(cleared.begin(), cleared.end(), chip) == cleared.end()) cleared.push_back(chip);
    makePowerUpOfLongLine(*board, first, *this, cleared);
    makePowerUpOfLongLine(*board, second, *this, cleared);
    board->MatchChips(cleared);
    Destroy();
}

void TM3Pair::Destroy() {
    chip1->pair = nullptr;
    chip2->pair = nullptr;
    board->swapEnded(*this);
}
