#pragma once
#include <array>
#include <string>

#include "engine/sound.h"

// One sound effect of the sound list: its sample and the channels of the instances started
// from it. Up to six instances of one effect play at once; a seventh is not started.
class TSoundData {
  public:
    static constexpr int maxInstances = 6;

    std::string id;
    std::string url;
    engine::SoundPtr snd;
    // Free slots hold no channel (-1).
    std::array<engine::Channel, maxInstances> chn;
    float vol = 1.0f;
    // Read from no file and used nowhere; kept so the record matches the sound list's layout.
    std::string typ;

    TSoundData() { chn.fill(-1); }

    // Starts one instance at the given volume in the first free or finished slot; does nothing
    // when all six slots still play.
    void playMe(double volume);
    // Frees the slots whose instance has finished.
    void update();
};
