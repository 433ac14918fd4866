// The whole journey of one player through the real start-up and main loop, from an empty user
// folder to the quit: a player named at the first start, the opening story, level 1 played with
// the mouse, every further level won with the debug key, the ten shards awarded on the map, the
// jigsaw solved by hand, the last chapter, the credits and a picture puzzle. Each time another
// screen comes to the front, the files on disk are read as a restart reads them; four times the
// game is started again from them and has to go on where the player was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/screen_code.h"
#include "datafile/rcm_file.h"
#include "datafile/whole_number.h"
#include "engine/input.h"
#include "engine/log.h"
#include "gui/gui.h"
#include "gui/gui_object.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "puzzles/art_puzzle.h"
#include "puzzles/artifact.h"
#include "puzzles/give_artefact.h"
#include "puzzles/mini_win.h"
#include "puzzles/puzzle_picker.h"
#include "screens/credits.h"
#include "screens/enter_text.h"
#include "screens/level_point.h"
#include "screens/level_summary.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/pop_up.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/story_screen.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/harness.h"
#include "support/jigsaw_hands.h"
#include "support/mouse_player.h"
#include "support/pairs_hands.h"
#include "support/quest_steps.h"
#include "support/state_script.h"

namespace {

// Typed as "Wanderer": names are kept in upper case.
const std::string playerName = "WANDERER";
constexpr int mapTip = 8;
constexpr int movesBeforeTheClose = 5;
constexpr int piecesBeforeTheKill = 3;

// What is in front of the player: a top-level screen or a panel open over one, and its number
// (level, story) where it has one.
struct Front {
    enum Kind { none, menu, players, story, level, won, map, award, jigsaw, solved, credits };
    Kind kind = none;
    int n = 0;
    bool operator==(const Front&) const = default;
};

std::string nameOf(const Front& front) {
    static const char* names[] = {"none", "menu",  "players", "story",  "level",  "won",
                                  "map",  "award", "jigsaw",  "solved", "credits"};
    return std::string(names[front.kind]) + " " + std::to_string(front.n);
}

int questLevel() {
    return currentProfile ? currentProfile->questLevelId : 0;
}

Front frontScreen() {
    if (lastScreen == "mainMenu")
        return {profileManager->showPer > 0 ? Front::players : Front::menu, questLevel()};
    if (lastScreen == "StoryScreen") return {Front::story, storyScreen->zaladowane};
    if (lastScreen == "mainGame")
        return {mainGame->state == TMainGame::STATE_WIN ? Front::won : Front::level, questLevel()};
    if (lastScreen == "MapScreen") return {giveArtefact->ekran ? Front::award : Front::map, questLevel()};
    if (lastScreen == "Puzzle")
        return {artPuzzle->waitTime != 0 ? Front::solved : Front::jigsaw, questLevel()};
    if (lastScreen == "CREDITS") return {Front::credits, questLevel()};
    return {};
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

LevelPtr questLevelFile(const sqtest::Harness& h, int n) {
    return LoadLevel(h.gameDir() + "/data/levels/level-" + std::to_string(n) + ".txt");
}

// Reads the files a restart reads, each time another screen comes to the front, and checks that
// the quest they hold is the one the player is on, resumed on the screen it should be.
class SaveWatch {
  public:
    explicit SaveWatch(sqtest::Harness& harness) : h_(harness) {
        h_.onFrame([this](long) { look(); });
    }

    std::vector<std::string> seen;

  private:
    void look() {
        const Front front = frontScreen();
        if (front == last_) return;
        last_ = front;
        if (front.kind == Front::none || front.kind == Front::players) return;
        seen.push_back(nameOf(front));
        SCOPED_TRACE("on disk when " + nameOf(front) + " came to the front");
        expectTheSaveResumes(front);
    }

    // The identifier the profile list names as the current player.
    std::string listedCurrent() const {
        const auto list = loadDataFile(h_.userDir() + "/Profiles/profiles.dat");
        const int current = readWholeNumber(*list, "profiles::actProfile");
        return list->getString("profiles::profile" + std::to_string(current));
    }

    void expectTheSaveResumes(const Front& front) const {
        ASSERT_TRUE(currentProfile);
        const std::string id = currentProfile->GetMyId();
        EXPECT_EQ(listedCurrent(), id);
        const auto saved = loadProfile(id);
        EXPECT_EQ(saved->name, currentProfile->name);
        EXPECT_EQ(saved->cash,
                  currentProfile->cash + (front.kind == Front::won ? mainGame->levelEarnings() : 0))
            << "a won level's earnings are saved as it is won, paid as its summary opens";
        EXPECT_EQ(saved->PlayedOnce, currentProfile->PlayedOnce);
        EXPECT_EQ(saved->artifactIds(), currentProfile->artifactIds());
        const int resumeOn = savedScreen(front);
        EXPECT_EQ(saved->actScreen, resumeOn);
        const int level = savedLevel(front);
        EXPECT_EQ(saved->questLevelId, level);
        EXPECT_EQ(saved->highestLevel, level);
        if (resumeOn == SCREEN_GAME || resumeOn == SCREEN_MAP) expectTheLevelOnDisk(front, level);
    }

    // The screen a restart resumes on: the board, the map (also while a story after it is told
    // and once a level is won), the jigsaw, or nothing once the quest is over.
    static int savedScreen(const Front& front) {
        switch (front.kind) {
        case Front::level:
            return SCREEN_GAME;
        case Front::won:
            return front.n == TProfile::lastQuestLevel ? SCREEN_PUZZLE : SCREEN_MAP;
        case Front::map:
        case Front::award:
            return SCREEN_MAP;
        case Front::story:
            return front.n >= 1 && front.n <= 10 ? SCREEN_MAP : SCREEN_NONE;
        case Front::jigsaw:
        case Front::solved:
            return SCREEN_PUZZLE;
        case Front::credits:
            return SCREEN_NONE;
        default:
            return currentProfile->actScreen;
        }
    }

    // A won level is saved as won at once: the quest waits at the next one.
    static int savedLevel(const Front& front) {
        if (front.kind == Front::won && front.n < TProfile::lastQuestLevel) return front.n + 1;
        return questLevel();
    }

    // The board on disk: the one being played, the one the menu resumes, or the quest's level at
    // its start when the quest waits on the map.
    void expectTheLevelOnDisk(const Front& front, int level) const {
        const std::string path = h_.userDir() + "/Profiles/" + currentProfile->GetMyId() + "/level.txt";
        const auto onDisk = LoadLevel(path);
        ASSERT_TRUE(onDisk && onDisk->hasCells()) << readFile(path);
        EXPECT_FALSE(onDisk->goalsMet()) << "a won board cannot be played on";
        const auto expected = front.kind == Front::level  ? mainGame->board.level
                              : front.kind == Front::menu ? currentProfile->questLevel
                                                          : questLevelFile(h_, level);
        ASSERT_TRUE(expected);
        EXPECT_EQ(sqtest::chipIds(*onDisk), sqtest::chipIds(*expected));
    }

    sqtest::Harness& h_;
    Front last_;
};

bool mapAt(int n) {
    return sqtest::mapReady() && questLevel() == n && giveArtefact->ekran == nullptr;
}

// The wizard's walk from the level just won to the current one has ended: the point left
// behind has finished its animation (the current one ends with it, a frame later).
bool walkEnded() {
    const TLevelPoint* left = mapScreen->GetLevelPointByNumber(questLevel() - 1);
    return left && left->per == 1;
}

bool awardUp() {
    return giveArtefact->ekran && giveArtefact->showPer == 1 && giveArtefact->dShowPer == 1;
}

bool summaryUp() {
    return lastScreen == "mainGame" && levelSummary->showPer == 1 && levelSummary->dFade == 0 &&
           mainGame->state == TMainGame::STATE_WIN;
}

bool jigsawPlays() {
    return lastScreen == "Puzzle" && artPuzzle->fade == 0 && artPuzzle->waitTime == 0;
}

int piecesHome() {
    int home = 0;
    for (const auto& piece : artPuzzle->puzzle.members())
        home += piece->onPosition;
    return home;
}

bool pickerUp() {
    return puzzlePicker->showPer == 1 && puzzlePicker->dShowPer == 1 && puzzlePicker->fade == 0 &&
           puzzlePicker->dFade == 0;
}

bool popUpUp() {
    return popUp->showPer == 1 && popUp->dShowPer == 1;
}

class Journey : public ::testing::Test {
  protected:
    static sqtest::Harness::Options journeyOptions() {
        sqtest::Harness::Options options;
        options.flagFiles = {"noLogo.txt", "cheats.txt"};
        options.frameLimit = 200000;
        return options;
    }

    ~Journey() override { currentProfile = nullptr; }

    // Start-up on the user folder as it is, and the main loop, until the program ends.
    void runGame(sqtest::StateScript& script) {
        const bool ended = h.run([] {
            shell::startUp();
            Control::mainloop();
        });
        EXPECT_TRUE(ended);
        ASSERT_TRUE(script.finished()) << "waiting for " << script.waitingFor();
    }

    void clickOn(sqtest::StateScript& script, const std::string& name, std::function<bool()> when,
                 std::function<GuiPtr()> gui, const std::string& id) {
        script.clickElementWhen(name, std::move(when), std::move(gui), id);
    }

    // On the menu of the first start: PLAYER, NEW, the name typed, OK; then START.
    void nameANewPlayerAndStartTheQuest(sqtest::StateScript& script) {
        clickOn(
            script, "first menu", sqtest::menuReady, [] { return mainMenu->gui; }, "PLAYER");
        clickOn(
            script, "players", [] { return profileManager->showPer == 1; },
            [] { return profileManager->gui; }, "NEW");
        script.when(
            "name entry", [] { return enterText->ekran && enterText->alpha == 1 && enterText->_exit == 0; },
            [&] {
                h.at(h.frame() + 1).type("Wanderer");
                h.at(h.frame() + 3).key(engine::KEY_ENTER);
            });
        clickOn(
            script, "players with the new name",
            [] { return profileManager->showPer == 1 && currentProfile->name == playerName; },
            [] { return profileManager->gui; }, "OK");
        clickOn(
            script, "menu with the new player",
            [] { return sqtest::menuReady() && profileManager->showPer == 0; }, [] { return mainMenu->gui; },
            "START");
    }

    // Level n won with the debug key as soon as it has faded in, its summary closed.
    void winWithTheKey(sqtest::StateScript& script, int n) {
        script.when(
            "level " + std::to_string(n),
            [n] {
                return lastScreen == "mainGame" && mainGame->fade == 0 &&
                       mainGame->state != TMainGame::STATE_WIN && questLevel() == n;
            },
            [&] { h.at(h.frame() + 1).key('W'); });
        closeTheSummary(script, n);
    }

    // The summary's panel keeps its place from the last level: it first drops for its rise.
    void closeTheSummary(sqtest::StateScript& script, int n) {
        script.when(
            "summary of level " + std::to_string(n) + " rising",
            [n] {
                return mainGame->state == TMainGame::STATE_WIN && levelSummary->showPer < 1 &&
                       questLevel() == n;
            },
            [] {});
        clickOn(
            script, "summary of level " + std::to_string(n), [n] { return summaryUp() && questLevel() == n; },
            [] { return levelSummary->gui; }, "OK");
    }

    // From the map at level `from` on, every level won with the key up to `to`; the shard of
    // every tenth level is taken on the way.
    void winLevels(sqtest::StateScript& script, int from, int to) {
        for (int n = from; n <= to; ++n) {
            clickOn(
                script, "map at level " + std::to_string(n), [n] { return mapAt(n); },
                [] { return mapScreen->gui; }, "CONTINUE");
            if (n % 10 == 0) takeTheShard(script, n);
            winWithTheKey(script, n);
        }
    }

    void takeTheShard(sqtest::StateScript& script, int n) {
        clickOn(
            script, "shard of level " + std::to_string(n), [n] { return awardUp() && questLevel() == n; },
            [] { return giveArtefact->gui; }, "ok");
    }

    void resumeWith(sqtest::StateScript& script) { sqtest::resumeTheQuest(script, "menu after the restart"); }

    sqtest::Harness h{journeyOptions()};
    SaveWatch watch{h};
    sqtest::StoryReader stories{h};
    sqtest::TipCloser tips{h};
    sqtest::MousePlayer hand{h};
    const sqtest::PairsPlayer pairs{h};
    // The scripts of the runs between the restarts; each watches every frame from its making on.
    std::list<sqtest::StateScript> legs;

    sqtest::StateScript& nextLeg() { return legs.emplace_back(h); }

  public:
    // The runs between the restarts, in the order of the journey.
    void firstStartToACloseMidLevel();
    void restartMidLevelToAKillOnTheMap();
    void restartOnTheMapToAKillInTheJigsaw();
    void restartInTheJigsawToTheMenuAfterTheEnd();
    void restartAfterTheEndToThePairsAndTheQuit();

  protected:
    // What the legs saw, kept for the checks after each run.
    std::vector<int> boardAtClose, boardResumed;
    int cashAtClose = -1, cashResumed = -1, homeAtResume = -1;
    bool walkedBeforeTheShard = false, puzzlesOpen = false;
    std::string greeting;
};

// First start: a player is named, the quest opens with its story, the map shows its tip, and
// level 1 is played with the mouse; after a few moves the window is closed.
void Journey::firstStartToACloseMidLevel() {
    sqtest::StateScript& script = nextLeg();
    nameANewPlayerAndStartTheQuest(script);
    // The map's tip opens as the map has faded in; CONTINUE once it is closed.
    clickOn(
        script, "map at level 1", [&] { return mapAt(1) && tips.tipsClosed() == std::vector<int>{mapTip}; },
        [] { return mapScreen->gui; }, "CONTINUE");
    script.when(
        "level 1", [] { return sqtest::levelPlaying() && questLevel() == 1; }, [&] { hand.play(true); });
    script.when(
        "moves made", [&] { return hand.moves() == movesBeforeTheClose; }, [&] { hand.play(false); });
    script.when(
        "the board rests", [] { return sqtest::levelPlaying() && sqtest::boardRestsWithAMove(); },
        [&] {
            boardAtClose = sqtest::chipIds(*mainGame->board.level);
            cashAtClose = currentProfile->cash;
            h.at(h.frame() + 1).quit();
        });
    runGame(script);
    EXPECT_EQ(stories.pagesShown().count(0), 1u) << "the opening story was told";
    EXPECT_GT(cashAtClose, 0) << "the moves made matches";
}

// Restart mid-level: the board as it was saved at the close, the cash with it. Level 1 is played
// on to its win, the wizard walks on the map, levels 2 to 9 are won with the key, and the game is
// killed on the map at level 10, before its shard.
void Journey::restartMidLevelToAKillOnTheMap() {
    sqtest::StateScript& script = nextLeg();
    resumeWith(script);
    script.when(
        "level 1 again", [] { return sqtest::levelPlaying() && questLevel() == 1; },
        [&] {
            boardResumed = sqtest::chipIds(*mainGame->board.level);
            cashResumed = currentProfile->cash;
            hand.play(true);
        });
    closeTheSummary(script, 1);
    script.when(
        "the wizard's walk", [] { return mapAt(2) && walkEnded(); },
        [&] {
            hand.play(false);
            const auto [x, y] = sqtest::elementCentre(mapScreen->gui, "CONTINUE");
            h.at(h.frame() + 1).click(x, y);
        });
    winWithTheKey(script, 2);
    winLevels(script, 3, 9);
    script.when(
        "map at level 10", [] { return mapAt(10); }, [] { engine::endProgram(); });
    runGame(script);
    EXPECT_EQ(boardResumed, boardAtClose);
    EXPECT_EQ(cashResumed, cashAtClose);
    EXPECT_GT(hand.moves(), movesBeforeTheClose) << "level 1 was won by the mouse";
    const auto killed = loadProfile(currentProfile->GetMyId());
    EXPECT_EQ(killed->actScreen, SCREEN_MAP);
    EXPECT_EQ(killed->questLevelId, 10);
    EXPECT_TRUE(killed->artifactIds().empty());
}

// Restart on the map: at level 10, where the wizard walks again and the shard is handed out as
// he arrives. On to level 100, its summary and the jigsaw; killed with three pieces home.
void Journey::restartOnTheMapToAKillInTheJigsaw() {
    sqtest::StateScript& script = nextLeg();
    resumeWith(script);
    script.when(
        "shard of level 10 after the walk", [] { return awardUp() && questLevel() == 10; },
        [&] {
            walkedBeforeTheShard = lastScreen == "MapScreen" && walkEnded();
            const auto [x, y] = sqtest::elementCentre(giveArtefact->gui, "ok");
            h.at(h.frame() + 1).click(x, y);
        });
    clickOn(
        script, "map at level 10", [] { return mapAt(10); }, [] { return mapScreen->gui; }, "CONTINUE");
    winWithTheKey(script, 10);
    winLevels(script, 11, TProfile::lastQuestLevel);
    sqtest::carryPiecesHome(script, h, piecesBeforeTheKill);
    script.when(
        "three pieces home",
        [] { return jigsawPlays() && !artPuzzle->clickedPuzel && piecesHome() == piecesBeforeTheKill; },
        [] { engine::endProgram(); });
    runGame(script);
    EXPECT_TRUE(walkedBeforeTheShard);
    EXPECT_EQ(currentProfile->artifactIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Restart in the jigsaw: every piece scattered again; solved by hand, the closing panel, the last
// chapter and the credits lead to the menu, where the puzzles are open. Killed there.
void Journey::restartInTheJigsawToTheMenuAfterTheEnd() {
    sqtest::StateScript& script = nextLeg();
    resumeWith(script);
    script.when("the jigsaw again", jigsawPlays, [&] { homeAtResume = piecesHome(); });
    sqtest::solveTheJigsaw(script, h);
    clickOn(
        script, "closing panel",
        [] { return artPuzzle->puzzleWin.showPer == 1 && artPuzzle->puzzleWin.dShowPer == 1; },
        [] { return artPuzzle->puzzleWin.gui; }, "ok");
    script.clickWhen(
        "credits", [] { return lastScreen == "CREDITS" && credits->fade == 0; }, 512, 400);
    script.when("menu after the end", sqtest::menuReady, [] { engine::endProgram(); });
    runGame(script);
    EXPECT_EQ(homeAtResume, 0);
    EXPECT_EQ(stories.pagesShown().count(11), 1u) << "the last chapter was told";
}

// Restart after the end: the menu greets the player and offers the picture puzzles; one is
// solved, then the quit is answered yes.
void Journey::restartAfterTheEndToThePairsAndTheQuit() {
    sqtest::StateScript& script = nextLeg();
    script.when("menu after the restart", sqtest::menuReady, [&] {
        puzzlesOpen = mainMenu->gui->GetObject("PUZZLES1")->visible == 1 &&
                      mainMenu->gui->GetObject("PUZZLES2")->visible == 0;
        greeting = mainMenu->txtProfileText;
    });
    clickOn(
        script, "puzzles", sqtest::menuReady, [] { return mainMenu->gui; }, "PUZZLES1");
    script.when("picker", pickerUp, [&] {
        const auto [x, y] = sqtest::thumbnailCentre(1);
        h.at(h.frame() + 1).click(x, y);
    });
    clickOn(
        script, "puzzle solved", [] { return miniWin->ekran && miniWin->alpha == 1; },
        [] { return miniWin->gui; }, "OK");
    clickOn(
        script, "picker again", [] { return miniWin->ekran == nullptr && pickerUp(); },
        [] { return puzzlePicker->gui; }, "OK");
    clickOn(
        script, "menu to quit", [] { return sqtest::menuReady() && puzzlePicker->ekran == nullptr; },
        [] { return mainMenu->gui; }, "EXIT");
    clickOn(
        script, "quit question", popUpUp, [] { return popUp->gui; }, "OK");
    runGame(script);
    EXPECT_TRUE(puzzlesOpen);
    EXPECT_NE(greeting.find(playerName), std::string::npos) << greeting;
    EXPECT_GT(pairs.swaps(), 0);
    const auto atTheQuit = loadProfile(GetMyId(playerName));
    EXPECT_EQ(atTheQuit->actScreen, SCREEN_NONE);
    EXPECT_EQ(atTheQuit->PlayedOnce, 1);
    EXPECT_EQ(atTheQuit->ShowedPuzzleTutorial, 1);
}

// A leg that failed leaves the game where no later leg can start: the journey stops there.
TEST_F(Journey, FromAnEmptyUserFolderToTheQuitWithFourRestartsOnTheWay) {
    for (const auto leg :
         {&Journey::firstStartToACloseMidLevel, &Journey::restartMidLevelToAKillOnTheMap,
          &Journey::restartOnTheMapToAKillInTheJigsaw, &Journey::restartInTheJigsawToTheMenuAfterTheEnd,
          &Journey::restartAfterTheEndToThePairsAndTheQuit}) {
        (this->*leg)();
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(watch.seen.size(), 300u) << "the files were read at every screen of the way";
}

} // namespace
