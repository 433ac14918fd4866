#include "audio/music_data.h"

void TMusicData::loadMe() {
    snd = engine::loadSound(url, loop == 1 ? engine::SOUND_LOOP : 0);
}
