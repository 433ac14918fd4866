#include "audio/sound_data.h"

namespace {

bool slotFree(engine::Channel channel) {
    return channel < 0 || !engine::channelPlaying(channel);
}

} // namespace

void TSoundData::playMe(double volume) {
    for (engine::Channel& slot : chn) {
        if (!slotFree(slot)) continue;
        // Cued paused so the volume is in place before the first sample is heard.
        slot = engine::cueSound(snd);
        engine::setChannelVolume(slot, volume * vol);
        engine::resumeChannel(slot);
        return;
    }
}

void TSoundData::update() {
    for (engine::Channel& slot : chn)
        if (slot >= 0 && !engine::channelPlaying(slot)) slot = -1;
}
