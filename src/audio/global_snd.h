#pragma once
#include <memory>
#include <set>
#include <string>

#include "audio/music_data.h"
#include "audio/sound_data.h"
#include "core/ekran.h"
#include "engine/list.h"
#include "engine/sound.h"

// The sound and music manager: plays every effect and piece of music of the game by the name
// the sound list "data/globalSnd.txt" gives it. Effects overlap; music plays one piece at a
// time and a change of piece cross-fades from the old one to the new one. Volumes follow the
// player's settings; the developer flag noSound switches all loading and playing off. It is a screen
// only for its setup and per-frame update: it has no layout and no loop of its own.
class TGlobalSnd : public TEkran {
  public:
    engine::List<TMusicData> musics;
    engine::List<TSoundData> sounds;
    // Nothing of the sound list lands here; kept so the manager matches its data model.
    engine::List<std::string> comments;
    engine::Channel newMusicCHN = -1;
    engine::Channel oldMusicCHN = -1;
    std::shared_ptr<TMusicData> oldMusicData;
    std::shared_ptr<TMusicData> newMusicData;
    float musicSpecVol = 0.5f;
    float newPer = 0.0f;
    float oldPer = 0.0f;
    float musicVol = 0.0f;
    int lastClick = 0;

    // Reads the sound list: music pieces are listed, effects are loaded at once.
    void setup() override;
    // Loads music piece n (from 1, in file order) now.
    void _setupExactMusic(int n);
    void _setupMusic();
    void _setupSounds();
    void _setupExctMusic(int n);

    void playMySound(const std::string& name);
    void playMySound(const std::shared_ptr<TSoundData>& effect);
    void playMyMusic(const std::string& name);
    void playMyMusic(const std::shared_ptr<TMusicData>& piece);

    // "button", at most once per 100 milliseconds.
    void click();
    void over() {}
    void winLevel();
    // One of "move-0", "move-1", "move-2" at random.
    void playMoveSound();
    // The next of the three level pieces after the one rotation names (the player's musicN,
    // which it moves on).
    void playLevelMusic(int& rotation);

    void stopAllMusic();
    void pauseSounds();
    void resumeSounds();
    void stopMusic();
    // Lets the current piece fade out as the old one, leaving no current piece playing.
    void hideMusic();
    // Resumes the current piece, or starts it again when its channel is gone.
    void playMusicBack();

    // v is the music setting as a fraction (0 to 1).
    void setMusicVol(float v);
    // Effects read the sound setting when they start, so there is nothing to change here.
    void setSoundVol(float) {}

    std::shared_ptr<TMusicData> getMusicData(const std::string& name);
    std::shared_ptr<TSoundData> getSoundData(const std::string& name);
    // 1 when no current piece is playing.
    int mustPlayNewMusic() const;

    // The per-frame step: advances the cross-fade and frees finished effect instances.
    void update() override;

  private:
    // Files already shown in a message box: each missing or damaged file is reported once per run.
    std::set<std::string> reportedFiles;

    void reportFile(const std::string& url, const std::string& message);
    void crossFadeTo(const std::shared_ptr<TMusicData>& piece);
    void startFresh(const std::shared_ptr<TMusicData>& piece);
    void setMusicVolumes(double volume);
};
