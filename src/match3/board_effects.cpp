#include "match3/board_effects.h"

#include "audio/global_snd.h"
#include "core/globals.h"

namespace {

// Sounds go to the sound manager from the start; the effect hooks are connected by their owners.
TBoardEffects withSounds() {
    TBoardEffects effects;
    effects.playSound = [](const std::string& id) {
        if (sound) sound->playMySound(id);
    };
    effects.playMoveSound = [] {
        if (sound) sound->playMoveSound();
    };
    return effects;
}

} // namespace

TBoardEffects& boardEffects() {
    static TBoardEffects effects = withSounds();
    return effects;
}

void playBoardSound(const std::string& id) {
    if (boardEffects().playSound) boardEffects().playSound(id);
}
