#pragma once
#include <string>

#include "engine/sound.h"

// One piece of music of the sound list; its file is opened for streaming on first use and kept.
class TMusicData {
  public:
    std::string id;
    std::string url;
    engine::SoundPtr snd;
    // 1 when the piece loops.
    int loop = 0;
    // Set by the first loadMe: a missing or damaged file is tried once per run, not every time
    // the piece is asked for.
    bool loadTried = false;

    // Opens the file at url as a stream into snd (looping when loop is 1), on the first call
    // only; snd stays empty on failure.
    void loadMe();
};
