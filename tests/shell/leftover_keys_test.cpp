#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/input.h"
#include "engine/log.h"
#include "gui/gui.h"
#include "match3/main_game.h"
#include "screens/credits.h"
#include "screens/level_summary.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/pop_up.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/story_screen.h"
#include "screens/tutorial.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"
#include "support/quest_steps.h"
#include "support/state_script.h"

// A key pressed on a screen or a panel is gone when the next screen shows: whether that screen
// ignores it or acts on it (Escape closes a panel, leaves the map, turns a story page; a first
// Enter only shows the focus ring), it never opens the quit question on the menu, never answers
// it, and never acts anywhere else on the way back.
namespace {

enum class Key { escape, enter, altEnter };

struct Route {
    std::string name;
    std::vector<std::string> flags;
    // Steps from the start to the screen where the key is pressed; then the key; then the steps
    // that leave that screen for the menu.
    std::function<void(sqtest::StateScript&)> reach;
    std::function<bool()> there;
    std::function<void(sqtest::StateScript&, sqtest::Harness&)> leave;
    // Enter opens the level there: the keyboard scenario follows that way.
    bool enterLeaves = false;
};

bool menuReady() {
    return lastScreen == "mainMenu" && mainMenu->alpha == 1 && mainMenu->dFade == 0 && mainMenu->fade == 0;
}

void startTheQuest(sqtest::StateScript& script) {
    script.clickElementWhen(
        "menu", menuReady, [] { return mainMenu->gui; }, "START");
}

void leaveTheMapForTheMenu(sqtest::StateScript& script) {
    script.clickElementUnlessGone(
        "map to menu", sqtest::mapReady, menuReady, [] { return mapScreen->gui; }, "MENU");
}

bool storyPageReady() {
    return lastScreen == "StoryScreen" && storyScreen->fade == 0 && storyScreen->pa == 1 &&
           storyScreen->dFade == 0;
}

// Once the leaving begins, turns every story page as soon as it has fully appeared.
void turnTheStoryPages(sqtest::StateScript& script, sqtest::Harness& h) {
    auto turning = std::make_shared<bool>(false);
    auto lastTurned = std::make_shared<StoryPartPtr>();
    h.onFrame([&h, turning, lastTurned](long) {
        if (!*turning || !storyPageReady() || storyScreen->newPart == *lastTurned) return;
        *lastTurned = storyScreen->newPart;
        const auto [x, y] = sqtest::elementCentre(storyScreen->gui, "continue");
        h.at(h.frame() + 1).click(x, y);
    });
    script.when(
        "turning the story pages", [] { return true; }, [turning] { *turning = true; });
}

std::vector<Route> routes() {
    const std::vector<std::string> quick = {"noLogo.txt", "noStory.txt", "noTutorial.txt"};
    return {
        {"players", quick,
         [](sqtest::StateScript& s) {
             s.clickElementWhen(
                 "menu", menuReady, [] { return mainMenu->gui; }, "PLAYER");
         },
         [] { return profileManager->showPer == 1 && profileManager->dShowPer == 1; },
         [](sqtest::StateScript& s, sqtest::Harness&) {
             s.clickElementUnlessGone(
                 "players OK", [] { return profileManager->showPer == 1; }, menuReady,
                 [] { return profileManager->gui; }, "OK");
         }},
        {"credits", quick,
         [](sqtest::StateScript& s) {
             s.clickElementWhen(
                 "menu", menuReady, [] { return mainMenu->gui; }, "CREDITS");
         },
         [] { return lastScreen == "CREDITS" && credits->fade == 0; },
         [](sqtest::StateScript& s, sqtest::Harness& h) {
             // Escape and Enter end the credits as a click does; a click is left to end them otherwise.
             s.when(
                 "credits", [] { return lastScreen == "CREDITS" || menuReady(); },
                 [&h] {
                     if (lastScreen == "CREDITS") h.at(h.frame() + 1).click(512, 384);
                 });
         }},
        {"map", quick, startTheQuest, sqtest::mapReady,
         [](sqtest::StateScript& s, sqtest::Harness&) { leaveTheMapForTheMenu(s); }, true},
        {"map tip",
         {"noLogo.txt", "noStory.txt"},
         startTheQuest,
         [] { return lastScreen == "MapScreen" && tutorial->showPer == 1 && tutorial->dShowPer == 1; },
         [](sqtest::StateScript& s, sqtest::Harness&) {
             s.clickElementUnlessGone(
                 "map tip OK", [] { return tutorial->showPer == 1; }, sqtest::mapReady,
                 [] { return tutorial->gui; }, "OK");
             leaveTheMapForTheMenu(s);
         }},
        {"summary",
         {"noLogo.txt", "noStory.txt", "noTutorial.txt", "cheats.txt"},
         [](sqtest::StateScript& s) {
             startTheQuest(s);
             sqtest::continueOnTheMap(s);
             s.when(
                 "level 1",
                 [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
                 [] {
                     engine::injectKey('W', true);
                     engine::injectKey('W', false);
                 });
         },
         [] { return levelSummary->showPer == 1; },
         [](sqtest::StateScript& s, sqtest::Harness&) {
             s.clickElementUnlessGone(
                 "summary OK", [] { return levelSummary->showPer == 1; }, sqtest::mapReady,
                 [] { return levelSummary->gui; }, "OK");
             leaveTheMapForTheMenu(s);
         }},
        {"story page",
         {"noLogo.txt", "noTutorial.txt"},
         startTheQuest,
         storyPageReady,
         [](sqtest::StateScript& s, sqtest::Harness& h) {
             turnTheStoryPages(s, h);
             leaveTheMapForTheMenu(s);
         }},
    };
}

void press(sqtest::Harness& h, Key key) {
    const long now = h.frame();
    switch (key) {
    case Key::escape:
        h.at(now + 1).key(engine::KEY_ESCAPE);
        break;
    case Key::enter:
        h.at(now + 1).key(engine::KEY_ENTER);
        break;
    case Key::altEnter:
        h.at(now + 1).keyDown(engine::KEY_LALT);
        h.at(now + 2).key(engine::KEY_ENTER);
        h.at(now + 4).keyUp(engine::KEY_LALT);
        break;
    }
}

const char* keyName(Key key) {
    return key == Key::escape ? "Escape" : key == Key::enter ? "Enter" : "Alt+Enter";
}

class LeftoverKeys : public ::testing::TestWithParam<std::tuple<int, Key>> {};

TEST_P(LeftoverKeys, AreGoneWhenTheMenuShowsAgain) {
    const Route route = routes()[static_cast<size_t>(std::get<0>(GetParam()))];
    const Key key = std::get<1>(GetParam());
    SCOPED_TRACE(route.name + " x " + keyName(key));
    if (route.enterLeaves && key == Key::enter) GTEST_SKIP() << "Enter opens the level on the " << route.name;
    sqtest::Harness::Options options;
    options.flagFiles = route.flags;
    sqtest::Harness h(options);
    sqtest::StateScript script(h);
    bool pastTheKey = false, questionShown = false;
    h.onFrame([&](long) {
        if (pastTheKey && popUp->showPer > 0) questionShown = true;
    });
    route.reach(script);
    long pressedAt = 0;
    script.when("the screen", route.there, [&] {
        pressedAt = h.frame();
        press(h, key);
    });
    // The key has been delivered and ignored there; the screen is left as a player would.
    script.when(
        "key ignored", [&] { return h.frame() > pressedAt + 8; }, [&] { pastTheKey = true; });
    route.leave(script, h);
    long menuAt = 0;
    script.when("the menu again", menuReady, [&] { menuAt = h.frame(); });
    bool stayed = false;
    script.when(
        "a second on the menu", [&] { return h.frame() > menuAt + 60; },
        [&] {
            stayed = menuReady();
            engine::endProgram();
        });
    EXPECT_TRUE(h.run([] {
        shell::startUp();
        Control::mainloop();
    }));
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    EXPECT_FALSE(questionShown) << "a question opened after the key";
    EXPECT_TRUE(stayed) << "the menu did something with the key";
}

INSTANTIATE_TEST_SUITE_P(ScreensAndKeys, LeftoverKeys,
                         ::testing::Combine(::testing::Range(0, 6),
                                            ::testing::Values(Key::escape, Key::enter, Key::altEnter)));

} // namespace
