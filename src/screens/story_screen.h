#pragma once
#include "core/ekran.h"

// The story screen: a story part shown page by page between levels.
class TStoryScreen : public TEkran {
  public:
    // Number of the story last loaded.
    int zaladowane = 0;

    // Loads story part n for the next run of the screen.
    void LoadStory(int n) { zaladowane = n; }
};
