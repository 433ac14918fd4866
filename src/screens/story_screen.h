#pragma once
#include <memory>
#include <string>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"
#include "screens/story.h"

class TRCMFile;
class PictureSet;
struct TTxtFile;

// The story screen: between levels the quest tells its tale as full-screen pictures, each with
// a text panel. "continue" turns the page, the new picture cross-fading over the old one; after
// the last page the screen fades out to where the story's file leads.
class TStoryScreen : public TEkran {
  public:
    std::shared_ptr<TStory> story = std::make_shared<TStory>();
    // The text panel every page shares (centred handle).
    engine::ImagePtr panel;
    engine::FontPtr font2;
    // The page fading out and the page fading in over it.
    StoryPartPtr oldPart, newPart;
    // Number of the story last loaded.
    int zaladowane = 0;
    // Opacity of newPart, 0 to 1.
    float pa = 1.0f;

    void setup() override;
    // Loads story n for the next run of the screen; story 11, the last, also marks the quest as
    // played through once and saves that at once.
    void LoadStory(int n);
    void _drawBack();
    void _drawPanel();
    void draw() override;
    void _updateStory();
    void update() override;
    void _prepareSelf();
    void _prepareStory();
    void prepare();
    // Shows the loaded story page by page; returns the screen code to go to after it.
    int mainLoop();
    void goContinue();

  private:
    StoryPartPtr loadPart(const TRCMFile& file, int k, const TTxtFile& texts, PictureSet& pictures) const;
    // Gives a story without pages or without a known end the end its place in the quest gives
    // it (one log line): the map after the opening, the level after a chapter, the credits.
    void keepQuestGoing();
};

// The file of story n under the game folder.
std::string storyPath(int n);
