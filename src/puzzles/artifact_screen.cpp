/*
 * Runs the collection screen: prepare settles every held shard in its slot and starts a flight for
 * a new one, and the frame loop fades the screen in over behind and moves the flight. A press on
 * continue fades it out, and a flight still going then lands at once. newArtifact stays out of the
 * profile's list until it lands, so draw shows it once, on its own.
 */
#include "puzzles/artifact_screen.h"

#include "core/game_file.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "datafile/txt_file.h"
#include "engine/draw.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "screens/profile.h"

void TArtifactScreen::setup() {
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::artifactTexts));
    txtTitle = getTextLine(texts, 1);
    back = engine::loadImage(gameFile(gameFiles::artifactBackground));
    font = getFont(gameFile(gameFiles::gameFont), 64);
    gui = loadGui(gameFile(gameFiles::artifactScreenLayout));
}

void TArtifactScreen::prepare(TEkran* behind, int id) {
    ekran = behind;
    alpha = 0;
    dAlpha = 1;
    fade = dFade = 0;
    wynik = 0;
    // Held shards are set to rest, so one left mid-flight earlier is not drawn in flight now.
    if (currentProfile)
        for (int held : currentProfile->artifacts)
            if (const auto shard = findArtifact(held)) shard->per = 1.0f;
    // A shard the player holds already rests in its slot: it neither flies nor is added again.
    const bool held = !currentProfile || currentProfile->HaveArtefact(id) != 0;
    // Without a profile held is true, so nothing flies and no shard ever reaches Destroy without a
    // collector.
    newArtifact = id != 0 && !held ? findArtifact(id) : nullptr;
    if (newArtifact) newArtifact->ResetStart();
    _prepareDelta();
}

int TArtifactScreen::mainloop(TEkran& behind, int id) {
    const auto shown = showPictures();
    prepare(&behind, id);
    do {
        frameStep();
        if (gui && gui->clickedItem("continue")) dAlpha = 0;
    } while (!(alpha == 0 && dAlpha == 0));
    if (newArtifact) {
        newArtifact->per = 1.0f;
        newArtifact->Destroy(currentProfile.get());
        newArtifact = nullptr;
    }
    ekran = nullptr;
    forgetPendingInput();
    return 0;
}

void TArtifactScreen::updateScreen() {
    _updateGui();
    // update answers true once it has handed the shard over, so it is dropped here and from then
    // on is drawn among the held ones.
    if (newArtifact && newArtifact->update(currentProfile.get())) newArtifact = nullptr;
}

void TArtifactScreen::draw() {
    if (ekran) ekran->draw();
    engine::setPlainDrawing();
    engine::setAlpha(alpha);
    engine::drawImage(back, 0, 0);
    engine::setFont(font);
    const int x = 512 - engine::textWidth(txtTitle) / 2;
    engine::setColor(0, 0, 0);
    engine::drawText(txtTitle, x + 3, 11);
    engine::setColor(255, 255, 255);
    engine::drawText(txtTitle, x, 8);
    for (const auto& shard : catalogue().members())
        shard->drawDark();
    engine::setAlpha(alpha);
    if (currentProfile)
        for (int held : currentProfile->artifacts)
            if (const auto shard = findArtifact(held)) shard->draw();
    if (newArtifact) newArtifact->draw();
    engine::setPlainDrawing();
    _drawGui();
}
