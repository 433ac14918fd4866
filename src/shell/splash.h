#pragma once
#include <vector>

#include "core/ekran.h"
#include "engine/image.h"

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
    void updateScreen() override;
    void mainloop();
};
