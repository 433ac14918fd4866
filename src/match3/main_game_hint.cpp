// Looking for a possible swap: the hint shown after a pause and the check for a board without
// moves, which is then replaced by new chips.
#include "engine/clock.h"
#include "engine/draw.h"
#include "match3/board_effects.h"
#include "match3/main_game.h"

HintPtr TMainGame::FindHint() {
    if (!level) return nullptr;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            if (auto found = FindHint_Move(r, c, r - 1, c)) return found;
            if (auto found = FindHint_Move(r, c, r + 1, c)) return found;
            if (auto found = FindHint_Move(r, c, r, c - 1)) return found;
            if (auto found = FindHint_Move(r, c, r, c + 1)) return found;
        }
    return nullptr;
}

HintPtr TMainGame::FindHint_Move(int r1, int c1, int r2, int c2) {
    if (!level->inside(r1, c1) || !level->inside(r2, c2)) return nullptr;
    TTile* cell1 = level->tileAt(r1, c1);
    TTile* cell2 = level->tileAt(r2, c2);
    // Only the cells' chip fields are exchanged for the test; the chips keep their own links.
    std::swap(cell1->chip, cell2->chip);
    bool lineFound = false;
    if (cell1->chip && cell2->chip) {
        lineFound = CheckMatch(cell1).size() > 2;
        if (!lineFound) lineFound = CheckMatch(cell2).size() > 2;
    }
    std::swap(cell1->chip, cell2->chip);
    if (!lineFound) return nullptr;
    auto found = std::make_shared<THint>();
    found->tile1 = cell1;
    found->tile2 = cell2;
    found->CountPositions();
    return found;
}

void TMainGame::ResetHint() {
    hintTime = engine::millisecs() + 6000;
}

void TMainGame::_updateHint() {
    if (engine::millisecs() < hintTime || hint) return;
    hint = FindHint();
    if (hint) playBoardSound("hint");
}

void TMainGame::CHECK_MOVES() {
    if (!tempHint) tempHint = FindHint();
    if (!tempHint) Shuffle();
}

void TMainGame::Shuffle() {
    playBoardSound("shuffle");
    CreateCaption(3, 512, 384, 3, 0);
    if (!level) return;
    for (auto& cell : level->tiles)
        if (cell->chip) cell->chip->FlyOut();
}

void TMainGame::_drawHint() {
    engine::setPlainDrawing();
    // The hint may remove itself while drawn; hold it for the call.
    if (const HintPtr shown = hint) shown->draw();
}
