#pragma once

struct TDim;

// The mouse as every screen and GUI element reads it: sampled once per frame into plain
// fields (design coordinates), and the game's own cursor drawn on top of each frame.
class TMouse {
  public:
    int leftPressed = 0;
    int rightPressed = 0;
    int midPressed = 0;
    int leftHolded = 0;
    int rightHolded = 0;
    int midHolded = 0;
    int leftTime = 0;
    int byloLeft = 0;
    float x = 0;
    float y = 0;
    float vx = 0;
    float vy = 0;
    float z = 0;
    float vz = 0;

    virtual ~TMouse() = default;

    // Forgets the presses and holds of all three buttons.
    virtual void clear();
    virtual void update();
    // Shows the system pointer, or hides it and draws the cursor image, per the player's settings.
    virtual void draw();
    // inRect of a layout rectangle's position and size.
    virtual int inDim(const TDim& d) const;
    // 1 when the pointer lies inside the rectangle, edges included.
    virtual int inRect(float rx, float ry, float rw, float rh) const;
};
