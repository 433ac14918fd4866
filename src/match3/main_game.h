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
#include "match3/board_player.h"
#include "match3/board_rules.h"
#include "match3/hint.h"
#include "match3/level.h"
#include "match3/m3_pair.h"
#include "match3/power_up.h"

// The match-3 game screen: the board of the current level, its panel and its rules. The board
// is updated every frame with no turns: several swaps may glide at once while other chips fall,
// appear and are cleared, and every chip that comes to rest is tested for lines.
class TMainGame : public TEkran, public BoardRules {
  public:
    enum State { STATE_NORMAL = 0, STATE_BEGIN = 1, STATE_WIN = 2 };

    engine::ImagePtr panel, miniPopUp, arrow, panelDown;
    LevelPtr level;
    // The player the level is played for (handed over with it); a board played on its own has
    // none, plays level 1 and earns nobody cash.
    std::shared_ptr<BoardPlayer> player;
    // The screens the game opens over itself, connected by the shell: the in-game menu (returns
    // the screen chosen there, SCREEN_NONE to play on) and one tip of the tutorial. Unconnected,
    // neither opens.
    std::function<int(TEkran& game)> openMenu;
    std::function<void(TEkran& game, int tip)> openTutorial;
    // The level summary over the won level; it takes over actCaption and pays the level's
    // earnings. Unconnected, a won level ends without a summary.
    std::function<void(TMainGame& game)> openSummary;
    // Keeps a level on disk as won the moment it is won, before its summary opens, so that no
    // crash or power loss at the summary takes the win away. Connected by the shell.
    std::function<void(TMainGame& game)> saveWin;
    int state = STATE_NORMAL;
    engine::List<TM3Pair> pairsList;
    int tilesCount = 0;
    // 0 normal play; 1 the row power-up and 2 the chip-kind power-up wait for a cell to be
    // chosen; 3 the random bombs fly. Only mode 0 lets the player pick and swap.
    int gameMode = 0;
    std::array<PowerUpPtr, 4> powerUp;
    // The quest level from which each power-up is offered.
    std::array<int, 4> PowerUpOn{};
    int popupTime = 0;
    float frameA = 1.0f, dFrameA = 1.0f;
    std::array<engine::ImagePtr, 4> frameImg, frameOuter, frameInner;
    std::array<std::string, 10> backUrls;
    engine::ImagePtr background;
    float stA = 0, dStA = 0;
    int hx = 0, hy = 0;
    int holded = 0;
    float dPickPer = 0;
    int tilesFree = 0;
    int gemsFree = 0;
    int nothingHappens = 0;
    int hintTime = 0;
    HintPtr hint;
    // The move found by the last check for a board without moves; cleared while anything moves.
    HintPtr tempHint;
    CaptionPtr actCaption;
    engine::FontPtr font1, cashFont, font3, font4;
    // The word before the level number on the top panel.
    std::string txtLevel;
    int timeCash = 0, timeTile = 0, timeTime = 0, timeCounter = 0;
    float perCash = 0, perTile = 0, perTime = 0, perCounter = 0;

    TMainGame() = default;
    TMainGame(const TMainGame&) = delete;
    TMainGame& operator=(const TMainGame&) = delete;
    ~TMainGame() override;

    void setup() override;
    void draw() override;
    void updateScreen() override;

    void _setupPowerUps();
    void _setupBackgroundsUrls();
    void _setupFrames();
    void AddScore(int n);
    void _drawBack();
    void _drawTiles();
    void _drawChips();
    void _drawChain();
    void _drawLevel();
    void _drawFrameLeft(const TTile& cell);
    void _drawFrameRight(const TTile& cell);
    void _drawFrameUp(const TTile& cell);
    void _drawFrameDown(const TTile& cell);
    void _drawFrameOuter_LeftUp(const TTile& cell);
    void _drawFrameOuter_RightUp(const TTile& cell);
    void _drawFrameOuter_LeftDown(const TTile& cell);
    void _drawFrameOuter_RightDown(const TTile& cell);
    void _drawFrameInner_LeftUp(const TTile& cell);
    void _drawFrameInner_RightUp(const TTile& cell);
    void _drawFrameInner_RightDown(const TTile& cell);
    void _drawFrameInner_LeftDown(const TTile& cell);
    void _drawFrameParts(const TTile& cell);
    void _drawFrame();
    void _updateChipsCreation();
    void _updateTilesSwap();
    void _updateTiles_PowerUpLine();
    void _updateTiles_PowerUpDeleteChipType();
    void _updateTiles_PowerUpDeleteRandom();
    void _updateTilesOver();
    void _updatePicked();
    void _updatePairs();
    void _updateChipsFall();
    void _updateBlask();
    void _update_STATE_Normal();
    void _updateState();
    void _updateFrameAlpha();
    void _updatePowerUp();
    void _drawPowerUps();
    void usePowerUp(int n);
    void usePowerUp_Line();
    void usePowerUp_DeleteChipType();
    void usePowerUp_DeleteRandom();
    void usePowerUp_DeleteAll();
    // Removes every chip of that kind from the board without points or hits: chips with a collect
    // count left fly to their counter, the others fall away.
    void DeleteAllChipsByType(const TChip& chip);
    void ShowInfo_NotEnoughCash(float x);
    static int CheckDistance(int x1, int y1, float x2, float y2);
    TTile* GetTileByVector(const TTile* cell, int dr, int dc) const;
    void BombTile(int r, int c, int delay, int spec);
    void LightTile(int r, int c, int delay, int spec);
    void BombTileLine(int r, int c, int delay);
    void Lightning(TTile* cell) override;
    void Bomb(TTile* cell) override;
    // The end of the board bomb: every cell within 50 rows and columns, later the farther it lies
    // diagonally; these hits leave gold cells gold.
    void BombBig(int r, int c) override;
    // The line power-up: the whole row, spreading out from the cell by one cell per 50 ms.
    void BombLine(TTile* cell);
    void FirePowerUp(int id, TTile* cell) override;
    void swapEnded(TM3Pair& swap) override;
    void FallChip(TTile* cell);
    void MatchChips(const std::vector<TChip*>& chips) override;
    int isTileEmpty(int r, int c) const;
    int isNotTileEmpty(int r, int c) const { return !isTileEmpty(r, c); }
    int isTileInnerFrame_LeftUp(int r, int c) const;
    int isTileInnerFrame_RightUp(int r, int c) const;
    int isTileInnerFrame_LeftDown(int r, int c) const;
    int isTileInnerFrame_RightDown(int r, int c) const;
    int isMatched(const TTile* a, const TTile* b) const;
    void _CheckMatchDown(const TTile* cell, std::vector<TChip*>& line) const;
    void _CheckMatchUp(const TTile* cell, std::vector<TChip*>& line) const;
    void _CheckMatchLeft(const TTile* cell, std::vector<TChip*>& line) const;
    void _CheckMatchRight(const TTile* cell, std::vector<TChip*>& line) const;
    // The chips in lines of three or more through the cell. The list is reused by the next call.
    std::vector<TChip*>& CheckMatch(const TTile* cell) override;
    void CheckMatchSpec(TTile* cell) override;
    void PutPowerUp(TTile* cell, int count) override;
    void PickTile(TTile* cell);
    static int TilesAreNeighbors(const TTile* a, const TTile* b);
    void SwapTiles(TTile* a, TTile* b);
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
    void _updateTime();
    void _updateCollectors();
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
    HintPtr FindHint();
    HintPtr FindHint_Move(int r1, int c1, int r2, int c2);
    void _updateHint();
    void CHECK_MOVES();
    void Shuffle();
    void _drawHint();
    // The gold cells left on the board.
    void CountTiles();
    void ResetHint();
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
    // Takes the price of an armed power-up when its cell is chosen and disarms it; false (with
    // the not-enough-cash notice) when the cash no longer covers it.
    bool payArmedPowerUp(int n);
    void showLevelTutorials();
    // The tips of the board's level the player has not been shown yet.
    std::vector<int> unseenTips() const;
    // Runs a panel over the level; the hint timer waits while it is open.
    void runPanel(const std::function<void()>& panel);
    void walkMatching(const TTile* cell, int dr, int dc, std::vector<TChip*>& line) const;
    // True when exchanging the two cells' chips would make a line of three or more.
    bool swapMakesLine(TTile& cell1, TTile& cell2);
    // A hint whose arrows point from one cell to the other.
    HintPtr hintBetween(TTile* cell1, TTile* cell2);
    // A bomb or lightning chip the player can pick and fire with a click, or null.
    HintPtr powerUpChipToFire();
    void drawStraightPiece(const TTile& cell, int side, int nr, int nc, bool cornerA, bool cornerB);
    void debugKeys();
    void loopKeys();
    // True once the level is finished: no gold left, every collect count reached, board at rest.
    bool levelDone() const { return tilesFree == 1 && gemsFree == 1 && nothingHappens == 1; }
    bool earningsPaid = false;
    std::vector<TChip*> vertical, horizontal, matched;
};
