#pragma once

// Connects the board's effect hooks (boardEffects()) to the particles, captions, flying chips,
// flying chests and the profile's cash that show what happens on the board. The game screen's
// set-up calls it once; the sound hooks are left as they are. Calling it again is harmless.
void connectBoardEffects();
