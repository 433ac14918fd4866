#pragma once

// The player's settings as the layers below the options read them: the sound manager its
// volumes, the mouse its cursor. The options screen loads, changes and saves the settings and
// fills this record whenever they change; until then it holds the defaults.
struct PlayerSettings {
    // Volume steps 0 to 10.
    int soundVol = 5;
    int musicVol = 5;
    // 1 draws the game's cursor image, 0 shows the system pointer.
    int customCursor = 1;
};

PlayerSettings& playerSettings();
