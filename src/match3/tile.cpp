/*
 * Runs one grid cell for each frame: loadTileImages fills the board images that every cell shares,
 * update moves the cell's timers on, and draw stacks its layers. update advances the shine, fires
 * any bomb, lightning or line hit whose time has passed, and returns whether the pointer is over
 * the cell. draw paints the cell picture, then the breaking flash, the shine and the hover glow.
 * Chip, border, chain and chest have their own draw calls. While a fantom animation is set, none
 * of these draw; the animation instead takes the cell's position and layers through fantomPosition
 * and fantomLayers. Every hit timer is an absolute engine::millisecs stamp, with 0 meaning nothing
 * pending.
 */
#include "match3/tile.h"

#include <algorithm>

#include "core/game_file.h"
#include "core/globals.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "match3/board_effects.h"

std::array<engine::ImagePtr, 2> tileImages;
engine::ImagePtr tileFrameImage;
std::array<engine::ImagePtr, 2> chainImages;
engine::ImagePtr chestImage;

namespace {

engine::ImagePtr loadCentred(const std::string& path, int flags) {
    auto image = engine::loadImage(gameFile(path), flags);
    // Centring the handle makes drawX, drawY the middle of each picture, which is what the
    // 48-pixel hover square in _updateOver assumes.
    engine::midHandleImage(image);
    return image;
}

} // namespace

void loadTileImages() {
    // The cell pictures and frame are smoothed; tileImages[1] is drawn at up to 1.3 scale while a
    // cell breaks.
    const int smooth = engine::IMG_FILTERED | engine::IMG_MIPMAPPED;
    tileImages[0] = loadCentred(gameFiles::plainCellPicture, smooth);
    tileImages[1] = loadCentred(gameFiles::goldCellPicture, smooth);
    tileFrameImage = loadCentred(gameFiles::cellFramePicture, smooth);
    chainImages[0] = loadCentred(gameFiles::chainPicture, engine::IMG_DEFAULT);
    chainImages[1] = loadCentred(gameFiles::doubleChainPicture, engine::IMG_DEFAULT);
    chestImage = loadCentred(gameFiles::chestPicture, engine::IMG_DEFAULT);
}

TilePtr CreateTile(int id) {
    auto cell = std::make_shared<TTile>();
    cell->id = id;
    return cell;
}

void TTile::PutChip(const ChipPtr& newChip) {
    chip = newChip;
    // A null chip just empties the cell; otherwise the chip's tile and seat both point back at
    // this cell.
    if (!chip) return;
    chip->tile = this;
    chip->seat = this;
}

void TTile::_drawChip(bool picked, float pickPer) {
    if (!_fantom && chip) chip->draw(picked, pickPer);
}

void TTile::_drawBorder() {
    if (id == KIND_NONE || _fantom) return;
    engine::setPlainDrawing();
    engine::drawImage(tileFrameImage, drawX, drawY);
}

void TTile::_drawBasic() {
    engine::setPlainDrawing();
    // id - 1 maps plain 1 to picture 0 and gold 2 to picture 1; draw returns on KIND_NONE first,
    // so index -1 is never taken from there, and the same holds for _drawBlask and _drawOver.
    engine::drawImage(tileImages[static_cast<size_t>(id - 1)], drawX, drawY);
}

void TTile::_drawDestroying() {
    if (TileDestroying != 1) return;
    // destrP rises 0.05 per frameDelta unit, about 20 frames at frameDelta 1. fading falls from 1
    // to 0, shrinking the gold picture from 1.3 to 1 as it fades. Example: at destrP 0.5, fading
    // is sin 45 ≈ 0.71 and the scale is ≈ 1.21. The light-blended copy flares with
    // sin(destrP·180), brightest at the midpoint, and both reach 0 on the final frame.
    destrP += 0.05f * frameDelta;
    if (destrP >= 1) {
        TileDestroying = 0;
        destrP = 1;
    }
    const double fading = engine::sinDeg((1 - destrP) * 90);
    engine::setPlainDrawing();
    engine::setAlpha(fading);
    engine::setScale(1 + 0.3 * fading, 1 + 0.3 * fading);
    engine::drawImage(tileImages[1], drawX, drawY);
    engine::setScale(1, 1);
    engine::setBlend(engine::BLEND_LIGHT);
    engine::setAlpha(engine::sinDeg(destrP * 180));
    engine::drawImage(tileImages[1], drawX, drawY);
    engine::setPlainDrawing();
}

void TTile::_drawBlask() {
    if (blaskP == 0) return;
    engine::setPlainDrawing();
    engine::setBlend(engine::BLEND_LIGHT);
    engine::setAlpha(engine::sinDeg(blaskP * 90));
    engine::drawImage(tileImages[static_cast<size_t>(id - 1)], drawX, drawY);
    engine::setPlainDrawing();
}

void TTile::_drawOver(bool hovered) {
    if (!hovered) return;
    engine::setPlainDrawing();
    engine::setBlend(engine::BLEND_LIGHT);
    engine::setAlpha(0.25);
    engine::drawImage(tileImages[static_cast<size_t>(id - 1)], drawX, drawY);
    engine::setPlainDrawing();
}

void TTile::_drawChests() {
    if (_fantom || chest == 0) return;
    engine::setPlainDrawing();
    engine::drawImage(chestImage, drawX, drawY);
}

void TTile::_drawChains() {
    if (_fantom || chain == 0) return;
    engine::setPlainDrawing();
    engine::drawImage(chainImages[static_cast<size_t>(chain - 1)], drawX, drawY);
}

void TTile::draw(bool hovered) {
    if (_fantom || id == KIND_NONE) return;
    _drawBasic();
    _drawDestroying();
    _drawBlask();
    _drawOver(hovered);
}

void TTile::fantomPosition(float& x, float& y) const {
    x = static_cast<float>(drawX);
    y = static_cast<float>(drawY);
}

std::array<engine::ImagePtr, 4> TTile::fantomLayers() const {
    std::array<engine::ImagePtr, 4> layers;
    if (id == KIND_PLAIN || id == KIND_GOLD) layers[0] = tileImages[static_cast<size_t>(id - 1)];
    if (chip) layers[1] = chip->img;
    if (chain == 1 || chain == 2) layers[2] = chainImages[static_cast<size_t>(chain - 1)];
    if (chest != 0) layers[3] = chestImage;
    return layers;
}

void TTile::setFantom(const FantomPtr& fantom) {
    _fantom = fantom;
}

int TTile::_updateOver() {
    // A 48×48 square round the centre, inclusive on the left and top only. Example: drawX 100
    // covers x 76 to 123.
    return mouse.x >= drawX - 24 && mouse.x < drawX + 24 && mouse.y >= drawY - 24 && mouse.y < drawY + 24;
}

void TTile::_updateBlask() {
    // blaskP moves toward dBlaskP by 0.1 per frameDelta without overshooting. Reaching 1 with
    // target 1 drops the target to 0, so one shine is a pulse of about 10 frames up and 10 down. A
    // due blaskTime sets the target only after this step, so the rise starts next frame.
    const float step = 0.1f * frameDelta;
    if (blaskP < dBlaskP)
        blaskP = std::min(dBlaskP, blaskP + step);
    else if (blaskP > dBlaskP)
        blaskP = std::max(dBlaskP, blaskP - step);
    if (blaskP == 1 && dBlaskP == 1) dBlaskP = 0;
    if (blaskTime != 0 && engine::millisecs() > blaskTime) {
        dBlaskP = 1;
        blaskTime = 0;
    }
}

void TTile::destroyChipWhenDue(int& time, int type) {
    // The timer is cleared even when the cell has no chip, so a hit reaching an empty cell is
    // simply dropped; a time equal to now waits one more frame.
    if (time == 0 || engine::millisecs() <= time) return;
    if (chip) chip->Destroy(0, type);
    time = 0;
}

void TTile::_updateBomb() {
    destroyChipWhenDue(bombTime, TChip::DESTROY_BOMB);
}
void TTile::_updateLightning() {
    destroyChipWhenDue(lightTime, TChip::DESTROY_LIGHTNING);
}
void TTile::_updateLine() {
    destroyChipWhenDue(lineTime, TChip::DESTROY_LINE);
}

int TTile::update() {
    // Hole cells run no timers and never report the pointer.
    if (id == KIND_NONE) return 0;
    _updateBlask();
    _updateBomb();
    _updateLightning();
    _updateLine();
    return _updateOver();
}

int TTile::DestroyChain() {
    // Five particles along one diagonal at offsets -20 to 20; a double chain adds the crossing
    // diagonal. Sound and the lost link happen even without a particle hook.
    static constexpr float diagonal[5] = {20, 10, 0, -10, -20};
    if (boardEffects().chainParticle) {
        for (float d : diagonal)
            boardEffects().chainParticle(*this, drawX + d, drawY + d);
        if (chain == 2)
            for (float d : diagonal)
                boardEffects().chainParticle(*this, drawX - d, drawY + d);
    }
    playBoardSound("chain");
    chain -= 1;
    return 1;
}

void TTile::BombMe(int delay, int spec) {
    // A second call replaces both the pending time and the spec.
    bombTime = engine::millisecs() + delay;
    bombingSpec = spec;
}

void TTile::LightMe(int delay, int spec) {
    lightTime = engine::millisecs() + delay;
    lightningSpec = spec;
}

void TTile::LineMe(int delay) {
    lineTime = engine::millisecs() + delay;
}

bool TTile::previewDue(int interval) {
    // One myPartTime serves both previews, so the row and chip-kind sparks on a cell pace each
    // other. Example: true at 1000 with interval 25, then false until after 1025.
    const int now = engine::millisecs();
    if (now <= myPartTime) return false;
    myPartTime = now + interval;
    return true;
}

void TTile::GeneratePowerUp_Line() {
    if (id == KIND_NONE || !previewDue(25)) return;
    if (boardEffects().linePreview) boardEffects().linePreview(*this);
}

void TTile::GeneratePowerUp_DeleteChipType() {
    if (!previewDue(50)) return;
    if (boardEffects().chipTypePreview) boardEffects().chipTypePreview(*this);
}
