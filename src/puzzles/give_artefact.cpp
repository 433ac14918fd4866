/*
 * Awards a shard on a sliding panel: awardArtifact checks the player and the catalogue, and
 * mainloop slides the panel in over the darkened screen behind. Once the panel is up, each frame
 * materialises the new shard and fires timed bursts of glitter on its opaque pixels. OK fades the
 * panel and the darkening and slides it out. The profile collects the shard only after the panel
 * has gone, and awardArtifact then saves at once; until then the new shard is drawn on its own at
 * newP alpha.
 */
#include "puzzles/give_artefact.h"

#include <algorithm>

#include "core/game_file.h"
#include "core/globals.h"
#include "core/system_step.h"
#include "datafile/txt_file.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/log.h"
#include "engine/text.h"
#include "gui/gui.h"
#include "gui/my_font.h"
#include "screens/profile.h"

namespace {

// The panel's resting top-left corner.
constexpr float panelLeft = 64, panelTop = 56;
// The silhouette and the shards on the panel are drawn smaller than on the collection screen.
constexpr float onPanelScale = 0.73f;
// The silhouette's top-left on the panel, before the panel's drop is added.
constexpr float ghostLeft = 361, ghostTop = 174;
constexpr int titleTop = 100;
// About 100 frames until the new shard is whole.
constexpr float materialiseSpeed = 0.01f;
// At most one burst every 50 ms, each of 25 picks of a random pixel with sparks starting within 50
// ms; clear pixels give no spark, so a burst holds 25 sparks at most.
constexpr int burstEvery = 50;
constexpr int attemptsPerBurst = 25;
constexpr int burstDelayMax = 50;
// The screen behind darkens this far while the panel is up.
constexpr float darkened = 0.75f;

} // namespace

void awardArtifact(int id, TEkran& behind) {
    // A held shard, no player or no award screen: nothing shows and nothing is saved.
    if (!currentProfile || currentProfile->HaveArtefact(id) != 0 || !giveArtefact) return;
    const auto shard = findArtifact(id);
    if (!shard) {
        engine::debugLog("The catalogue has no artifact " + std::to_string(id) + " to award");
        return;
    }
    giveArtefact->mainloop(behind, shard);
    saveAll();
}

void TGiveArtefact::setup() {
    const TTxtFile texts = loadTextFile(gameFile(gameFiles::artifactTexts));
    txtYouFound = getTextLine(texts, 3);
    panel = engine::loadImage(gameFile(gameFiles::artifactPanel));
    ghost = engine::loadImage(gameFile(gameFiles::artifactGhost));
    font = getFont(gameFile(gameFiles::gameFont), 36);
    gui = loadGui(gameFile(gameFiles::artifactAwardLayout));
    // The glitter rides with the panel.
    setParticlePanelDrop([this] { return CountY(); });
}

void TGiveArtefact::prepare(TEkran& behind, const ArtifactPtr& shard) {
    slideIn();
    fade = 0;
    dFade = darkened;
    alpha = dAlpha = 1;
    ekran = &behind;
    artifact = shard;
    newP = 0;
    // timex 0 makes the first burst due as soon as materialising starts.
    timex = 0;
    showParticles = std::make_shared<ParticleList>();
    _prepareDelta();
}

int TGiveArtefact::mainloop(TEkran& behind, const ArtifactPtr& shard) {
    const auto shown = showPictures();
    prepare(behind, shard);
    do {
        frameStep();
        if (gui && gui->clickedItem("ok")) goOk();
    } while (!slidAway());
    if (currentProfile && artifact) currentProfile->collectArtifact(artifact->id);
    // A fresh list, so leftover sparks are not drawn on the next award.
    showParticles = std::make_shared<ParticleList>();
    ekran = nullptr;
    forgetPendingInput();
    return 0;
}

void TGiveArtefact::goOk() {
    dFade = 0;
    dAlpha = 0;
    slideOut();
}

void TGiveArtefact::updateScreen() {
    _updateGui();
    _updateNewArtifact();
    _updateShow();
}

void TGiveArtefact::_updateNewArtifact() {
    // Nothing happens until showPer reaches 1, and nothing once the shard is whole. At frameDelta
    // 1, newP grows by 0.01 a frame and is whole after 100 frames; the glitter stops with it.
    if (showPer < 1 || newP >= 1 || !artifact) return;
    newP = std::min(1.0f, newP + materialiseSpeed * frameDelta);
    const int now = engine::millisecs();
    if (now <= timex) return;
    timex = now + burstEvery;
    const TDim place = TArtifact::awardPlaceOf(artifact->id);
    for (int i = 0; i < attemptsPerBurst; ++i)
        if (auto spark = glitterOnShard(*artifact, place.x, place.y, burstDelayMax, showParticles))
            spark->toGivePanel = 1;
}

void TGiveArtefact::draw() {
    if (ekran) ekran->draw();
    _drawFade();
    _drawPanel();
    UpdateDrawParticles(showParticles);
    _drawGui();
}

void TGiveArtefact::_drawPanel() {
    engine::setPlainDrawing();
    engine::setAlpha(alpha);
    drawPanelPicture(panelLeft, panelTop);
    // Only the panel follows alpha. The silhouette and the shards are drawn at full alpha at
    // onPanelScale, all lowered by the panel's drop.
    engine::setAlpha(1);
    engine::setScale(onPanelScale, onPanelScale);
    const float drop = CountY();
    engine::drawImage(ghost, ghostLeft, ghostTop + drop);
    if (currentProfile)
        for (int held : currentProfile->artifacts)
            if (const auto shard = findArtifact(held)) {
                const TDim place = TArtifact::awardPlaceOf(held);
                shard->drawTopLeft(place.x, place.y + drop);
            }
    if (artifact) {
        // The new shard fades in with newP; it is not in the profile's list yet, so it is drawn
        // once.
        engine::setAlpha(newP);
        const TDim place = TArtifact::awardPlaceOf(artifact->id);
        artifact->drawTopLeft(place.x, place.y + drop);
    }
    engine::setScale(1, 1);
    engine::setFont(font);
    const int x = 512 - engine::textWidth(txtYouFound) / 2;
    engine::setColor(0, 0, 0);
    // The shadow sits 2 pixels down and right, at half the panel's alpha.
    engine::setAlpha(0.5 * alpha);
    engine::drawText(txtYouFound, x + 2, titleTop + 2);
    engine::setColor(255, 255, 255);
    engine::setAlpha(alpha);
    engine::drawText(txtYouFound, x, titleTop);
    engine::setPlainDrawing();
}
