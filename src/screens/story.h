#pragma once
#include <memory>

#include "datafile/formated_text.h"
#include "engine/image.h"
#include "engine/list.h"

// One page of a story: a full-screen picture and a wrapped text on a panel beside it.
class TStoryPart {
  public:
    engine::ImagePtr img;
    // Null for a page whose panel side is unknown: it shows its picture alone.
    std::shared_ptr<TFormatedText> text;
    // Top-left of the text block.
    int textX = 0, textY = 0;
    // Centre of the text panel.
    int panelX = 0, panelY = 0;
    // The text panel picture every page shares (centred handle).
    engine::ImagePtr panel;

    // The picture, then the panel with the text in amber over a soft shadow and a black
    // outline, all at that opacity; leaves white at alpha 1.
    void draw(float alpha) const;

  private:
    void drawText(float alpha) const;
};

using StoryPartPtr = std::shared_ptr<TStoryPart>;

// A story: its pages in the order they are shown (each is taken out as it appears) and the
// screen the game goes to after the last one.
class TStory {
  public:
    // A screen code: the map, the game or the credits; 0 when the file names none.
    int atEnd = 0;
    engine::List<TStoryPart> parts;

    // Takes the next page out of the story; null when none is left.
    StoryPartPtr takeNextPart();
};
