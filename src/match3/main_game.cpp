#include "match3/main_game.h"

#include "core/easing.h"
#include "effects/fantom.h"
#include "effects/flying_chip.h"

TMainGame::TMainGame() {
    board.payForArmedPowerUp = [this](int n) { return payArmedPowerUp(n); };
}

void TMainGame::SetData(const LevelPtr& newLevel, std::shared_ptr<BoardPlayer> newPlayer) {
    player = std::move(newPlayer);
    board.SetData(newLevel, player.get());
    earningsPaid = false;
}

void TMainGame::updateScreen() {
    _updateState();
    UpdateFantoms();
    UpdateFlyingChips();
    _updateGui();
    _updateCaptions();
    _updateFrameAlpha();
}

void TMainGame::_updateState() {
    if (state == STATE_NORMAL)
        _update_STATE_Normal();
    else if (state == STATE_BEGIN)
        _update_STATE_Begin();
    else if (state == STATE_WIN)
        _update_STATE_Win();
}

void TMainGame::_updateFrameAlpha() {
    easeToward(frameA, dFrameA, 0.05f);
}

void TMainGame::_update_STATE_Normal() {
    if (!board.level) return;
    _updateKeys();
    updateBoardWithKeys();
    _updatePowerUp();
    board.watchForMoves();
    if (board.levelDone()) Win();
}
