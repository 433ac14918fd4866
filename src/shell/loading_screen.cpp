#include "shell/loading_screen.h"

#include <memory>

#include "audio/global_snd.h"
#include "core/game_file.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "datafile/txt_file.h"
#include "effects/caption.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/picture_group.h"
#include "match3/chip.h"
#include "match3/main_game.h"
#include "match3/tile.h"
#include "puzzles/art_puzzle.h"
#include "puzzles/artifact.h"
#include "puzzles/artifact_screen.h"
#include "puzzles/give_artefact.h"
#include "screens/continue_quest.h"
#include "screens/credits.h"
#include "screens/enter_text.h"
#include "screens/level_summary.h"
#include "screens/logo.h"
#include "screens/main_menu.h"
#include "screens/map_screen.h"
#include "screens/options.h"
#include "screens/pop_up.h"
#include "screens/profile_manager.h"
#include "screens/show_levels.h"
#include "screens/story_screen.h"
#include "screens/tutorial.h"

void TLoadingScreen::Setup() {
    auto texts = loadTextFile(gameFile(gameFiles::gameTexts));
    pauseText = getTextLine(texts, 1);
    txtLoading = getTextLine(texts, 2);
    font = engine::loadFont(gameFile(gameFiles::gameFont), 20);
    loadPictures();
    maxProgress = 29;
    p = 0;
    logo = std::make_shared<TLogo>();
}

void TLoadingScreen::loadPictures() {
    if (picturesLoaded) return;
    picturesLoaded = true;
    {
        const engine::PictureGroup::Collecting collecting(pictures);
        background = engine::loadImage(gameFile(gameFiles::loadingBackground));
        bar0 = engine::loadImage(gameFile(gameFiles::loadingBarEmpty));
        img = engine::loadImage(gameFile(gameFiles::loadingBarFull));
    }
    // Never shown as a group, the pictures stay once decoded: the menu draws the loading
    // picture under its own while it fades in.
    pictures.decodeAhead();
}

void TLoadingScreen::setupBehindFirstFrame() {
    pauseFont = engine::loadFont(gameFile(gameFiles::gameFont), 72);
    // The logo drops into the menu: its picture is decoded with the menu's.
    const engine::PictureGroup::Collecting collecting(mainMenu->pictures);
    TLogo::Setup();
}

void TLoadingScreen::drawProgress() {
    engine::setAlpha(1);
    const double fraction = static_cast<double>(p) / maxProgress;
    const double width = fraction * engine::imageWidth(img);
    const double height = engine::imageHeight(img);
    engine::drawSubImageRect(img, 512 - engine::imageWidth(bar0) / 2, 700, width, height, 0, 0, width,
                             height);
}

void TLoadingScreen::draw2() {
    engine::setPlainDrawing();
    engine::drawImage(background, 0, 0);
    engine::drawImage(bar0, 512 - engine::imageWidth(bar0) / 2, 700);
    drawProgress();
    engine::setColor(0, 0, 0);
    engine::setAlpha(1);
    engine::setFont(font);
    engine::drawText(txtLoading, 512 - engine::textWidth(txtLoading) / 2, 704);
    engine::setColor(255, 255, 255);
}

void TLoadingScreen::draw() {
    engine::cls();
    draw2();
    // The loading between two frames takes its own time: waiting for frame slots would only add to it.
    flipScreen(0, FramePace::atOnce);
    p += 1;
}

namespace {

// A screen's set-up, whose pictures wait to be decoded until the screen is first shown.
void setUpScreen(TEkran& screen) {
    screen.setupWaitingPictures();
}

// The menu comes first after loading: its pictures are decoded on a thread of their own while the
// other screens load.
void setUpMainMenu() {
    setUpScreen(*mainMenu);
    mainMenu->pictures.decodeAhead();
}

// Pictures of the board (chips, cells, captions) belong with the game screen.
void loadBoardPictures(void (*load)()) {
    const engine::PictureGroup::Collecting collecting(mainGame->pictures);
    load();
}

} // namespace

std::vector<TLoadingScreen::LoadingStep> TLoadingScreen::loadingSteps() {
    // A step without an action loads nothing (the chip frames are drawn without pictures of
    // their own); it still takes its frame, so the bar always has its 29 frames. The shards'
    // catalogue comes before the profiles, which look their shards up in it. The screens' pictures
    // are only looked at for their sizes here: each screen decodes its own when it is first shown.
    return {
        {"main menu", setUpMainMenu},
        {"chip images", [] { loadBoardPictures(LoadChips); }},
        {"tile images", [] { loadBoardPictures(loadTileImages); }},
        {"sounds", [] { sound->setup(); }},
        {"chip frames", nullptr},
        {"game screen", [] { setUpScreen(*mainGame); }},
        {"options", [] { setUpScreen(*options); }},
        {"artifact catalogue", TArtifact::Setup},
        {"profiles", [] { profileManager->loadProfiles(); }},
        {"profile manager", [] { setUpScreen(*profileManager); }},
        {"music", [] { sound->_setupExactMusic(1); }},
        {"text entry", [] { setUpScreen(*enterText); }},
        {"pop-up", [] { setUpScreen(*popUp); }},
        {"story screen", [] { setUpScreen(*storyScreen); }},
        {"music", [] { sound->_setupExactMusic(1); }},
        {"map screen", [] { setUpScreen(*mapScreen); }},
        {"level summary", [] { setUpScreen(*levelSummary); }},
        {"captions", [] { loadBoardPictures(LoadCaptionImages); }},
        {"music", [] { sound->_setupExactMusic(1); }},
        {"continue dialog", [] { setUpScreen(*continueQuest); }},
        {"artifact screen", [] { setUpScreen(*artifactScreen); }},
        {"particles", TParticle::setup},
        {"music", [] { sound->_setupExactMusic(1); }},
        {"credits", [] { setUpScreen(*credits); }},
        {"tutorial", [] { setUpScreen(*tutorial); }},
        {"level browser", [] { setUpScreen(*showLevels); }},
        {"artifact award", [] { setUpScreen(*giveArtefact); }},
        {"jigsaw", [] { setUpScreen(*artPuzzle); }},
    };
}

void TLoadingScreen::Mainloop(const std::function<void()>& alsoBehindIt) {
    draw();
    setupBehindFirstFrame();
    if (alsoBehindIt) alsoBehindIt();
    for (const auto& step : loadingSteps()) {
        if (step.run) step.run();
        draw();
    }
    _prepareDelta();
    logo->startTime = engine::millisecs() + 500;
}
