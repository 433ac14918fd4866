#pragma once

// Connects the board's effect hooks (boardEffects()) to the particles, captions, flying chips,
// and flying chests that show what happens on the board. The game screen's
// set-up calls it once; the sound hooks are left as they are. Calling it again is harmless.
void connectBoardEffects();
