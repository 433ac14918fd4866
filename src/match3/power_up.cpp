/*
 * Power-up buttons along the bottom of the screen. They share price tables, which the game screen
 * fills, and fixed positions. A button's lock state lives in the player's unlockedPowerUp, not in
 * the button. update eases a hover glow; draw stacks the stand, button, lock and glows; drawPopUp
 * shows the unlock or use tip by lock state.
 */
#include "match3/power_up.h"

#include <algorithm>

#include "core/game_file.h"
#include "core/globals.h"
#include "datafile/text_style.h"
#include "engine/draw.h"
#include "match3/board_player.h"

// Indexed by button number, as are the positions below.
std::array<int, 4> powerUpUnlockCost{};
std::array<int, 4> powerUpUseCost{};
const std::array<TDim, 4> powerUpLockPos{TDim{197, 704}, TDim{414, 707}, TDim{636, 704}, TDim{853, 707}};
engine::ImagePtr powerUpCoverImage;
engine::ImagePtr lockImage;

namespace {

constexpr int buttonLeft[4] = {97, 314, 536, 755};
// Where each button's stand sits relative to the button's top-left corner.
constexpr int coverOffset[4][2] = {{-24, 121}, {-17, 104}, {-3, 126}, {-6, 117}};

// Restores alpha blending and full opacity afterwards, so later drawing is not lightened.
void drawGlow(const engine::ImagePtr& image, float x, float y, float alpha) {
    engine::setBlend(engine::BLEND_LIGHT);
    engine::setAlpha(alpha);
    engine::drawImage(image, x, y);
    engine::setBlend(engine::BLEND_ALPHA);
    engine::setAlpha(1);
}

} // namespace

PowerUpPtr CreatePowerUp(int n, const std::string& txtUnlock, const std::string& txtUse) {
    auto button = std::make_shared<TPowerUp>();
    button->n = n;
    button->img = engine::loadImage(gameFile(gameFiles::powerUpButton(n)));
    button->x = buttonLeft[n];
    // Bottom-aligned to a 768-pixel screen: a 100-pixel-tall image sits at y 668.
    button->y = 768 - engine::imageHeight(button->img);
    button->txtUnlock = txtUnlock;
    button->txtUse = txtUse;
    return button;
}

void TPowerUp::unlockMe(BoardPlayer& player) {
    player.unlockedPowerUp[static_cast<size_t>(n)] = 1;
}

// Without a player every button counts as locked.
int TPowerUp::isLocked(const BoardPlayer* player) const {
    return !player || player->unlockedPowerUp[static_cast<size_t>(n)] == 0 ? 1 : 0;
}

// A button not in the row also gives 0, the same as the first slot.
int TPowerUp::getMyNumber(const std::array<PowerUpPtr, 4>& row) const {
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i].get() == this) return static_cast<int>(i);
    return 0;
}

void TPowerUp::update() {
    // A hidden button cannot be hovered, so it can never be clicked either.
    isOver = visible && mouse.inRect(x, y, width(), engine::imageHeight(img)) ? 1 : 0;
    // The glow climbs 0.1 and falls 0.05 per frameDelta unit, clamped at its goal, so it fades out
    // at half the speed it fades in.
    dOverA = static_cast<float>(isOver);
    if (overA < dOverA)
        overA = std::min(dOverA, overA + 0.1f * frameDelta);
    else if (overA > dOverA)
        overA = std::max(dOverA, overA - 0.05f * frameDelta);
}

void TPowerUp::draw(const BoardPlayer* player, int armedNumber) {
    if (!visible) return;
    engine::setPlainDrawing();
    engine::drawImage(powerUpCoverImage, x + coverOffset[n][0], y + coverOffset[n][1]);
    engine::drawImage(img, x, y);
    const TDim& lock = powerUpLockPos[static_cast<size_t>(n)];
    if (isLocked(player)) {
        engine::drawImage(lockImage, lock.x, lock.y);
        if (overA != 0) drawGlow(lockImage, lock.x, lock.y, 0.3f * overA);
    } else if (overA != 0) {
        drawGlow(img, x, y, 0.3f * overA);
    }
    if (armedNumber == n) drawMeActive();
}

// activeA steps 0.05 per call toward dActiveA; on reaching it the goal flips, so one swing from 0
// to 1 takes 20 draws. The step is not scaled by frameDelta, so the pulse follows the draw rate.
void TPowerUp::drawMeActive() {
    if (activeA < dActiveA)
        activeA = std::min(dActiveA, activeA + 0.05f);
    else if (activeA > dActiveA)
        activeA = std::max(dActiveA, activeA - 0.05f);
    if (activeA == dActiveA) dActiveA = dActiveA == 0 ? 1.0f : 0.0f;
    drawGlow(img, x, y, activeA * 0.5f);
}

void TPowerUp::drawPopUp(const BoardPlayer* player, const engine::ImagePtr& backdrop,
                         const engine::FontPtr& font) {
    if (!showPopUp) return;
    const int popUpWidth = engine::imageWidth(backdrop);
    // Centres the tip on the button and keeps it from crossing the left edge. A 200-wide tip over
    // a 100-wide button at x 97 starts at 47.
    const int px = std::max(0, x - popUpWidth / 2 + width() / 2);
    engine::drawImage(backdrop, px, y - 60);
    engine::setFont(font);
    const std::string& text = isLocked(player) ? txtUnlock : txtUse;
    const int textX = px + popUpWidth / 2 - engine::textWidth(text) / 2 + 5;
    engine::setAlpha(1);
    drawOutlinedText(text, textX, y - 30, StyleColor{255, 255, 255});
    // Leaves the drawing colour white for whatever draws next.
    engine::setColor(255, 255, 255);
}
