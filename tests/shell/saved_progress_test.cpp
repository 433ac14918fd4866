// Whole runs from start-up over damaged or missing save files and content: the progress on disk
// before the run is the progress after it, byte for byte where nothing was played.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/screen_code.h"
#include "datafile/rcm_file.h"
#include "datafile/whole_number.h"
#include "engine/log.h"
#include "engine/random.h"
#include "gui/gui.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "screens/continue_quest.h"
#include "screens/level_summary.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/game_variant.h"
#include "support/harness.h"
#include "support/quest_steps.h"
#include "support/state_script.h"

namespace fs = std::filesystem;

namespace {

// The start profile's name is "PLAYER" in the built game: the folder a profile made anew over
// an existing one would overwrite.
const std::string playerId = GetMyId("PLAYER");
const std::string annId = GetMyId("ANN");

using Files = std::map<std::string, std::string>;

// Every file under the user folder by its relative path, with its bytes.
Files userFiles(const sqtest::Harness& h) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(h.userDir())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), h.userDir()).string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

void writeUserFile(const sqtest::Harness& h, const std::string& relative, const std::string& bytes) {
    std::ofstream(h.userDir() + "/" + relative, std::ios::binary | std::ios::trunc) << bytes;
}

std::string profileFile(const std::string& identifier) {
    return "Profiles/" + identifier + "/profile.dat";
}
std::string levelFile(const std::string& identifier) {
    return "Profiles/" + identifier + "/level.txt";
}

// Starting a level moves the player's turn in the rotation of level music on by one; that is the
// one line of a saved profile that a level start changes without anything being played.
std::string withoutMusicTurn(const std::string& profileText) {
    const auto start = profileText.find("\t\tmusicN = ");
    if (start == std::string::npos) return profileText;
    return profileText.substr(0, start) + profileText.substr(profileText.find('\n', start) + 1);
}

// Profiles saved by the game itself before the run, on the quest levels given, each with the
// quest's own file of its level in progress, and the list naming them with the last current.
struct SavedProfile {
    std::string name;
    int level;
    int cash;
};

void saveProfiles(const sqtest::Harness& h, const std::vector<SavedProfile>& saved) {
    gameDir = "game/";
    userDir = h.userDir();
    fs::create_directories(userDir + "/Profiles");
    LoadChips();
    TProfileManager manager;
    manager.loadedOnce = 1;
    for (const auto& [name, level, cash] : saved) {
        auto profile = std::make_shared<TProfile>();
        profile->name = name;
        profile->questStageId = 1;
        profile->questLevelId = level;
        profile->highestLevel = level;
        profile->cash = cash;
        profile->actScreen = SCREEN_GAME;
        profile->musicN = 1;
        profile->unlockedPowerUp = {1, 1, 0, 0};
        profile->artifacts = {1, 2};
        profile->QUEST_LoadActLevel();
        ASSERT_TRUE(profile->questLevel) << "level " << level;
        manager.profiles.append(profile);
        currentProfile = profile;
    }
    manager.saveProfiles();
    currentProfile = nullptr;
}

bool runStartUp(sqtest::Harness& h) {
    return h.run([] {
        shell::startUp();
        Control::mainloop();
    });
}

// Start-up and the main loop, ended after `frames` frames: the menu shows after the 29 frames
// of the loading screen; true when the run ended.
bool runGame(sqtest::Harness& h, long frames) {
    h.at(frames).end();
    return runStartUp(h);
}

// The steps of a player who goes on with the saved quest: Play in the menu, then Continue on the
// panel (a profile with nothing to continue starts a new quest, which opens on the map).
void goOnWithTheSavedQuest(sqtest::StateScript& script, sqtest::Harness& h) {
    script.clickElementWhen(
        "menu", [] { return lastScreen == "mainMenu" && mainMenu->alpha == 1; }, [] { return mainMenu->gui; },
        "START");
    script.when(
        "continue panel", [] { return continueQuest->showPer == 1 || sqtest::mapReady(); },
        [&h] {
            const bool onTheMap = sqtest::mapReady();
            const auto [x, y] = sqtest::elementCentre(onTheMap ? mapScreen->gui : continueQuest->gui,
                                                      onTheMap ? "CONTINUE" : "RESUME");
            h.at(h.frame() + 1).click(x, y);
        });
}

// A player who goes on with the saved quest; the run ends 30 frames into the level (which is
// saved as it starts); true when the run ended.
bool continueSavedQuest(sqtest::Harness& h) {
    sqtest::StateScript script(h);
    goOnWithTheSavedQuest(script, h);
    long started = 0;
    script.when(
        "level", [] { return lastScreen == "mainGame"; }, [&] { started = h.frame(); });
    script.when(
        "30 frames in", [&] { return h.frame() == started + 30; }, [] { engine::endProgram(); });
    const bool ended = runStartUp(h);
    EXPECT_TRUE(script.finished()) << script.waitingFor();
    return ended;
}

sqtest::Harness::Options options(const std::string& gameFolder = "", std::vector<std::string> flags = {}) {
    sqtest::Harness::Options o;
    o.gameDir = gameFolder;
    // The runs are about saves: no story page or tip waits for a click on the way.
    o.flagFiles = flags.empty() ? std::vector<std::string>{"noLogo.txt"} : std::move(flags);
    o.flagFiles.push_back("noStory.txt");
    o.flagFiles.push_back("noTutorial.txt");
    return o;
}

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The files under the profiles folder, by relative path.
std::vector<std::string> profileFiles(const Files& files) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : files)
        if (path.rfind("Profiles/", 0) == 0) paths.push_back(path);
    return paths;
}

// The identifiers the list file names, in order.
std::vector<std::string> listedIdentifiers(const sqtest::Harness& h) {
    const auto file = loadDataFile(h.userDir() + "/Profiles/profiles.dat");
    std::vector<std::string> identifiers;
    const int count = readWholeNumber(*file, "profiles::i");
    for (int k = 1; k <= count; ++k)
        identifiers.push_back(file->getString("profiles::profile" + std::to_string(k)));
    return identifiers;
}

TEST(SavedProgress, AMissingOrDamagedProfileListIsRebuiltAndNoProfileIsMadeOverASavedOne) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> damage; // the list's new bytes from its old
        std::string played;                                    // the profile that becomes current
    } cases[] = {
        {"missing", nullptr, annId},
        {"empty", [](const std::string&) { return std::string(); }, annId},
        {"cut", [](const std::string& list) { return list.substr(0, list.size() / 2); }, annId},
        {"no current",
         [](const std::string& list) {
             return list.substr(0, list.find("actProfile")) + "actProfile = 0\n\ti = 2\n}\n";
         },
         playerId},
        {"current beyond the list",
         [](const std::string& list) {
             return list.substr(0, list.find("actProfile")) + "actProfile = 7\n\ti = 2\n}\n";
         },
         playerId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sqtest::Harness h(options());
        saveProfiles(h, {{"PLAYER", 9, 40000}, {"ANN", 3, 500}});
        const std::string listPath = h.userDir() + "/Profiles/profiles.dat";
        if (c.damage)
            writeUserFile(h, "Profiles/profiles.dat", c.damage(userFiles(h)["Profiles/profiles.dat"]));
        else
            fs::remove(listPath);
        const Files before = userFiles(h);

        EXPECT_TRUE(continueSavedQuest(h));
        const Files after = userFiles(h);
        ASSERT_TRUE(currentProfile);
        EXPECT_EQ(currentProfile->GetMyId(), c.played);
        EXPECT_EQ(countOf(h.log(), "\nProfile list "), 1) << h.log();
        auto listed = listedIdentifiers(h);
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (std::vector<std::string>{annId, playerId})) << "each profile listed once";
        const std::string other = c.played == annId ? playerId : annId;
        for (const auto& file : {profileFile(other), levelFile(other)})
            EXPECT_EQ(after.at(file), before.at(file)) << file << " was not played";
        EXPECT_EQ(withoutMusicTurn(after.at(profileFile(c.played))),
                  withoutMusicTurn(before.at(profileFile(c.played))));
        EXPECT_EQ(after.at(levelFile(c.played)), before.at(levelFile(c.played)))
            << "saved as it starts, unplayed";
        EXPECT_EQ(profileFiles(after),
                  (std::vector<std::string>{levelFile(annId), profileFile(annId), levelFile(playerId),
                                            profileFile(playerId), "Profiles/profiles.dat"}))
            << "no other profile file, no other folder";
        currentProfile = nullptr;
    }
}

TEST(SavedProgress, AProfileWhoseFileLostItsNameIsSavedBackIntoItsOwnFolder) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> damage; // the profile's new bytes from its old
        bool progressKept;
    } cases[] = {
        {"empty name",
         [](const std::string& text) {
             const auto at = text.find("\"PLAYER\"");
             return text.substr(0, at) + "\"\"" + text.substr(at + 8);
         },
         true},
        {"no name",
         [](const std::string& text) {
             const auto at = text.find("\t\tname = ");
             return text.substr(0, at) + text.substr(text.find('\n', at) + 1);
         },
         true},
        {"noise", [](const std::string&) { return std::string("}{\x01\xfe garbage ===\n"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sqtest::Harness h(options());
        saveProfiles(h, {{"ANN", 3, 500}, {"PLAYER", 9, 40000}});
        const std::string original = userFiles(h)[profileFile(playerId)];
        writeUserFile(h, profileFile(playerId), c.damage(original));
        const Files before = userFiles(h);

        EXPECT_TRUE(continueSavedQuest(h));
        const Files after = userFiles(h);
        EXPECT_EQ(after.count("Profiles/profile.dat") + after.count("Profiles/level.txt"), 0u)
            << "nothing lands beside the profile folders";
        EXPECT_EQ(profileFiles(after), profileFiles(before));
        EXPECT_EQ(after.at("Profiles/profiles.dat"), before.at("Profiles/profiles.dat"));
        EXPECT_EQ(after.at(profileFile(annId)), before.at(profileFile(annId)));
        EXPECT_EQ(after.at(levelFile(annId)), before.at(levelFile(annId)));
        EXPECT_EQ(loadProfile(playerId)->name, "PLAYER") << "repaired in place";
        if (c.progressKept) {
            EXPECT_EQ(withoutMusicTurn(after.at(profileFile(playerId))), withoutMusicTurn(original));
        }
        currentProfile = nullptr;
    }
}

TEST(SavedProgress, ADamagedLevelInProgressStartsTheQuestsLevelAgainWithoutWinningIt) {
    const auto sizeLine = [](const std::string& size) {
        return [size](const std::string& text) {
            const auto at = text.find("\t\tsize = ");
            return text.substr(0, at) + "\t\tsize = " + size + "\n" + text.substr(text.find('\n', at) + 1);
        };
    };
    const std::pair<const char*, std::function<std::string(const std::string&)>> cases[] = {
        {"noise", [](const std::string&) { return std::string("\x01\x02{{ level\xff"); }},
        {"size 0", sizeLine("0, 0")},
        {"negative size", sizeLine("-3, 5")},
        {"size NaN", sizeLine("NaN, NaN")},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        sqtest::Harness h(options());
        saveProfiles(h, {{"PLAYER", 9, 40000}});
        const Files saved = userFiles(h);
        writeUserFile(h, levelFile(playerId), damage(saved.at(levelFile(playerId))));

        EXPECT_TRUE(continueSavedQuest(h));
        const Files after = userFiles(h);
        EXPECT_TRUE(
            h.logContains("The level in progress of " + playerId + " is damaged: level 9 starts again"));
        EXPECT_FALSE(h.logContains("where = 102")) << "not won";
        ASSERT_TRUE(mainGame->level && currentProfile);
        EXPECT_TRUE(mainGame->level->hasCells());
        EXPECT_EQ(currentProfile->questLevelId, 9);
        EXPECT_EQ(currentProfile->cash, 40000) << "no time bonus paid";
        EXPECT_EQ(withoutMusicTurn(after.at(profileFile(playerId))),
                  withoutMusicTurn(saved.at(profileFile(playerId))));
        EXPECT_EQ(after.at(levelFile(playerId)), saved.at(levelFile(playerId))) << "level 9 as it starts";
        currentProfile = nullptr;
    }
}

TEST(SavedProgress, AQuestLevelWithoutCellsIsNeverWonAndSendsThePlayerToTheMenu) {
    for (const char* level2 : {"", "level {\n\tdata {\n\t\tsize = 3, 3\n\t}\n\n}\n"}) {
        sqtest::GameVariant game({{"data/levels/level-2.txt", std::string(level2)}});
        sqtest::Harness h(options(game.path(), {"noLogo.txt", "cheats.txt"}));
        saveProfiles(h, {{"PLAYER", 1, 100}});
        // Level 1 is won with the debug key W once its intro is over, and the summary closed.
        sqtest::StateScript script(h);
        goOnWithTheSavedQuest(script, h);
        std::string savedProfile;
        script.when(
            "level 1", [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
            [&] {
                savedProfile = userFiles(h).at(profileFile(playerId));
                h.at(h.frame() + 1).key('W');
            });
        script.clickElementWhen(
            "summary", [] { return levelSummary->showPer == 1; }, [] { return levelSummary->gui; }, "OK");
        script.when(
            "menu again", [] { return lastScreen == "mainMenu" && mainMenu->alpha == 1; },
            [] { engine::endProgram(); });
        h.at(3000).end();
        EXPECT_TRUE(runStartUp(h));
        EXPECT_TRUE(script.finished()) << script.waitingFor();
        const std::string& log = h.log();
        const auto won = log.find("where = 102\n");
        ASSERT_NE(won, std::string::npos) << log;
        EXPECT_NE(
            log.find("No cell in the level file game/data/levels/level-2.txt: it cannot be played", won),
            std::string::npos);
        EXPECT_NE(log.find("where = 1\n", won), std::string::npos) << "sent to the menu";
        EXPECT_EQ(log.find("where = 4\n"), std::string::npos) << "not onward to the map";
        EXPECT_EQ(countOf(log, "where = 102\n"), 1) << "level 2 is never won";
        ASSERT_TRUE(currentProfile);
        EXPECT_EQ(currentProfile->highestLevel, 1);
        EXPECT_EQ(userFiles(h).at(profileFile(playerId)), savedProfile) << "the save made as level 1 started";
        currentProfile = nullptr;
    }
}

TEST(SavedProgress, TheStartProfilesNameIsHeldToTheNameEntrysRules) {
    // A 384-character line of noise: the few characters a name may hold, among what it may not.
    std::string noise = "\t(\x01{[<\"=?>]}) \x7f sun stone-quest of the east!";
    engine::seedRandom(5);
    while (noise.size() < 384)
        noise.push_back(static_cast<char>(engine::randInt(33, 47)));
    struct Case {
        const char* name;
        std::optional<std::string> texts; // the manager's text file; nullopt: missing
        std::string player;
    } cases[] = {
        {"missing text file", std::nullopt, "PLAYER"},
        {"empty text file", "", "PLAYER"},
        {"only what a name may not hold", "{}()!?\r\nNew player\n", "PLAYER"},
        {"noise", noise + "\nNew player\n", "SUNSTONEQU"},
        {"a name too long", "Wanderer of the Sunstone\n", "WANDEREROF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sqtest::GameVariant game({{"txt/en/profileManager.txt", c.texts}});
        sqtest::Harness h(options(game.path()));
        EXPECT_TRUE(runGame(h, 60));
        ASSERT_TRUE(currentProfile);
        EXPECT_EQ(currentProfile->name, c.player);
        EXPECT_EQ(listedIdentifiers(h), std::vector<std::string>{GetMyId(c.player)});
        EXPECT_TRUE(fs::is_regular_file(h.userDir() + "/" + profileFile(GetMyId(c.player)))) << "saved";
        currentProfile = nullptr;
    }
}

} // namespace
