/*
 * Provides the scripted steps and per-frame helpers that carry a whole run from the menu, across
 * the map and through stories and tips. The free functions queue steps on a StateScript.
 * StoryReader and TipCloser instead hook into every harness frame and click whenever their screen
 * is ready.
 */
#include "support/quest_steps.h"

#include "core/globals.h"
#include "gui/gui.h"
#include "screens/continue_quest.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/story.h"
#include "screens/story_screen.h"
#include "screens/tip.h"
#include "screens/tutorial.h"
#include "shell/control.h"

namespace sqtest {

bool menuReady() {
    // Alpha is compared exactly, so the menu counts as ready only once its fade has fully ended.
    return lastScreen == "mainMenu" && mainMenu->alpha == 1 && mainMenu->dFade == 0;
}

void resumeTheQuest(StateScript& script, const std::string& name) {
    script.clickElementWhen(
        name, menuReady, [] { return mainMenu->gui; }, "START");
    // This step is queued after START's, so RESUME is looked for only once START has been clicked.
    script.clickElementWhen(
        "continue panel", [] { return continueQuest->showPer == 1; }, [] { return continueQuest->gui; },
        "RESUME");
}

bool mapReady() {
    return lastScreen == "MapScreen" && mapScreen->fade == 0 && mapScreen->dFade == 0 &&
           tutorial->showPer == 0;
}

void closeTheMapTip(StateScript& script) {
    // Both showPer and dShowPer must be 1, so the tip is fully up and not still moving.
    script.clickElementWhen(
        "map tip",
        [] { return lastScreen == "MapScreen" && tutorial->showPer == 1 && tutorial->dShowPer == 1; },
        [] { return tutorial->gui; }, "OK");
}

void continueOnTheMap(StateScript& script, const std::string& name) {
    script.clickElementWhen(
        name, mapReady, [] { return mapScreen->gui; }, "CONTINUE");
}

StoryReader::StoryReader(Harness& harness) : h_(harness) {
    h_.onFrame([this](long) { read(); });
}

void StoryReader::read() {
    const bool pageReady = lastScreen == "StoryScreen" && storyScreen->fade == 0 && storyScreen->pa == 1 &&
                           storyScreen->dFade == 0;
    // A page stays ready over many frames. Comparing newPart with the last one turned makes sure
    // each page is clicked once.
    if (!pageReady || storyScreen->newPart == lastTurned_) return;
    lastTurned_ = storyScreen->newPart;
    // Pages are counted under storyScreen->zaladowane.
    ++pagesShown_[storyScreen->zaladowane];
    const auto [x, y] = elementCentre(storyScreen->gui, "continue");
    h_.at(h_.frame() + 1).click(x, y);
}

TipCloser::TipCloser(Harness& harness) : h_(harness) {
    h_.onFrame([this](long) { close(); });
}

// A click needs a frame or two to take; the tip stays up meanwhile and is not clicked again.
void TipCloser::close() {
    // busyUntil_ gives the click 5 frames to take effect. Without it, the same tip would be
    // recorded and clicked again.
    if (h_.frame() < busyUntil_ || tutorial->showPer != 1 || tutorial->dShowPer != 1 || !tutorial->actTip)
        return;
    tipsClosed_.push_back(tutorial->actTip->id);
    busyUntil_ = h_.frame() + 5;
    const auto [x, y] = elementCentre(tutorial->gui, "OK");
    h_.at(h_.frame() + 1).click(x, y);
}

} // namespace sqtest
