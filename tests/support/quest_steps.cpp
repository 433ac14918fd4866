#include "support/quest_steps.h"

#include "core/globals.h"
#include "gui/gui.h"
#include "screens/continue_quest.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/tutorial.h"
#include "shell/control.h"

namespace sqtest {

bool menuReady() {
    return lastScreen == "mainMenu" && mainMenu->alpha == 1 && mainMenu->dFade == 0;
}

void resumeTheQuest(StateScript& script, const std::string& name) {
    script.clickElementWhen(
        name, menuReady, [] { return mainMenu->gui; }, "START");
    script.clickElementWhen(
        "continue panel", [] { return continueQuest->showPer == 1; }, [] { return continueQuest->gui; },
        "RESUME");
}

bool mapReady() {
    return lastScreen == "MapScreen" && mapScreen->fade == 0 && mapScreen->dFade == 0 &&
           tutorial->showPer == 0;
}

void closeTheMapTip(StateScript& script) {
    script.clickElementWhen(
        "map tip",
        [] { return lastScreen == "MapScreen" && tutorial->showPer == 1 && tutorial->dShowPer == 1; },
        [] { return tutorial->gui; }, "OK");
}

void continueOnTheMap(StateScript& script, const std::string& name) {
    script.clickElementWhen(
        name, mapReady, [] { return mapScreen->gui; }, "CONTINUE");
}

} // namespace sqtest
