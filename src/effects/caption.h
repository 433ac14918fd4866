#pragma once
#include <memory>

#include "engine/image.h"
#include "engine/list.h"

class TCaption;
using CaptionPtr = std::shared_ptr<TCaption>;

// One big localised picture (ready-set-go, victory, no cash, no moves, combo praise) that pops
// onto the game screen and plays a short fixed animation of scale, alpha, rotation and drift
// chosen by its type. Notices (types 2, 3, 4) live in the global caption list and remove
// themselves when done; the start and victory captions (0, 1) stay with their owner.
class TCaption : public std::enable_shared_from_this<TCaption> {
  public:
    static constexpr int imageCount = 10;

    enum Type { START = 0, END = 1, INFO = 2, INFO2 = 3, SPECIAL = 4 };

    int n = 0;
    float p = 0, dp = 0;
    float x = 0, y = 0;
    float sx = 0, sy = 0, a = 0, rot = 0;
    int typ = 0;
    int startTime = 0;
    int count = 0;
    int startY = 0;

    // The picture of an image number; null for 4, out of range or not loaded.
    static engine::ImagePtr image(int number);

    void draw();
    void _update_START();
    void _update_END();
    void _update_INFO();
    void _update_INFO2();
    void _update_SPECIAL();
    void update();
    bool isEnd() const;
    void destroy();

  private:
    bool waiting() const;
    // p moves on by speed times the frame factor and stops at 1; true when it got there.
    bool advance(float speed);
    void driftUp(float speed);
    void fadeAway(float speed, float drift);
};

// Loads the ten caption pictures of the current language; once, while loading.
void LoadCaptionImages();

// A new caption starting after delay ms; notices join the global caption list, the start and
// victory captions are only returned. None for an image number without a picture slot.
CaptionPtr CreateCaption(int number, float x, float y, int typ, int delay);

engine::List<TCaption>& captionList();

// update() then draw() of every listed caption.
void UpdateDrawCaptions();
