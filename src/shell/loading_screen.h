#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"

// The loading screen: a background and a progress bar that grows by one step per frame while
// every screen loads its resources. It also makes the title logo and the pause text.
class TLoadingScreen : public TEkran {
  public:
    engine::ImagePtr background;
    engine::ImagePtr bar0;
    engine::ImagePtr img;
    int p = 0;
    int maxProgress = 29;
    std::string txtLoading;
    engine::FontPtr font;

    // Reads the pictures of the loading frames once and decodes them on a thread of their own,
    // so that they are ready when the first frame is drawn; start-up calls it before the window
    // opens, Setup when start-up has not.
    void loadPictures();
    // Loads what the first frame shows; the rest of the loading screen's own set-up waits
    // until that frame is on screen.
    void Setup();
    // The pause text's large font and the title logo, which the loading frames do not show.
    void setupBehindFirstFrame();
    void drawProgress();
    void draw2();
    void draw() override;
    // Draws the first frame, then runs alsoBehindIt (what start-up has left that the frame need
    // not wait for) and every loading step.
    void Mainloop(const std::function<void()>& alsoBehindIt = {});

    // One loading step: what it loads, and the call that loads it.
    struct LoadingStep {
        std::string name;
        std::function<void()> run;
    };
    // The steps in the order they run; a frame is drawn before the first and after each.
    static std::vector<LoadingStep> loadingSteps();

  private:
    bool picturesLoaded = false;
};
