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

namespace {

constexpr int keyH = 72;
constexpr int keyF1 = 112;
constexpr int keyF2 = 113;

} // namespace

Board::~Board() {
    unlinkLevel();
}

void Board::unlinkLevel() {
    if (level) level->boardBombLanded = nullptr;
}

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

void Board::update() {
    tilesFree = 0;
    gemsFree = 0;
    nothingHappens = 1;
    _updateHint();
    _updateTilesOver();
    _updateCollectors();
    _updateChipsFall();
    _updateChipsCreation();
    _updatePicked();
    _updatePairs();
    _updateBlask();
    _updateTime();
}

void Board::watchForMoves() {
    if (nothingHappens == 0)
        tempHint = nullptr;
    else
        CHECK_MOVES();
}

void Board::_updateTilesOver() {
    over = nullptr;
    tilesCount = 0;
    for (auto& cell : level->tiles) {
        if (cell->update() == 1) over = cell.get();
        // A board still refilling is not at rest either: right after a shuffle every cell is
        // empty, and the check for moves waits for the new chips.
        if (cell->isHappening() || level->awaitsChip(*cell)) nothingHappens = 0;
        if (cell->id > TTile::KIND_PLAIN) tilesCount += 1;
    }
    if (cheatsEnabled) debugKeys();
    if (tilesCount == 0) tilesFree = 1;
    switch (gameMode) {
    case 1:
        _updateTiles_PowerUpLine();
        break;
    case 2:
        _updateTiles_PowerUpDeleteChipType();
        break;
    case 3:
        _updateTiles_PowerUpDeleteRandom();
        break;
    default:
        _updateTilesSwap();
    }
}

void Board::debugKeys() {
    const bool destroy = engine::keyHit(keyH) != 0;
    const bool lightning = engine::keyHit(keyF1) != 0;
    const bool bomb = engine::keyHit(keyF2) != 0;
    if (!over) return;
    if (destroy && over->chip) over->chip->Destroy(0, TChip::DESTROY_MATCH);
    if (lightning) PutPowerUp(over, 4);
    if (bomb) PutPowerUp(over, 5);
}

void Board::_updateTilesSwap() {
    if (picked && mouse.leftPressed != 0 && picked->chip && picked->chip->id > 100) {
        if (picked->chip->id == 101)
            Bomb(picked);
        else if (picked->chip->id == 102)
            Lightning(picked);
        mouse.clear();
        picked = nullptr;
        holded = 0;
    }
    if (!picked || holded == 0) {
        if (over && mouse.leftPressed != 0) {
            PickTile(over);
            hx = static_cast<int>(mouse.x);
            hy = static_cast<int>(mouse.y);
            holded = 1;
        }
        return;
    }
    static constexpr int vectors[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const int direction = CheckDistance(hx, hy, mouse.x, mouse.y);
    if (direction < 4) {
        const auto& [dr, dc] = vectors[direction];
        SwapTiles(picked, GetTileByVector(picked, dr, dc));
    }
    if (mouse.leftHolded == 0) holded = 0;
}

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

void Board::PickTile(TTile* cell) {
    if (!cell || !cell->chip || cell == picked || cell->chain != 0 || cell->chest != 0) return;
    if (!picked || !TilesAreNeighbors(picked, cell))
        picked = cell;
    else
        SwapTiles(picked, cell);
}

int Board::TilesAreNeighbors(const TTile* a, const TTile* b) {
    if (a->r == b->r) return std::abs(a->c - b->c) == 1;
    if (a->c == b->c) return std::abs(a->r - b->r) == 1;
    return 0;
}

void Board::SwapTiles(TTile* a, TTile* b) {
    if (!a || !b || !a->chip || !b->chip) return;
    if (!a->chip->isFree() || !b->chip->isFree() || !a->chip->CanMove() || !b->chip->CanMove()) return;
    auto swap = std::make_shared<TM3Pair>();
    swap->chip1 = a->chip;
    swap->chip2 = b->chip;
    playBoardSound("moveUp");
    swap->CountVectors();
    a->chip->pair = swap.get();
    b->chip->pair = swap.get();
    picked = nullptr;
    ResetHint();
    pairsList.append(swap);
}

void Board::_updatePicked() {
    if (!picked) return;
    if (dPickPer == 0) dPickPer = 1;
    easeToward(pickPer, dPickPer, 0.05f);
    if (pickPer == dPickPer) dPickPer = -dPickPer;
}

void Board::_updateChipsFall() {
    for (int r = level->rows - 1; r >= 0; --r)
        for (int c = 0; c < level->cols; ++c) {
            TTile* cell = level->tileAt(r, c);
            if (cell->chip) updateChip(cell->chip);
            if (level->CheckFall(*cell) == 1) FallChip(cell);
        }
}

void Board::FallChip(TTile* cell) {
    ChipPtr chip = cell->chip;
    level->tileAt(cell->r + 1, cell->c)->PutChip(chip);
    chip->Fall();
    cell->chip = nullptr;
}

void Board::_updateChipsCreation() {
    for (auto& cell : level->creators) {
        if (cell->chip) continue;
        auto chip = level->GetRandomChip();
        if (!chip) continue;
        cell->PutChip(chip);
        chip->CreateMe();
    }
}

void Board::_updateBlask() {
    const int now = engine::millisecs();
    if (now <= level->blaskTime) return;
    level->blaskTime = now + 4000;
    for (auto& cell : level->tiles)
        cell->blaskTime = now + (cell->r + cell->c) * 100;
}

int Board::isMatched(const TTile* a, const TTile* b) const {
    if (!a->chip || !b->chip) return 0;
    if (!b->chip->isFree()) return 0;
    if (b->chest != 0) return 0;
    return a->chip->id == b->chip->id;
}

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
    AddScore(((n - 3) * 15 + 15) * n);
    for (TChip* chip : chips)
        chip->Destroy(0, TChip::DESTROY_MATCH);
}

void Board::AddScore(int n) {
    if (level) level->score += n;
    if (player) player->addCash(n);
}

void Board::PutPowerUp(TTile* cell, int count) {
    if (!cell || !cell->chip) return;
    if (boardEffects().powerUpFlash) boardEffects().powerUpFlash(*cell);
    const int caption = engine::randInt(5, 9);
    if (boardEffects().comboCaption) boardEffects().comboCaption(*cell, caption);
    cell->chip->ChangeTo(GetChipPrototype(count == 4 ? 102 : 101));
    playBoardSound("createBomb");
}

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

void Board::BombLine(TTile* cell) {
    if (!cell) return;
    BombTileLine(cell->r, cell->c, 0);
    for (int i = 1; i <= 50; ++i) {
        BombTileLine(cell->r, cell->c + i, i * 50);
        BombTileLine(cell->r, cell->c - i, i * 50);
    }
}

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

void Board::FirePowerUp(int id, TTile* cell) {
    engine::debugLog("pwrId = " + std::to_string(id));
    if (id == 101)
        Bomb(cell);
    else if (id == 102)
        Lightning(cell);
}

void Board::_updateTime() {
    const int now = engine::millisecs();
    if (now <= level->secondTime) return;
    level->secondTime = now + 1000;
    if (++level->s < 60) return;
    level->s = 0;
    if (++level->m < 60) return;
    level->m = 0;
    level->g += 1;
}

void Board::_updateCollectors() {
    gemsFree = 1;
    for (const auto& entry : level->availableChips)
        if (entry->Collect > 0) gemsFree = 0;
}

void Board::draw() {
    _drawTiles();
    _drawChips();
    _drawChain();
    _drawHint();
}

void Board::_drawTiles() {
    for (auto& cell : level->tiles)
        cell->draw(cell.get() == over);
}

void Board::_drawChips() {
    for (auto& cell : level->tiles)
        cell->_drawChip(cell.get() == picked, pickPer);
}

void Board::_drawChain() {
    for (auto& cell : level->tiles) {
        cell->_drawChains();
        cell->_drawChests();
    }
}
