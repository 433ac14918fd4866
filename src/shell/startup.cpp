#include "shell/startup.h"

#include "engine/files.h"
#include "engine/log.h"

namespace shell {

int runGame(int, char**) {
    engine::enterExecutableFolder();
    try {
        engine::debugLog("SunstoneQuest: the shell is not built yet");
    } catch (const engine::ProgramEnd&) {
    }
    return 0;
}

}  // namespace shell
