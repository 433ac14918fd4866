/*
 * Fills the board's visual effect hooks with functions that turn a board event into particles,
 * captions, a flying chip or a flying chest at the chip's or the cell's draw position. The
 * cell-based hooks take that position from the tile's drawX and drawY. The collect flight hands
 * its arrival callback on to the flying chip, so the board counts the chip only when it lands.
 */
#include "match3/board_effects_wiring.h"

#include "core/globals.h"
#include "effects/board_bursts.h"
#include "effects/caption.h"
#include "effects/chip_bursts.h"
#include "effects/flying_chest.h"
#include "effects/flying_chip.h"
#include "effects/particle_spawns.h"
#include "match3/board_effects.h"
#include "match3/chip.h"
#include "match3/tile.h"

namespace {

constexpr int chainFragmentKind = 13;

float cellX(const TTile& tile) {
    return static_cast<float>(tile.drawX);
}

float cellY(const TTile& tile) {
    return static_cast<float>(tile.drawY);
}

// A chip without a colour of its own flies white.
TRGB colourOf(const TChip& chip) {
    return chip.rgb ? *chip.rgb : TRGB{255, 255, 255};
}

// The spawner is chosen by the chip's destroyType; any kind not listed here gets the standard
// burst.
void destroyBurst(TChip& chip) {
    const float x = chip.drawX, y = chip.drawY;
    switch (chip.destroyType) {
    case TChip::DESTROY_BOMB:
        spawnBombDestroy(x, y);
        break;
    case TChip::DESTROY_LINE:
        spawnLineDestroy(x, y);
        break;
    case TChip::DESTROY_LIGHTNING:
    case TChip::DESTROY_SMALL_BOMB: {
        // The chip has already paced this burst with its own nextLightDestroy and moved that
        // on, so the spark is asked for as due now rather than checked against it again.
        int dueNow = 0;
        spawnLightDestroy(x, y, dueNow);
        break;
    }
    default:
        spawnStandardDestroy(x, y);
        break;
    }
}

// The pulse depends on the chip id alone: 101 gives a bomb pulse, 102 a lightning pulse, and any
// other id shows nothing.
void powerUpSparks(TChip& chip, int) {
    if (chip.id == 101)
        spawnBombPulse(chip.drawX, chip.drawY);
    else if (chip.id == 102)
        spawnLightPulse(chip.drawX, chip.drawY);
}

void powerUpBlast(TTile& tile, int powerUpId) {
    if (powerUpId == 101)
        spawnBombBlast(cellX(tile), cellY(tile));
    else if (powerUpId == 102)
        spawnLightningBlast(cellX(tile), cellY(tile));
}

void collectFlight(TChip& chip, float x, float y, float tx, float ty, float mx, float my, float speed,
                   std::function<void()> onArrival) {
    // onArrival is moved into the flying chip, which must call it on landing for the collect
    // counter to advance.
    CreateFlyingChip(chip.img, colourOf(chip), x, y, tx, ty, mx, my, speed, 0, std::move(onArrival));
}

void flyOutFlight(TChip& chip, float x, float y, float tx, float mx, float my, float speed) {
    CreateFallingChip(chip.img, colourOf(chip), x, y, tx, mx, my, speed);
}

// A fragment left of the cell's centre drifts left and tilts the other way, one right of it
// drifts right, the middle one falls straight.
void chainParticle(TTile& tile, float x, float y) {
    const int direction = x < cellX(tile) ? -1 : (x > cellX(tile) ? 1 : 0);
    CreatePuff(chainFragmentKind, x, y, direction, direction < 0 ? 1 : 0);
}

} // namespace

// Each call assigns every visual hook afresh, so a second call puts the same functions back;
// playSound and playMoveSound are left untouched.
void connectBoardEffects() {
    TBoardEffects& effects = boardEffects();
    effects.destroyBurst = destroyBurst;
    effects.powerUpSparks = powerUpSparks;
    effects.collectFlight = collectFlight;
    effects.flyOutFlight = flyOutFlight;
    // These lambdas pass the cell's draw position to spawners that take only a point.
    effects.powerUpFlash = [](TTile& tile) { spawnPowerUpFlash(cellX(tile), cellY(tile)); };
    effects.comboCaption = [](TTile& tile, int image) {
        CreateCaption(image, cellX(tile), cellY(tile), TCaption::SPECIAL, 0);
    };
    effects.chestFlight = [](TTile& tile) { CreateFlyingChest(chestImage, cellX(tile), cellY(tile)); };
    effects.powerUpBlast = powerUpBlast;
    effects.chainParticle = chainParticle;
    effects.bigBombBlast = [](TTile& tile) { spawnBigBombBlast(cellX(tile), cellY(tile)); };
    effects.bombTrail = spawnBombTrail;
    effects.linePreview = [](TTile& tile) { spawnLinePreview(cellX(tile), cellY(tile)); };
    effects.chipTypePreview = [](TTile& tile) { spawnChipTypePreview(cellX(tile), cellY(tile)); };
}
