#pragma once
#include <memory>
#include <vector>

#include "engine/image.h"

// What a level point needs of the map it stands on: where the map is scrolled to, where the map
// shows through its frame, and word that the wizard has arrived at the level after the one just won.
class LevelPointMap {
  public:
    virtual ~LevelPointMap() = default;
    // The scroll offset: where the map picture's corner is drawn.
    virtual float scrollX() const = 0;
    virtual float scrollY() const = 0;
    // The map shows through its frame at this screen position.
    virtual bool showsMapAt(float x, float y) const = 0;
    // The artifact of a tenth level, awarded when the wizard arrives there.
    virtual void _updateNewArtifact() = 0;
};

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

    // The ten stage icons, the default icon and the wizard, loaded by the map and shared by the points.
    static std::vector<engine::ImagePtr> stageImages;
    static engine::ImagePtr defaultStageImage;
    static engine::ImagePtr wizardImage;

    explicit TLevelPoint(LevelPointMap& map) : map(map) {}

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
    LevelPointMap& map;
    // Position on the screen at the map's scroll.
    float screenX() const;
    float screenY() const;
    void drawWizard() const;
};

using LevelPointPtr = std::shared_ptr<TLevelPoint>;
