/*
 * Resolves a table path under gameDir, putting the current language for "#LANG#".
 */
#include "core/game_file.h"

#include "core/globals.h"
#include "engine/text.h"

std::string gameFile(const std::string& relative) {
    return gameDir + engine::replaceAll(relative, "#LANG#", language);
}
