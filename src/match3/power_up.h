#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/font.h"
#include "engine/image.h"
#include "gui/records.h"

// One of the four power-up buttons under the board: 0 clears a row, 1 removes every chip of a
// kind, 2 sends ten bombs at random chips, 3 drops one bomb that hits the whole board. A button
// is offered from its level on, is unlocked once per profile for cash and then costs cash on
// every use. It glows while hovered, pulses while armed, and shows a small pop-up with its price
// after half a second of hovering.
class BoardPlayer;
class TPowerUp;

// The buttons by number.
enum PowerUpNumber { POWER_UP_LINE = 0, POWER_UP_CHIP_TYPE = 1, POWER_UP_RANDOM = 2, POWER_UP_ALL = 3 };

using PowerUpPtr = std::shared_ptr<TPowerUp>;

class TPowerUp {
  public:
    engine::ImagePtr img;
    int x = 0, y = 0;
    int visible = 0;
    float overA = 0, dOverA = 0;
    int isOver = 0;
    float activeA = 0, dActiveA = 1;
    std::string txtUnlock;
    std::string txtUse;
    int n = 0;
    int showPopUp = 0;

    // Marks the power-up unlocked for the player (for good).
    void unlockMe(BoardPlayer& player);
    void drawMeActive();
    // The pop-up with the price for the player, on its backdrop in the font.
    void drawPopUp(const BoardPlayer* player, const engine::ImagePtr& backdrop, const engine::FontPtr& font);
    // The button as the player sees it; it pulses while it is the armed one (armedNumber, -1 none).
    void draw(const BoardPlayer* player, int armedNumber);
    void update();
    // This button's index in the row of buttons, 0 if it is not there.
    int getMyNumber(const std::array<PowerUpPtr, 4>& row) const;
    // 1 while the player has not unlocked this power-up (also without a player).
    int isLocked(const BoardPlayer* player) const;
    int width() const { return engine::imageWidth(img); }
};

// The prices read from the power-up data file, by button number.
extern std::array<int, 4> powerUpUnlockCost;
extern std::array<int, 4> powerUpUseCost;
// The centres of the padlocks drawn over locked buttons.
extern const std::array<TDim, 4> powerUpLockPos;
// The stand under each button and the padlock, loaded with the game screen.
extern engine::ImagePtr powerUpCoverImage;
extern engine::ImagePtr lockImage;

// A new button n (0..3) at its place under the board, with its picture and pop-up texts.
PowerUpPtr CreatePowerUp(int n, const std::string& txtUnlock, const std::string& txtUse);
