#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "effects/caption.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/list.h"
#include "match3/board.h"
#include "match3/board_cursor.h"
#include "match3/board_frame.h"
#include "match3/board_player.h"
#include "match3/level.h"
#include "match3/power_up.h"

// The match-3 game screen: the board of the current level with its frame and background, the
// panel with goals, clock and cash, the power-up buttons, the level's intro, win and leaving.
// The rules of play are the board's (Board), which the screen owns and updates every frame.
class TMainGame : public TEkran {
  public:
    enum State { STATE_NORMAL = 0, STATE_BEGIN = 1, STATE_WIN = 2 };

    engine::ImagePtr panel, miniPopUp, panelDown;
    // The level's board and its rules; the level itself is board.level.
    Board board;
    // The frame drawn around the board's field.
    BoardFrame frame{board};
    // The player the level is played for (handed over with it); a board played on its own has
    // none, plays level 1 and earns nobody cash.
    std::shared_ptr<BoardPlayer> player;
    // The screens the game opens over itself, connected by the shell: the in-game menu (returns
    // the screen chosen there, SCREEN_NONE to play on) and one tip of the tutorial. Unconnected,
    // neither opens; without the tutorial a level starts with its ready call and no tip waits.
    std::function<int(TEkran& game)> openMenu;
    std::function<void(TEkran& game, int tip)> openTutorial;
    // The level summary over the won level; it takes over actCaption and pays the level's
    // earnings. Unconnected, a won level ends without a summary.
    std::function<void(TMainGame& game)> openSummary;
    // Keeps a level on disk as won the moment it is won, before its summary opens, so that no
    // crash or power loss at the summary takes the win away. Connected by the shell.
    std::function<void(TMainGame& game)> saveWin;
    int state = STATE_NORMAL;
    // The keyboard's cursor cell, shown while the keys steer.
    BoardCursor cursor;
    std::array<PowerUpPtr, 4> powerUp;
    // The quest level from which each power-up is offered.
    std::array<int, 4> PowerUpOn{};
    int popupTime = 0;
    float frameA = 1.0f, dFrameA = 1.0f;
    std::array<std::string, 10> backUrls;
    engine::ImagePtr background;
    float stA = 0, dStA = 0;
    CaptionPtr actCaption;
    engine::FontPtr font1, cashFont, font3, font4;
    // The word before the level number on the top panel.
    std::string txtLevel;
    int timeCash = 0, timeTile = 0, timeTime = 0, timeCounter = 0;
    float perCash = 0, perTile = 0, perTime = 0, perCounter = 0;

    TMainGame();
    TMainGame(const TMainGame&) = delete;
    TMainGame& operator=(const TMainGame&) = delete;

    void setup() override;
    void draw() override;
    void updateScreen() override;

    void _setupPowerUps();
    void _setupBackgroundsUrls();
    void _drawBack();
    void _drawLevel();
    void _update_STATE_Normal();
    void _updateState();
    void _updateFrameAlpha();
    void _updatePowerUp();
    void _drawPowerUps();
    void ShowInfo_NotEnoughCash(float x);
    // Puts the level on the board, played for the player.
    void SetData(const LevelPtr& newLevel, std::shared_ptr<BoardPlayer> newPlayer);
    // Runs the level until the screen has faded out; returns the next screen's code.
    int mainLoop();
    // Plays level for player: the shell's dispatch hands both down when it starts the game.
    int mainLoop(const LevelPtr& newLevel, std::shared_ptr<BoardPlayer> newPlayer);
    void prepare();
    void _prepareSelf();
    void _prepareBegin();
    void _preparePowerUps();
    int isTutorialAwaiting() const;
    void ShowTutorial(int n);
    void _update_STATE_Begin();
    void _update_STATE_Win();
    void _updateCaptions();
    void _drawCaptions();
    void _drawPanel();
    void _drawCounters();
    void _drawMyText(const std::string& text, int x, int y, int r, int g, int b);
    std::string CountTimeString() const;
    std::string CountProfileCashString() const;
    void Win();
    // Pays the won level's score and time bonus into the player's cash, once per level: the
    // summary pays as it opens, or a close of the window before then.
    void payLevelEarnings();
    // What the won level pays once more at its end: its whole score and the time bonus.
    int levelEarnings() const;
    // The screen the quest goes on to once the won level's summary has closed.
    int screenAfterWin() const;
    // The in-game menu (the options screen over the level); it may end the level.
    void goMenu();
    void _prepareBackGround();
    static float CountVX(float a, float b) { return a - a * b; }
    static float CountVY(float a, float b) { return a - a * b; }

    // The background picture of a level number (1-based index into backUrls).
    static int backgroundNumber(int levelNumber);
    // The quest level number of the board: the player's, 1 without a player.
    int levelNumber() const;

  private:
    // The player's cash (0 without a player), and a price taken from it.
    int playerCash() const;
    void payCash(int amount);
    void clickPowerUp(TPowerUp& button);
    void refuseForCash(const TPowerUp& button);
    // Takes the price of an armed power-up as the board fires it on the chosen cell; false (with
    // the not-enough-cash notice) when the cash no longer covers it.
    bool payArmedPowerUp(int n);
    void showLevelTutorials();
    // The tips of the board's level the player has not been shown yet.
    std::vector<int> unseenTips() const;
    // Runs a panel over the level; the hint timer waits while it is open.
    void runPanel(const std::function<void()>& panel);
    void loopKeys();
    bool earningsPaid = false;

    // Keyboard play (main_game_keys.cpp).
    void _updateKeys();
    void _updatePowerUpKeys();
    // An arrow key while a chip is picked swaps it with its neighbour that way; false when no
    // chip is picked or no movable chip lies there.
    bool swapPickedWithKeys(int dr, int dc);
    // Enter or Space on the picked chip lets go of it (a picked bomb or lightning fires instead).
    bool dropPickedWithKeys();
    // The board's frame of play, seeing the pointer on the cursor's cell while the keys steer.
    void updateBoardWithKeys();
    void _drawBoardCursor();
    // Enter or Space was hit this frame, with the cursor shown.
    bool keyPress = false;
};
