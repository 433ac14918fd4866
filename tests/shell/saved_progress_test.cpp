// Whole runs from start-up over damaged or missing save files and content: the progress on disk
// before the run is the progress after it, byte for byte where nothing was played.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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
#include "match3/tile.h"
#include "puzzles/artifact.h"
#include "screens/continue_quest.h"
#include "screens/level_point.h"
#include "screens/level_summary.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/profile.h"
#include "screens/profile_manager.h"
#include "screens/show_levels.h"
#include "shell/control.h"
#include "shell/startup.h"
#include "support/game_variant.h"
#include "support/harness.h"
#include "support/quest_steps.h"
#include "support/shards.h"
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
    TArtifact::Setup();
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
        sqtest::holdShards(*profile, {1, 2});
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

// Replaces the line of key in a saved profile's text by "key = value".
std::string withProfileValue(const std::string& text, const std::string& key, const std::string& value) {
    const auto at = text.find("\t\t" + key + " = ");
    return text.substr(0, at) + "\t\t" + key + " = " + value + "\n" + text.substr(text.find('\n', at) + 1);
}

// What a run that went on with the saved quest found on the board, read as the level began.
struct PlayedOn {
    int level = -1;
    int cash = -1;
    bool boardHasCells = false;
    bool goalsMetAtStart = true;
};

// Start-up, the saved quest continued as a player would, and the window closed once the level is
// being played (the close saves everything, as the game does on a close).
PlayedOn continueAndClose(sqtest::Harness& h) {
    PlayedOn seen;
    sqtest::StateScript script(h);
    goOnWithTheSavedQuest(script, h);
    script.when(
        "level", [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
        [&] {
            seen.level = currentProfile->questLevelId;
            seen.cash = currentProfile->cash;
            seen.boardHasCells = mainGame->board.level && mainGame->board.level->hasCells();
            seen.goalsMetAtStart = mainGame->board.level && mainGame->board.level->goalsMet();
            h.at(h.frame() + 1).quit();
        });
    h.at(3000).end();
    EXPECT_TRUE(runStartUp(h));
    EXPECT_TRUE(script.finished()) << script.waitingFor();
    return seen;
}

// The quest's own file of level n with every gold cell cleared and every collect count reached:
// a board that is won as soon as it rests, as a won level saved in progress would be.
std::string wonBoardOfLevel(const sqtest::Harness& h, int n) {
    const auto level = LoadLevel(h.gameDir() + "/data/levels/level-" + std::to_string(n) + ".txt");
    for (auto& cell : level->tiles)
        if (cell->id > TTile::KIND_PLAIN) cell->id = TTile::KIND_PLAIN;
    for (auto& entry : level->availableChips)
        entry->Collect = 0;
    const std::string path = h.workDir() + "/won-level.txt";
    level->Save(path);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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
        // A list that names no current player gives the turn to the one who saved last.
        fs::last_write_time(h.userDir() + "/" + profileFile(c.played),
                            fs::file_time_type::clock::now() + std::chrono::minutes(1));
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
        // Not a text file: kept beside the repaired one as it was.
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
        auto expectedFiles = profileFiles(before);
        if (!c.progressKept) expectedFiles.push_back(profileFile(playerId) + ".damaged");
        std::sort(expectedFiles.begin(), expectedFiles.end());
        EXPECT_EQ(profileFiles(after), expectedFiles);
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
        ASSERT_TRUE(mainGame->board.level && currentProfile);
        EXPECT_TRUE(mainGame->board.level->hasCells());
        EXPECT_EQ(currentProfile->questLevelId, 9);
        EXPECT_EQ(currentProfile->cash, 40000) << "no time bonus paid";
        EXPECT_EQ(withoutMusicTurn(after.at(profileFile(playerId))),
                  withoutMusicTurn(saved.at(profileFile(playerId))));
        EXPECT_EQ(after.at(levelFile(playerId)), saved.at(levelFile(playerId))) << "level 9 as it starts";
        currentProfile = nullptr;
    }
}

// A won level whose next level cannot be loaded (its file missing, empty or without a cell) is
// paid once and waits on the map again: the save keeps the won level's number, from its own file,
// and CONTINUE plays it anew rather than the won board or a level that does not exist.
TEST(SavedProgress, AWonLevelWithoutANextLevelIsPaidOnceAndWaitsOnTheMap) {
    const std::optional<std::string> nextLevels[] = {
        std::nullopt, std::string(), std::string("level {\n\tdata {\n\t\tsize = 3, 3\n\t}\n\n}\n")};
    for (const auto& level2 : nextLevels) {
        SCOPED_TRACE(level2 ? "level 2: \"" + *level2 + "\"" : std::string("level 2 missing"));
        sqtest::GameVariant game({{"data/levels/level-2.txt", level2}});
        sqtest::Harness h(options(game.path(), {"noLogo.txt", "cheats.txt"}));
        saveProfiles(h, {{"PLAYER", 1, 100}});
        // Level 1 is won with the debug key W once its intro is over, and the summary closed.
        sqtest::StateScript script(h);
        goOnWithTheSavedQuest(script, h);
        script.when(
            "level 1", [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
            [&] { h.at(h.frame() + 1).key('W'); });
        std::string savedAtTheSummary;
        script.clickElementWhen(
            "summary",
            [&] {
                if (levelSummary->showPer != 1) return false;
                savedAtTheSummary = userFiles(h).at(profileFile(playerId));
                return true;
            },
            [] { return levelSummary->gui; }, "OK");
        int levelOnTheMap = -1;
        script.when("the map", sqtest::mapReady, [&] {
            levelOnTheMap = currentProfile->questLevelId;
            const auto [x, y] = sqtest::elementCentre(mapScreen->gui, "CONTINUE");
            h.at(h.frame() + 1).click(x, y);
        });
        PlayedOn again;
        script.when(
            "level 1 again",
            [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
            [&] {
                again.level = currentProfile->questLevelId;
                again.cash = currentProfile->cash;
                again.goalsMetAtStart = mainGame->board.level->goalsMet();
                h.at(h.frame() + 1).quit();
            });
        h.at(4000).end();
        EXPECT_TRUE(runStartUp(h));
        EXPECT_TRUE(script.finished()) << script.waitingFor();
        const std::string& log = h.log();
        EXPECT_EQ(countOf(log, "where = 102\n"), 1) << "won once";
        EXPECT_NE(log.find("The quest has no level 2 to play: level 1 waits on the map again"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("where = 4\n", log.find("where = 102\n")), std::string::npos)
            << "onward to the map";
        EXPECT_EQ(levelOnTheMap, 1);
        // Level 1 won within its first minute without a match: the time bonus of 5000, once.
        EXPECT_NE(savedAtTheSummary.find("cash = 5100"), std::string::npos)
            << "saved as won " << savedAtTheSummary;
        EXPECT_NE(savedAtTheSummary.find("level = 1\n"), std::string::npos) << savedAtTheSummary;
        EXPECT_EQ(again.level, 1);
        EXPECT_EQ(again.cash, 5100);
        EXPECT_FALSE(again.goalsMetAtStart) << "level 1 from its file, not the won board";
        const auto after = loadProfile(playerId);
        EXPECT_EQ(after->questLevelId, 1);
        EXPECT_EQ(after->highestLevel, 1);
        EXPECT_EQ(after->cash, 5100);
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

// Each row damages the save of a player on level 9 with 40000 coins the way a crash, a bad disk
// or a hand edit would; the game then starts, the player goes on with the quest and closes the
// window. Every row plays level 9 on from a board with something to clear, pays nothing, and
// leaves level 9 and the 40000 coins on disk; a profile file that could not be read whole is kept
// beside the new one as it was.
TEST(SavedProgress, ADamagedSaveKeepsItsProgressPlaysOnAndPaysNothing) {
    using Damage = std::function<void(const sqtest::Harness&, Files&)>;
    const auto profileText = [](const std::function<std::string(const std::string&)>& change) -> Damage {
        return [change](const sqtest::Harness&, Files& files) {
            files[profileFile(playerId)] = change(files[profileFile(playerId)]);
        };
    };
    const auto questLevel = [&](const std::string& value) {
        return profileText(
            [value](const std::string& text) { return withProfileValue(text, "level", value); });
    };
    struct Case {
        const char* name;
        Damage damage;
        bool damagedCopyKept;
        std::string logged;
    } cases[] = {
        {"NUL tail", profileText([](const std::string& text) { return text + std::string(16, '\0'); }), true,
         "cannot be read whole: kept as"},
        {"control byte in the name", profileText([](const std::string& text) {
             const auto at = text.find("PLAYER");
             return text.substr(0, at + 3) + "\x01" + text.substr(at + 3);
         }),
         true, "cannot be read whole: kept as"},
        {"over the size limit",
         profileText([](const std::string& text) { return text + std::string(300 * 1024, '\n'); }), true,
         "cannot be read whole: kept as"},
        {"level.txt lost on the board",
         [](const sqtest::Harness&, Files& files) { files.erase(levelFile(playerId)); }, false,
         "The level in progress of " + playerId + " is missing: level 9 starts again"},
        {"quest level 0", questLevel("0"), false, "quest level 0 lies outside 1..100: level 9 is played"},
        {"quest level 101", questLevel("101"), false,
         "quest level 101 lies outside 1..100: level 9 is played"},
        {"quest level 2^31", questLevel("2147483648"), false, "lies outside 1..100: level 9 is played"},
        {"quest level -5", questLevel("-5"), false, "quest level -5 lies outside 1..100: level 9 is played"},
        {"a won board saved in progress",
         [](const sqtest::Harness& h, Files& files) { files[levelFile(playerId)] = wonBoardOfLevel(h, 9); },
         false, "The level in progress of " + playerId + " is won already: level 9 starts again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sqtest::Harness h(options());
        saveProfiles(h, {{"PLAYER", 9, 40000}});
        Files damaged = userFiles(h);
        c.damage(h, damaged);
        fs::remove_all(h.userDir() + "/Profiles/" + playerId);
        fs::create_directories(h.userDir() + "/Profiles/" + playerId);
        for (const auto& [path, bytes] : damaged)
            writeUserFile(h, path, bytes);

        const PlayedOn seen = continueAndClose(h);
        EXPECT_TRUE(h.logContains(c.logged)) << h.log();
        EXPECT_EQ(seen.level, 9);
        EXPECT_EQ(seen.cash, 40000);
        EXPECT_TRUE(seen.boardHasCells);
        EXPECT_FALSE(seen.goalsMetAtStart) << "a board with something left to clear";
        EXPECT_FALSE(h.logContains("where = 102")) << "nothing won";
        const auto after = loadProfile(playerId);
        EXPECT_EQ(after->name, "PLAYER");
        EXPECT_EQ(after->questLevelId, 9);
        EXPECT_EQ(after->highestLevel, 9);
        EXPECT_EQ(after->cash, 40000);
        EXPECT_EQ(after->artifactIds(), (std::vector<int>{1, 2}));
        ASSERT_TRUE(after->questLevel);
        EXPECT_FALSE(after->questLevel->goalsMet());
        const Files files = userFiles(h);
        const auto kept = files.find(profileFile(playerId) + ".damaged");
        EXPECT_EQ(kept != files.end(), c.damagedCopyKept);
        if (kept != files.end()) {
            EXPECT_EQ(kept->second, damaged.at(profileFile(playerId))) << "kept as it was";
        }
        currentProfile = nullptr;
    }
}

// A list file naming 8,000 players, none of them saved, around the six who are: the game reads the
// first five entries only, loads the five saved players among them and makes no folder for the
// rest, at the start or at the close.
TEST(SavedProgress, AListOfEightThousandIdentifiersLoadsFiveAndMakesNoFolder) {
    sqtest::Harness h(options());
    const std::vector<std::string> names = {"ANN", "BOB", "CY", "DEE", "EVE", "FAY"};
    std::vector<SavedProfile> saved;
    for (size_t n = 0; n < names.size(); ++n)
        saved.push_back({names[n], static_cast<int>(n) + 2, 100});
    saveProfiles(h, saved);
    std::string list = "profiles {\n";
    for (size_t n = 0; n < names.size(); ++n)
        list += "\tprofile" + std::to_string(n + 1) + " = \"" + GetMyId(names[n]) + "\"\n";
    for (int n = 7; n <= 8000; ++n)
        list += "\tprofile" + std::to_string(n) + " = \"" + GetMyId("P" + std::to_string(n)) + "\"\n";
    list += "\tactProfile = 2\n\ti = 8000\n}\n";
    writeUserFile(h, "Profiles/profiles.dat", list);
    const auto folders = [&h] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(h.userDir() + "/Profiles"))
            if (entry.is_directory()) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto before = folders();
    ASSERT_EQ(before.size(), 6u);

    h.at(60).quit();
    EXPECT_TRUE(runStartUp(h));
    ASSERT_TRUE(currentProfile);
    EXPECT_EQ(currentProfile->name, "BOB");
    EXPECT_EQ(profileManager->profiles.count(), 5);
    EXPECT_EQ(folders(), before) << "no folder made";
    std::vector<std::string> firstFive;
    for (size_t n = 0; n < 5; ++n)
        firstFive.push_back(GetMyId(names[n]));
    EXPECT_EQ(listedIdentifiers(h), firstFive);
    EXPECT_TRUE(
        h.logContains("Profile list longer than 5 profiles: rebuilt from the profile folders (5 profiles)"));
    currentProfile = nullptr;
}

// A player on level 3, half-way through its board (five minutes on its clock) and on the map,
// replays level 1 from the map's browser and wins it: the quest goes on from level 3, the
// highest reached, with the half-played board; the disk never says otherwise.
TEST(SavedProgress, AReplayedOlderLevelLeavesTheQuestOnItsHighestLevelAndBoard) {
    sqtest::Harness h(options({}, {"noLogo.txt", "cheats.txt"}));
    saveProfiles(h, {{"PLAYER", 3, 1000}});
    const auto halfPlayed = LoadLevel(h.userDir() + "/" + levelFile(playerId));
    halfPlayed->m = 5;
    halfPlayed->Save(h.userDir() + "/" + levelFile(playerId));
    writeUserFile(h, profileFile(playerId),
                  withProfileValue(userFiles(h).at(profileFile(playerId)), "actScreen", "4"));
    const auto playing = [](int level) {
        return [level] {
            return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL &&
                   currentProfile->questLevelId == level;
        };
    };
    sqtest::StateScript script(h);
    goOnWithTheSavedQuest(script, h);
    script.when("the map", sqtest::mapReady, [&] {
        const TLevelPoint* point = mapScreen->GetLevelPointByNumber(1);
        h.at(h.frame() + 1).click(point->x + currentProfile->mx, point->y + currentProfile->my);
    });
    script.clickElementWhen(
        "browser", [] { return showLevels->showPer == 1; }, [] { return showLevels->gui; }, "PLAY");
    std::string savedDuringTheReplay;
    script.when("the replay of level 1", playing(1), [&] {
        savedDuringTheReplay = userFiles(h).at(profileFile(playerId));
        h.at(h.frame() + 1).key('W');
    });
    script.clickElementWhen(
        "summary", [] { return levelSummary->showPer == 1; }, [] { return levelSummary->gui; }, "OK");
    int levelOnTheMap = -1;
    std::string savedOnTheMap;
    script.when("the map after the replay", sqtest::mapReady, [&] {
        levelOnTheMap = currentProfile->questLevelId;
        savedOnTheMap = userFiles(h).at(profileFile(playerId));
        const auto [x, y] = sqtest::elementCentre(mapScreen->gui, "CONTINUE");
        h.at(h.frame() + 1).click(x, y);
    });
    int minutesOnTheClock = -1;
    script.when("level 3 again", playing(3), [&] {
        minutesOnTheClock = mainGame->board.level->m;
        h.at(h.frame() + 1).quit();
    });
    h.at(5000).end();
    EXPECT_TRUE(runStartUp(h));
    ASSERT_TRUE(script.finished()) << script.waitingFor();
    for (const auto& saved : {savedDuringTheReplay, savedOnTheMap}) {
        EXPECT_NE(saved.find("\t\tlevel = 3\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("highestLevel = 3\n"), std::string::npos) << saved;
    }
    EXPECT_EQ(levelOnTheMap, 3);
    EXPECT_EQ(minutesOnTheClock, 5) << "the half-played board of level 3";
    const auto after = loadProfile(playerId);
    EXPECT_EQ(after->questLevelId, 3);
    ASSERT_TRUE(after->questLevel);
    EXPECT_EQ(after->questLevel->m, 5);
    EXPECT_EQ(after->cash, 6000) << "the replay paid its time bonus once";
    currentProfile = nullptr;
}

// The chapter told before level 10 missing, noise, or naming a screen the game does not know: CONTINUE
// on the map skips it to level 10 with one log line, every time, instead of the main menu.
TEST(SavedProgress, AStoryThatCannotBeToldIsSkippedToTheLevelItLeadsTo) {
    const std::optional<std::string> stories[] = {
        std::nullopt, std::string("\x01\x02 noise {{"),
        std::string("story {\n\tatEnd = \"NOWHERE\"\n\ti = 0\n}\n")};
    for (const auto& story2 : stories) {
        SCOPED_TRACE(story2 ? *story2 : std::string("missing"));
        sqtest::GameVariant game({{"data/story2.txt", story2}});
        sqtest::Harness::Options o;
        o.gameDir = game.path();
        o.flagFiles = {"noLogo.txt", "noTutorial.txt"};
        sqtest::Harness h(o);
        saveProfiles(h, {{"PLAYER", 10, 100}});
        writeUserFile(h, profileFile(playerId),
                      withProfileValue(userFiles(h).at(profileFile(playerId)), "actScreen", "4"));
        sqtest::StateScript script(h);
        goOnWithTheSavedQuest(script, h);
        sqtest::continueOnTheMap(script);
        int levelPlayed = -1;
        script.when(
            "level", [] { return lastScreen == "mainGame" && mainGame->state == TMainGame::STATE_NORMAL; },
            [&] {
                levelPlayed = currentProfile->questLevelId;
                engine::endProgram();
            });
        h.at(3000).end();
        EXPECT_TRUE(runStartUp(h));
        EXPECT_TRUE(script.finished()) << script.waitingFor();
        EXPECT_EQ(levelPlayed, 10);
        EXPECT_EQ(countOf(h.log(), "Story 2 cannot be told: skipped to the level\n"), 1) << h.log();
        EXPECT_EQ(countOf(h.log(), "where = 1\n"), 1) << "the menu only at the start";
        currentProfile = nullptr;
    }
}

} // namespace
