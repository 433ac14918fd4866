/*
 * Loads chip kinds from a data file into prototypes and runs each chip's life on the board:
 * appearing, falling, landing, being cleared, pulsing as a power-up and fading into another kind.
 * Board chips are copies of prototypes made through CopyChipById. updateState runs one frame of
 * the current state's step and reports STEP_ARRIVED when a fall or creation ends and STEP_CLEARED
 * when a clearing animation completes, leaving the board to act on it. Drawing places the chip at
 * its seat cell offset by vy and the glide. Most steps scale with frameDelta, and effects go
 * through the boardEffects hooks only when they are set.
 */
#include "match3/chip.h"

#include <algorithm>
#include <cmath>

#include "core/game_file.h"
#include "core/globals.h"
#include "datafile/rcm_file.h"
#include "datafile/whole_number.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/log.h"
#include "engine/maths.h"
#include "engine/random.h"
#include "match3/board_effects.h"

// Prototypes keep file order, and chipImages[k - 1] holds the image of the k-th entry in the file.
std::vector<ChipPtr> chipPrototypes;
std::array<engine::ImagePtr, maxChipKinds> chipImages;

void LoadChips() {
    auto file = loadDataFile(gameFile(gameFiles::chipKinds));
    chipPrototypes.clear();
    chipImages.fill(nullptr);
    int count = readWholeNumber(*file, "chips::i");
    // A count out of range is logged and clamped so chipImages is never indexed outside its size;
    // for example -3 becomes 0.
    if (count < 0 || count > maxChipKinds) {
        engine::debugLog("Chip kinds: count " + std::to_string(count) + " held to " +
                         std::to_string(std::clamp(count, 0, maxChipKinds)));
        count = std::clamp(count, 0, maxChipKinds);
    }
    for (int k = 1; k <= count; ++k) {
        const std::string path = "chips::chip" + std::to_string(k) + "::";
        auto chip = std::make_shared<TChip>();
        // Kinds are found by this id, not by their position in the file, and GetChipPrototype
        // returns the first match if two entries share an id.
        chip->id = readWholeNumber(*file, path + "id");
        const std::string gfx = file->getString(path + "gfx");
        // An entry with no gfx leaves the chip with a null image.
        if (!gfx.empty()) {
            chip->img = engine::loadImage(gameDir + gfx, engine::IMG_FILTERED | engine::IMG_MIPMAPPED);
            engine::midHandleImage(chip->img);
        }
        chip->rgb = newRGB(static_cast<float>(file->getFloat(path + "rgb", 0)),
                           static_cast<float>(file->getFloat(path + "rgb", 1)),
                           static_cast<float>(file->getFloat(path + "rgb", 2)));
        chipImages[static_cast<size_t>(k - 1)] = chip->img;
        chipPrototypes.push_back(chip);
    }
    // Chips 101 and 102 are the bomb and lightning power-up chips; if either is absent, this is
    // only logged.
    for (int needed : {101, 102})
        if (!GetChipPrototype(needed))
            engine::debugLog("Chip kinds: no chip " + std::to_string(needed) +
                             ", long matches make no power-up chip");
}

ChipPtr GetChipPrototype(int id) {
    for (const auto& chip : chipPrototypes)
        if (chip->id == id) return chip;
    return nullptr;
}

ChipPtr CopyChipById(int id) {
    auto proto = GetChipPrototype(id);
    return proto ? proto->Copy() : nullptr;
}

// Only kind, image and colour are copied; state and animation fields keep their defaults.
ChipPtr TChip::Copy() const {
    auto copy = std::make_shared<TChip>();
    copy->id = id;
    copy->img = img;
    copy->rgb = copyRGB(rgb);
    return copy;
}

void TChip::ChangeMe(const TChip& proto) {
    id = proto.id;
    img = proto.img;
    rgb = copyRGB(proto.rgb);
    changeChipTo = nullptr;
    changeA = 0;
}

void TChip::ChangeTo(const ChipPtr& proto) {
    // The first pending change wins, and a chip being destroyed is never changed.
    if (changeChipTo || state == STATE_DESTROY) return;
    changeChipTo = proto;
}

void TChip::CreateMe() {
    // A new chip starts 48 px up from its cell and fully transparent, then drops in as it fades
    // in.
    vy = -48;
    alpha = 0;
    state = STATE_CREATE;
}

void TChip::Fall() {
    vy = -48;
    state = STATE_FALLING;
    if (boardEffects().playMoveSound) boardEffects().playMoveSound();
}

void TChip::Land() {
    state = STATE_LAND;
    // The landing bounce starts moving up at 8/3 px per frame.
    landVY = -8.0f / 3.0f;
    playBoardSound("cash");
}

void TChip::Destroy(int delay, int type) {
    destroyType = type;
    destrPer = 0;
    // The clearing waits both for delay ms and for beginClearing to set byloDestroy.
    destrTime = engine::millisecs() + delay;
    state = STATE_DESTROY;
}

int TChip::CanMove() const {
    // A chip on a chained or chested cell is locked; chips that are falling, being destroyed or
    // being created cannot move, while idle and landing chips can.
    if (seat && (seat->chest != 0 || seat->chain != 0)) return 0;
    return state != STATE_FALLING && state != STATE_DESTROY && state != STATE_CREATE;
}

void TChip::FlyOut() {
    if (!seat) return;
    // The cell may hold the only reference: keep the chip alive until its flight is spawned.
    const ChipPtr self = weak_from_this().lock();
    CountPosition();
    seat->chip = nullptr;
    // The flight ends up to 100 px to either side, with its control point midway in x and 80 px
    // less to 50 px more in y than the start.
    const float tx = drawX + static_cast<float>(engine::randInt(-100, 100));
    const float my = drawY - static_cast<float>(engine::randInt(-50, 80));
    const float speed = static_cast<float>(engine::randFloat(0.01, 0.03));
    const float mx = (drawX + tx) / 2;
    if (boardEffects().flyOutFlight) boardEffects().flyOutFlight(*this, drawX, drawY, tx, mx, my, speed);
}

void TChip::CountPosition() {
    if (!seat) return;
    drawX = static_cast<float>(seat->drawX);
    // One unit of glide is 48 px of offset from the cell.
    drawY = static_cast<float>(seat->drawY) + vy;
    drawX += 48 * glideX;
    drawY += 48 * glideY;
}

TChip::Step TChip::_update_STATE_Falling() {
    // From -48, vy gains 8 per frame, so a fall ends after 6 frames at frameDelta 1 and snaps to
    // the cell.
    vy += 8 * frameDelta;
    if (vy < 0) return STEP_NONE;
    vy = 0;
    state = STATE_IDLE;
    return STEP_ARRIVED;
}

TChip::Step TChip::_update_STATE_Create() {
    vy = std::min(0.0f, vy + 8 * frameDelta);
    // Alpha follows the drop: at vy -24 the chip is half visible.
    alpha = (48 - std::fabs(vy)) / 48;
    if (vy != 0) return STEP_NONE;
    alpha = 1;
    state = STATE_IDLE;
    return STEP_ARRIVED;
}

void TChip::_update_STATE_Land() {
    // vy first goes negative (upward) and then turns, as landVY grows by 0.5 per frame up to 4;
    // once vy passes 0 the chip snaps back to rest.
    vy += landVY * frameDelta;
    landVY = std::min(4.0f, landVY + 0.5f * frameDelta);
    if (vy > 0) {
        vy = 0;
        state = STATE_IDLE;
    }
}

bool TChip::clearIsDue() const {
    // Due means the delay has passed and the clearing has not begun yet.
    return state == STATE_DESTROY && byloDestroy == 0 && engine::millisecs() >= destrTime;
}

void TChip::keepAfterHit() {
    // Cancels a pending destroy and leaves the chip idle on its cell.
    state = STATE_IDLE;
    destrTime = 0;
    byloDestroy = 0;
}

void TChip::beginClearing() {
    byloDestroy = 1;
    playBoardSound("mark" + std::to_string(engine::randInt(1, 2)));
}

TChip::Step TChip::_update_STATE_Destroy() {
    const int now = engine::millisecs();
    if (now < destrTime || byloDestroy == 0) return STEP_NONE;
    lastDestrPer = destrPer;
    // At 0.05 per frame the clearing lasts 20 frames at frameDelta 1. During the first 40% the
    // chip swells to 1.25 and back to 1, then shrinks linearly to 0; at destrPer 0.7 the scale is
    // 0.5.
    destrPer = std::min(1.0f, destrPer + 0.05f * frameDelta);
    if (destrPer <= 0.4f)
        scale = 1 + 0.25f * static_cast<float>(engine::sinDeg(destrPer / 0.4 * 180));
    else
        scale = 1 - (destrPer - 0.4f) / 0.6f;
    alpha = 1;
    ileRazyBylo += 1;
    if (now > partTime) {
        partTime = now + 50;
        GenerateDestroyParticles();
    }
    // min holds destrPer at exactly 1, so the equality test does end the clearing.
    return destrPer == 1 ? STEP_CLEARED : STEP_NONE;
}

void TChip::GenerateDestroyParticles() {
    // Every clearing ends in the same destroyBurst, but lightning and small-bomb clearings are
    // throttled to one per 50 ms.
    switch (destroyType) {
    case DESTROY_BOMB:
        _GenerateBombDestroy();
        break;
    case DESTROY_LINE:
        _GenerateLineDestroy();
        break;
    case DESTROY_LIGHTNING:
    case DESTROY_SMALL_BOMB:
        _GenerateLightDestroy();
        break;
    default:
        _GenerateStandardDestroy();
        break;
    }
}

void TChip::_GenerateStandardDestroy() {
    if (boardEffects().destroyBurst) boardEffects().destroyBurst(*this);
}

void TChip::_GenerateBombDestroy() {
    if (boardEffects().destroyBurst) boardEffects().destroyBurst(*this);
}

void TChip::_GenerateLineDestroy() {
    if (boardEffects().destroyBurst) boardEffects().destroyBurst(*this);
}

void TChip::_GenerateLightDestroy() {
    // At most one lightning burst per 50 ms, whatever the caller's own pace.
    const int now = engine::millisecs();
    if (now < nextLightDestroy) return;
    nextLightDestroy = now + 50;
    if (boardEffects().destroyBurst) boardEffects().destroyBurst(*this);
}

void TChip::updatePowerUpPulse(int sparks) {
    const float step = 0.05f * frameDelta;
    // pwrP moves toward dPwrP and the target flips between 0 and 1 on arrival, giving a 0..1 pulse
    // of 20 frames each way at frameDelta 1.
    if (pwrP < dPwrP)
        pwrP = std::min(dPwrP, pwrP + step);
    else if (pwrP > dPwrP)
        pwrP = std::max(dPwrP, pwrP - step);
    if (pwrP == dPwrP) dPwrP = dPwrP == 0 ? 1.0f : 0.0f;
    const int now = engine::millisecs();
    // Sparks at most every 50 ms: 4 for a bomb chip and 2 for a lightning chip.
    if (now > pTime) {
        pTime = now + 50;
        if (boardEffects().powerUpSparks) boardEffects().powerUpSparks(*this, sparks);
    }
}

void TChip::_updatePowerUp_BombAnim() {
    updatePowerUpPulse(4);
}
void TChip::_updatePowerUp_LightAnim() {
    updatePowerUpPulse(2);
}

void TChip::updatePulse() {
    if (id == 101)
        _updatePowerUp_BombAnim();
    else if (id == 102)
        _updatePowerUp_LightAnim();
}

TChip::Step TChip::updateState() {
    switch (state) {
    case STATE_FALLING:
        return _update_STATE_Falling();
    case STATE_LAND:
        _update_STATE_Land();
        return STEP_NONE;
    case STATE_DESTROY:
        return _update_STATE_Destroy();
    case STATE_CREATE:
        return _update_STATE_Create();
    default:
        return STEP_NONE;
    }
}

void TChip::draw(bool picked, float pickPer) {
    CountPosition();
    if (changeChipTo) {
        drawChanging();
        return;
    }
    // A picked chip tilts by up to 15 degrees and gets a light overlay of up to 0.25 alpha, both
    // following sin(pickPer * 90).
    const double wobble = picked ? engine::sinDeg(pickPer * 90) : 0;
    engine::setColor(255, 255, 255);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setRotation(picked ? 15 * wobble : 0);
    double drawScale = scale;
    // Power-up chips swell by up to 0.2 with their pulse.
    if (id == 101 || id == 102) drawScale = scale + 0.2 * engine::sinDeg(90 * pwrP);
    engine::setScale(drawScale, drawScale);
    engine::setAlpha(alpha);
    engine::drawImage(img, drawX, drawY);
    if (picked) {
        engine::setBlend(engine::BLEND_LIGHT);
        engine::setAlpha(std::fabs(0.25 * wobble));
        engine::drawImage(img, drawX, drawY);
        engine::setBlend(engine::BLEND_ALPHA);
        engine::setAlpha(1);
    }
    engine::setRotation(0);
    engine::setScale(1, 1);
}

void TChip::drawChanging() {
    // A crossfade over 20 frames at frameDelta 1: the old image fades out as the new one fades in,
    // and at 1 ChangeMe takes on the new kind and clears the pending change.
    changeA = std::min(1.0f, changeA + 0.05f * frameDelta);
    engine::setColor(255, 255, 255);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setRotation(0);
    engine::setScale(scale, scale);
    engine::setAlpha(alpha - changeA);
    engine::drawImage(img, drawX, drawY);
    engine::setAlpha(changeA);
    engine::drawImage(changeChipTo->img, drawX, drawY);
    engine::setScale(1, 1);
    engine::setAlpha(1);
    if (changeA == 1) ChangeMe(*changeChipTo);
}
