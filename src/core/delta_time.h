#pragma once
#include <memory>

#include "engine/list.h"

// Measures the length of the last frame in units of a target frame (60 Hz for the game) and
// counts the frames of each one-second window. Every timer is registered in one global list.
class TDeltaTime {
  public:
    int OldTime = 0;
    int ElapsedTime = 0;
    float dFps = 0;
    float dDelta = 0;
    int CurrFps = 0;
    int FPSCounter = 0;
    int CurrTime = 0;
    int CheckTime = 0;

    virtual ~TDeltaTime() = default;

    // Removes the timer from the global list.
    virtual void Destroy();
    // A new registered timer aiming at fps frames per second.
    static std::shared_ptr<TDeltaTime> Create(float fps);
    virtual void Update();
    virtual int FPS() const { return CurrFps; }
    // The last frame's length in target frames: 1.0 at exactly the target rate, 2.0 at half of it.
    virtual float CurrDelta() const { return static_cast<float>(ElapsedTime) / dDelta; }
    virtual void SetFPS(float fps);
};

// Every timer made by TDeltaTime::Create, in order of creation.
engine::List<TDeltaTime>& deltaTimers();
