#include "match3/board_effects.h"

TBoardEffects& boardEffects() {
    static TBoardEffects effects;
    return effects;
}

void playBoardSound(const std::string& id) {
    if (boardEffects().playSound) boardEffects().playSound(id);
}
