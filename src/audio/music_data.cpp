#include "audio/music_data.h"

void TMusicData::loadMe() {
    if (loadTried) return;
    loadTried = true;
    snd = engine::loadSound(url, loop == 1 ? engine::SOUND_LOOP : 0);
}
