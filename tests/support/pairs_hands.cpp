#include "support/pairs_hands.h"

#include "core/globals.h"
#include "engine/image.h"
#include "puzzles/mini_puzzle.h"
#include "puzzles/mini_win.h"
#include "puzzles/puzzle_picker.h"
#include "screens/tutorial.h"

namespace sqtest {

bool pairsPuzzlePlays() {
    return miniPuzzle->wholeImage && miniPuzzle->fade == 0 && miniPuzzle->dFade == 0 && !miniPuzzle->pair &&
           miniWin->ekran == nullptr && tutorial->showPer == 0;
}

std::pair<double, double> thumbnailCentre(int id) {
    std::pair<double, double> centre{-1, -1};
    puzzlePicker->picks.forEach([&](const std::shared_ptr<TPuzzlePick>& pick) {
        if (pick->id == id)
            centre = {pick->x + engine::imageWidth(pick->img) / 2.0,
                      pick->y + engine::imageHeight(pick->img) / 2.0};
    });
    return centre;
}

PairsPlayer::PairsPlayer(Harness& harness) : h_(harness) {
    h_.onFrame([this](long) { act(); });
}

void PairsPlayer::act() {
    if (!pairsPuzzlePlays() || h_.frame() < nextMove_) return;
    nextMove_ = h_.frame() + 3;
    if (!miniPuzzle->picked) {
        for (const auto& row : miniPuzzle->puzzles)
            for (const MiniPuzelPtr& tile : row)
                if (tile->state == 0) return click(tile->r, tile->c);
        return;
    }
    const TMiniPuzel& picked = *miniPuzzle->picked;
    ++swaps_;
    click(picked.corectR, picked.corectC);
}

void PairsPlayer::click(int r, int c) const {
    h_.at(h_.frame() + 1)
        .click(TMiniPuzzle::gridLeft + TMiniPuzzle::tileSize * c + 47,
               TMiniPuzzle::gridTop + TMiniPuzzle::tileSize * r + 47);
}

} // namespace sqtest
