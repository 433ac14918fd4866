#pragma once
#include <memory>

class TMapScreen;

// One level on the map: its marker at a place of the map picture, the wizard standing on the
// player's level, and the animation of a visit: the level just left fades in while the wizard
// walks on to the next one along a glittering trail.
class TLevelPoint {
  public:
    // Level number, 1-based; the stage whose icon marks it (0 the default icon).
    int n = 0;
    int stageN = 0;
    // Place on the map picture.
    int x = 0, y = 0;
    int imgN = 0;
    // Progress of this visit's animation, 0 to 1.
    float per = 1.0f;
    // The neighbours in level order; the map owns every point.
    TLevelPoint* nextPoint = nullptr;
    TLevelPoint* lastPoint = nullptr;
    // When the trail glitters next.
    int partTime = 0;

    explicit TLevelPoint(TMapScreen& map) : map(map) {}

    // True when the pointer is on a level the player has reached.
    bool isOver() const;
    void draw();
    // The levels where the story goes on, and the last one.
    bool isSpecial() const;
    void update();
    // The trail from this level to the next: two arcs of each of two colours per burst.
    void Generate();
    // One trail spark from (x1, y1) to (x2, y2), bulging distance pixels toward angle.
    void GenerateBetween(float x1, float y1, float x2, float y2, float angle, float distance, int delay,
                         int r, int g, int b) const;

  private:
    TMapScreen& map;
    // Position on the screen at the map's scroll.
    float screenX() const;
    float screenY() const;
    void drawWizard() const;
};

using LevelPointPtr = std::shared_ptr<TLevelPoint>;
