#pragma once
#include "engine/image.h"

// The title logo: made by the loading screen, it waits until startTime, then drops along a
// quadratic curve into the main menu, slowing as it arrives and growing to full size.
class TLogo {
  public:
    float x = 512, y = -300;
    // Eased progress sin(90 x p); exactly 1 once the logo has arrived.
    float per = 0;
    // Linear progress, 0 to 1.
    float p = 0;
    float s = 0.75f;
    float rot = 0;
    float x1 = 512, y1 = -300;
    float x2 = 512, y2 = 140;
    float mx = 512, my = -300;
    int startTime = 0;

    virtual ~TLogo() = default;

    // Loads the logo picture shared by every logo.
    static void Setup();
    static const engine::ImagePtr& image();

    virtual void draw();
    virtual void update();
};
