/*
 * Checks the assembled game folder against what the code and data expect: named files exist, text
 * files hold the lines read, and pictures have the sizes their handles imply. It also checks that
 * chip, power-up and sound data agree with the code, and that layouts name existing files and
 * declare the buttons the screens use. Every path is taken relative to root(). codeFiles and
 * particleFiles gather the lists the first test checks, and expectPicture is the size check the
 * picture tests share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "core/game_files.h"
#include "engine/text.h"
#include "game_folder.h"

// Every file that the game's code, data files and layouts name must be in the
// assembled game/ folder, with the sizes their handles and layouts imply.

namespace fs = std::filesystem;
using namespace gamefolder;

namespace {

// The paths the C++ code names (not through a data file or a layout), from the game's own table.
std::vector<std::string> codeFiles() {
    std::vector<std::string> files;
    // Entries of the game's table may hold the #LANG# placeholder. It is replaced with en, so only
    // the English variant of each language-dependent file is checked.
    for (const std::string& file : gameFiles::all())
        files.push_back(engine::replaceAll(file, "#LANG#", "en"));
    return files;
}

// Text files the code reads, with the lines it uses.
const std::vector<std::pair<std::string, std::vector<int>>> codeTextLines = {
    {"txt/en/game.txt", {1, 2, 4}},
    {"txt/en/powerUps.txt", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"txt/en/options.txt", {1, 2, 3, 4, 7, 9, 10, 27}},
    {"txt/en/profileManager.txt", {1, 7, 8, 9, 10, 11}},
    {"txt/en/mainMenu.txt", {5, 6, 7, 8, 11, 14}},
    {"txt/en/summary.txt", {1, 2, 3, 4}},
    {"txt/en/resume.txt", {4, 5}},
    {"txt/en/artScreen.txt", {1, 3, 4}},
    {"txt/en/puzzle.txt", {1}},
};

// Effect and music names the code plays.
const std::vector<std::string> playedSounds = {
    "button",  "move-0", "move-1",     "move-2",        "moveUp",    "moveDown",   "match", "mark1",
    "mark2",   "chain",  "skull",      "bomb",          "bomb2",     "createBomb", "cash",  "hint",
    "shuffle", "no",     "powerUpUse", "unlockPowerUp", "puzzle-ok", "puzzle-fly"};
const std::vector<std::string> playedMusic = {"title", "mapa", "win", "level-1", "level-2", "level-3"};

// Builds 22 paths: part0 to part4, 1 to 6, the seven named pictures, and chest-part-0 to
// chest-part-3. The first loop starts at 0, the second at 1.
std::vector<std::string> particleFiles() {
    std::vector<std::string> files;
    for (int k = 0; k < 5; ++k)
        files.push_back("gfx/particles/part" + std::to_string(k) + ".png");
    for (int k = 1; k <= 6; ++k)
        files.push_back("gfx/particles/" + std::to_string(k) + ".png");
    for (const char* name : {"cloud-1", "cloud-2", "chain", "rain", "cloud-3", "cloud-4", "ring"})
        files.push_back(std::string("gfx/particles/") + name + ".png");
    for (int k = 0; k < 4; ++k)
        files.push_back("gfx/particles/chest-part-" + std::to_string(k) + ".png");
    return files;
}

// Uses EXPECT rather than ASSERT, so a wrong width or height is reported with its path and the
// calling test goes on to the next picture.
void expectPicture(const std::string& rel, int width, int height) {
    Size size = pictureSize(root() / rel);
    EXPECT_EQ(size.width, width) << rel;
    EXPECT_EQ(size.height, height) << rel;
}

} // namespace

TEST(GameFiles, EveryFileTheCodeNamesExists) {
    std::vector<std::string> all = codeFiles();
    for (const auto& f : particleFiles())
        all.push_back(f);
    for (int k = 1; k <= 10; ++k)
        all.push_back("gfx/backgrounds/background-" + std::to_string(k) + ".jpg");
    // Each missing file fails on its own, so one run lists all of them rather than stopping at the
    // first.
    for (const auto& f : all)
        EXPECT_TRUE(fs::is_regular_file(root() / f)) << f;
    // The splash is checked apart. TSplash::setup takes splash0 to splash4, each as .png or .jpg,
    // and skips any that is absent, so the test asks only that at least one of those ten paths
    // exists.
    bool splash = false;
    for (int k = 0; k < 5; ++k)
        for (const char* ext : {".png", ".jpg"})
            splash |= fs::is_regular_file(root() / ("gfx/branding/splash" + std::to_string(k) + ext));
    EXPECT_TRUE(splash) << "no splash image";
}

TEST(GameFiles, TextFilesHoldEveryLineTheCodeReads) {
    for (const auto& [file, lines] : codeTextLines) {
        std::vector<std::string> text = textLines(root() / file);
        for (int line : lines) {
            ASSERT_LE(line, int(text.size())) << file;
            EXPECT_FALSE(text[line - 1].empty()) << file << " line " << line;
        }
    }
    // Here every line of powerUps.txt must contain #VALUE#, not only the eight listed above.
    for (const std::string& line : textLines(root() / "txt/en/powerUps.txt"))
        EXPECT_NE(line.find("#VALUE#"), std::string::npos) << line;
    EXPECT_FALSE(textLines(root() / "txt/en/name.txt").empty());
}

TEST(GameFiles, PicturesHaveTheSizesTheirHandlesImply) {
    for (const char* tile : {"tile0", "tile1", "frame", "chain1", "chain2", "chest"})
        expectPicture(std::string("gfx/tiles/") + tile + ".png", 48, 48);
    // Frame pieces reach from 2 px inside a cell to 17 px outside it; inner corners fill a quarter cell.
    const std::vector<std::tuple<std::string, int, int>> frame = {
        {"frame_left_from_tile", 19, 48},   {"frame_up_from_tile", 48, 19},
        {"frame_right_from_tile", 19, 48},  {"frame_down_from_tile", 48, 19},
        {"outer_frame_left_up", 19, 19},    {"outer_frame_right_up", 17, 19},
        {"outer_frame_right_down", 17, 17}, {"outer_frame_left_down", 19, 17},
        {"inner_frame_left_up", 26, 26},    {"inner_frame_right_up", 26, 26},
        {"inner_frame_right_down", 26, 26}, {"inner_frame_left_down", 26, 26}};
    // The edge pieces' thin side is 2 + 17 = 19 px, and their long side is the full 48 px cell.
    for (const auto& [name, w, h] : frame)
        expectPicture("gfx/frame/" + name + ".png", w, h);
    // Menu glints are drawn around fixed handles at their centres.
    const int menu[5][2] = {{202, 68}, {118, 40}, {60, 62}, {66, 42}, {68, 42}};
    for (int k = 0; k < 5; ++k)
        expectPicture("gfx/particles/menu-" + std::to_string(k) + ".png", menu[k][0], menu[k][1]);
    for (int k = 1; k <= 10; ++k)
        expectPicture("gfx/backgrounds/background-" + std::to_string(k) + ".jpg", 1024, 768);
    expectPicture("gfx/gui/loadingScreen/background.jpg", 1024, 768);
    EXPECT_EQ(pictureSize(root() / "gfx/gui/mainGame/up.png").width, 1024);
    // The options panel hangs from a handle 650 px down and must hide fully below the screen.
    EXPECT_GE(pictureSize(root() / "gfx/gui/options/panel.png").height, 650);
    // Each power-up's lock is drawn at a fixed screen point that must fall on its button.
    const int buttonX[4] = {97, 314, 536, 755}, lockX[4] = {197, 414, 636, 853},
              lockY[4] = {704, 707, 704, 707};
    // Each button's top is taken as 768 minus its height, and the lock point must lie strictly
    // inside the button. For example, a powerUp0.png 60 px high has its top at 708, so lock y 704
    // would fail; lock x 197 needs that picture wider than 100 px.
    for (int n = 0; n < 4; ++n) {
        Size s = pictureSize(root() / ("gfx/gui/mainGame/powerUp" + std::to_string(n) + ".png"));
        int top = 768 - s.height;
        EXPECT_GT(lockX[n], buttonX[n]);
        EXPECT_LT(lockX[n], buttonX[n] + s.width);
        EXPECT_GT(lockY[n], top);
        EXPECT_LT(lockY[n], 768);
    }
    // A handle at (2, 2), as startup sets for the cursor image, lies inside the picture only when
    // both sides exceed 2 px.
    Size cursor = pictureSize(root() / "gfx/gui/mouse.png");
    EXPECT_GT(cursor.width, 2);
    EXPECT_GT(cursor.height, 2);
}

TEST(GameFiles, ChipKindsNameTheirPicturesAndIncludeThePowerUps) {
    DataValues chips = readDataFile(root() / "data/chips.txt");
    int count = dataNumber(chips, "chips::i");
    ASSERT_GE(count, 10);
    ASSERT_LE(count, 25);
    std::set<int> ids;
    for (int k = 1; k <= count; ++k) {
        std::string key = "chips::chip" + std::to_string(k) + "::";
        ids.insert(dataNumber(chips, key + "id"));
        std::string gfx = dataText(chips, key + "gfx");
        EXPECT_TRUE(fs::is_regular_file(root() / gfx)) << key << "gfx = " << gfx;
        expectPicture(gfx, 48, 48);
        for (size_t c = 0; c < 3; ++c) {
            int v = dataNumber(chips, key + "rgb", c);
            EXPECT_TRUE(v >= 0 && v <= 255) << key << "rgb";
        }
    }
    EXPECT_EQ(int(ids.size()), count) << "chip ids repeat";
    EXPECT_TRUE(ids.count(101)) << "bomb chip";
    EXPECT_TRUE(ids.count(102)) << "lightning chip";
    // Apart from 101 and 102, at least eight ids must lie between 1 and 99.
    EXPECT_GE(std::count_if(ids.begin(), ids.end(), [](int id) { return id > 0 && id < 100; }), 8);
    // Levels only use chip kinds that exist.
    for (const auto& entry : fs::directory_iterator(root() / "data/levels")) {
        DataValues level = readDataFile(entry.path());
        // availablechips is a list of ids split by whitespace. Reading stops at the first token
        // that is not a number, and each id read must be a known kind.
        std::istringstream available(dataText(level, "level::data::availablechips"));
        for (int id; available >> id;)
            EXPECT_TRUE(ids.count(id)) << entry.path() << " chip " << id;
    }
}

TEST(GameFiles, PowerUpDataHasLevelsAndCostsForAllFour) {
    DataValues data = readDataFile(root() / "data/PowerUpsData.txt");
    // showupatlevel must rise strictly from power-up 1 to 4 and start above 0: 2, 5, 9, 14 passes,
    // while 2, 5, 5, 9 fails at the third. Both costs must be positive.
    int lastLevel = 0;
    for (int k = 1; k <= 4; ++k) {
        std::string key = "powerups::powerup_" + std::to_string(k) + "_";
        int level = dataNumber(data, key + "showupatlevel");
        EXPECT_GT(level, lastLevel) << "power-ups come one after another";
        lastLevel = level;
        EXPECT_GT(dataNumber(data, key + "unlockingcost"), 0) << k;
        EXPECT_GT(dataNumber(data, key + "usecost"), 0) << k;
    }
}

TEST(GameFiles, SoundListNamesEveryPlayedSoundAndItsFileExists) {
    DataValues snd = readDataFile(root() / "data/globalSnd.txt");
    std::set<std::string> effects, music;
    // The counts say how many entries follow, keyed music1 to musicN and snd1 to sndN, and each
    // entry's url must exist.
    int musics = dataNumber(snd, "globalsnd::musics"), sounds = dataNumber(snd, "globalsnd::sounds");
    for (int n = 1; n <= musics; ++n) {
        std::string key = "globalsnd::music" + std::to_string(n) + "::";
        music.insert(dataText(snd, key + "id"));
        EXPECT_TRUE(fs::is_regular_file(root() / dataText(snd, key + "url"))) << dataText(snd, key + "url");
    }
    for (int n = 1; n <= sounds; ++n) {
        std::string key = "globalsnd::snd" + std::to_string(n) + "::";
        effects.insert(dataText(snd, key + "id"));
        EXPECT_TRUE(fs::is_regular_file(root() / dataText(snd, key + "url"))) << dataText(snd, key + "url");
    }
    // Ids the list holds but the code never plays are allowed; only the names in playedSounds and
    // playedMusic are required.
    for (const auto& name : playedSounds)
        EXPECT_TRUE(effects.count(name)) << "effect " << name;
    for (const auto& name : playedMusic)
        EXPECT_TRUE(music.count(name)) << "music " << name;
}

TEST(GameFiles, LayoutsNameExistingFilesTextLinesAndTheButtonsTheScreensUse) {
    int layouts = 0;
    // Walks all of gfx, subfolders included, and checks only .gui files. Each reference's file
    // must exist, and a txt reference's line must fall within that file.
    for (const auto& entry : fs::recursive_directory_iterator(root() / "gfx")) {
        if (entry.path().extension() != ".gui") continue;
        ++layouts;
        for (const LayoutReference& ref : layoutReferences(entry.path())) {
            EXPECT_TRUE(fs::is_regular_file(ref.file)) << entry.path() << ": " << ref.key << " " << ref.file;
            if (ref.key == "txt") {
                EXPECT_GE(ref.line, 1) << ref.file;
                EXPECT_LE(ref.line, int(textLines(ref.file).size())) << ref.file;
            }
        }
    }
    // At least two layouts must be found, so an empty gfx folder cannot pass.
    EXPECT_GE(layouts, 2);
    const std::vector<std::pair<std::string, std::vector<std::string>>> buttons = {
        {"gfx/gui/mainGame/en/mainGame.gui", {"MENU"}},
        {"gfx/gui/options/en/options.gui",
         {"OK", "MENU", "HELP", "MAP", "SOUNDMINUS", "SOUNDPLUS", "MUSICMINUS", "MUSICPLUS", "FULLSCREEN_OFF",
          "FULLSCREEN_ON", "CURSOR_ON", "CURSOR_OFF"}},
        {"gfx/gui/mainMenu/en/mainMenu.gui",
         {"START", "EXIT", "SETTINGS", "PLAYER", "CREDITS", "PUZZLES1", "PUZZLES2"}},
        {"gfx/gui/popUp/en/popUp.gui", {"OK", "CANCEL"}},
        {"gfx/gui/enterText/en/enterText.gui", {"OK", "CANCEL"}},
        {"gfx/gui/profileManager/en/profileManager.gui", {"OK", "NEW", "DELETE", "RENAME"}},
        {"gfx/gui/levelSummary/en/levelSummary.gui", {"OK"}},
        {"gfx/gui/continueQuest/en/continueQuest.gui", {"NEW", "RESUME", "MENU"}},
        {"gfx/gui/storyScreen/en/storyScreen.gui", {"CONTINUE"}},
        {"gfx/gui/tutorial/en/tutorial.gui", {"OK", "PREV", "NEXT"}},
        {"gfx/gui/mapScreen/en/mapScreen.gui", {"CONTINUE", "HELP", "MENU"}},
        {"gfx/gui/showLevels/en/showLevels.gui", {"BACK", "PLAY"}},
        {"gfx/gui/artifact/en/giveArt.gui", {"OK"}},
        {"gfx/gui/artifact/en/artScreen.gui", {"CONTINUE"}},
        {"gfx/gui/artifact/en/puzzle.gui", {"MENU"}}};
    // Each listed button id must be declared in its layout; extra ids declared there are allowed.
    for (const auto& [file, ids] : buttons) {
        std::vector<std::string> declared = layoutIds(root() / file);
        for (const auto& id : ids)
            EXPECT_NE(std::find(declared.begin(), declared.end(), id), declared.end()) << file << " " << id;
    }
}
