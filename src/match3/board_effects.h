#pragma once
#include <functional>
#include <string>

class TChip;
class TTile;

// The hooks through which the board asks for sounds and visual effects (particles, captions,
// flying chips). The board decides when and where and draws its own random numbers; connected
// effects draw theirs from the same generator, so a seeded game replays exactly only with the
// same hooks connected. The two sound hooks reach the sound manager from the start;
// connectBoardEffects() (board_effects_wiring.h) connects the others. An empty hook does
// nothing, except the collect flight, whose arrival is then counted at once so the collect
// goals still work.
struct TBoardEffects {
    // A sound of the sound list by its id ("no", "moveUp", "cash", "mark1", ...).
    std::function<void(const std::string& id)> playSound;
    // The sound of a chip starting to fall.
    std::function<void()> playMoveSound;
    // One destruction burst of the chip's destroyType at its draw position.
    std::function<void(TChip& chip)> destroyBurst;
    // Sparks around a power-up chip (4 for a bomb chip, 2 for a lightning chip).
    std::function<void(TChip& chip, int sparks)> powerUpSparks;
    // A chip flying from (x, y) to its collect counter at (tx, ty) along a curve through
    // (mx, my) at speed per frame; onArrival must be called when it gets there.
    std::function<void(TChip& chip, float x, float y, float tx, float ty, float mx, float my, float speed,
                       std::function<void()> onArrival)>
        collectFlight;
    // A chip falling away off the board from (x, y) to (tx, 800) through (mx, my), not counted.
    std::function<void(TChip& chip, float x, float y, float tx, float mx, float my, float speed)>
        flyOutFlight;
    // Two white flash particles at a cell whose chip becomes a power-up chip.
    std::function<void(TTile& tile)> powerUpFlash;
    // A caption of the special kind at a cell, image number 5..9 ("/combo1.png".."/combo5.png").
    std::function<void(TTile& tile, int image)> comboCaption;
    // A chest flying off an opened cell.
    std::function<void(TTile& tile)> chestFlight;
    // The blast of a fired power-up chip at its cell: two flash rings and 128 sparks flying out in
    // all directions (101, bomb) or along the four axes (102, lightning).
    std::function<void(TTile& tile, int powerUpId)> powerUpBlast;
    // Chain particles at (x, y) of a cell whose chain takes a hit.
    std::function<void(TTile& tile, float x, float y)> chainParticle;
    // Four widening flash rings where a board bomb lands.
    std::function<void(TTile& tile)> bigBombBlast;
    // The sparks trailing a flying board bomb at (x, y).
    std::function<void(float x, float y)> bombTrail;
    // The sparks previewing the row power-up over one cell, and the chip-kind power-up over one
    // cell whose chip would go.
    std::function<void(TTile& tile)> linePreview;
    std::function<void(TTile& tile)> chipTypePreview;
};

TBoardEffects& boardEffects();

// Shorthands that skip an empty hook.
void playBoardSound(const std::string& id);
