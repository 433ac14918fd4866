#pragma once
#include <string>

#include "engine/sound.h"

// One piece of music of the sound list; its samples are decoded on first use and kept.
class TMusicData {
  public:
    std::string id;
    std::string url;
    engine::SoundPtr snd;
    // 1 when the piece loops.
    int loop = 0;

    // Decodes the file at url into snd (looping when loop is 1); snd stays empty on failure.
    void loadMe();
};
