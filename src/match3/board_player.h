#pragma once
#include <array>
#include <set>

// What the game screen knows of the player it plays for: the number of the quest level on the
// board, the cash that matches pay into and power-ups are bought with, the power-ups unlocked,
// the screen the quest resumes on and the player's turn in the rotation of level music. The
// quest hands the player over with the level (TMainGame::SetData); a profile is such a player.
class BoardPlayer {
  public:
    // Current quest level number, 1-based.
    int questLevelId = 0;
    int cash = 0;
    // Screen code to resume on; 0 when there is nothing to continue.
    int actScreen = 0;
    // The level piece played last, 1 to 3.
    int musicN = 0;
    std::array<int, 4> unlockedPowerUp{};
    // The numbers of the level tips the player has been shown: each opens only once.
    std::set<int> tipsShown;

    virtual ~BoardPlayer() = default;

    // Adds amount (or takes it, when negative) to the cash; a rich player keeps the largest sum
    // an int holds rather than overflowing into debt.
    void addCash(int amount);
};
