/*
 * Opens the piece's stream on the first call only, looping when asked.
 */
#include "audio/music_data.h"

void TMusicData::loadMe() {
    if (loadTried) return;
    loadTried = true;
    snd = engine::loadSound(url, engine::SOUND_STREAM | (loop == 1 ? engine::SOUND_LOOP : 0));
}
