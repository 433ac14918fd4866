/*
 * Reads the sound list into music pieces and sound effects, plays them by name, and fades music
 * between a "new" and an "old" channel. The list file is read twice, once for the music entries
 * and once for the sound entries, each count held to a bound by listCount. crossFadeTo moves the
 * current piece into the old slot and starts the next one silent. update, called each frame, then
 * raises newPer and lowers oldPer until the old channel reaches zero and is stopped. A file that
 * is missing or fails to load shows one message box per url.
 */
#include "audio/global_snd.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/player_settings.h"
#include "datafile/rcm_file.h"
#include "datafile/whole_number.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/text.h"

namespace {

const char* const soundListFile = "data/globalSnd.txt";
// More entries than any sound list needs; a damaged count stops here instead of filling memory.
constexpr int maxListed = 1000;
// With frameDelta 1, a fade takes about 34 frames: 33 steps reach 0.99 and the 34th is clamped to
// 1.
constexpr float fadeStep = 0.03f;
// click ignores any call made 99 ms or less after the last accepted one.
constexpr int clickInterval = 99;

int soundSetting() {
    return playerSettings().soundVol;
}
double musicVolume() {
    return playerSettings().musicVol / 10.0;
}

// A count of entries: rounded, nothing for a missing, negative or non-numeric value.
int listCount(const TRCMFile& file, const std::string& key) {
    const double value = file.getFloat(key);
    // Written as a negation so that NaN also gives zero, since every comparison with NaN is false.
    if (!(value > 0)) return 0;
    if (value > maxListed) {
        engine::debugLog("Too many entries in the sound list : " + key);
        return maxListed;
    }
    // For example, 2.5 rounds to 3 and 0.4 rounds to 0, which makes the caller's loop add nothing.
    return static_cast<int>(std::lround(value));
}

bool playing(engine::Channel channel) {
    // A negative channel, as the -1 this class stores, means there is no channel.
    return channel >= 0 && engine::channelPlaying(channel);
}

} // namespace

void TGlobalSnd::setup() {
    // With noSound both lists stay empty, so every lookup by name returns null and nothing plays.
    if (noSound) return;
    _setupMusic();
    _setupSounds();
}

void TGlobalSnd::_setupExactMusic(int n) {
    if (noSound) return;
    _setupExctMusic(n);
}

void TGlobalSnd::_setupMusic() {
    auto file = loadDataFile(gameDir + soundListFile);
    const int count = listCount(*file, "globalSnd::musics");
    for (int n = 1; n <= count; ++n) {
        const std::string key = "globalSnd::music" + std::to_string(n);
        auto piece = std::make_shared<TMusicData>();
        piece->id = file->getString(key + "::id");
        piece->loop = readWholeNumber(*file, key + "::loop");
        piece->url = gameDir + file->getString(key + "::url");
        // A missing file is reported but the piece is still listed; it is only opened later, by
        // loadMe.
        if (engine::fileType(piece->url) == engine::FILE_MISSING)
            reportFile(piece->url, "NO FILE: " + piece->url);
        musics.append(piece);
    }
}

void TGlobalSnd::_setupSounds() {
    auto file = loadDataFile(gameDir + soundListFile);
    const int count = listCount(*file, "globalSnd::sounds");
    for (int n = 1; n <= count; ++n) {
        const std::string key = "globalSnd::snd" + std::to_string(n);
        auto effect = std::make_shared<TSoundData>();
        effect->id = file->getString(key + "::id");
        effect->url = gameDir + file->getString(key + "::url");
        // Sound effects are loaded here, unlike music, which waits until it is played.
        effect->snd = engine::loadSound(effect->url);
        const double vol = file->getFloat(key + "::vol");
        // A zero or non-finite volume leaves the effect's own default volume in place.
        if (vol != 0 && std::isfinite(vol)) {
            effect->vol = static_cast<float>(vol);
            engine::debugLog("vol");
        }
        sounds.append(effect);
    }
}

void TGlobalSnd::_setupExctMusic(int n) {
    const auto pieces = musics.members();
    // n counts from 1, so piece n sits at index n - 1.
    if (n < 1 || n > static_cast<int>(pieces.size())) {
        engine::debugLog("No music piece " + std::to_string(n) + " in the sound list");
        return;
    }
    const auto& piece = pieces[n - 1];
    // The loading screen asks for the first piece several times; it is opened only once.
    piece->loadMe();
    if (!piece->snd)
        reportFile(piece->url, "NIE UDALO SIE ZALADOWAC: " + piece->url +
                                   " FILETYPE : " + std::to_string(engine::fileType(piece->url)));
}

void TGlobalSnd::reportFile(const std::string& url, const std::string& message) {
    if (reportedFiles.insert(url).second) engine::messageBox(message);
}

void TGlobalSnd::playMySound(const std::string& name) {
    // An unknown name finds null, which the other overload ignores.
    if (!name.empty()) playMySound(getSoundData(name));
}

void TGlobalSnd::playMySound(const std::shared_ptr<TSoundData>& effect) {
    if (noSound || soundSetting() <= 0 || !effect) return;
    // The setting is divided by ten, so a setting of 7 plays at 0.7.
    effect->playMe(soundSetting() / 10.0);
}

void TGlobalSnd::playMyMusic(const std::string& name) {
    if (!name.empty()) playMyMusic(getMusicData(name));
}

void TGlobalSnd::playMyMusic(const std::shared_ptr<TMusicData>& piece) {
    if (noSound || !piece) return;
    piece->loadMe();
    if (!piece->snd) return;
    // A value of 0 means a piece is already playing on the new channel, so it is faded out;
    // otherwise there is nothing to fade from.
    if (mustPlayNewMusic() == 0)
        crossFadeTo(piece);
    else
        startFresh(piece);
}

void TGlobalSnd::crossFadeTo(const std::shared_ptr<TMusicData>& piece) {
    // The channel about to be replaced as the old one would otherwise play on unreachable.
    if (playing(oldMusicCHN)) engine::stopChannel(oldMusicCHN);
    oldMusicData = newMusicData;
    oldMusicCHN = newMusicCHN;
    oldPer = 1.0f;
    newPer = 0.0f;
    engine::setChannelVolume(oldMusicCHN, musicVolume() * oldPer * musicSpecVol);
    newMusicCHN = engine::cueSound(piece->snd);
    engine::setChannelVolume(newMusicCHN, musicVolume() * newPer * musicSpecVol);
    engine::resumeChannel(newMusicCHN);
    newMusicData = piece;
}

void TGlobalSnd::startFresh(const std::shared_ptr<TMusicData>& piece) {
    // The old channel is left as it is; newPer starts at 0 so that update fades the piece in.
    newMusicCHN = engine::cueSound(piece->snd);
    newMusicData = piece;
    newPer = 0.0f;
    engine::setChannelVolume(newMusicCHN, musicVolume() * newPer * musicSpecVol);
    engine::resumeChannel(newMusicCHN);
}

void TGlobalSnd::click() {
    const int now = engine::millisecs();
    if (now - lastClick <= clickInterval) return;
    lastClick = now;
    playMySound("button");
}

void TGlobalSnd::winLevel() {
    playMyMusic("win");
}

void TGlobalSnd::playMoveSound() {
    playMySound("move-" + std::to_string(engine::randInt(0, 2)));
}

void TGlobalSnd::playLevelMusic(int& rotation) {
    int n = rotation + 1;
    // Wraps 4 to 1, and brings a damaged stored value back into the rotation.
    if (n < 1 || n > 3) n = 1;
    // Written back so that the caller's stored rotation advances; for example 3 becomes 4, which
    // wraps to 1.
    rotation = n;
    playMyMusic("level-" + std::to_string(n));
}

void TGlobalSnd::stopAllMusic() {
    if (noSound) return;
    if (playing(newMusicCHN)) engine::pauseChannel(newMusicCHN);
    if (playing(oldMusicCHN)) engine::pauseChannel(oldMusicCHN);
}

void TGlobalSnd::pauseSounds() {
    // Unlike stopAllMusic, this pauses without first checking that the channel plays.
    engine::pauseChannel(newMusicCHN);
    engine::pauseChannel(oldMusicCHN);
}

void TGlobalSnd::resumeSounds() {
    engine::resumeChannel(newMusicCHN);
    engine::resumeChannel(oldMusicCHN);
}

void TGlobalSnd::stopMusic() {
    if (playing(newMusicCHN)) engine::stopChannel(newMusicCHN);
    if (playing(oldMusicCHN)) engine::stopChannel(oldMusicCHN);
}

void TGlobalSnd::hideMusic() {
    // The old channel being dropped is stopped, or it would play on with nothing to fade it.
    if (playing(oldMusicCHN)) engine::stopChannel(oldMusicCHN);
    // oldPer is not reset here: if no fade is under way it is already 0, and the next update stops
    // the hidden music at once.
    oldMusicCHN = newMusicCHN;
    oldMusicData = newMusicData;
    newMusicCHN = -1;
}

void TGlobalSnd::playMusicBack() {
    // A paused channel is resumed; if it has stopped, the piece is started again.
    if (noSound || !newMusicData) return;
    if (playing(newMusicCHN))
        engine::resumeChannel(newMusicCHN);
    else
        playMyMusic(newMusicData);
}

void TGlobalSnd::setMusicVol(float v) {
    // musicVol still holds the previous value here. Raising it from 0 restarts the piece, because
    // setting it to 0 stopped the channels.
    if (musicVol != 0 || v <= 0)
        setMusicVolumes(v);
    else
        playMyMusic(newMusicData);
    if (v == 0) {
        if (playing(oldMusicCHN)) engine::stopChannel(oldMusicCHN);
        if (playing(newMusicCHN)) {
            engine::stopChannel(newMusicCHN);
            newMusicCHN = -1;
        }
    }
    musicVol = v;
}

void TGlobalSnd::setMusicVolumes(double volume) {
    // The channel volume is the global volume times the fade level times musicSpecVol; for example
    // 0.8 × 0.5 × 1 gives 0.4.
    engine::setChannelVolume(oldMusicCHN, volume * oldPer * musicSpecVol);
    engine::setChannelVolume(newMusicCHN, volume * newPer * musicSpecVol);
}

std::shared_ptr<TMusicData> TGlobalSnd::getMusicData(const std::string& name) {
    const std::string wanted = engine::upper(name);
    for (const auto& piece : musics.members())
        if (engine::upper(piece->id) == wanted) return piece;
    return nullptr;
}

std::shared_ptr<TSoundData> TGlobalSnd::getSoundData(const std::string& name) {
    const std::string wanted = engine::upper(name);
    for (const auto& effect : sounds.members())
        if (engine::upper(effect->id) == wanted) return effect;
    return nullptr;
}

int TGlobalSnd::mustPlayNewMusic() const {
    return playing(newMusicCHN) ? 0 : 1;
}

void TGlobalSnd::update() {
    // Both levels move by the same step and are clamped to the range 0 to 1.
    newPer = std::min(1.0f, newPer + fadeStep * frameDelta);
    oldPer = std::max(0.0f, oldPer - fadeStep * frameDelta);
    if (playing(oldMusicCHN)) {
        // An exact comparison works because std::max clamps the level to exactly 0.0.
        if (oldPer == 0) {
            engine::stopChannel(oldMusicCHN);
            oldMusicCHN = -1;
        } else {
            engine::setChannelVolume(oldMusicCHN, musicVolume() * oldPer * musicSpecVol);
        }
    }
    if (playing(newMusicCHN)) engine::setChannelVolume(newMusicCHN, musicVolume() * newPer * musicSpecVol);
    sounds.forEach([](const std::shared_ptr<TSoundData>& effect) { effect->update(); });
}
