#pragma once
#include <string>
#include <vector>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/list.h"
#include "gui/records.h"
#include "screens/level_point.h"

// The map, the hub of the quest: a large picture of the world that scrolls under the pointer,
// one marker per level along the road, the wizard on the player's level with the trail from
// the level just won, and sparkles on the water. The player replays a reached level from its
// marker, continues the quest, opens the help or goes back to the menu.
class TMapScreen : public TEkran, public LevelPointMap {
  public:
    engine::List<TLevelPoint> levels;
    engine::ImagePtr image;
    int width = 0, height = 0;
    // The frame over the map, the bubble over a hovered marker and the shard still to be found.
    engine::ImagePtr panel, overPanel, shardImage;
    engine::FontPtr overFont, titleFont, smallFont;
    std::string txtPlay, txtLevel, txtTitle;
    // Between the groups of three digits of the coins: "," in English, "." in German.
    std::string txtThousands;
    std::vector<TDim> waterDims;
    int waterTime = 0;
    TLevelPoint* overLevel = nullptr;
    // Dragging and clicking.
    float startX = 0, startY = 0;
    int mPressed = 0;
    int mHoldTime = 0;
    int mHolded = 0;
    int lastTime = 0;
    int cond1 = 0, cond2 = 0;
    // The first-visit help was shown during this visit.
    int tipShowed = 0;

    // The water positions of a points file.
    static std::vector<TDim> LoadDimsArray(const std::string& path);

    void setup() override;
    void prepare();
    // Runs the map until the player leaves it; returns the next screen.
    int mainloop();
    void updateScreen() override;
    void draw() override;

    void _prepareSelf();
    void _prepareLocation();
    void _updateScroll();
    void _updateKeyScroll();
    void _updateLevelsPick();
    void _updatePoints();
    void _drawWater();
    void _drawBack();
    void _drawLevels();
    void _drawOverLevelPopUp();
    void _drawPanels();
    // The current player's standing as the map shows it (map_screen_standing.h): whether the
    // shard of level n awaits, and what the bar says.
    bool shardAwaits(int n) const;
    std::string barLevelText() const;
    std::string barCoinsText() const;
    // Awards the shard of the level the wizard has reached, when it is a tenth level whose shard
    // the player does not hold yet.
    void _updateNewArtifact() override;
    // Shifts the scroll, held so the picture always covers the screen.
    void Move(float dx, float dy);
    TLevelPoint* GetLevelPointByNumber(int n) const;
    void PlayLevel(const TLevelPoint& point);
    void goMenu();
    void goHelp();
    void goContinue();

    // Inside the screen and where the frame picture is mostly clear.
    bool showsMapAt(float x, float y) const override;

    float scrollX() const override;
    float scrollY() const override;

  private:
    void loadLevelList();
    void debugKeys();
    void handleClicks();
};
