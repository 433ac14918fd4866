/*
 * One process-wide record, made with its defaults on first call.
 */
#include "core/player_settings.h"

PlayerSettings& playerSettings() {
    static PlayerSettings settings;
    return settings;
}
