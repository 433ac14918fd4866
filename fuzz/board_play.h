#pragma once
// What the fuzz targets that reach the board share: chip kinds without pictures, a small level,
// and a second of play with a press and a drag through the game screen's own frame.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/globals.h"
#include "effects/fantom.h"
#include "engine/clock.h"
#include "match3/bomb.h"
#include "match3/main_game.h"

// Six plain kinds and the two power-up chips, without pictures, as the text of a chip table.
inline std::string chipKindsText() {
    std::string text = "chips {\n\ti = 8\n";
    const int ids[] = {1, 2, 3, 4, 5, 6, 101, 102};
    for (int k = 1; k <= 8; ++k)
        text += "\tchip" + std::to_string(k) + " {\n\t\tid = " + std::to_string(ids[k - 1]) + "\n\t}\n";
    return text + "}\n";
}

inline void writeChipKinds() {
    std::filesystem::create_directories("game/data");
    std::ofstream("game/data/chips.txt", std::ios::binary) << chipKindsText();
}

// A 4 x 5 level with a gold cell, a chain, a chest and chips to collect.
inline std::string smallLevelText() {
    return "level {\n\tdata {\n\t\tsize = 4, 5\n\t\tavailableChips = \"1 2 3 4\"\n"
           "\t\ttoCollect = \"3 0 0 0\"\n\t\ttime = 0, 1, 5\n\t}\n"
           "\ttile {\n\t\trow0 = 1, 1, 1, 1, 1\n\t\trow1 = 1, 2, 1, 1, 1\n\t\trow2 = 1, 1, 1, 1, 1\n"
           "\t\trow3 = 1, 1, 1, 0, 1\n\t}\n"
           "\tchips {\n\t\trow0 = 1, 2, 3, 4, 1\n\t\trow1 = 2, 3, 4, 1, 2\n\t\trow2 = 3, 4, 1, 2, 3\n"
           "\t\trow3 = 4, 1, 2, 0, 4\n\t}\n"
           "\tchains {\n\t\tisChain = 1\n\t\trow0 = 0, 1, 0, 0, 0\n\t}\n"
           "\tchests {\n\t\tisChest = 1\n\t\trow2 = 0, 0, 1, 0, 0\n\t}\n}\n";
}

inline void playOneSecond(TMainGame& game) {
    for (int frame = 0; frame < 60; ++frame) {
        engine::advanceClock(1000.0 / 60.0);
        mouse.x = 300.0f + static_cast<float>(frame);
        mouse.y = 300.0f;
        mouse.leftPressed = frame == 5 ? 1 : 0;
        mouse.leftHolded = frame >= 5 && frame < 12 ? 1 : 0;
        game._updateState();
        UpdateFantoms();
        UpdateDrawBombs();
    }
}

// Ends a game played by a fuzz run, so that the next starts from nothing left over.
inline void clearBoard(TMainGame& game) {
    game.SetData(nullptr, nullptr);
    fantoms().clear();
}
