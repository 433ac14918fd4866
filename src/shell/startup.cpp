#include "shell/startup.h"

#include "audio/global_snd.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/language_choice.h"
#include "core/player_settings.h"
#include "core/shell_hooks.h"
#include "core/system_step.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/memory.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "match3/main_game.h"
#include "puzzles/art_puzzle.h"
#include "puzzles/artifact_screen.h"
#include "puzzles/give_artefact.h"
#include "puzzles/mini_puzzle.h"
#include "puzzles/mini_win.h"
#include "puzzles/puzzle_picker.h"
#include "screens/continue_quest.h"
#include "screens/credits.h"
#include "screens/enter_text.h"
#include "screens/level_summary.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/options.h"
#include "screens/pop_up.h"
#include "screens/profile_manager.h"
#include "screens/show_levels.h"
#include "screens/story_screen.h"
#include "screens/tutorial.h"
#include "shell/control.h"
#include "shell/loading_screen.h"
#include "shell/splash.h"

namespace shell {

namespace {

bool flagFile(const char* name) {
    return engine::fileType(name) != engine::FILE_MISSING;
}

void ensureDir(const std::string& path) {
    if (engine::fileType(path) == engine::FILE_MISSING) engine::createDir(path);
}

// Lets every account of the machine write settings and profiles. On this platform the user
// folder belongs to the player already, so there is nothing to grant.
void grantAccess(const std::string&) {}

// The picture the window shows as its icon (the same one the desktop entry uses).
void setWindowIconFromAssets() {
    engine::setWindowIcon(gameFile(gameFiles::windowIcon));
}

void loadCursorImages() {
    pointImage = engine::loadImage(gameFile(gameFiles::pointPicture));
    engine::midHandleImage(pointImage);
    cursorImage = engine::loadImage(gameFile(gameFiles::cursorPicture));
    engine::setImageHandle(cursorImage, 2, 2);
}

// Opened once, behind the loading screen's first frame. Without a device (or with a failing driver) the game
// plays silently: the engine logs one line and every sound call does nothing.
void openAudioDevice() {
    if (!noSound) engine::openAudio();
}

} // namespace

void createGlobals() {
    deltaTimers().clear();
    frameTimer = TDeltaTime::Create(60.0f);
    frameDelta = 1.0f;
    mouse = TMouse();
    playerSettings() = PlayerSettings{};
    sound = std::make_shared<TGlobalSnd>();
    shellHooks() = ShellHooks{};
    shellHooks().updateSound = [] {
        if (sound) sound->update();
    };
    currentProfile = nullptr;
    where = SCREEN_MAIN_MENU;
    lastScreen.clear();
}

void readFlagFiles() {
    cheatsEnabled = flagFile("cheats.txt");
    noSound = flagFile("noSound.txt");
    noTutorial = flagFile("noTutorial.txt");
    noLogo = flagFile("noLogo.txt");
    noStory = flagFile("noStory.txt");
}

void setTitleFromFile() {
    bool ok = false;
    const std::string path = gameFile(gameFiles::playerNames);
    const std::string title = engine::trim(engine::loadText(path, &ok));
    if (!ok) engine::debugLog("Napotkano problem : Nie znaleziono pliku : " + path);
    engine::setWindowTitle(ok ? title : productName);
}

void constructScreens() {
    loadingScreen = std::make_shared<TLoadingScreen>();
    options = std::make_shared<TOptions>();
    profileManager = std::make_shared<TProfileManager>();
    mainMenu = std::make_shared<TMainMenu>();
    mainGame = std::make_shared<TMainGame>();
    enterText = std::make_shared<TEnterText>();
    popUp = std::make_shared<TPopUp>();
    storyScreen = std::make_shared<TStoryScreen>();
    mapScreen = std::make_shared<TMapScreen>();
    levelSummary = std::make_shared<TLevelSummary>();
    continueQuest = std::make_shared<TContinueQuest>();
    credits = std::make_shared<TCredits>();
    tutorial = std::make_shared<TTutorial>();
    showLevels = std::make_shared<TShowLevels>();
    splash = std::make_shared<TSplash>();
    artifactScreen = std::make_shared<TArtifactScreen>();
    giveArtefact = std::make_shared<TGiveArtefact>();
    artPuzzle = std::make_shared<TArtPuzzle>();
    puzzlePicker = std::make_shared<TPuzzlePicker>();
    miniPuzzle = std::make_shared<TMiniPuzzle>();
    miniWin = std::make_shared<TMiniWin>();
    connectScreens();
}

void connectScreens() {
    shellHooks().switchDisplay = [] { options->SwitchScreen(); };
    shellHooks().saveAll = [] {
        options->SaveSettings();
        profileManager->saveProfiles();
    };
    shellHooks().saveOnClose = [] {
        Control::finishWonLevel();
        saveAll();
    };
    mainGame->openMenu = [](TEkran& game) {
        options->fade = 0;
        options->dFade = 0;
        return options->mainloop(game, TOptions::OVER_GAME);
    };
    // Without tips (the "noTutorial.txt" flag) the game has no tutorial to open.
    if (!noTutorial) mainGame->openTutorial = [](TEkran& game, int tip) { tutorial->mainloop(game, tip, 0); };
    mainGame->openSummary = [](TMainGame& game) { levelSummary->mainloop(game); };
    mainGame->saveWin = [](TMainGame& game) { Control::saveWonLevel(game); };
    mainMenu->drawLoadingPicture = [] { loadingScreen->draw2(); };
}

void prepareUserFolder() {
    const std::string base = engine::userDataRoot();
    ensureDir(base + "/hollowpine");
    userDir = base + "/hollowpine/" + productName;
    ensureDir(userDir);
    if (engine::fileType(userDir + "/Data") == engine::FILE_MISSING) {
        engine::createDir(userDir + "/Data");
        grantAccess(userDir + "/Data");
    }
    if (engine::fileType(userDir + "/Profiles") == engine::FILE_MISSING) {
        engine::createDir(userDir + "/Profiles");
        grantAccess(userDir + "/Profiles");
    }
    userDir = engine::replaceAll(userDir, "\\", "/");
}

void startUp() {
    engine::keepLargeBlocksApart();
    createGlobals();
    readFlagFiles();
    productName = "SunstoneQuest";
    constructScreens();
    setWindowIconFromAssets();
    prepareUserFolder();
    engine::seedRandom(engine::millisecs());
    options->LoadSettings();
    // The settings may name the language, so it is chosen once they are read; the window title
    // is in that language and is set before the window opens.
    applyLanguageChoice(options->languageSetting);
    setTitleFromFile();
    // The loading frames' pictures are decoded while the window opens.
    loadingScreen->loadPictures();
    options->initScreen();
    setWindowIconFromAssets();
    if (!noLogo) {
        splash->setup();
        splash->mainloop();
    }
    loadCursorImages();
    loadingScreen->Setup();
    // Opening the audio device may take a while; the sounds load only after a few loading frames.
    loadingScreen->Mainloop(openAudioDevice);
}

int runGame(int, char**) {
    engine::enterGameFolder(SQ_DATA_FROM_EXECUTABLE);
    try {
        startUp();
        Control::mainloop();
    } catch (const engine::ProgramEnd&) {
    }
    engine::showPointer();
    return 0;
}

} // namespace shell
