#pragma once
#include <vector>

#include "engine/image.h"
#include "shell/ekran.h"

// The branding pictures shown one after another at start-up, each fading in from black,
// staying for timeFrame milliseconds (or until a click) and fading out.
class TSplash : public TEkran {
  public:
    std::vector<engine::ImagePtr> images;
    int actN = 0;
    int timeFrame = 3000;
    int nextFrame = 0;

    void setup() override;
    void draw() override;
    void update() override;
    void mainloop();
};
