#include "screens/options.h"

#include <algorithm>

#include "datafile/rcm_file.h"
#include "engine/display.h"
#include "engine/files.h"
#include "screens/stored_number.h"
#include "shell/globals.h"
#include "shell/virtual_screen.h"

namespace {

constexpr int volumeSteps = 10;

} // namespace

std::string settingsPath() {
    return userDir + "/data/settings.txt";
}

void TOptions::LoadSettings() {
    if (engine::fileType(settingsPath()) == engine::FILE_MISSING) SaveSettings();
    if (engine::fileType(settingsPath()) == engine::FILE_MISSING) return;
    const auto file = loadDataFile(settingsPath());
    fullscreen = readWholeNumber(*file, "settings::fullscreen");
    soundVol = readWholeNumber(*file, "settings::soundVolume");
    musicVol = readWholeNumber(*file, "settings::musicVolume");
    customCursor = readWholeNumber(*file, "settings::customCursor");
    SetVolumes();
}

void TOptions::SaveSettings() {
    auto file = createDataFile();
    file->setFloat("settings::fullscreen", fullscreen);
    file->setFloat("settings::soundVolume", soundVol);
    file->setFloat("settings::musicVolume", musicVol);
    file->setFloat("settings::customCursor", customCursor);
    file->save(settingsPath());
}

void TOptions::initScreen() {
    OpenScreen(1024, 768);
}

void TOptions::OpenScreen(int width, int height) {
    SCREEN_WIDTH = width;
    SCREEN_HEIGHT = height;
    engine::openDisplay(width, height, fullscreen == 1 ? 32 : 0, 60);
    setupVirtualScreen(1024, 768, 0);
}

void TOptions::SwitchScreen() {
    if (fullscreen == 1)
        goWindowed();
    else
        goFullscreen();
    SaveSettings();
}

void TOptions::goFullscreen() {
    fullscreen = 1;
    initScreen();
}

void TOptions::goWindowed() {
    fullscreen = 0;
    initScreen();
}

void TOptions::SwitchCursor() {
    customCursor = customCursor == 0 ? 1 : 0;
}

void TOptions::SetVolumes() {
    // The sound manager takes CountMusicVol() here once it exists.
}

void TOptions::SoundVolDown() {
    soundVol = std::max(soundVol - 1, 0);
    SetVolumes();
}

void TOptions::SoundVolUp() {
    soundVol = std::min(soundVol + 1, volumeSteps);
    SetVolumes();
}

void TOptions::MusicVolDown() {
    musicVol = std::max(musicVol - 1, 0);
    SetVolumes();
}

void TOptions::MusicVolUp() {
    musicVol = std::min(musicVol + 1, volumeSteps);
    SetVolumes();
}
