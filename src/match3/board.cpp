// The rules of lines and blasts on the board: which chips stand in a line, clearing them with
// their points, power-up chips, and the bomb, lightning and row blasts across cells. The frame of
// play (board_play.cpp) and the board's parts (board_clearing.cpp, board_swaps.cpp, board_hint.cpp,
// board_power_ups.cpp) use them; they use nothing of those.
#include "match3/board.h"

#include <algorithm>
#include <cmath>

#include "core/easing.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "effects/fantom.h"
#include "effects/flying_chip.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "match3/board_effects.h"
#include "match3/board_player.h"
#include "match3/bomb.h"

// The level's bomb callback captures this board, so it is cleared before the board goes.
Board::~Board() {
    unlinkLevel();
}

void Board::unlinkLevel() {
    if (level) level->boardBombLanded = nullptr;
}

// The old level's callback is cleared first, as it points at this board; the new one makes a bomb
// landing on a cell fire BombBig there.
void Board::SetData(const LevelPtr& newLevel, BoardPlayer* newPlayer) {
    unlinkLevel();
    level = newLevel;
    if (level) level->boardBombLanded = [this](TTile& cell) { BombBig(cell.r, cell.c); };
    player = newPlayer;
    // The hovered and picked cells, the hints and the swaps belong to the board being replaced.
    over = nullptr;
    picked = nullptr;
    hint = nullptr;
    tempHint = nullptr;
    holded = 0;
    pairsList.clear();
    // Bombs in flight aim at cells and chips of the board being replaced.
    bombList.clear();
    CountTiles();
}

// The mode goes back to 0 and pending swaps and hints are dropped; the hovered and picked cells
// and the bombs in flight stay.
void Board::clearPlay() {
    gameMode = 0;
    pairsList.clear();
    hint = nullptr;
    tempHint = nullptr;
}

void Board::CountTiles() {
    tilesCount = 0;
    if (!level) return;
    for (const auto& cell : level->tiles)
        if (cell->id > TTile::KIND_PLAIN) tilesCount += 1;
}

// Direction of a drag: 0 left, 1 up, 2 right, 3 down, and 4 when the main axis moved 5 or less or
// the move is exactly diagonal. Example: from (100, 100) to (108, 103) gives dx 8 over dy 3, and 8
// > 5, so 2.
int Board::CheckDistance(int x1, int y1, float x2, float y2) {
    const float dx = x2 - static_cast<float>(x1);
    const float dy = y2 - static_cast<float>(y1);
    if (std::fabs(dx) > std::fabs(dy)) {
        if (dx < -5) return 0;
        if (dx > 5) return 2;
    } else if (std::fabs(dy) > std::fabs(dx)) {
        if (dy < -5) return 1;
        if (dy > 5) return 3;
    }
    return 4;
}

TTile* Board::GetTileByVector(const TTile* cell, int dr, int dc) const {
    if (!cell || !level || !level->inside(cell->r + dr, cell->c + dc)) return nullptr;
    return level->tileAt(cell->r + dr, cell->c + dc);
}

// Only cells side by side in a row or column count; a diagonal pair or the same cell gives 0.
int Board::TilesAreNeighbors(const TTile* a, const TTile* b) {
    if (a->r == b->r) return std::abs(a->c - b->c) == 1;
    if (a->c == b->c) return std::abs(a->r - b->r) == 1;
    return 0;
}

// One-sided: a needs only a chip, while b's chip must be free and b must hold no chest; then the
// chip ids must be equal.
int Board::isMatched(const TTile* a, const TTile* b) const {
    if (!a->chip || !b->chip) return 0;
    if (!b->chip->isFree()) return 0;
    if (b->chest != 0) return 0;
    return a->chip->id == b->chip->id;
}

// Collects chips step by step from the cell until the edge or the first cell not matching the
// start. The start itself is not added, and level must be set.
void Board::walkMatching(const TTile* cell, int dr, int dc, std::vector<TChip*>& line) const {
    for (int r = cell->r + dr, c = cell->c + dc; level->inside(r, c); r += dr, c += dc) {
        const TTile* next = level->tileAt(r, c);
        if (!isMatched(cell, next)) return;
        line.push_back(next->chip.get());
    }
}

void Board::_CheckMatchDown(const TTile* cell, std::vector<TChip*>& line) const {
    walkMatching(cell, 1, 0, line);
}
void Board::_CheckMatchUp(const TTile* cell, std::vector<TChip*>& line) const {
    walkMatching(cell, -1, 0, line);
}
void Board::_CheckMatchLeft(const TTile* cell, std::vector<TChip*>& line) const {
    walkMatching(cell, 0, -1, line);
}
void Board::_CheckMatchRight(const TTile* cell, std::vector<TChip*>& line) const {
    walkMatching(cell, 0, 1, line);
}

// Returns the member matched, overwritten by the next call: the vertical run if it has 3 or more
// chips, plus the horizontal one if it does, with the shared start chip only once. Example: 3 down
// and 3 across give 5 chips; 2 and 2 give none.
std::vector<TChip*>& Board::CheckMatch(const TTile* cell) {
    matched.clear();
    if (!cell || !cell->chip || !level) return matched;
    vertical.assign(1, cell->chip.get());
    _CheckMatchDown(cell, vertical);
    _CheckMatchUp(cell, vertical);
    horizontal.assign(1, cell->chip.get());
    _CheckMatchLeft(cell, horizontal);
    _CheckMatchRight(cell, horizontal);
    if (vertical.size() > 2) matched = vertical;
    if (horizontal.size() > 2)
        for (TChip* chip : horizontal)
            if (std::find(matched.begin(), matched.end(), chip) == matched.end()) matched.push_back(chip);
    return matched;
}

void Board::CheckMatchSpec(TTile* cell) {
    auto& line = CheckMatch(cell);
    if (line.size() > 2) MatchChips(line);
}

void Board::MatchChips(const std::vector<TChip*>& chips) {
    const int n = static_cast<int>(chips.size());
    // Points grow faster than length: 3 chips give 15 × 3 = 45, 4 give 30 × 4 = 120, and 5 give 45
    // × 5 = 225.
    AddScore(((n - 3) * 15 + 15) * n);
    for (TChip* chip : chips)
        chip->Destroy(0, TChip::DESTROY_MATCH);
}

void Board::AddScore(int n) {
    if (level) level->score += n;
    if (player) player->addCash(n);
}

// Turns the chip in place into a power-up: exactly 4 gives prototype 102 and any other count 101,
// which FirePowerUp fires as lightning and bomb.
void Board::PutPowerUp(TTile* cell, int count) {
    if (!cell || !cell->chip) return;
    if (boardEffects().powerUpFlash) boardEffects().powerUpFlash(*cell);
    const int caption = engine::randInt(5, 9);
    if (boardEffects().comboCaption) boardEffects().comboCaption(*cell, caption);
    cell->chip->ChangeTo(GetChipPrototype(count == 4 ? 102 : 101));
    playBoardSound("createBomb");
}

// Cells off the board or of KIND_NONE are skipped, so blast patterns may reach past the edges;
// LightTile and BombTileLine guard the same way.
void Board::BombTile(int r, int c, int delay, int spec) {
    if (level && level->inside(r, c) && level->tileAt(r, c)->id != TTile::KIND_NONE)
        level->tileAt(r, c)->BombMe(delay, spec);
}

void Board::LightTile(int r, int c, int delay, int spec) {
    if (level && level->inside(r, c) && level->tileAt(r, c)->id != TTile::KIND_NONE)
        level->tileAt(r, c)->LightMe(delay, spec);
}

void Board::BombTileLine(int r, int c, int delay) {
    if (level && level->inside(r, c) && level->tileAt(r, c)->id != TTile::KIND_NONE)
        level->tileAt(r, c)->LineMe(delay);
}

// Blasts the 5×5 square round the cell less its four corners, 21 cells. Each is delayed by its
// distance d as d × 110 plus 50 per whole unit: the cell beside waits 160, the diagonal one 205
// and the one two away 320.
void Board::Bomb(TTile* cell) {
    if (!cell) return;
    for (int dr = -2; dr <= 2; ++dr)
        for (int dc = -2; dc <= 2; ++dc) {
            if (std::abs(dr) == 2 && std::abs(dc) == 2) continue;
            const double d = std::sqrt(static_cast<double>(dr * dr + dc * dc));
            BombTile(cell->r + dr, cell->c + dc, static_cast<int>(d * 110 + static_cast<int>(d) * 50), 0);
        }
    if (cell->chip) cell->chip->Destroy(0, TChip::DESTROY_BOMB);
    playBoardSound("bomb");
    playBoardSound("bomb2");
    if (boardEffects().powerUpBlast) boardEffects().powerUpBlast(*cell, 101);
}

// Reaches up to 50 cells each way with delay i × j × 50: the centre row and column go at once, and
// the cell 2 down and 3 right waits 300.
void Board::BombBig(int r, int c) {
    for (int i = 0; i <= 50; ++i)
        for (int j = 0; j <= 50; ++j) {
            const int delay = i * j * 50;
            BombTile(r + i, c + j, delay, 1);
            BombTile(r - i, c + j, delay, 1);
            BombTile(r + i, c - j, delay, 1);
            BombTile(r - i, c - j, delay, 1);
        }
    if (level && level->inside(r, c) && boardEffects().bigBombBlast)
        boardEffects().bigBombBlast(*level->tileAt(r, c));
}

// Bombs the cell's row outward both ways, 50 per step: the cell 3 away waits 150.
void Board::BombLine(TTile* cell) {
    if (!cell) return;
    BombTileLine(cell->r, cell->c, 0);
    for (int i = 1; i <= 50; ++i) {
        BombTileLine(cell->r, cell->c + i, i * 50);
        BombTileLine(cell->r, cell->c - i, i * 50);
    }
}

// Strikes up to 3 cells in each straight direction, 150 per step, so the third waits 450; the
// cell's own chip goes at once.
void Board::Lightning(TTile* cell) {
    if (!cell) return;
    for (int i = 1; i <= 3; ++i) {
        LightTile(cell->r + i, cell->c, i * 150, 0);
        LightTile(cell->r, cell->c + i, i * 150, 0);
        LightTile(cell->r - i, cell->c, i * 150, 0);
        LightTile(cell->r, cell->c - i, i * 150, 0);
    }
    if (cell->chip) cell->chip->Destroy(0, TChip::DESTROY_BOMB);
    playBoardSound("bomb");
    playBoardSound("bomb2");
    if (boardEffects().powerUpBlast) boardEffects().powerUpBlast(*cell, 102);
}

// Only 101 and 102 act; any other id is just logged.
void Board::FirePowerUp(int id, TTile* cell) {
    engine::debugLog("pwrId = " + std::to_string(id));
    if (id == 101)
        Bomb(cell);
    else if (id == 102)
        Lightning(cell);
}
